/*
 * Checks the fixed-column score line. Build pads or cuts each column to its width. FromState fills
 * the columns from an AppState, naming the level in the state's language and writing the date in
 * that language's form. AddScoreLine puts the new line at the front of LstScoresNew, and
 * PlayerProgress reads a player's percentages back out of such lines, oldest first.
 */
#include "app/ScoreLine.h"
#include "support/LanguageState.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

TEST(ScoreLine, ColumnsOfTheExample) {
    AppState s = StateIn(2);
    s.PlayerName = "Nobody";
    s.CorrectCount = 8;
    s.ErrorCount = 2;
    s.ExerciseTotal = 10;
    s.LevelIndex = 1;
    // The columns take 14, 10, 11, 8 and 10 characters. The score column shows
    // correct/(correct+errors), here 8/(8+2) = " 8/10", and the third column shows the exercise
    // total.
    const QString line = ScoreLine::Build(s.PlayerName, 8, 2, 10, "medium", "12.05.2004");
    EXPECT_EQ(line, "Nobody        "
                    " 8/10     "
                    " 10        "
                    "medium  "
                    "12.05.2004");
    EXPECT_EQ(line.size(), 53);
    // The first 43 characters come from the state as they did from Build. Only the date differs,
    // because language 2 writes it as year-month-day.
    EXPECT_EQ(ScoreLine::FromState(s, QDate(2004, 5, 12)), line.left(43) + "2004-05-12");
}

TEST(ScoreLine, LevelNamesNameCutAndWidths) {
    struct Row {
        int lang;
        int level;
        QString name;
        int correct, errors, total;
        QString expected; // the 43 characters before the date
    };
    // In the last row the name keeps its first 14 characters, "Maximilianus A". The score is
    // 123456/(123456+9876543) = " 123456/9999999", and its column keeps only the first ten
    // characters, " 123456/99". Level 3 in language 2 is "max!".
    const Row rows[] = {
        {2, 0, "Ann", 0, 0, 1,
         "Ann           "
         " 0/0      "
         " 1         "
         "easy    "},
        {2, 3, "Ann", 3, 1, 2,
         "Ann           "
         " 3/4      "
         " 2         "
         "max!    "},
        {1, 1, "Luc", 8, 2, 10,
         "Luc           "
         " 8/10     "
         " 10        "
         "moyen   "},
        {1, 0, "Luc", 8, 2, 10,
         "Luc           "
         " 8/10     "
         " 10        "
         "facile  "},
        {0, 2, "Jonas", 12, 0, 12,
         "Jonas         "
         " 12/12    "
         " 12        "
         "schwer  "},
        // A stored name longer than the column is cut; so is a huge count.
        {2, 1, "Maximilianus Augustus", 123456, 9876543, 99,
         "Maximilianus A"
         " 123456/99"
         " 99        "
         "medium  "},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.expected.toStdString());
        AppState s = StateIn(r.lang);
        s.PlayerName = r.name;
        s.LevelIndex = r.level;
        s.CorrectCount = r.correct;
        s.ErrorCount = r.errors;
        s.ExerciseTotal = r.total;
        const QString line = ScoreLine::FromState(s, QDate(2026, 12, 12));
        // Whatever the name or the counts, the whole line has exactly LineWidth characters.
        EXPECT_EQ(line.size(), ScoreLine::LineWidth);
        EXPECT_EQ(line.left(43), r.expected);
    }
}

// The date forms are day.month.year in language 0, day/month/year in language 1 and year-month-day
// in language 2.
TEST(ScoreLine, DateHasFourYearDigitsAndFillsItsColumnInEveryLanguage) {
    // Day and month below ten show their leading zero, so every date has
    // exactly the column's ten characters.
    const QDate date(2004, 5, 2);
    const char* expected[3] = {"02.05.2004", "02/05/2004", "2004-05-02"};
    for (int lang = 0; lang < 3; ++lang) {
        SCOPED_TRACE(lang);
        const QString text = ScoreLine::DateText(date, lang);
        EXPECT_EQ(text, expected[lang]);
        EXPECT_EQ(text.size(), ScoreLine::DateWidth);
        AppState s = StateIn(lang);
        s.PlayerName = "A";
        EXPECT_EQ(ScoreLine::FromState(s, date).right(10), expected[lang]);
    }
    // A shorter date, as Build may be given, is padded with spaces to the column's ten characters:
    // "5/12/04" gets three spaces.
    EXPECT_EQ(ScoreLine::Build("A", 0, 0, 1, "easy", "5/12/04").right(10), "5/12/04   ");
}

TEST(ScoreLine, AddScoreLinePutsTheNewestFirst) {
    AppState s = StateIn(2);
    s.LstScoresNew = {"old line"};
    s.PlayerName = "Ann";
    s.ExerciseTotal = 3;
    // FixedDate makes the date of the added line known in advance, so its last ten characters can
    // be compared.
    FixedDate date(QDate(2026, 1, 2));
    AddScoreLine(s, date);
    ASSERT_EQ(s.LstScoresNew.size(), 2);
    // The name column is padded, so the line starts with the name and a space.
    EXPECT_TRUE(s.LstScoresNew.first().startsWith("Ann "));
    EXPECT_EQ(s.LstScoresNew.first().right(10), "2026-01-02");
    EXPECT_EQ(s.LstScoresNew.at(1), "old line");
}

TEST(ScoreLine, PlayerProgressOldestFirstForThatPlayerOnly) {
    // The list is newest first, as AddScoreLine leaves it, so the progress comes out in reverse
    // order. For Anna, the 9/10 line gives 90 and the 5/20 line gives 25. Her 0/0 line has nothing
    // checked and is skipped, so the result is {25, 90}. The hand-typed line matches no player.
    const QStringList lines = {
        ScoreLine::Build("Anna", 9, 1, 10, "easy", "13.12.2026"),
        // Lines of earlier versions carry the system's short date.
        ScoreLine::Build("Ben", 1, 9, 10, "easy", "12.12.26"),
        ScoreLine::Build("Anna", 0, 0, 1, "easy", "11.12.2026"), // nothing checked
        "a line someone typed by hand",
        ScoreLine::Build("Anna", 5, 15, 10, "easy", "12/10/26"),
        // A name longer than its column is stored cut, and still found.
        ScoreLine::Build("Maximilian-Alexander", 3, 1, 4, "hard", "09.12.2026"),
    };
    EXPECT_EQ(ScoreLine::PlayerProgress(lines, "Anna"), (QList<double>{25.0, 90.0}));
    EXPECT_EQ(ScoreLine::PlayerProgress(lines, "Ben"), (QList<double>{10.0}));
    // The 3/4 line gives 75, even though the stored name is cut to its first 14 characters.
    EXPECT_EQ(ScoreLine::PlayerProgress(lines, "Maximilian-Alexander"), (QList<double>{75.0}));
    EXPECT_TRUE(ScoreLine::PlayerProgress(lines, "Carla").isEmpty());
}
