/*
 * Tests how pupils' Scores files are read across a class and summed up. It covers dates and levels
 * in three languages, score lines and the search for data folders. It also covers merging a pupil
 * across machines, filters, cancelling, the CSV and JSON reports, name order, and limits on odd or
 * large files. Each test writes Scores files into a temporary folder with LineFile and ScoreLine.
 * ReadClass then reads them, Summarise groups them by pupil and module, and ClassReport writes the
 * report. Several checks also confirm that reading leaves the files' bytes and folders as they
 * were.
 */
#include "app/ClassScores.h"
#include "app/ClassReport.h"
#include "app/LineFile.h"
#include "app/ScoreLine.h"

#include "support/QtPrinters.h"
#include "support/RowName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace ClassScores;

namespace {

// Uses ScoreLine::Build, so the tests write the same columns the program writes.
QString Line(const QString& name, int correct, int errors, int exercises, const QString& level,
             const QString& date) {
    return ScoreLine::Build(name, correct, errors, exercises, level, date);
}

// A Scores file at dir/relative (folders made as needed).
QString WriteFile(const QTemporaryDir& dir, const QString& relative, const QStringList& lines) {
    const QString path = dir.filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A failed write is recorded as a test failure, but the path is still returned.
    EXPECT_TRUE(LineFile::WriteLines(path, lines));
    return path;
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    // The whole file, or an empty array when it cannot be opened. Comparing before and after shows
    // that reading changed no byte.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// One ReadDate case: a row name for the test output, the text to read and the date expected.
struct DateRow {
    const char* name;
    const char* text;
    QDate date; // null: not a date
};

class ReadDateTest : public testing::TestWithParam<DateRow> {};

TEST_P(ReadDateTest, ReadsTheShortDatesOfTheThreeLanguages) {
    // A null QDate expected means ReadDate must reject the text.
    EXPECT_EQ(ReadDate(QString::fromUtf8(GetParam().text)), GetParam().date);
}

// Two-digit years: 26 gives 2026 and 99 gives 1999. With slashes the day comes first unless its
// number cannot be a month, so 12/25/24 is read month first. A day that does not exist, mixed
// separators and words give no date.
INSTANTIATE_TEST_SUITE_P(
    ClassScores, ReadDateTest,
    testing::Values(DateRow{"German", "12.05.2004", QDate(2004, 5, 12)},
                    DateRow{"French", "12/05/2004", QDate(2004, 5, 12)},
                    DateRow{"Iso", "2004-05-12", QDate(2004, 5, 12)},
                    DateRow{"TwoDigitYear", "13.12.26", QDate(2026, 12, 13)},
                    DateRow{"LastCentury", "1.2.99", QDate(1999, 2, 1)},
                    DateRow{"AmbiguousIsDayFirst", "5/12/04", QDate(2004, 12, 5)},
                    DateRow{"MonthFirstWhenOnlyThatFits", "12/25/24", QDate(2024, 12, 25)},
                    DateRow{"NoSuchDay", "31.02.2004", QDate()},
                    DateRow{"MixedSeparators", "12.05/2004", QDate()},
                    DateRow{"Words", "yesterday", QDate()}),
    RowName());

// Which test is a pupil's last: the newest date; on one day in one file the
// block further down (saved later), and in a block the line above; between
// two files of one day, the file read first.
struct LastTestRow {
    const char* name;
    std::vector<QStringList> files; // each a Scores file, read in this order
    // The percent of the test that should count as last, in the elements module.
    int lastPercent;
};

class LastTestTest : public testing::TestWithParam<LastTestRow> {};

TEST_P(LastTestTest, IsTheOneSavedLast) {
    QTemporaryDir dir;
    QStringList places;
    for (const QStringList& lines : GetParam().files)
        places << WriteFile(dir, QStringLiteral("%1/Scores").arg(places.size()), lines);
    const QList<PupilResult> pupils = Summarise(ReadClass(places).tests);
    // Every row holds one pupil only, so exactly one result must come out.
    ASSERT_EQ(pupils.size(), 1);
    EXPECT_EQ(pupils.at(0).result(ModuleEntry::Elements)->lastPercent, GetParam().lastPercent);
}

namespace {
// Checked is correct plus errors: 2 of 3 is 67 percent.
const QString German67 = Line("Lea", 2, 1, 3, "leicht", "13.12.2026");
// The same day as German67, 1 of 1 + 3 = 4 checked: 25 percent.
const QString French25 = Line("Lea", 1, 3, 3, "facile", "13/12/2026");
// One day before the others, 1 of 2: 50 percent.
const QString French50Older = Line("Lea", 1, 1, 3, "facile", "12/12/2026");
// The same day, 3 of 3: 100 percent.
const QString German100 = Line("Lea", 3, 0, 3, "leicht", "13.12.2026");
} // namespace

// In order, the rows show the following. The lower French block wins over the German one on the
// same day, and reversed the German one wins. Another module's block in between changes nothing.
// In one block the upper line wins. An older date loses even from a lower block. Across files, the
// one read first wins.
INSTANTIATE_TEST_SUITE_P(
    ClassScores, LastTestTest,
    testing::Values(LastTestRow{"LaterBlockAfterALanguageSwitch",
                                {{"ScoreElmGe", German67, "ScoreElmGeEnd", "ScoreElmFr", French25,
                                  "ScoreElmFrEnd"}},
                                25},
                    LastTestRow{"LaterBlockTheOtherWayRound",
                                {{"ScoreElmFr", French25, "ScoreElmFrEnd", "ScoreElmGe", German67,
                                  "ScoreElmGeEnd"}},
                                67},
                    LastTestRow{"AnotherModulesBlockBetween",
                                {{"ScoreElmGe", German67, "ScoreElmGeEnd", "ScoreForGe",
                                  Line("Lea", 0, 3, 3, "leicht", "13.12.2026"), "ScoreForGeEnd",
                                  "ScoreElmFr", French25, "ScoreElmFrEnd"}},
                                25},
                    LastTestRow{"UpperLineOfABlock",
                                {{"ScoreElmGe", German100, German67, "ScoreElmGeEnd"}},
                                100},
                    LastTestRow{"ALaterDateBeforeTheBlockOrder",
                                {{"ScoreElmGe", German67, "ScoreElmGeEnd", "ScoreElmFr",
                                  French50Older, "ScoreElmFrEnd"}},
                                67},
                    LastTestRow{"BetweenFilesTheOneReadFirst",
                                {{"ScoreElmFr", French25, "ScoreElmFrEnd"},
                                 {"ScoreElmGe", German67, "ScoreElmGeEnd"}},
                                25}),
    RowName());

TEST(ClassScores, LevelNamesOfEveryLanguageAreOneLevel) {
    // German, French and English names map to levels 0 to 3. Case does not matter, spaces around
    // are dropped and the mark after max is optional.
    const std::vector<std::pair<QString, int>> names = {
        {"leicht", 0}, {"facile", 0},   {"easy", 0},  {"mittel", 1}, {"moyen", 1},
        {"MIDDLE", 1}, {"schwer", 2},   {"dur", 2},   {"hard", 2},   {"max!", 3},
        {"max", 3},    {" moyen  ", 1}, {"medium", 1}};
    for (const auto& [name, level] : names)
        EXPECT_EQ(ReadLevel(name), level) << name.toStdString();
    // A word that is no level name gives no level, not a default one.
    EXPECT_EQ(ReadLevel(QStringLiteral("average")), std::nullopt);
}

TEST(ClassScores, ScoreLineColumnsAreRead) {
    // 8 correct and 2 errors make 10 checked, and 8 of 10 is 80 percent.
    const auto test = ParseScoreLine(Line("Nobody", 8, 2, 10, "moyen", "12/05/2004"));
    ASSERT_TRUE(test.has_value());
    EXPECT_EQ(test->pupil, "Nobody");
    EXPECT_EQ(test->correct, 8);
    EXPECT_EQ(test->checked, 10);
    EXPECT_EQ(test->exercises, 10);
    EXPECT_EQ(test->level, 1);
    EXPECT_EQ(test->date, QDate(2004, 5, 12));
    EXPECT_EQ(test->percent(), 80);

    // The broken lines are: too few columns, a date that is not one, an unknown level, an empty
    // name, and a count pair 9/8 whose first number exceeds the second.
    for (const QString& broken :
         {QStringLiteral("Nobody         8/10"), Line("Nobody", 8, 2, 10, "moyen", "soon"),
          Line("Nobody", 8, 2, 10, "average", "12/05/2004"),
          Line("", 8, 2, 10, "easy", "12/05/2004"),
          QStringLiteral("Nobody         9/8        10         easy    12.05.2004")})
        EXPECT_FALSE(ParseScoreLine(broken).has_value()) << broken.toStdString();
}

TEST(ClassScores, PercentRoundsHalfUpAndNeedsSomethingChecked) {
    const auto percent = [](int correct, int checked) {
        // Only correct and checked are set, so percent depends on nothing else.
        ClassScores::Test t;
        t.correct = correct;
        t.checked = checked;
        return t.percent();
    };
    // Half a percent rounds up.
    EXPECT_EQ(percent(1, 8), 13); // 12.5
    EXPECT_EQ(percent(1, 3), 33);
    EXPECT_EQ(percent(2, 3), 67);
    // Nothing checked gives no percent at all rather than 0.
    EXPECT_EQ(percent(0, 0), std::nullopt);
}

// Only Scores files of data folders are read; a stray one elsewhere, a
// linked folder and a snapshot folder are not.
TEST(ClassScores, FindsTheScoresOfDataFoldersOnly) {
    QTemporaryDir dir;
    const QStringList block = {"ScoreElmBr", Line("Anna", 1, 0, 1, "easy", "12.05.2004"),
                               "ScoreElmBrEnd"};
    // Inside a data folder, so it is found.
    const QString anna = WriteFile(dir, "class/anna/Zolvek data/Scores", block);
    // In a pupil folder but not in a data folder, so it is skipped.
    WriteFile(dir, "class/bob/Scores", block);
    // Under a snapshot folder, so it is skipped.
    WriteFile(dir, "class/.snapshot/anna/Zolvek data/Scores", block);
    // A Scores file right inside a place that is named is found.
    const QString usb = WriteFile(dir, "stick/Scores", block);
    // A link to the pupil folder. Following it would list the same file a second time.
    ASSERT_TRUE(QFile::link(dir.filePath("class/anna"), dir.filePath("class/link")));

    QList<Problem> problems;
    const QStringList files =
        FindScoresFiles({dir.filePath("class"), dir.filePath("stick"), anna}, problems);
    // The file is reached both through the class folder and as a place of its own, yet it is
    // listed once.
    EXPECT_EQ(files, (QStringList{anna, usb}));
    EXPECT_TRUE(problems.isEmpty());

    // Problems are appended across calls. Places that do not exist are unreadable, and an existing
    // folder with no Scores file is NothingFound.
    FindScoresFiles({dir.filePath("class/bob/none"), dir.filePath("stick/empty")}, problems);
    QDir().mkpath(dir.filePath("empty"));
    FindScoresFiles({dir.filePath("empty")}, problems);
    EXPECT_EQ(problems,
              (QList<Problem>{{dir.filePath("class/bob/none"), ProblemKind::Unreadable, 0},
                              {dir.filePath("stick/empty"), ProblemKind::Unreadable, 0},
                              {dir.filePath("empty"), ProblemKind::NothingFound, 0}}));
}

// One pupil on two machines, in three languages and two spellings; a test
// with nothing checked; a damaged file and a line that is no score line are
// reported and the rest is read, and no file is changed.
class ClassFixture : public testing::Test {
protected:
    void SetUp() override {
        machine1 = WriteFile(dir, "class/pc1/Zolvek data/Scores",
                             {"ScoreElmGe", Line("anna", 3, 1, 4, "mittel", "12.05.2004"),
                              Line("Bert", 0, 0, 1, "leicht", "11.05.2004"), "ScoreElmGeEnd",
                              "ScoreForGe", Line("Anna", 1, 1, 2, "schwer", "13.05.04"),
                              "not a score line", "ScoreForGeEnd"});
        // The second machine: a French elements block with one name in capitals and a leading
        // space, and a reactions block with 5 + 5 = 10 checked against 3 exercises.
        machine2 =
            WriteFile(dir, "class/pc2/Zolvek data/Scores",
                      {"ScoreElmFr", Line(" ANNA", 10, 0, 10, "max!", "14/05/2004"),
                       Line("Anna", 1, 7, 8, "facile", "10/05/2004"), "ScoreElmFrEnd", "ScoreTipBr",
                       Line("Bert", 5, 5, 3, "hard", "2004-05-15"), "ScoreTipBrEnd"});
        // A file of binary bytes with no score block, written raw.
        damaged = dir.filePath("class/pc3/Zolvek data/Scores");
        QDir().mkpath(QFileInfo(damaged).absolutePath());
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The length 11 is given so that the zero bytes inside are written too.
        file.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11));
    }

    QTemporaryDir dir;
    QString machine1;
    QString machine2;
    QString damaged;
};

TEST_F(ClassFixture, MergesEachPupilAcrossMachinesAndLanguages) {
    // Kept to show after reading that neither file was rewritten.
    const QByteArray before1 = Bytes(machine1);
    const QByteArray before2 = Bytes(machine2);
    const ClassData data = ReadClass({dir.filePath("class")});
    // The damaged file counts as read, making three.
    EXPECT_EQ(data.filesRead, 3);
    EXPECT_EQ(data.problems, (QList<Problem>{{machine1, ProblemKind::NotScoreLine, 7},
                                             {damaged, ProblemKind::NoScoreBlock, 0}}));
    EXPECT_EQ(Bytes(machine1), before1);
    EXPECT_EQ(Bytes(machine2), before2);
    // Reading made no backup or other file beside the Scores file.
    EXPECT_EQ(QDir(dir.filePath("class/pc1/Zolvek data")).entryList(QDir::Files),
              QStringList{"Scores"});

    const QList<PupilResult> pupils = Summarise(data.tests);
    ASSERT_EQ(pupils.size(), 2);
    const PupilResult& anna = pupils.at(0);
    // Names are merged regardless of case and surrounding spaces, so three spellings make one
    // pupil, shown as spelt in the newest test.
    EXPECT_EQ(anna.name, "ANNA"); // the spelling of the newest test
    ASSERT_EQ(anna.modules.size(), 2);
    const ModuleResult& elements = anna.modules.at(0);
    EXPECT_EQ(elements.module, ModuleEntry::Elements);
    // Elements from both machines: 3/4, 10/10 and 1/8. That is 3 tests and 4 + 10 + 8 = 22
    // exercises.
    EXPECT_EQ(elements.tests, 3);
    EXPECT_EQ(elements.exercises, 22);
    EXPECT_EQ(elements.averagePercent, 64); // 14 of 22
    EXPECT_EQ(elements.bestPercent, 100);
    // The newest elements test, 10 of 10 at level max, is the last one.
    EXPECT_EQ(elements.lastPercent, 100);
    EXPECT_EQ(elements.lastLevel, 3);
    EXPECT_EQ(elements.lastDate, QDate(2004, 5, 14));
    EXPECT_EQ(anna.result(ModuleEntry::Formulas)->lastLevel, 2);

    const PupilResult& bert = pupils.at(1);
    // A test with nothing checked still counts as a test, but gives no percent of any kind.
    const ModuleResult* nothing = bert.result(ModuleEntry::Elements);
    ASSERT_NE(nothing, nullptr);
    EXPECT_EQ(nothing->tests, 1);
    EXPECT_EQ(nothing->averagePercent, std::nullopt);
    EXPECT_EQ(nothing->bestPercent, std::nullopt);
    EXPECT_EQ(nothing->lastPercent, std::nullopt);
}

TEST_F(ClassFixture, CsvHasOneRowPerPupilAndModuleInMenuOrder) {
    // Rows go pupil by pupil in name order, then module by module in menu order, with English
    // level names. Then comes one class row per module. Its tests and exercises are averaged over
    // the pupils with one decimal: (3 + 1) / 2 = 2.0 and (22 + 1) / 2 = 11.5. Its average percent
    // is pooled, 14 of 22 = 64. The pupil with nothing checked leaves the percent fields blank.
    const QString csv = ClassReport::Csv(Summarise(ReadClass({dir.filePath("class")}).tests));
    EXPECT_EQ(csv, QStringLiteral(
                       "pupil,module,tests,exercises,average_percent,best_percent,last_percent,"
                       "last_level,last_date\r\n"
                       "ANNA,elements,3,22,64,100,100,max,2004-05-14\r\n"
                       "ANNA,formulas,1,2,50,50,50,hard,2004-05-13\r\n"
                       "Bert,elements,1,1,,,,easy,2004-05-11\r\n"
                       "Bert,reactions,1,3,50,50,50,hard,2004-05-15\r\n"
                       ",elements,2.0,11.5,64,100,100,,\r\n"
                       ",formulas,1.0,2.0,50,50,50,,\r\n"
                       ",reactions,1.0,3.0,50,50,50,,\r\n"));
}

TEST_F(ClassFixture, FiltersByDateRangeAndModule) {
    const ClassData data = ReadClass({dir.filePath("class")});
    Filter filter;
    // Both bounds are kept. The formulas test on the upper bound stays and, being the newest left,
    // gives the name its spelling.
    filter.from = QDate(2004, 5, 11);
    filter.to = QDate(2004, 5, 13);
    const QList<PupilResult> pupils = Summarise(data.tests, filter);
    ASSERT_EQ(pupils.size(), 2);
    EXPECT_EQ(pupils.at(0).name, "Anna"); // the newest test left is the one of the 13th
    // Of the three elements tests, only the one inside the range is left.
    EXPECT_EQ(pupils.at(0).result(ModuleEntry::Elements)->tests, 1);
    // The reactions test falls after the range, so no reactions result is left.
    EXPECT_EQ(pupils.at(1).result(ModuleEntry::Reactions), nullptr);

    filter = Filter{};
    // A module filter keeps every pupil but only the results of that module.
    filter.module = ModuleEntry::Reactions;
    const QList<PupilResult> reactions = Summarise(data.tests, filter);
    ASSERT_EQ(reactions.size(), 2); // Anna too, without a result
    EXPECT_TRUE(reactions.at(0).modules.isEmpty());
    // The pupil still counts as having tests, though none in this module.
    EXPECT_TRUE(reactions.at(0).anyTest);
    EXPECT_EQ(reactions.at(1).name, "Bert");
    EXPECT_EQ(reactions.at(1).modules.size(), 1);
}

TEST_F(ClassFixture, CancelledReadingStopsBetweenFiles) {
    int calls = 0;
    ReadObserver observer;
    // progress counts the calls made once a file is done, and cancelled is true after the first of
    // them. So reading stops before the second file.
    observer.progress = [&calls](int done, int) { calls += done > 0 ? 1 : 0; };
    observer.cancelled = [&calls] { return calls >= 1; };
    const ClassData data = ReadClass({dir.filePath("class")}, observer);
    EXPECT_TRUE(data.cancelled);
    // Only the file read before the stop counts.
    EXPECT_EQ(data.filesRead, 1);
}

// A class whose averages are worked out by hand, with a pupil who has a data
// folder but no test yet, and names a code-point order would misplace.
//   Elements: Anna 1/4 (newest) and 3/4, Zoë 9/10, Élodie nothing checked.
//     tests 4 / 3 pupils = 1.3, exercises 19 / 3 = 6.3; pooled 13/18 = 72;
//     best (75 + 90) / 2 = 82.5 -> 83; last (25 + 90) / 2 = 57.5 -> 58.
//   Formulas: Élodie 2/3 = 67 alone.
TEST(ClassReport, EveryPupilAndTheClassAverages) {
    QTemporaryDir dir;
    WriteFile(dir, "class/anna/Zolvek data/Scores",
              {"ScoreElmGe", Line("Anna", 1, 3, 4, "leicht", "13.12.2026"),
               Line("Anna", 3, 1, 4, "leicht", "12.12.2026"), "ScoreElmGeEnd"});
    // Options blocks hold a name and two values each. The check below shows that data.names takes
    // only two of these names, trimmed and in name order.
    WriteFile(dir, "class/anna/Zolvek data/Options",
              {"OptElmGe", "Anna", " 0", " 4", "OptForGe", "Niemand", " 0", " 10"});
    WriteFile(dir, "class/zoe/Zolvek data/Scores",
              {"ScoreElmFr", Line("Zoë", 9, 1, 10, "facile", "13/12/2026"), "ScoreElmFrEnd",
               "ScoreElmBr", Line("Élodie", 0, 0, 1, "easy", "2026-12-11"), "ScoreElmBrEnd",
               "ScoreForBr", Line("Élodie", 2, 1, 3, "easy", "2026-12-11"), "ScoreForBrEnd"});
    // Dana started Zolvek and chose her name, and finished no test.
    WriteFile(dir, "class/dana/Zolvek data/Scores", {"ScoreElmGe", "ScoreElmGeEnd"});
    WriteFile(dir, "class/dana/Zolvek data/Options",
              {"OptElmBr", "Nobody", " 0", " 10", "OptForFr", "Personne", " 0", " 10", "OptIsoGe",
               " Dana", " 1", " 5"});
    const ClassData data = ReadClass({dir.filePath("class")});
    EXPECT_TRUE(data.problems.isEmpty());
    EXPECT_EQ(data.names, (QStringList{"Anna", "Dana"}));
    // Passing the names lists a pupil who has no test as well.
    const QList<PupilResult> pupils = Summarise(data.tests, {}, data.names);
    // The pupil without tests gets a zero row for every module in menu order. The class rows
    // average only the pupils who have a test in the module, so those zeros do not lower them.
    // Accented names sort with their base letters.
    EXPECT_EQ(ClassReport::Csv(pupils),
              QString::fromUtf8("pupil,module,tests,exercises,average_percent,best_percent,"
                                "last_percent,last_level,last_date\r\n"
                                "Anna,elements,2,8,50,75,25,easy,2026-12-13\r\n"
                                "Dana,elements,0,0,,,,,\r\n"
                                "Dana,formulas,0,0,,,,,\r\n"
                                "Dana,balancing,0,0,,,,,\r\n"
                                "Dana,setting-up,0,0,,,,,\r\n"
                                "Dana,reactions,0,0,,,,,\r\n"
                                "Dana,atoms,0,0,,,,,\r\n"
                                "Dana,ions,0,0,,,,,\r\n"
                                "Élodie,elements,1,1,,,,easy,2026-12-11\r\n"
                                "Élodie,formulas,1,3,67,67,67,easy,2026-12-11\r\n"
                                "Zoë,elements,1,10,90,90,90,easy,2026-12-13\r\n"
                                ",elements,1.3,6.3,72,83,58,,\r\n"
                                ",formulas,1.0,3.0,67,67,67,,\r\n"));
    // The second pupil in name order is the one who has no test.
    EXPECT_FALSE(pupils.at(1).anyTest);

    // One module: everyone is listed in it, whoever has no test there too.
    Filter formulas;
    formulas.module = ModuleEntry::Formulas;
    const QString json =
        ClassReport::Json(Summarise(data.tests, formulas, data.names), formulas.module);
    // Four pupils and one class row, each object starting on a new line.
    EXPECT_EQ(json.count(QStringLiteral("\n{")), 5);
    // A pupil with no formulas test is still listed, with zeros and nulls.
    EXPECT_TRUE(json.contains(
        QStringLiteral("{\"pupil\":\"Anna\",\"module\":\"formulas\",\"tests\":0,\"exercises\":0,"
                       "\"average_percent\":null,\"best_percent\":null,\"last_percent\":null,"
                       "\"last_level\":null,\"last_date\":null}")));
    // The class row has a null pupil and its counts written with one decimal.
    EXPECT_TRUE(json.contains(
        QStringLiteral("{\"pupil\":null,\"module\":\"formulas\",\"tests\":1.0,\"exercises\":3.0,"
                       "\"average_percent\":67,\"best_percent\":67,\"last_percent\":67,"
                       "\"last_level\":null,\"last_date\":null}")));
}

TEST(ClassScores, NamesSortAsAPersonSortsThem) {
    QStringList names = {"Zoë", "élodie", "Élodie", "anna", "Lea Schulz", "Lea  Schulz", "Emil"};
    // A lower-case first letter does not push a name back, and an accented E sorts with E, before
    // Emil.
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return ComparePupilNames(a, b) < 0; });
    EXPECT_EQ(names.indexOf("anna"), 0);
    EXPECT_LT(names.indexOf("élodie"), names.indexOf("Emil"));
    EXPECT_LT(names.indexOf("Élodie"), names.indexOf("Emil"));
    EXPECT_EQ(names.last(), "Zoë");
    // Names that differ only in spacing or case still compare unequal, so they are kept apart and
    // their order is fixed.
    EXPECT_NE(ComparePupilNames("Lea Schulz", "Lea  Schulz"), 0);
    EXPECT_NE(ComparePupilNames("élodie", "Élodie"), 0);
}

TEST(ClassReport, FieldsAreQuotedAndFormulasDefused) {
    // Plain text stays as it is. A comma needs quotes, and quotes inside are doubled. A leading =
    // or @ gets an apostrophe, so a spreadsheet shows the field as text.
    EXPECT_EQ(ClassReport::CsvField("Anna"), "Anna");
    EXPECT_EQ(ClassReport::CsvField("Smith, J"), "\"Smith, J\"");
    EXPECT_EQ(ClassReport::CsvField("Say \"hi\""), "\"Say \"\"hi\"\"\"");
    EXPECT_EQ(ClassReport::CsvField("=1+1"), "'=1+1");
    EXPECT_EQ(ClassReport::CsvField("@SUM(A1)"), "'@SUM(A1)");
}

TEST(ClassReport, JsonKeepsTheColumnsAndWritesNullForNoPercent) {
    PupilResult pupil;
    pupil.name = "Zoë \"Z\"";
    ModuleResult r;
    r.module = ModuleEntry::Equations;
    r.tests = 1;
    r.exercises = 5;
    r.lastLevel = 1;
    r.lastDate = QDate(2026, 1, 2);
    pupil.modules = {r};
    // Quotes in the name are escaped. Equations is written as setting-up and level 1 as middle. A
    // class row follows with counts of one decimal and null percents, since no test has one.
    EXPECT_EQ(ClassReport::Json({pupil}),
              QString::fromUtf8("[\n{\"pupil\":\"Zoë \\\"Z\\\"\",\"module\":\"setting-up\","
                                "\"tests\":1,\"exercises\":5,\"average_percent\":null,"
                                "\"best_percent\":null,\"last_percent\":null,"
                                "\"last_level\":\"middle\",\"last_date\":\"2026-01-02\"},\n"
                                "{\"pupil\":null,\"module\":\"setting-up\",\"tests\":1.0,"
                                "\"exercises\":5.0,\"average_percent\":null,"
                                "\"best_percent\":null,\"last_percent\":null,"
                                "\"last_level\":null,\"last_date\":null}\n]\n"));
    // No pupils give an empty array and a line end.
    EXPECT_EQ(ClassReport::Json({}), "[]\n");
}

namespace {

// The problems of one reading of the places, and what it read.
ClassData ReadOnly(const QStringList& places) {
    return ReadClass(places);
}

} // namespace

// What stands in the place of a Scores file and is not a regular file (a FIFO,
// a folder), inside a data folder or named as a place, is reported unreadable
// and never opened; a file far larger than any Scores file is reported and not
// read. A FIFO that was opened would make the test wait for ever.
TEST(ClassScores, OnlyRegularFilesOfASaneSizeAreRead) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("class/pc1/Zolvek data/Scores");
    QDir().mkpath(QFileInfo(fifo).absolutePath());
    // A named pipe at the Scores path. Opening it for reading would block.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath("class/pc2/Zolvek data/Scores");
    // A folder named Scores.
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString huge =
        WriteFile(dir, "class/pc3/Zolvek data/Scores",
                  {"ScoreElmGe", Line("Anna", 1, 0, 1, "leicht", "12.05.2004"), "ScoreElmGeEnd"});
    {
        QFile file(huge);
        // One byte over the limit. resize grows the file without writing its content.
        ASSERT_TRUE(file.resize(ScoresFileSizeMax + 1)); // sparse: no disk taken
    }
    // The pipe is reached twice: through the class folder and as a place of its own.
    const ClassData data = ReadOnly({dir.filePath("class"), fifo});
    // Each reach of the pipe is reported. The too-large file comes last even though its folder is
    // walked before the pipe named as a place, so the size check comes after all places are
    // searched.
    EXPECT_EQ(data.problems, (QList<Problem>{{fifo, ProblemKind::Unreadable, 0},
                                             {folder, ProblemKind::Unreadable, 0},
                                             {fifo, ProblemKind::Unreadable, 0},
                                             {huge, ProblemKind::TooLarge, 0}}));
    EXPECT_TRUE(data.tests.isEmpty());
    // Language index 2 gives the English text.
    EXPECT_EQ(ProblemText(data.problems.at(3), 2),
              huge + ": is too large for a Scores file and was not read");
}

// A file of many lines that are not score lines names the first ones and
// counts the rest; equal tests read many times are kept once and counted,
// the newest of them standing for them.
TEST(ClassScores, MemoryGrowsWithTheResultsNotWithTheFile) {
    QTemporaryDir dir;
    QStringList lines{"ScoreElmGe"};
    // 1000 equal score lines, each followed by a line that is not one.
    for (int i = 0; i < 1000; ++i) {
        lines << Line("Anna", 3, 1, 4, "mittel", "12.05.2004");
        lines << QStringLiteral("noise %1").arg(i);
    }
    // It sits just below the first copy. In a block the upper line is later, so only that copy is
    // newer.
    lines.insert(2, Line("Anna", 1, 3, 4, "mittel", "12.05.2004")); // newer than all but one
    // A very long line that is not a score line either: 1000 + 1 = 1001 bad lines in all.
    lines << QString(100000, u'x') << "ScoreElmGeEnd";
    const QString path = WriteFile(dir, "Scores", lines);
    const ClassData data = ReadOnly({path});

    // Only the first bad lines are named one by one, and one more problem counts the rest.
    ASSERT_EQ(data.problems.size(), LineProblemsPerFile + 1);
    EXPECT_EQ(data.problems.at(0), (Problem{path, ProblemKind::NotScoreLine, 4}));
    // 1001 bad lines less the 20 named leaves 981.
    EXPECT_EQ(data.problems.last(), (Problem{path, ProblemKind::MoreLines, 0, 1001 - 20}));
    // Language index 1 gives the French text, with a no-break space before the colon.
    EXPECT_EQ(ProblemText(data.problems.last(), 1),
              path + QStringLiteral("\u00a0: 981 autres lignes ne sont pas des lignes de score"));

    // The 1000 equal lines become one test with a count, beside the inserted one.
    ASSERT_EQ(data.tests.size(), 2);
    EXPECT_EQ(data.tests.at(0).count, 1000);
    EXPECT_EQ(data.tests.at(0).line, 2); // the first, newest copy
    const QList<PupilResult> pupils = Summarise(data.tests);
    ASSERT_EQ(pupils.size(), 1);
    const ModuleResult* elements = pupils.at(0).result(ModuleEntry::Elements);
    ASSERT_NE(elements, nullptr);
    // The count weighs the merged test: 1000 + 1 tests, and 1001 × 4 = 4004 exercises.
    EXPECT_EQ(elements->tests, 1001);
    EXPECT_EQ(elements->exercises, 4004);
    EXPECT_EQ(elements->averagePercent, 75); // (3000 + 1) of 4004
    EXPECT_EQ(elements->lastPercent, 75);    // line 2 stands above line 3
}
