#pragma once

#include "app/AppState.h"

// What a press on Next leads to, in every module.
enum class NextStep {
    AnotherStep, // the next step of this exercise (StepCycle::Step() says which)
    NewExercise, // ExerciseNo went up by one: the next exercise is drawn
    EndOfTest,   // the last exercise is done: Next does nothing
};

// The flow of one test through its exercises and their steps, and the one
// place ExerciseNo moves on. Step 0 of an exercise is its draw, with the
// dialogs that open at once; an exercise of n steps walks steps 1 to n - 1 on
// Next, and the Next after its last step starts the next exercise. Every
// exercise class keeps one; the windows switch on what Next returns.
class StepCycle {
public:
    explicit StepCycle(AppState& state) : state_(state) {}

    // The first exercise of a test (ExerciseNo 1, counters 0, SkipErrors
    // cleared), at step 0. False when the test has one exercise only, so it
    // has no Next.
    bool StartTest();
    // A drawn exercise of stepCount steps (at least one), at step 0.
    void BeginExercise(int stepCount);

    // Next: SkipErrors cleared, then the exercise's next step, or the next
    // exercise at its step 0, or nothing after the last exercise.
    NextStep Next();

    int Step() const { return step_; }
    bool AtLastStep() const { return step_ + 1 >= stepCount_; }
    // The score line is due once the last step of the test's last exercise
    // has been asked.
    bool ScoreLineDue() const;

private:
    AppState& state_;
    int stepCount_ = 1;
    int step_ = 0;
};
