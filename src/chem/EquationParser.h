#pragma once

#include "chem/ParsedEquation.h"

#include <QString>
#include <QStringList>

// Reading equation text of the tables ("2 H2 + O2 -> 2 H2O", "... + 6 HClx")
// into ParsedEquation, collecting the elements of each side and counting atoms
// for trial coefficients.
//
// Text outside the notation or the limits of ParsedEquation is refused with an
// error; the equation is then left exactly as it was before the call.

enum class ParseError {
    None,
    NoArrow,                // no "->" token after the reactants
    MissingFormula,         // a coefficient or an arrow without a formula after it, no reactant
                            // or no product
    UnbalancedBracket,      // "(" without ")" or ")" without "(" in a formula
    TooManyBlanks,          // more than ParsedEquation::MaxBlanks
    TooManyFormulas,        // more than ParsedEquation::MaxFormulas
    TooManySymbols,         // more than ParsedEquation::MaxSlots in one formula
    TooManySideOccurrences, // more than ParsedEquation::MaxSideOccurrences on one side
    TooManySideElements,    // more distinct elements on a side than the arrays hold
    CoefficientOutOfRange,  // a coefficient that does not fit 16 bits
};

// A short developer-facing name of the error (for logs and test output, never a screen).
const char* ParseErrorName(ParseError error);

// The compound name table: formula texts and, on the same rows, their names in
// one language. Four formulas (HF, HCl, HBr, HI) stand on two consecutive rows:
// the acid name first, then the gas name.
struct CompoundNames {
    QStringList formulas;
    QStringList names;

    // The built-in table of the equation data object in language 0..2.
    static CompoundNames BuiltIn(int langIndex);
};

// Parses text into eq. A trailing "x" (the gas-name marker) is removed from
// text and sets AltNameFlag. Names come from the given table; a formula not in
// the table keeps the name of the earlier parse.
[[nodiscard]] ParseError ParseEquation(QString& text, ParsedEquation& eq,
                                       const CompoundNames& names);
[[nodiscard]] ParseError ParseEquation(QString& text, ParsedEquation& eq, int langIndex);
// For callers whose text is not theirs to change.
[[nodiscard]] ParseError ParseEquation(const QString& text, ParsedEquation& eq, int langIndex);

// Distinct reactant symbols in order of first appearance; resets all
// TrialCoefficients to 0.
[[nodiscard]] ParseError CollectReactantElements(ParsedEquation& eq);
// Distinct product symbols; trial coefficients untouched.
[[nodiscard]] ParseError CollectProductElements(ParsedEquation& eq);

// Atom totals of every reactant element on both sides for TrialCoefficients, as
// display lines "H : 4", "Cl: 2". Elements only among the products get no line.
void CountAtoms(ParsedEquation& eq);
