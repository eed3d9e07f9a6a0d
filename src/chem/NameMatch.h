#pragma once

#include <QString>
#include <QStringList>

// How a typed name is compared with the name a table expects: exactly, or
// with its first letter capitalised, as the expected name or as one of its
// spellings that earlier versions of the tables used ("silicium" for
// "silicon", "oxide de barium" for "oxyde de baryum"). A pupil who learnt the
// former spelling from this program is not marked wrong for it, and a level
// file written with a former spelling still accepts the mended one. Each
// former spelling belongs to the language whose table held it: "silicium" is
// a former English name, and the French "silicium" is the right one.

// The name and every spelling it had or has in the tables of language
// langIndex (0 German, 1 French, 2 English), the name first.
QStringList AcceptedSpellings(const QString& name, int langIndex);

// Whether typed is name (or one of its accepted spellings in that language),
// possibly with a capital first letter.
bool NameMatches(const QString& typed, const QString& name, int langIndex);
