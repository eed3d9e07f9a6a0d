/*
 * Builds the fixed-column score line of a finished test from AppState and today's date, and puts
 * it at the top of the new scores. PlayerProgress reads such lines back by column position and
 * turns one player's scores into percentages.
 */
#include "app/ScoreLine.h"

#include "app/NumberText.h"
#include "app/TestCycle.h"

namespace ScoreLine {

namespace {
QString Column(const QString& text, int width) {
    // With truncation on, each column is exactly its width: a 20-character name keeps its first 14
    // characters, a short one is padded with blanks.
    return text.leftJustified(width, QLatin1Char(' '), true);
}
} // namespace

QString DateFormat(int langIndex) {
    switch (langIndex) {
    case 1:
        return QStringLiteral("dd/MM/yyyy");
    case 2:
        return QStringLiteral("yyyy-MM-dd");
    default:
        return QStringLiteral("dd.MM.yyyy");
    }
}

QString DateText(const QDate& date, int langIndex) {
    return date.toString(DateFormat(langIndex));
}

QString Build(const QString& playerName, int correctCount, int errorCount, int exerciseTotal,
              const QString& levelName, const QString& dateText) {
    // Checked is right plus wrong, summed as long long so two large ints cannot overflow: 8 right
    // and 2 wrong give " 8/10".
    const QString score = LinePrintInteger(correctCount) + QLatin1Char('/') +
                          QString::number(static_cast<long long>(correctCount) + errorCount);
    return Column(playerName, NameWidth) + Column(score, ScoreWidth) +
           Column(LinePrintInteger(exerciseTotal), ExercisesWidth) + Column(levelName, LevelWidth) +
           Column(dateText, DateWidth);
}

QString FromState(const AppState& state, const QDate& today) {
    return Build(state.PlayerName, state.CorrectCount, state.ErrorCount, state.ExerciseTotal,
                 TestCycle::LevelName(state), DateText(today, state.LangIndex));
}

QList<double> PlayerProgress(const QStringList& lines, const QString& playerName) {
    // The name column holds the name cut to its width and padded, so the name is cut and trimmed
    // the same way before comparing.
    const QString name = playerName.left(NameWidth).trimmed();
    QList<double> percents;
    // Walking from the last line to the first gives the oldest score first.
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        const QString& line = *it;
        if (line.left(NameWidth).trimmed() != name)
            continue;
        // For " 8/10" the column trims to "8/10" and splits into "8" and "10".
        const QStringList parts = line.mid(NameWidth, ScoreWidth).trimmed().split(QLatin1Char('/'));
        if (parts.size() != 2)
            continue;
        bool correctOk = false;
        bool checkedOk = false;
        const long long correct = parts.at(0).trimmed().toLongLong(&correctOk);
        const long long checked = parts.at(1).trimmed().toLongLong(&checkedOk);
        // Nothing checked would divide by zero; negative counts or more right than checked are
        // dropped.
        if (!correctOk || !checkedOk || checked <= 0 || correct < 0 || correct > checked)
            continue;
        // 8 of 10 gives 80.0.
        percents.append(100.0 * static_cast<double>(correct) / static_cast<double>(checked));
    }
    return percents;
}

} // namespace ScoreLine

void AddScoreLine(AppState& state, const DateService& date) {
    // Index 0 is the top, so the newest line comes first.
    state.LstScoresNew.insert(0, ScoreLine::FromState(state, date.today()));
}
