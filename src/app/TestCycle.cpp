/*
 * Holds the test bookkeeping on AppState that all modules share: starting a test, moving
 * ExerciseNo on, formatting the status labels and turning the level dialog's raw entries into
 * stored values. StartTest resets the counters before the first exercise. AdvanceExercise and
 * IsLastExercise compare ExerciseNo against ExerciseTotal. AcceptLevelDialog fills in the values
 * those comparisons use.
 */
#include "app/TestCycle.h"

#include "app/LineFile.h"
#include "app/NumberText.h"
#include "app/TextTable.h"

#include <cmath>

namespace TestCycle {

QString LevelName(const AppState& state) {
    if (state.LevelIndex < 0 || state.LevelIndex > 3)
        return {};
    return MainText(state, state.LevelIndex);
}

SessionStatus SessionStatusTexts(const AppState& state) {
    SessionStatus s;
    s.name = state.PlayerName;
    s.exercise =
        QString::number(state.ExerciseNo) + QLatin1Char('/') + QString::number(state.ExerciseTotal);
    s.errors = QString::number(state.ErrorCount);
    // The sum is widened to long long so two large counters cannot overflow int; 8 right and 2
    // wrong give "8/10".
    s.score = QString::number(state.CorrectCount) + QLatin1Char('/') +
              QString::number(static_cast<long long>(state.CorrectCount) + state.ErrorCount);
    s.level = LevelName(state);
    return s;
}

void ClearSkipErrors(AppState& state) {
    state.SkipErrors = false;
}

bool StartTest(AppState& state) {
    ClearSkipErrors(state);
    state.ExerciseNo = 1;
    state.CorrectCount = 0;
    state.ErrorCount = 0;
    // Only a total of exactly 1 hides Next.
    return state.ExerciseTotal != 1;
}

bool AdvanceExercise(AppState& state) {
    ClearSkipErrors(state);
    // The check is >= rather than ==, so a number already beyond the total never moves further.
    if (state.ExerciseNo >= state.ExerciseTotal)
        return false;
    ++state.ExerciseNo;
    return true;
}

bool IsLastExercise(const AppState& state) {
    return state.ExerciseNo == state.ExerciseTotal;
}

int ExerciseTotalFromText(const QString& text) {
    const double value = NumberValue(text);
    if (!std::isfinite(value))
        return 1;
    const long long rounded = RoundHalfEven(value);
    // A value that rounds below 1 gives 1, and one above 99 is held at 99.
    if (rounded < 1)
        return 1;
    // The box takes two characters; anything larger came from elsewhere.
    return rounded > 99 ? 99 : static_cast<int>(rounded);
}

bool IsPlayerNameCharacter(QChar c) {
    return c != QLatin1Char(',') && c != QLatin1Char('"') && c.category() != QChar::Other_Control &&
           LineFile::IsEncodable(c);
}

QString PlayerNameFromText(const QString& text) {
    QString name;
    for (const QChar c : text) {
        if (IsPlayerNameCharacter(c))
            name.append(c);
    }
    // Filtering comes before the cut, so all 14 kept characters are allowed ones; a name made only
    // of commas and quotes ends up empty and becomes "Nobody".
    name = name.left(PlayerNameMaxLength);
    return name.isEmpty() ? QStringLiteral("Nobody") : name;
}

void AcceptLevelDialog(AppState& state, int levelIndex, const QString& nameText,
                       const QString& exercisesText) {
    state.LevelIndex = levelIndex;
    state.ExerciseTotal = ExerciseTotalFromText(exercisesText);
    state.PlayerName = PlayerNameFromText(nameText);
    // The flag is set last, after every field it vouches for has been stored.
    state.LevelDialogOk = true;
}

} // namespace TestCycle
