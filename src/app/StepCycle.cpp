/*
 * Counts the steps of the current exercise and leaves the exercise number, the counters and
 * SkipErrors to TestCycle. StartTest comes first, then BeginExercise after each draw, then Next on
 * every press.
 */
#include "app/StepCycle.h"

#include "app/TestCycle.h"

#include <algorithm>

bool StepCycle::StartTest() {
    step_ = 0;
    return TestCycle::StartTest(state_);
}

void StepCycle::BeginExercise(int stepCount) {
    stepCount_ = std::max(stepCount, 1);
    step_ = 0;
}

NextStep StepCycle::Next() {
    if (!AtLastStep()) {
        TestCycle::ClearSkipErrors(state_);
        ++step_;
        return NextStep::AnotherStep;
    }
    // After the last exercise step_ stays at the last step, so ScoreLineDue stays true.
    if (!TestCycle::AdvanceExercise(state_))
        return NextStep::EndOfTest;
    step_ = 0;
    return NextStep::NewExercise;
}

bool StepCycle::ScoreLineDue() const {
    return AtLastStep() && TestCycle::IsLastExercise(state_);
}
