/*
 * Checks TestCycle's functions on an AppState: the status texts shown during a session, starting a
 * test and moving to the next exercise, and turning typed text into an exercise total and a player
 * name.
 */
#include "app/TestCycle.h"
#include "support/LanguageState.h"

#include <gtest/gtest.h>

TEST(TestCycle, SessionStatusTexts) {
    AppState s = StateIn(1);
    s.PlayerName = "Luc";
    s.ExerciseNo = 3;
    s.ExerciseTotal = 10;
    s.CorrectCount = 8;
    s.ErrorCount = 2;
    s.LevelIndex = 0;
    // The exercise text is ExerciseNo/ExerciseTotal, and the score is correct/(correct+errors),
    // here 8/(8+2).
    const TestCycle::SessionStatus st = TestCycle::SessionStatusTexts(s);
    EXPECT_EQ(st.name, "Luc");
    EXPECT_EQ(st.exercise, "3/10");
    EXPECT_EQ(st.errors, "2");
    EXPECT_EQ(st.score, "8/10");
    EXPECT_EQ(st.level, "facile");
    s.LevelIndex = 7; // a hand-edited Options file
    // A level index with no level name gives an empty text.
    EXPECT_EQ(TestCycle::SessionStatusTexts(s).level, "");
}

TEST(TestCycle, StartAndAdvance) {
    AppState s;
    s.ExerciseNo = 5;
    s.CorrectCount = 4;
    s.ErrorCount = 3;
    s.ExerciseTotal = 1;
    s.SkipErrors = true;
    // StartTest resets ExerciseNo to 1, both counts to 0 and SkipErrors to false. It returns
    // whether more than one exercise follows.
    EXPECT_FALSE(TestCycle::StartTest(s)); // no "Next" for one exercise
    EXPECT_FALSE(s.SkipErrors);
    EXPECT_EQ(s.ExerciseNo, 1);
    EXPECT_EQ(s.CorrectCount, 0);
    EXPECT_EQ(s.ErrorCount, 0);
    EXPECT_TRUE(TestCycle::IsLastExercise(s));

    s.ExerciseTotal = 2;
    EXPECT_TRUE(TestCycle::StartTest(s));
    s.SkipErrors = true;
    // Moving on clears SkipErrors. On the last exercise the number stays at 2, and the result is
    // false.
    EXPECT_TRUE(TestCycle::AdvanceExercise(s));
    EXPECT_FALSE(s.SkipErrors);
    EXPECT_EQ(s.ExerciseNo, 2);
    EXPECT_TRUE(TestCycle::IsLastExercise(s));
    s.SkipErrors = true;
    EXPECT_FALSE(TestCycle::AdvanceExercise(s));
    EXPECT_FALSE(s.SkipErrors);
    EXPECT_EQ(s.ExerciseNo, 2);
}

TEST(TestCycle, ExerciseTotalFromText) {
    // The total is kept between 1 and 99. "1.5" rounds to 2, while ".5" rounds to 0 and is raised
    // to 1. Text without a leading number gives 1, and "150" is lowered to 99.
    const std::pair<const char*, int> rows[] = {
        {"10", 10}, {" 7", 7}, {"", 1},   {"x", 1},   {"0", 1},   {"-3", 1},
        {"-", 1},   {"2a", 2}, {".5", 1}, {"1.5", 2}, {"99", 99}, {"150", 99},
    };
    for (const auto& [text, expected] : rows)
        EXPECT_EQ(TestCycle::ExerciseTotalFromText(QString::fromLatin1(text)), expected) << text;
}

// Commas and quotes are removed, and the name is cut to 14 characters. A name left empty becomes
// "Nobody".
TEST(TestCycle, PlayerNameFromText) {
    EXPECT_EQ(TestCycle::PlayerNameFromText(""), "Nobody");
    EXPECT_EQ(TestCycle::PlayerNameFromText("Ann"), "Ann");
    EXPECT_EQ(TestCycle::PlayerNameFromText("Ann, \"B\""), "Ann B");
    EXPECT_EQ(TestCycle::PlayerNameFromText(",\""), "Nobody");
    EXPECT_EQ(TestCycle::PlayerNameFromText("Abcdefghijklmnopq"), "Abcdefghijklmn");
    // Only what the Options file can store: Windows-1252 letters stay,
    // others (which would come back as "?") do not.
    EXPECT_EQ(TestCycle::PlayerNameFromText(QString::fromUtf8("Zoë Œ€?")),
              QString::fromUtf8("Zoë Œ€?"));
    // Ł and the emoji have no Windows-1252 form and are dropped, so "ucja" is left.
    EXPECT_EQ(TestCycle::PlayerNameFromText(QString::fromUtf8("Łucja😀")), "ucja");
}
