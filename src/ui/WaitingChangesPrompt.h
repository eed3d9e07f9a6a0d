#pragma once

#include "app/AppState.h"
#include "app/Services.h"
#include "app/WaitingChanges.h"

// What became of the changes that waited.
enum class WaitingChangesOutcome {
    Saved,    // nothing waits any more
    LetGo,    // the user chose to go on without them (at quit they are dropped)
    NoAnswer, // the question was closed without an answer
};

// Saves what waits once more and, while that fails, asks the user whether to
// try again or go on without it. At quit, "quit without them" drops the
// changes; when a module closes, "later" keeps them waiting.
WaitingChangesOutcome SaveWaitingOrAsk(AppState& state, Host& host, WaitingChangesMoment moment);
