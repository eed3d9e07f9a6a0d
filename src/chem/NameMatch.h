#pragma once

#include <QString>
#include <QStringList>

// How a typed name is compared with the name a table expects: exactly, or
// with its first letter capitalised, as the expected name or as one of its
// spellings that earlier versions of the tables used ("silicium" for
// "silicon", "oxide de barium" for "oxyde de baryum"). A pupil who learnt the
// former spelling from this program is not marked wrong for it, and a level
// file written with a former spelling still accepts the mended one.

// The name and every spelling it had or has in the tables, the name first.
QStringList AcceptedSpellings(const QString& name);

// Whether typed is name (or one of its accepted spellings), possibly with a
// capital first letter.
bool NameMatches(const QString& typed, const QString& name);
