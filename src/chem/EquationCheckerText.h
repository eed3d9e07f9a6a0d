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
    bool productsDropped = false; // the products after the fourth were left out
};

// What the window's normaliser enforces and what zolvek-balance lifts.
struct NormaliseRules {
    bool termLimits = true;   // at most four reactants; products after the fourth dropped
    bool hydrateDots = false; // "." stays in a formula as the hydrate dot
};

namespace EquationCheckerText {

// The message shown when there is no arrow: two lines.
QString ArrowMessage(const AppState& state);

// Keeps letters, digits, brackets, "+" and the first "->"; drops the rest.
QString SelectCharacters(const QString& text, bool keepDots = false);

// Drops trailing "+" characters, then every empty "()" until none is left.
QString RemoveEmptyParts(const QString& text);

// The bracket message for the first bracket fault, or an empty text.
QString BracketMessage(const AppState& state, const QString& text);

// Steps 2 to 6 on the raw text of the input box.
CheckerTextResult Normalise(const AppState& state, const QString& raw,
                            const NormaliseRules& rules = {});

} // namespace EquationCheckerText
