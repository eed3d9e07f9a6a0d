#pragma once

#include "app/AppState.h"
#include "app/Services.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The line a finished test leaves in the module's score table: 53
// characters in five columns that sit under the heading row of the table.
//   1-14  player name            25-35  number of exercises (" 10")
//  15-24  " 8/10" correct/checked 36-43  level name
//  44-53  date
namespace ScoreLine {

inline constexpr int NameWidth = 14;
inline constexpr int ScoreWidth = 10;
inline constexpr int ExercisesWidth = 11;
inline constexpr int LevelWidth = 8;
inline constexpr int DateWidth = 10;
inline constexpr int LineWidth = NameWidth + ScoreWidth + ExercisesWidth + LevelWidth + DateWidth;

// The date as the language of langIndex writes it, with all four digits of
// the year so that no reader has to guess the century: 13.12.2026 (German),
// 13/12/2026 (French), 2026-12-13 (English; day and month in this order
// cannot be mistaken for the American month/day). Each fills the column.
// Lines written before kept the short date of the system ("13.12.26"); the
// readers of the table take the columns by position, so both kinds read.
QString DateText(const QDate& date, int langIndex);
// The QDate format of DateText ("dd.MM.yyyy", "dd/MM/yyyy", "yyyy-MM-dd").
QString DateFormat(int langIndex);

QString Build(const QString& playerName, int correctCount, int errorCount, int exerciseTotal,
              const QString& levelName, const QString& dateText);

// The score line of the current test.
QString FromState(const AppState& state, const QDate& today);

// The scores of one player, in percent of the items checked, oldest first
// (the table holds the newest line first). Lines of other players, and lines
// with nothing checked or a score column that does not read, are left out.
// The name column holds the name cut to its width, so the name is compared
// the same way.
QList<double> PlayerProgress(const QStringList& lines, const QString& playerName);

} // namespace ScoreLine

// Inserts the current test's score line at the top of LstScoresNew.
void AddScoreLine(AppState& state, const DateService& date);
