#pragma once

#include "app/AppState.h"

#include <QString>
#include <QStringList>

// The changes that wait in AppState::Unsaved because their save failed (a
// full disk, a folder that cannot be written): saved once more when a module
// closes and when the program ends, and named for the user when that fails
// too.

// Saves what waits: Sprooch, Options and Scores, each only when it has
// changes waiting. Returns the paths of the files still not saved.
QStringList SaveWaitingChanges(AppState& state);

// What waits, one line per file: the file and what it holds for the user
// ("Scores: Anna: 1 test"), in the language langIndex. Empty when nothing
// waits.
QStringList WaitingChangesLines(const AppState& state, int langIndex);

// Where the question about the waiting changes is asked.
enum class WaitingChangesMoment {
    Quit,        // the program ends: the answers are "try again" and "quit without them"
    ModuleClose, // a module closes: "try again" and "later" (they keep waiting)
};

// The question: what could not be saved, and what each answer does.
QString WaitingChangesQuestion(const AppState& state, int langIndex, WaitingChangesMoment moment);

// Its two answers, the first one "try again".
QStringList WaitingChangesAnswers(int langIndex, WaitingChangesMoment moment);

// Drops what waits: the user chose to quit without it.
void DropWaitingChanges(AppState& state);
