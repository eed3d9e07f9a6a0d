#pragma once

#include "app/Services.h"
#include "chem/ParsedEquation.h"
#include "modules/equations/ActiveLevelLists.h"

#include <QString>

#include <optional>

// Both equation modules draw one equation per exercise from their level
// lists. A teacher's file may hold a row the exercise dialogs cannot use; such
// a row is replaced by a draw from the built-in list of the level, so every
// exercise can be shown and judged.

// The parsed equation when the text can serve an exercise: it parses, every
// formula has a name in the compound table, each side has one to four
// formulas, the reactants hold at most seven elements (the atom lines of the
// coefficient dialog), the products hold no element the reactants lack, and
// the stored coefficients balance every element. The reactant elements are
// collected; nothing when the text does not qualify.
std::optional<ParsedEquation> PrepareLevelEquation(const QString& text, int langIndex);

// Draws the equation of an exercise: a row of the level's active list, or,
// when that row does not qualify, a row of the level's built-in list.
// replaced tells whether the active row was refused.
struct LevelEquation {
    ParsedEquation equation;
    QString text;
    bool replaced = false;
};
LevelEquation DrawLevelEquation(const ActiveLevelLists& lists, int level, int langIndex,
                                RandomSource& random);
