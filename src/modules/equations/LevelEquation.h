#pragma once

#include "app/Services.h"
#include "chem/ParsedEquation.h"

#include <QString>

#include <optional>

// Both equation modules draw one equation per exercise from their level
// lists, and their level editor takes a file only when every equation in it
// could be drawn. This is the one rule for both: a teacher's row that breaks
// it is refused by the editor, and replaced by a draw from the built-in list
// of the level when an exercise meets it in an active file written by other
// means, so every exercise can be shown and judged.

// What the coefficient dialog can show: one to four formulas on each side and
// at most seven element lines.
bool FitsTheCoefficientDialog(const ParsedEquation& equation);

// The parsed equation when the text can serve an exercise: no term is empty
// (" +" at either end of a side, "+ +"), it parses, every
// formula has a name in the compound table (whose formulas the parser reads
// whole), every element exists, each side has one to four
// formulas, the reactants hold at most seven elements (the atom lines of the
// coefficient dialog), the products hold no element the reactants lack, the
// stored coefficients fit the dialog's boxes (1 to 999) and balance every
// element. The reactant elements are collected; nothing when the text does
// not qualify.
std::optional<ParsedEquation> PrepareLevelEquation(const QString& text, int langIndex);
