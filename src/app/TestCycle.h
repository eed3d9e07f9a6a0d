#pragma once

#include "app/AppState.h"

#include <QString>

// The steps every exercise module shares: a test starts, exercises follow
// one another through "Next", and the status labels follow the counters.
// The module windows add their own drawing and judging around these steps.
namespace TestCycle {

// Name of a level (main rows 0 to 3); empty for a level that does not exist.
QString LevelName(const AppState& state);

// The texts of the five status labels.
struct SessionStatus {
    QString name;     // LblNom
    QString exercise; // LblEssai: "3/10"
    QString errors;   // LblFautes
    QString score;    // LblScore: "8/10"
    QString level;    // LblNiveau
};
SessionStatus SessionStatusTexts(const AppState& state);

// The one place SkipErrors is cleared: messages skipped with "Skip errors"
// stay silent for the rest of the exercise only. StartTest and
// AdvanceExercise call it; modules whose exercises take several steps call
// it on every step's Next, and before the dialogs after which their rules
// clear it again.
void ClearSkipErrors(AppState& state);

// Starts a test: exercise 1, counters at zero, SkipErrors cleared. Returns
// whether "Next" is shown (a one-exercise test has no next exercise).
bool StartTest(AppState& state);

// "Next": clears SkipErrors and moves to the next exercise. False when the
// test is already at its last exercise (nothing else happens then).
bool AdvanceExercise(AppState& state);

// The exercise just finished was the test's last one.
bool IsLastExercise(const AppState& state);

// The level dialog's entries.
inline constexpr int PlayerNameMaxLength = 14;
inline constexpr int ExerciseTotalMaxLength = 2;

// Number of exercises typed into the level dialog: its numeric value,
// rounded; empty, non-numeric, zero and negative entries all give 1, since a
// test must end and leave its score line.
int ExerciseTotalFromText(const QString& text);

// Characters a player name may hold: not the comma (the Options file reads
// an item up to the first comma), not the double quote (it encloses a value),
// no control character (a line break or a tab would split the Options and
// Scores lines it is written into), and nothing Windows-1252 cannot store, so
// the name comes back as typed.
bool IsPlayerNameCharacter(QChar c);

// The name the level dialog stores: "Nobody" for an empty entry.
QString PlayerNameFromText(const QString& text);

// OK in the level dialog.
void AcceptLevelDialog(AppState& state, int levelIndex, const QString& nameText,
                       const QString& exercisesText);

} // namespace TestCycle
