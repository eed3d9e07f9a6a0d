#pragma once

#include <QString>
#include <QStringList>

// The built-in tables: one JSON object per data object (":/data/<Object>.json"),
// keys are the list names. A value is a list of rows, or three lists (German,
// French, English) for a per-language list, or four lists (easy, middle, hard,
// max) for a per-level list. Each object is parsed once, on first use; the
// tables never change afterwards.
namespace BuiltInData {

// A plain list. Empty when the object or key does not exist.
const QStringList& list(const QString& object, const QString& key);

// One of the three lists of a per-language table (langIndex 0..2), or one of the
// four lists of a per-level table (level 0..3). Empty when out of range.
const QStringList& sublist(const QString& object, const QString& key, int index);

// Number of sublists of a nested list (3 or 4), 0 for a plain list.
int sublistCount(const QString& object, const QString& key);

bool hasKey(const QString& object, const QString& key);

// A record of a table that has since been corrected, as a teacher's level file
// may still repeat it: the record as it stands now, or an empty string when
// line is no former record. The object's "LstFormerRecords" holds two lists,
// the former records and the current ones, row by row; a trailing comma of
// line may be missing.
QString MendedRecord(const QString& objectName, const QString& line);

} // namespace BuiltInData
