/*
 * Draws one balancing exercise in a fixed order. It reloads the level lists, takes a due practice
 * equation or else a random one, records whether replaced rows must be reported, and builds the
 * task sentence from the chosen equation.
 */
#include "modules/equations/BalancingExercise.h"
#include "chem/EquationRows.h"

#include "chem/EquationData.h"
#include "chem/LanguageHelpers.h"
#include "modules/equations/EquationLevelFileKind.h"
#include "modules/equations/LevelEquation.h"

BalancingExercise::BalancingExercise(AppState& state, Services& services)
    : state_(state), services_(services), lists_(EquationLevelFileKind::Balancing()) {}

BalancingDrawn BalancingExercise::Draw() {
    BalancingDrawn drawn;
    // A refused file keeps the earlier lists, so drawing still goes on; the caller only gets the
    // flag and the faulty line.
    drawn.levelFileRefused = lists_.Reload(state_.DataFolder) == ActiveLevelLists::Source::Refused;
    if (drawn.levelFileRefused)
        drawn.fault = lists_.fault();
    // Due practice equations take precedence over a random draw.
    const std::optional<LevelEquation> due = DueLevelEquation(lists_, state_.LevelIndex, state_);
    LevelEquation level =
        due ? *due
            : DrawLevelEquation(lists_, state_.LevelIndex, state_.LangIndex, services_.random);
    drawn.text = level.text;
    drawn.equation = std::move(level.equation);
    // TellReplaced is called on every draw so that its per-test flag stays current. The count is
    // passed on only on the first replaced draw of a test.
    if (lists_.TellReplaced(level.replaced, state_.ExerciseNo))
        drawn.replacedRowsToTell = lists_.unusableRows();
    drawn.levelFilePath = lists_.filePath();
    drawn.taskSentence = EquationData::Text(state_, EquationRow::EquationToBe) +
                         DescribeReaction(drawn.equation, state_, services_.random);
    return drawn;
}
