#pragma once

#include "app/ClassScores.h"

#include <QString>

// The class overview as a file for spreadsheets and scripts: one row per
// pupil and module, with the same columns in CSV (UTF-8, RFC 4180, CR LF) and
// JSON (an array of one object per row).
namespace ClassReport {

// The CSV header line's columns.
QString CsvHeader();

// "elements", "formulas", "balancing", "setting-up", "atoms", "ions",
// "reactions".
QString ModuleName(ModuleEntry module);
// "easy", "middle", "hard", "max".
QString LevelName(int level);

QString Csv(const QList<ClassScores::PupilResult>& pupils);
QString Json(const QList<ClassScores::PupilResult>& pupils);

// One CSV field: quoted when it holds a comma, a quote or a line break. A
// text a spreadsheet would take for a formula (it begins with "=", "+", "-",
// "@", a tab or a carriage return) gets a leading apostrophe, so opening the
// file never runs what a pupil typed as their name.
QString CsvField(const QString& text);

} // namespace ClassReport
