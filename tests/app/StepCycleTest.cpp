/*
 * Checks StepCycle, which on each Next first walks the steps of the current exercise and then
 * moves to the next exercise. It also reports whether the score line is due. The caller runs
 * StartTest, then BeginExercise with the exercise's step count, and calls BeginExercise again
 * after each NewExercise, as the loop below does.
 */
#include "app/StepCycle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One press of Next as the window sees it: what it leads to, the exercise
// and step reached, and whether the score line is then due.
struct Press {
    NextStep next;
    int exerciseNo;
    int step;
    bool scoreLineDue;
};

// dueAtDraw is whether the score line is already due right after the first exercise has begun. It
// is due there only when that exercise is the last one and has one step.
struct WalkRow {
    const char* name;
    int exerciseTotal;
    int stepCount;
    bool dueAtDraw;
    std::vector<Press> presses;
};

// Turns a NextStep into text, so a failed comparison shows the name rather than a number.
std::string Name(NextStep n) {
    switch (n) {
    case NextStep::AnotherStep:
        return "AnotherStep";
    case NextStep::NewExercise:
        return "NewExercise";
    case NextStep::EndOfTest:
        return "EndOfTest";
    }
    // Reached only for a value outside the three listed ones.
    return "?";
}

} // namespace

TEST(StepCycle, NextWalksTheStepsThenTheExercisesAndTheScoreLineFollowsTheLastStep) {
    using enum NextStep;
    // With two steps and two exercises, the presses go to step 1, then to exercise 2 at step 0,
    // then to its step 1. At that point the last step of the last exercise is reached, so the
    // score line becomes due. A further press gives EndOfTest and changes nothing.
    const WalkRow rows[] = {
        {"one_step_one_exercise", 1, 1, true, {{EndOfTest, 1, 0, true}}},
        {"one_step_two_exercises",
         2,
         1,
         false,
         {{NewExercise, 2, 0, true}, {EndOfTest, 2, 0, true}, {EndOfTest, 2, 0, true}}},
        {"two_steps_two_exercises",
         2,
         2,
         false,
         {{AnotherStep, 1, 1, false},
          {NewExercise, 2, 0, false},
          {AnotherStep, 2, 1, true},
          {EndOfTest, 2, 1, true}}},
        {"four_steps_one_exercise",
         1,
         4,
         false,
         {{AnotherStep, 1, 1, false},
          {AnotherStep, 1, 2, false},
          {AnotherStep, 1, 3, true},
          {EndOfTest, 1, 3, true}}},
    };
    for (const WalkRow& row : rows) {
        SCOPED_TRACE(row.name);
        AppState state;
        state.ExerciseTotal = row.exerciseTotal;
        // ExerciseNo starts at 7 to show that starting the test brings it back to 1.
        state.ExerciseNo = 7;
        StepCycle cycle(state);
        // StartTest is true for any exercise total other than 1.
        EXPECT_EQ(cycle.StartTest(), row.exerciseTotal != 1);
        cycle.BeginExercise(row.stepCount);
        EXPECT_EQ(state.ExerciseNo, 1);
        EXPECT_EQ(cycle.ScoreLineDue(), row.dueAtDraw);
        for (const Press& press : row.presses) {
            state.SkipErrors = true;
            const NextStep next = cycle.Next();
            // Next does not begin the new exercise itself; the step count comes only through
            // BeginExercise.
            if (next == NextStep::NewExercise)
                cycle.BeginExercise(row.stepCount);
            EXPECT_EQ(Name(next), Name(press.next));
            EXPECT_FALSE(state.SkipErrors) << "every Next clears SkipErrors";
            EXPECT_EQ(state.ExerciseNo, press.exerciseNo);
            EXPECT_EQ(cycle.Step(), press.step);
            EXPECT_EQ(cycle.ScoreLineDue(), press.scoreLineDue);
        }
    }
}

// Beginning a zero-step exercise right after a four-step one leaves the cycle at its last step, so
// the next press moves on to exercise 2 instead of stepping further.
TEST(StepCycle, AnExerciseShorterThanTheLastOneStartsAtItsOwnLastStep) {
    // Reaction exercises of level max take four steps, the others two; an
    // exercise of fewer steps than zero is taken as one.
    AppState state;
    state.ExerciseTotal = 3;
    StepCycle cycle(state);
    cycle.StartTest();
    cycle.BeginExercise(4);
    EXPECT_FALSE(cycle.AtLastStep());
    cycle.BeginExercise(0);
    EXPECT_TRUE(cycle.AtLastStep());
    EXPECT_EQ(cycle.Next(), NextStep::NewExercise);
    EXPECT_EQ(state.ExerciseNo, 2);
}
