#pragma once

#include "app/AppState.h"

#include <QString>
#include <QStringList>

// The built-in tables of the periodic table module: the element table in
// level order, the default level counts, the module's text table and the
// level editor's grid order.
namespace ElementData {

inline constexpr int ElementCount = 103;

// The 103 element records in stored (level) order.
const QStringList& AllData();

// The default cumulative level counts, as text ("34", "41", "67", "103").
const QStringList& DefaultLevels();

// The 103 symbols in the level editor's 15 x 7 grid order.
const QStringList& GridOrder();

// Row n of the module's text table in the current language.
QString Text(const AppState& state, int row);

// Row of the first record whose symbol equals symbol exactly, -1 when none.
int RowOfSymbol(const QString& symbol);

// A record in the form it had before the table was corrected, as a teacher's
// level file may repeat it: the record as it stands now; empty when record is
// no such record.
QString MendedRecord(const QString& record);

// The mass number earlier versions of the table gave the element (the
// rounded relative atomic mass, read off a periodic table), where it differs
// from the mass number of the most abundant isotope the table gives now; 0
// when it never differed. A pupil asked for the mass number from the name
// alone is not marked wrong for it.
int FormerMassNumber(const QString& symbol);

} // namespace ElementData
