#include "app/ScoreLine.h"

#include "app/NumberText.h"
#include "app/TestCycle.h"

namespace ScoreLine {

namespace {
QString Column(const QString& text, int width) {
    return text.leftJustified(width, QLatin1Char(' '), true);
}
} // namespace

QString DateText(const QDate& date, const QLocale& locale) {
    const QString text = locale.toString(date, QLocale::ShortFormat);
    if (text.size() > DateWidth)
        return date.toString(Qt::ISODate);
    return text;
}

QString Build(const QString& playerName, int correctCount, int errorCount, int exerciseTotal,
              const QString& levelName, const QString& dateText) {
    const QString score = LinePrintInteger(correctCount) + QLatin1Char('/') +
                          QString::number(static_cast<long long>(correctCount) + errorCount);
    return Column(playerName, NameWidth) + Column(score, ScoreWidth) +
           Column(LinePrintInteger(exerciseTotal), ExercisesWidth) + Column(levelName, LevelWidth) +
           Column(dateText, DateWidth);
}

QString FromState(const AppState& state, const QDate& today, const QLocale& locale) {
    return Build(state.PlayerName, state.CorrectCount, state.ErrorCount, state.ExerciseTotal,
                 TestCycle::LevelName(state), DateText(today, locale));
}

} // namespace ScoreLine

void AddScoreLine(AppState& state, const DateService& date) {
    state.LstScoresNew.insert(0, ScoreLine::FromState(state, date.today()));
}
