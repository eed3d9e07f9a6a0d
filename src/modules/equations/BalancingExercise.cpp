#include "modules/equations/BalancingExercise.h"

#include "chem/CoefficientLayout.h"
#include "chem/EquationData.h"
#include "chem/EquationParser.h"
#include "chem/LanguageHelpers.h"
#include "modules/equations/EquationLevelFileKind.h"

BalancingExercise::BalancingExercise(AppState& state, Services& services)
    : state_(state), services_(services), lists_(EquationLevelFileKind::Balancing()) {}

bool BalancingExercise::FitsTheDialog(const ParsedEquation& eq) {
    return eq.ReactantCount >= 1 && eq.ReactantCount <= 4 && eq.ProductCount >= 1 &&
           eq.ProductCount <= 4 && eq.ReactantElementLast >= 0 &&
           eq.ReactantElementLast < CoefficientLayout::MaxAtomLines;
}

bool BalancingExercise::Prepare(const QString& text, ParsedEquation& equation) const {
    if (text.isEmpty())
        return false;
    ParsedEquation parsed;
    if (ParseEquation(text, parsed, state_.LangIndex) != ParseError::None)
        return false;
    if (CollectReactantElements(parsed) != ParseError::None || !FitsTheDialog(parsed))
        return false;
    equation = parsed;
    return true;
}

BalancingDrawn BalancingExercise::Draw() {
    BalancingDrawn drawn;
    drawn.levelFileRefused = lists_.Reload(state_.DataFolder) == ActiveLevelLists::Source::Refused;
    // An equation of a teacher's file that cannot be shown is replaced by one
    // of the built-in list of the level, so an exercise always appears.
    if (!Prepare(lists_.Draw(state_.LevelIndex, services_.random), drawn.equation))
        (void)Prepare(lists_.DrawBuiltIn(state_.LevelIndex, services_.random), drawn.equation);
    drawn.taskSentence = EquationData::Texts().text(state_, 6) +
                         DescribeReaction(drawn.equation, state_, services_.random);
    return drawn;
}
