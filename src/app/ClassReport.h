#pragma once

#include "app/ClassScores.h"

#include <QString>

#include <optional>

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

// The rows: each pupil's modules; a pupil without a test (in the module
// asked for, or in any) with a row of tests 0 and nothing else in each module
// asked for; then the class's average of each module that has a test, a row
// without pupil: tests and exercises the mean per pupil with a test there
// (one decimal), average_percent pooled over all the class's answers,
// best_percent and last_percent the mean of the pupils' best and last
// results.
QString Csv(const QList<ClassScores::PupilResult>& pupils,
            std::optional<ModuleEntry> module = std::nullopt);
QString Json(const QList<ClassScores::PupilResult>& pupils,
             std::optional<ModuleEntry> module = std::nullopt);

// A mean with one decimal and a point ("2.5").
QString Mean(double value);

// One CSV field: quoted when it holds a comma, a quote or a line break. A
// text a spreadsheet would take for a formula (it begins with "=", "+", "-",
// "@", a tab or a carriage return) gets a leading apostrophe, so opening the
// file never runs what a pupil typed as their name.
QString CsvField(const QString& text);

} // namespace ClassReport
