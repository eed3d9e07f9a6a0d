#pragma once

#include "app/TextTable.h"

#include <QString>
#include <QStringList>

// The two equation modules: setting up equations ("Eqn") and balancing them ("Ern").
enum class EquationModule { SettingUp, Balancing };

// Read-only view of the equation tables both equation modules share: the
// compound name table, the element symbols the checker accepts, the built-in
// level lists of both modules and their common text table. Everything is
// loaded on first use and never changes afterwards, so every function here is
// safe to call from the solver's worker thread.
namespace EquationData {

inline constexpr int LevelCount = 4; // easy, middle, hard, max

// LstFormel: every formula that has a name, in stored order.
const QStringList& Formulas();

// LstNom(langIndex): the names, row for row beside Formulas(). Empty when
// langIndex is not 0..2.
const QStringList& Names(int langIndex);

// The row that names `formula`: the first row whose formula equals it exactly
// (case counts). With `gasName` (the equation ends in the marker "x") the row
// after it is taken when it carries the same formula: the hydrogen halides are
// stored as acid first, then as gas. -1 when the formula has no row.
int NameRow(const QString& formula, bool gasName);

// The name of `formula` in language `langIndex`; empty when it has no row.
QString FormulaName(const QString& formula, int langIndex, bool gasName);

// LstElmts: the element symbols an equation may contain.
const QStringList& ElementSymbols();
bool IsElementSymbol(const QString& symbol);

// The built-in level list `level` (0 easy .. 3 max) of a module, in stored
// order (LstEqnGleichung / LstErnGleichung). Empty when level is out of range.
const QStringList& BuiltInLevelList(EquationModule module, int level);

// LstRtext of the equation modules (also used by the coefficient dialog, the
// solver, the checker and the reaction-types module).
const TextTable& Texts();
// Row `row` (an EquationRow) of that table in the session's language.
QString Text(const AppState& state, int row);

} // namespace EquationData
