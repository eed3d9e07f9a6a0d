#pragma once

#include "app/AppState.h"

#include <QString>
#include <QStringList>

// The text steps of the equation checker: from what the user typed to the
// blank-separated equation notation ("2H2+O2->2H2O" -> "2 H2 + O2 -> 2 H2O").
// Every step stops at the first problem it finds; the messages are returned in
// the order the user sees them.
struct CheckerTextResult {
    enum class End {
        Normalised, // normalised holds the equation; go on with the parse
        Rejected,   // a message explains it; the box keeps the user's text
        Failed,     // the text cannot be read: the "unknown errors" message follows
    };
    End end = End::Rejected;
    QString normalised;
    QStringList messages;
};

namespace EquationCheckerText {

// The message shown when there is no arrow: two lines.
QString ArrowMessage(const AppState& state);

// Keeps letters, digits, brackets, "+" and the first "->"; drops the rest.
QString SelectCharacters(const QString& text);

// Drops trailing "+" characters, then every empty "()" until none is left.
QString RemoveEmptyParts(const QString& text);

// The bracket message for the first bracket fault, or an empty text.
QString BracketMessage(const AppState& state, const QString& text);

// Steps 2 to 6 on the raw text of the input box.
CheckerTextResult Normalise(const AppState& state, const QString& raw);

} // namespace EquationCheckerText
