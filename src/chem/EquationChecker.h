#pragma once

#include "app/AppState.h"
#include "chem/ParsedEquation.h"

#include <QString>
#include <QStringList>

// What one press of "Ok" in the equation checker found, up to the solver.
struct CheckerResult {
    enum class End {
        Rejected,    // the text is malformed; the box keeps the user's text
        Failed,      // the text cannot be read; the last message is the "unknown errors" one
        Implausible, // parsed, but a formula or element makes no sense; the box is rebuilt
        Ready,       // parsed and plausible: the equation is ready for the solver
    };
    End end = End::Rejected;
    QStringList messages;         // plain message boxes without a title, in the order shown
    QString boxText;              // what the input box holds afterwards
    bool productsDropped = false; // "Too many products!": the check went on with four
};

// The equation checker's judging: it normalises the typed text, parses it into
// the shared parsed equation and checks that its formulas and elements make
// sense. Solving and the coefficient dialog follow for a Ready result.
class EquationChecker {
public:
    EquationChecker(const AppState& state, ParsedEquation& equation);

    // Steps of "Ok" before the solver. Remembers raw for RememberedText().
    CheckerResult Check(const QString& raw);

    // The text of the last check, exactly as typed (empty before the first).
    const QString& RememberedText() const { return remembered_; }
    bool HasChecked() const { return checked_; }

    // The equation from Formulas and Coefficients / TrialCoefficients: a
    // coefficient is written only when greater than 1 ("2 H2 + O2 -> 2 H2O").
    QString WriteParsedEquation() const;
    QString WriteTrialEquation() const;

    // "The equation still contains unknown errors!"
    QString UnknownErrorsMessage() const;

private:
    QString Implausibility() const;
    QString Write(const std::array<int, ParsedEquation::MaxFormulas>& coefficients) const;

    const AppState& state_;
    ParsedEquation& equation_;
    QString remembered_;
    bool checked_ = false;
};

// The formulas and elements of an equation, for the plausibility checks.
struct PlausibilityInput {
    QStringList reactants;
    QStringList products;
    QStringList reactantElements; // distinct, in order of first appearance
    QStringList productElements;
};

// The first plausibility fault in the checker's order (a formula on both
// sides, twice on one side, an unknown element, an element on one side only),
// or an empty text.
QString PlausibilityMessage(const AppState& state, const PlausibilityInput& input);

// The checker's refusal of a formula whose count or multiplier has more digits
// than its notation holds.
QString CountTooLongMessage(const AppState& state, const QString& formula);

// The maximum coefficient of the exhaustive search as its box keeps it: a value
// above 100 becomes "99", one below 1 becomes "1"; anything else stays.
QString LimitMaxCoefficientText(const QString& text);

// The maximum coefficient the search uses for the text of its box.
int MaxCoefficientValue(const QString& text);
