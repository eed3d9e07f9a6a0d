#pragma once

#include "chem/ParsedEquation.h"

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
