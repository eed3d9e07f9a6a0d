#pragma once

#include "app/ClassScores.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

class QStandardItemModel;

// The class overview's table: one row per pupil. For every module it shows
// the last and the best result; for one chosen module all its figures.
namespace ClassTable {

// Roles of the table's cells besides the text shown.
enum Role {
    SortRole = Qt::UserRole + 1, // numbers as numbers, no result below every result
    PupilRole,                   // on the name cell: the pupil's merge key
};

// The column headings in the language langIndex (module: the one chosen, or
// none for every module).
QStringList Headings(int langIndex, std::optional<ModuleEntry> module);

// Fills model with the pupils' rows.
void Fill(QStandardItemModel& model, const QList<ClassScores::PupilResult>& pupils, int langIndex,
          std::optional<ModuleEntry> module);

// The background of a cell showing percent: green from 80, yellow from 50,
// red below; none for no result.
std::optional<QColor> ResultColour(std::optional<int> percent);

// A module's short name in the language langIndex.
QString ModuleShortName(int langIndex, ModuleEntry module);
// The date format of the language langIndex ("dd.MM.yyyy" or "dd/MM/yyyy").
QString DateFormat(int langIndex);
// A level's name in the language langIndex.
QString LevelText(int langIndex, int level);

} // namespace ClassTable
