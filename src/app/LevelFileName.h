#pragma once

#include <QString>

// The name rules of the level editors' Save dialogs, shared by every kind of
// level file (".elm", ".ern", ".eqn", ...). They look at the file's own name,
// never at the folder in front of it.

// The path to write for a chosen name: the extension is added unless the name
// already ends in it after at least one other character ("set1" -> "set1.ern",
// ".ern" -> ".ern.ern").
QString LevelFileSaveName(const QString& chosen, const QString& extension);

// The name to propose again in the next Save dialog: the last chosen file's
// name when it is a file of this kind, else empty.
QString LevelFileProposedName(const QString& lastChosen, const QString& extension);
