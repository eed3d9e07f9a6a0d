#pragma once

#include "app/ClassScores.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

class QStandardItemModel;

// The class overview's table: one row per pupil, then the class's average.
// For every module it shows the last result (and the best one on request);
// for one chosen module all its figures. Every pupil is listed: one without
// a result in the view stands at the end, greyed; one without any test says
// so in the first column after the name.
namespace ClassTable {

// Roles of the table's cells besides the text shown.
enum Role {
    SortRole = Qt::UserRole + 1, // numbers as numbers, no result below every result
    PupilRole,                   // on the name cell: the pupil's merge key
    PlaceRole,                   // on every cell: the row's Place
};

// Where a row stands whatever column the table is sorted by.
enum Place {
    WithResult = 0,
    WithoutResult = 1,
    AverageRow = 2,
};

// The column headings in the language langIndex (module: the one chosen, or
// none for every module; withBest: every module's best result too).
QStringList Headings(int langIndex, std::optional<ModuleEntry> module, bool withBest = true);

// Fills model with the pupils' rows (in their order, which the name column
// sorts by) and the class's average row.
void Fill(QStandardItemModel& model, const QList<ClassScores::PupilResult>& pupils, int langIndex,
          std::optional<ModuleEntry> module, bool withBest = true);

// The background of a cell showing percent: green from 80, yellow from 50,
// red below; none for no result.
std::optional<QColor> ResultColour(std::optional<int> percent);

// A module's short name in the language langIndex.
QString ModuleShortName(int langIndex, ModuleEntry module);
// The date format of the language langIndex, that of its score lines
// ("dd.MM.yyyy", "dd/MM/yyyy", "yyyy-MM-dd").
QString DateFormat(int langIndex);
// A level's name in the language langIndex.
QString LevelText(int langIndex, int level);

} // namespace ClassTable
