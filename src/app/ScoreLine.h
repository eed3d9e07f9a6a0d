#pragma once

#include "app/AppState.h"
#include "app/Services.h"

#include <QDate>
#include <QList>
#include <QLocale>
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

// The locale's short date, or yyyy-MM-dd where the short date would not fit
// the column (a cut date would be unreadable).
QString DateText(const QDate& date, const QLocale& locale = QLocale::system());

QString Build(const QString& playerName, int correctCount, int errorCount, int exerciseTotal,
              const QString& levelName, const QString& dateText);

// The score line of the current test.
QString FromState(const AppState& state, const QDate& today,
                  const QLocale& locale = QLocale::system());

// The scores of one player, in percent of the items checked, oldest first
// (the table holds the newest line first). Lines of other players, and lines
// with nothing checked or a score column that does not read, are left out.
// The name column holds the name cut to its width, so the name is compared
// the same way.
QList<double> PlayerProgress(const QStringList& lines, const QString& playerName);

} // namespace ScoreLine

// Inserts the current test's score line at the top of LstScoresNew.
void AddScoreLine(AppState& state, const DateService& date);
