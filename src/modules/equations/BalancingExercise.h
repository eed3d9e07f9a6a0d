#pragma once

#include "app/AppState.h"
#include "app/Services.h"
#include "chem/ParsedEquation.h"
#include "modules/equations/ActiveLevelLists.h"

#include <QString>
#include <QStringList>

// The drawn balancing exercise: the parsed equation (reactant elements
// collected, right coefficients set) and the task sentence.
struct BalancingDrawn {
    ParsedEquation equation;
    QString text;         // the equation row drawn, as stored
    QString taskSentence; // "Equation to be balanced: " and the description
    bool levelFileRefused = false;
    FaultyLine fault; // of a refused level file
    // Rows of the active level file that cannot be used, when this draw is the
    // first of the test to replace one (tell the user); else 0.
    int replacedRowsToTell = 0;
    QString levelFilePath;
};

// The logic of the balancing exercise without a window: reloads the level
// lists, draws an equation of the level that the coefficient dialog can
// show and describes it. The coefficient dialog judges the answer.
class BalancingExercise {
public:
    BalancingExercise(AppState& state, Services& services);

    // Reloads the lists ("Ldata.ern" or the built-in lists; a refused file
    // leaves them as they were), draws row int(random * rows) of the level's
    // list, and replaces an equation that cannot be drawn (PrepareLevelEquation)
    // by one of the built-in list of the level. In a practice test the due
    // equations the level holds come first (DueLevelEquation).
    BalancingDrawn Draw();
    // The equations the next exercise draws from: an exercise's key in the
    // item history is its equation row.
    QStringList LevelItems() const {
        return lists_.DrawnListAfterReload(state_.DataFolder, state_.LevelIndex);
    }

private:
    AppState& state_;
    Services& services_;
    ActiveLevelLists lists_;
};
