/*
 * Tests the level set model and the active level lists without any window. EquationLevelSet holds
 * equations, each tagged with one of five levels. It converts to and from the line format: a
 * header, then for each level a count followed by that many equations. It saves with CR LF line
 * ends, moves rows between levels while keeping each level at or above a floor, and reports the
 * level shared by a selection. ActiveLevelLists reloads Ldata.ern from a folder for drawing. It
 * uses built-in lists when no file is there or a group is empty, and keeps its previous lists when
 * the file is refused.
 */
#include "modules/equations/EquationLevelSet.h"
#include "app/LineFile.h"
#include "modules/equations/ActiveLevelLists.h"

#include "support/TestServices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Balancing files carry the header "ErnData" and setting-up files "EqnData", as the tests below
// read.
const EquationLevelFileKind& Ern = EquationLevelFileKind::Balancing();
const EquationLevelFileKind& Eqn = EquationLevelFileKind::SettingUp();

// A set with `sizes[level]` made-up equations per level.
EquationLevelSet MadeUpSet(std::array<int, 5> sizes) {
    EquationLevelSet set;
    for (int level = 0; level < 5; ++level)
        for (int k = 0; k < sizes.at(static_cast<size_t>(level)); ++k)
            set.Append(QStringLiteral("E%1_%2 -> X").arg(level).arg(k), level);
    return set;
}

} // namespace

TEST(EquationLevelSet, UntouchedBuiltInSetIsSavedInTheFileFormat) {
    const EquationLevelSet set = EquationLevelSet::BuiltIn(Ern);
    const QStringList lines = set.ToLines(Ern.header);
    // One header line, five count lines and 449 equations.
    ASSERT_EQ(lines.size(), 1 + 5 + 113 + 192 + 102 + 42);
    EXPECT_EQ(lines.at(0), "ErnData");
    EXPECT_EQ(lines.at(1), "113");
    EXPECT_EQ(lines.at(2), "2 H2O2 -> 2 H2O + O2");
    // The second count follows the header, the first count and the 113 level-0 equations.
    EXPECT_EQ(lines.at(1 + 1 + 113), "192");
    EXPECT_EQ(lines.at(1 + 1 + 113 + 1), "(NH4)2SO4 + Ca(OH)2 -> CaSO4 + 2 NH3 + 2 H2O");
    EXPECT_EQ(lines.at(1 + 2 + 113 + 192), "102");
    EXPECT_EQ(lines.at(1 + 3 + 113 + 192 + 102), "42");
    EXPECT_EQ(lines.last(), "0");

    QTemporaryDir dir;
    const QString path = dir.filePath("set.ern");
    ASSERT_TRUE(set.SaveData(path, Ern.header));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Every line ends in CR LF, the last one included.
    EXPECT_TRUE(bytes.startsWith("ErnData\r\n113\r\n2 H2O2 -> 2 H2O + O2\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n0\r\n"));

    const auto loaded = EquationLevelSet::LoadData(path, Ern.header);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->equations(), set.equations());
    for (int level = 0; level < 5; ++level)
        EXPECT_EQ(loaded->count(level), set.count(level));
}

TEST(EquationLevelSet, ChangeLevelKeepsTenPerLevelButAlwaysEmptiesTheExcludedGroup) {
    EquationLevelSet set = MadeUpSet({12, 10, 10, 10, 3});
    // Five rows of level 0 (rows 0..4, given out of order): only the first two move.
    EXPECT_EQ(set.ChangeLevel({4, 2, 0, 1, 3}, 1), 2);
    EXPECT_EQ(set.level(0), 1);
    EXPECT_EQ(set.level(1), 1);
    EXPECT_EQ(set.level(2), 0);
    EXPECT_EQ(set.count(0), 10);
    EXPECT_EQ(set.count(1), 12);

    // A level at its floor gives nothing away, not even to the excluded group.
    EXPECT_EQ(set.ChangeLevel({25}, 4), 0);
    // Rows already at the target level are skipped.
    EXPECT_EQ(set.ChangeLevel({0, 1}, 1), 0);

    // The excluded group empties completely.
    EXPECT_EQ(set.ChangeLevel({42, 43, 44}, 3), 3);
    EXPECT_EQ(set.count(4), 0);
    EXPECT_EQ(set.count(3), 13);
}

TEST(EquationLevelSet, CommonLevelIsNoneForMixedSelectionOrNoCurrentRow) {
    // Rows 0 to 11 are level 0 and rows 12 to 22 level 1, so row 13 is level 1 and rows 11 and 12
    // are mixed.
    const EquationLevelSet set = MadeUpSet({12, 11, 10, 10, 0});
    EXPECT_EQ(set.CommonLevel(0, {0, 1, 2}), 0);
    EXPECT_EQ(set.CommonLevel(13, {13}), 1);
    EXPECT_EQ(set.CommonLevel(11, {11, 12}), -1); // rows of easy and middle
    EXPECT_EQ(set.CommonLevel(-1, {}), -1);
}

TEST(EquationLevelSet, RefusedFilesChangeNothing) {
    // The group counts are 1, 0, 1, 0 and 2, so two rows land in the excluded group.
    const QStringList good{"ErnData",
                           "1",
                           "2 H2 + O2 -> 2 H2O",
                           "0",
                           "1",
                           "N2 + 3 H2 -> 2 NH3",
                           "0",
                           "2",
                           "C + O2 -> CO2",
                           "2 Mg + O2 -> 2 MgO"};
    ASSERT_TRUE(EquationLevelSet::FromLines(good, "ErnData"));
    EXPECT_EQ(EquationLevelSet::FromLines(good, "ErnData")->count(4), 2);

    struct Case {
        const char* name;
        QStringList lines;
    };
    // Each case breaks one rule. The header must match exactly. Each count must be a non-negative
    // number. All five groups must be present, each with as many non-blank lines as it announces.
    const Case refused[] = {
        {"other module's header", {"EqnData", "0", "0", "0", "0", "0"}},
        {"header with trailing text", {"ErnData x", "0", "0", "0", "0", "0"}},
        {"empty file", {}},
        {"count not a number", {"ErnData", "one", "2 H2 + O2 -> 2 H2O", "0", "0", "0", "0"}},
        {"negative count", {"ErnData", "-1", "0", "0", "0", "0"}},
        {"fewer lines than announced",
         {"ErnData", "1", "2 H2 + O2 -> 2 H2O", "0", "0", "0", "3", "N2 + 3 H2 -> 2 NH3"}},
        {"missing group", {"ErnData", "0", "0", "0", "0"}},
        {"blank equation line", {"ErnData", "1", "", "0", "0", "0", "0"}},
    };
    for (const Case& c : refused)
        EXPECT_FALSE(EquationLevelSet::FromLines(c.lines, "ErnData")) << c.name;
}

TEST(EquationLevelSet, DefaultRestoresTheBuiltInSetWithNoRowTwice) {
    const EquationLevelSet set = EquationLevelSet::BuiltIn(Eqn);
    // 448 rows in the setting-up set, none of them excluded.
    EXPECT_EQ(set.size(), 78 + 211 + 118 + 41);
    EXPECT_EQ(set.count(0), 78);
    EXPECT_EQ(set.count(4), 0);
    EXPECT_EQ(set.ToLines(Eqn.header).first(), "EqnData");
}

TEST(ActiveLevelLists, BuiltInWithoutFileThenTheFileFirstFourGroups) {
    QTemporaryDir dir;
    ActiveLevelLists lists(Ern);
    // With no file in the folder the lists are the built-in ones: 113 rows at level 0 and 42 at
    // level 3.
    EXPECT_EQ(lists.Reload(dir.path()), ActiveLevelLists::Source::BuiltIn);
    EXPECT_EQ(lists.list(0).size(), 113);
    EXPECT_EQ(lists.list(3).size(), 42);

    // Leading blanks and anything after a comma are not part of a field; the
    // excluded group is never read, so it may even be cut short.
    ASSERT_TRUE(LineFile::WriteLines(dir.filePath("Ldata.ern"),
                                     {"ErnData,x", " 1", "  2 H2 + O2 -> 2 H2O,comment", "1",
                                      "2 H2 + O2 -> 2 H2O", "0", "1", "N2 + 3 H2 -> 2 NH3", "5",
                                      "C + O2 -> CO2"}));
    // After trimming, the groups hold one, one, none and one equations. The excluded group
    // announces 5 but has one line, and that is not checked.
    EXPECT_EQ(lists.Reload(dir.path()), ActiveLevelLists::Source::File);
    EXPECT_EQ(lists.list(0), QStringList{"2 H2 + O2 -> 2 H2O"});
    EXPECT_TRUE(lists.list(2).isEmpty());
    EXPECT_EQ(lists.list(3), QStringList{"N2 + 3 H2 -> 2 NH3"});

    // An empty group falls back to the built-in list of that level.
    TestServices t;
    // Level 2 is empty in the file, so the draw comes from the built-in level 2 list, and
    // t.random.seeds reads 1 afterwards.
    EXPECT_EQ(lists.Draw(2, t.random), "2 NH3 + 3 Cl2 -> N2 + 6 HClx");
    EXPECT_EQ(t.random.seeds, 1);
}

TEST(ActiveLevelLists, RefusedFileKeepsThePreviousLists) {
    QTemporaryDir dir;
    ActiveLevelLists lists(Ern);
    ASSERT_TRUE(LineFile::WriteLines(dir.filePath("Ldata.ern"),
                                     {"ErnData", "1", "2 H2 + O2 -> 2 H2O", "0", "0", "0", "0"}));
    ASSERT_EQ(lists.Reload(dir.path()), ActiveLevelLists::Source::File);

    // The three refusals are the other module's header, fewer lines than announced and a count
    // that is not a number.
    const QStringList bad[] = {
        {"EqnData", "0", "0", "0", "0", "0"},
        {"ErnData", "3", "2 H2 + O2 -> 2 H2O"},
        {"ErnData", "x", "2 H2 + O2 -> 2 H2O", "0", "0", "0", "0"},
    };
    for (const QStringList& lines : bad) {
        ASSERT_TRUE(LineFile::WriteLines(dir.filePath("Ldata.ern"), lines));
        EXPECT_EQ(lists.Reload(dir.path()), ActiveLevelLists::Source::Refused)
            << lines.join('|').toStdString();
        EXPECT_EQ(lists.list(0), QStringList{"2 H2 + O2 -> 2 H2O"});
    }

    // Refused on the very first exercise: the lists are empty, the draw still
    // finds an equation.
    ActiveLevelLists fresh(Ern);
    EXPECT_EQ(fresh.Reload(dir.path()), ActiveLevelLists::Source::Refused);
    TestServices t;
    // With nothing loaded before, the draw at level 0 still returns the first built-in easy
    // equation.
    EXPECT_EQ(fresh.Draw(0, t.random), "2 H2O2 -> 2 H2O + O2");
}

TEST(ActiveLevelLists, DrawIndexIsRandomTimesRowsAndDoubledRowsComeTwiceAsOften) {
    QTemporaryDir dir;
    ActiveLevelLists lists(Ern);
    lists.Reload(dir.path());
    const QStringList& middle = lists.list(1);
    const QString doubled = "2 HNO3 + Ba(OH)2 -> Ba(NO3)2 + 2 H2O";
    const QString single = "(NH4)2SO4 + Ca(OH)2 -> CaSO4 + 2 NH3 + 2 H2O";
    ASSERT_EQ(middle.count(doubled), 2);

    // One draw per row: the random value hits every row once.
    TestServices t;
    const int n = static_cast<int>(middle.size());
    // Each value (k + 0.5) / n times n gives row k after truncation; with 192 rows, k = 3 gives
    // 3.5 and so row 3. A row listed twice is therefore drawn twice.
    for (int k = 0; k < n; ++k)
        t.random.push((k + 0.5) / n);
    int doubledDrawn = 0;
    int singleDrawn = 0;
    for (int k = 0; k < n; ++k) {
        const QString e = lists.Draw(1, t.random);
        doubledDrawn += e == doubled;
        singleDrawn += e == single;
    }
    EXPECT_EQ(doubledDrawn, 2);
    EXPECT_EQ(singleDrawn, 1);

    // 0.999999 times 42 rows is 41.99996, which truncates to 41, the last row.
    t.random.push(0.999999);
    EXPECT_EQ(lists.Draw(3, t.random), lists.list(3).last());
}
