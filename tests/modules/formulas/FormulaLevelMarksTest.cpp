/*
 * Tests FormulaLevelMarks, the two grids of cation and anion symbols that the editor marks to
 * build a level's working list. Marks are toggled per grid, read back by symbol index, mapped from
 * pixels, filled from an existing level with MarkLevel and turned into formulas with BuildLevel.
 * BuildLevel writes the selected level of a FormulaLevelSet and keeps the same formulas in
 * built(). FormulaEditorMemory holds one such marks object together with the editor's hydrate box
 * and its unapplied flag.
 */
#include "modules/formulas/FormulaLevelMarks.h"
#include "modules/formulas/FormulaEditorMemory.h"

#include "FormulaTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Grid = FormulaLevelMarks::Grid;

// Index of a symbol in the grid's list, or -1 from indexOf when the symbol is absent.
int IndexOf(Grid grid, const QString& symbol) {
    return static_cast<int>(FormulaLevelMarks::Symbols(grid).indexOf(symbol));
}

// Keeps the first comma-separated field of each record, the formula, so a level's records can be
// compared with built().
QStringList Formulas(const QStringList& records) {
    QStringList formulas;
    for (const QString& r : records)
        formulas << r.section(u',', 0, 0);
    return formulas;
}

// The water part may follow a blank or a dot, as in "CuSO4.5 H2O" and "TiO2.H2O".
bool IsHydrate(const QString& formula) {
    return formula.endsWith(" H2O") || formula.endsWith(".H2O");
}

} // namespace

TEST(FormulaLevelMarks, TheEditorStartsOnLevelOneWithItsMarks) {
    FormulaEditorMemory memory;
    EXPECT_EQ(memory.marks.selectedLevel(), 1);
    EXPECT_TRUE(memory.marks.IsMarked(Grid::Cations, IndexOf(Grid::Cations, "Cu")));
    EXPECT_TRUE(memory.marks.IsMarked(Grid::Anions, IndexOf(Grid::Anions, "SO4")));
    EXPECT_FALSE(memory.marks.IsMarked(Grid::Anions, IndexOf(Grid::Anions, "MnO4")));
    EXPECT_FALSE(memory.withHydrates);
    EXPECT_FALSE(memory.unapplied);
}

TEST(FormulaLevelMarks, PixelsMapToSymbolsOfTheGrid) {
    struct Case {
        Grid grid;
        int x, y, index;
    };
    // The cases fit cells 50 pixels wide and 30 high, five to a row. (60, 245) is column 1 of row
    // 8, so 8 * 5 + 1 = 41, the last cation, and (110, 245) would be 42, past the list. (140, 215)
    // is 37, the last anion, so (160, 215) is -1, as are column 5 at x = 250 and a negative x.
    const Case cases[] = {
        {Grid::Cations, 0, 0, 0},     {Grid::Cations, 49, 29, 0},   {Grid::Cations, 50, 0, 1},
        {Grid::Cations, 0, 30, 5},    {Grid::Cations, 60, 245, 41}, {Grid::Cations, 110, 245, -1},
        {Grid::Anions, 140, 215, 37}, {Grid::Anions, 160, 215, -1}, {Grid::Anions, 250, 10, -1},
        {Grid::Anions, -1, 10, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormulaLevelMarks::IndexAt(c.grid, c.x, c.y), c.index) << c.x << "," << c.y;
    EXPECT_EQ(FormulaLevelMarks::Symbols(Grid::Cations).at(41), "Zn");
    EXPECT_EQ(FormulaLevelMarks::Symbols(Grid::Anions).at(37), "SO4");
}

TEST(FormulaLevelMarks, TheLastThreeMarksOfAGridStay) {
    FormulaLevelMarks marks;
    // Each of the first four toggles marks a new anion and reports success.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(marks.Toggle(Grid::Anions, i));
    EXPECT_TRUE(marks.Toggle(Grid::Anions, 0)); // four marked: one may go
    EXPECT_EQ(marks.MarkedCount(Grid::Anions), 3);
    // With three marks left, unmarking is refused: Toggle returns false and the mark stays.
    EXPECT_FALSE(marks.Toggle(Grid::Anions, 1));
    EXPECT_TRUE(marks.IsMarked(Grid::Anions, 1));
    EXPECT_FALSE(marks.Toggle(Grid::Anions, 38)); // outside the list
    // The other grid is counted on its own.
    EXPECT_TRUE(marks.Toggle(Grid::Cations, 0));
    // A single cation mark is among the last three, so it cannot be removed either.
    EXPECT_FALSE(marks.Toggle(Grid::Cations, 0));
}

TEST(FormulaLevelMarks, BuildingWithoutTheBoxLeavesOutTheHydrates) {
    FormulaLevelSet lists;
    FormulaLevelMarks marks;
    // Marks every symbol used by level 1's records, then builds into level 3.
    marks.MarkLevel(lists, 1);
    marks.setSelectedLevel(3);
    ASSERT_TRUE(marks.BuildLevel(lists, false));
    const QStringList without = Formulas(lists.list(3));
    EXPECT_EQ(marks.built(), without);
    EXPECT_TRUE(without.contains("CuSO4"));
    // Without the box, no formula of the built list ends in a water part.
    EXPECT_TRUE(std::none_of(without.begin(), without.end(), IsHydrate));

    ASSERT_TRUE(marks.BuildLevel(lists, true));
    const QStringList with = Formulas(lists.list(3));
    EXPECT_TRUE(with.contains("CuSO4.5 H2O"));
    EXPECT_TRUE(with.contains("TiO2.H2O") ==
                marks.IsMarked(Grid::Cations, IndexOf(Grid::Cations, "Ti")));
    // The size difference equals the hydrates in the second list, so switching the box on only
    // adds hydrates.
    EXPECT_EQ(with.size() - without.size(), std::count_if(with.begin(), with.end(), IsHydrate));
    // The other levels are left alone.
    EXPECT_EQ(lists.list(1), FormulaData::BuiltInTable(1));
}

TEST(FormulaLevelMarks, BuildingFollowsTheCationOrderAndTakesEachFormulaOnce) {
    FormulaLevelSet lists;
    FormulaLevelMarks marks;
    for (const char* c : {"Zn", "Ag", "H"})
        marks.Toggle(Grid::Cations, IndexOf(Grid::Cations, c));
    for (const char* a : {"O", "Cl", "S"})
        marks.Toggle(Grid::Anions, IndexOf(Grid::Anions, a));
    // The expected list runs Ag, H, Zn rather than the marking order Zn, Ag, H, and names each
    // formula once.
    marks.setSelectedLevel(0);
    ASSERT_TRUE(marks.BuildLevel(lists, false));
    EXPECT_EQ(marks.built(),
              QStringList({"Ag2O", "Ag2S", "AgCl", "H2O", "H2S", "HCl", "ZnCl2", "ZnO", "ZnS"}));
}

TEST(FormulaLevelMarks, MarksThatMatchNothingEmptyTheLevelAndWritingRefillsIt) {
    QTemporaryDir dir;
    FormulaLevelSet lists;
    FormulaLevelMarks marks;
    marks.Toggle(Grid::Cations, IndexOf(Grid::Cations, "Pt"));
    marks.Toggle(Grid::Anions, IndexOf(Grid::Anions, "S2O3"));
    marks.setSelectedLevel(2);
    ASSERT_TRUE(marks.BuildLevel(lists, true));
    // BuildLevel still reports success when no formula matches, and level 2 is left with no
    // records.
    EXPECT_EQ(lists.count(2), 0);
    EXPECT_TRUE(marks.built().isEmpty());
    ASSERT_TRUE(FormulaLevelFile::WriteLevelSetFile(dir.filePath("x.for"), lists));
    // Writing the file puts the built-in table back into the empty level of the set itself.
    EXPECT_EQ(lists.list(2), FormulaData::BuiltInTable(2));
}

TEST(FormulaLevelMarks, NoLevelIsBuiltWithoutACationAndAnAnion) {
    FormulaLevelSet lists;
    FormulaLevelMarks marks;
    marks.Toggle(Grid::Cations, 0);
    marks.setSelectedLevel(0);
    // A cation alone is refused, and the refusal leaves level 0 as its built-in table.
    EXPECT_FALSE(marks.BuildLevel(lists, false));
    EXPECT_EQ(lists.list(0), FormulaData::BuiltInTable(0));
}

TEST(FormulaLevelMarks, MarkingALevelClearsTheOtherMarks) {
    FormulaLevelSet lists;
    lists.setList(0, {FormulaData::BuiltInTable(0).at(0)}); // ZnCl2
    FormulaLevelMarks marks;
    // Level 1's marks must be gone after marking level 0, whose single record leaves one cation
    // and one anion.
    marks.MarkLevel(lists, 1);
    marks.MarkLevel(lists, 0);
    EXPECT_EQ(marks.MarkedCount(Grid::Cations), 1);
    EXPECT_EQ(marks.MarkedCount(Grid::Anions), 1);
    EXPECT_TRUE(marks.IsMarked(Grid::Anions, IndexOf(Grid::Anions, "Cl")));
}
