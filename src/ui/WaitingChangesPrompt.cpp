/*
 * Saves the waiting changes again and repeats while SaveWaitingChanges returns a non-empty result,
 * asking after each failure. Answer 0 retries, a negative answer means the box was closed, and any
 * other answer lets the changes go.
 */
#include "ui/WaitingChangesPrompt.h"

#include "app/FileMessages.h"

WaitingChangesOutcome SaveWaitingOrAsk(AppState& state, Host& host, WaitingChangesMoment moment) {
    // Nothing waits, so no save is tried.
    if (state.Unsaved.isEmpty())
        return WaitingChangesOutcome::Saved;
    while (!SaveWaitingChanges(state).isEmpty()) {
        const int answer = host.askChoice(WaitingChangesQuestion(state, state.LangIndex, moment),
                                          FileMessageTitle(), MessageIcon::Warning,
                                          WaitingChangesAnswers(state.LangIndex, moment));
        if (answer == 0)
            continue;
        if (answer < 0)
            return WaitingChangesOutcome::NoAnswer;
        if (moment == WaitingChangesMoment::Quit)
            DropWaitingChanges(state);
        return WaitingChangesOutcome::LetGo;
    }
    return WaitingChangesOutcome::Saved;
}
