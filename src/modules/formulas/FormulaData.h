#pragma once

#include "app/TextTable.h"
#include "modules/formulas/CompoundRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

// Read-only view of the formulas module's built-in tables: the compound
// tables per level, the component name table, the module's text table and the
// symbols the level editor offers as cations and anions. Loaded on first use;
// never changed afterwards.
namespace FormulaData {

inline constexpr int LevelCount = 4; // easy, middle, hard, max

// The built-in compound table of `level` (0..3), each record as stored
// (LstAllData). Empty when level is out of range.
const QStringList& BuiltInTable(int level);

// The same records, split into their fields.
const QList<CompoundRecord>& BuiltInCompounds(int level);

// The numeric value of a valence field: its number when that is not zero,
// otherwise the Roman numerals I to VI, otherwise 0.
int ValenceNumber(const QString& text);

// The component name table (LstElemSym beside LstNomElem(langIndex)).
const QStringList& ComponentSymbols();
const QStringList& ComponentNames(int langIndex);

// The name of a component symbol in language langIndex; the last row whose
// symbol matches wins. A symbol without a row (only a hand-made level-set file
// can bring one) is named by the symbol itself, so a question or message
// about it still reads sensibly.
QString ComponentName(const QString& symbol, int langIndex);

// The level editor's symbol grids (LstCation, LstAnion), in grid order.
const QStringList& CationSymbols();
const QStringList& AnionSymbols();

// A built-in record in the form it had before the tables were corrected, as
// a teacher's level file may repeat it: the record as it stands now; empty
// when line is no such record.
QString MendedRecord(const QString& line);

// LstRtext of the formulas module.
const TextTable& Texts();

} // namespace FormulaData
