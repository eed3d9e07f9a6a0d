#pragma once

#include "chem/ParsedEquation.h"

#include <QList>
#include <QString>

// The checker's tolerant parser: reads a normalised equation ("2 H2 + O2 ->
// 2 H2O") into the parsed equation like ParseEquation does, but looks up no
// names, takes coefficients above 100 as 1, and rebuilds every formula from the
// symbols, counts and groups it recognised (everything else is dropped). A group
// without a multiplier takes the one of the previous group of the equation.
//
// Returns false when the text has no arrow or a term without a formula, or when
// it goes beyond the limits of the parsed equation; the equation is then left
// as it was.
bool ParseCheckerEquation(const QString& text, ParsedEquation& equation);

// One formula as the checker reads it: every symbol occurrence with its count
// (group multiplier and hydrate factor applied), digit runs read whole.
struct FormulaReading {
    // The notation of the coefficient dialog holds counts and multipliers of
    // at most this many digits.
    static constexpr int NotationDigits = 2;

    struct Atom {
        QString symbol;
        qint64 count = 0;
    };
    QString rebuilt;             // the recognised symbols, digits, groups and dots
    QList<Atom> atoms;           // in order of appearance; a symbol may repeat
    bool beyondNotation = false; // a digit run longer than NotationDigits
    bool tooLarge = false;       // a count beyond 64 bits
};

// Reads one formula ("Ca3(PO4)2", "CuSO4.5H2O"). carriedMultiplier holds the
// digits of the last group multiplier of the equation: a group without digits
// takes it, as the checker's notation says.
FormulaReading ReadCheckerFormula(const QString& formula, QString& carriedMultiplier);

// The terms of a normalised equation without any limit on their number.
struct CheckerTerm {
    int coefficient = 1; // as typed; above 100 it is 1
    QString typed;       // the formula as it stood in the text
    FormulaReading reading;
};
struct CheckerTerms {
    QList<CheckerTerm> reactants;
    QList<CheckerTerm> products;
};

// Reads the terms as ParseCheckerEquation does. False without an arrow, with a
// coefficient that has no formula, or with no formula on a side.
bool ReadCheckerTerms(const QString& text, CheckerTerms& terms);
