/*
 * Checks the model that gives each periodic-table element one of four levels, and the .elm file
 * that stores the result. Counts are cumulative: Count(n) is the number of elements whose level is
 * n or lower. So the built-in 34, 41, 67, 103 means 34 easy elements, then 7 more at the next
 * level. Most tests start from the built-in set, click grid cells at a chosen current level, and
 * compare the counts or the Build output. The file tests write through ElementLevelFile::Write or
 * from raw bytes, then read back with Read and check its status.
 */
#include "app/LineFile.h"
#include "modules/elements/ElementLevelGrid.h"
#include "modules/elements/ElementData.h"
#include "modules/elements/ElementRecord.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Every test needs a fresh grid because Click changes it in place; the built-in level set gives
// the default counts.
ElementLevelGrid BuiltInGrid() {
    ElementLevelGrid grid;
    grid.SetFromLevelSet(ElementLevelSet::BuiltIn());
    return grid;
}

// Levels 0 to 3 in order, so a whole grid can be compared against one literal list.
QList<int> Counts(const ElementLevelGrid& grid) {
    return {grid.Count(0), grid.Count(1), grid.Count(2), grid.Count(3)};
}

// RecordField counts from 1 here: the symbol is the first comma-separated field of a record, as
// the byte check of the written file shows.
QStringList Symbols(const QStringList& records) {
    QStringList symbols;
    for (const QString& r : records)
        symbols << RecordField(r, 1);
    return symbols;
}

} // namespace

TEST(ElementLevelGrid, BuiltInSetGivesTheDefaultCountsAndEasyElements) {
    const ElementLevelGrid grid = BuiltInGrid();
    EXPECT_EQ(Counts(grid), (QList<int>{34, 41, 67, 103}));
    QStringList easy;
    for (int c = 0; c < ElementLevelGrid::ElementCells; ++c)
        if (grid.level(c) <= 0)
            easy << ElementLevelGrid::Symbol(c);
    // The first 34 built-in records are exactly the easy cells; both lists are sorted because grid
    // order and data order differ.
    QStringList expected = Symbols(ElementData::AllData().mid(0, 34));
    easy.sort();
    expected.sort();
    EXPECT_EQ(easy, expected);
}

TEST(ElementLevelGrid, ClicksMoveElementsBetweenLevels) {
    struct Case {
        const char* symbol;
        int current;
        QList<int> counts;
    };
    // An element at the current level goes back to max, and one above the current level comes down
    // to it; at max nothing moves. Fe at 0 goes from 0 to 3, so counts 0 to 2 each drop by one. Lr
    // at 1 goes from 3 to 1, which raises counts 1 and 2.
    const std::vector<Case> cases = {
        {"Fe", 0, {33, 40, 66, 103}}, // easy element back to max
        {"U", 0, {35, 41, 67, 103}},  // middle element into easy
        {"Lr", 1, {34, 42, 68, 103}}, // max element into middle
        {"Be", 1, {34, 40, 66, 103}}, // middle element back to max
        {"Fe", 3, {34, 41, 67, 103}}, // at max nothing moves
        {"Lr", 3, {34, 41, 67, 103}},
    };
    for (const Case& c : cases) {
        // A new grid per case keeps each click's effect on its own.
        ElementLevelGrid grid = BuiltInGrid();
        grid.setCurrentLevel(c.current);
        grid.Click(ElementLevelGrid::CellOf(c.symbol));
        EXPECT_EQ(Counts(grid), c.counts) << c.symbol << " at " << c.current;
    }
}

TEST(ElementLevelGrid, EasyNeverShrinksBelowTen) {
    ElementLevelGrid grid = BuiltInGrid();
    for (int c = 0; c < ElementLevelGrid::ElementCells; ++c)
        grid.Click(c); // every easy element is offered back to max, every other one taken
    ElementLevelGrid shrink = BuiltInGrid();
    // level(c) is read before each click, so all 34 easy cells are tried; removal stops once 10
    // remain.
    for (int c = 0; c < ElementLevelGrid::ElementCells; ++c)
        if (shrink.level(c) == 0)
            shrink.Click(c);
    EXPECT_EQ(shrink.Count(0), 10);
    // Adding still works at the limit.
    shrink.Click(ElementLevelGrid::CellOf("U"));
    EXPECT_EQ(shrink.Count(0), 11);
}

TEST(ElementLevelGrid, CellsOutsideTheElementsDoNothing) {
    ElementLevelGrid grid = BuiltInGrid();
    // CellAt rounds to whole pixels, then maps 30-pixel squares in 15 columns row by row. For
    // example, (449.4, 209.4) becomes (449, 209), which is column 14, row 6, cell 6*15+14 = 104; x
    // = 450 is column 15 and falls outside.
    EXPECT_EQ(ElementLevelGrid::CellAt(0, 0), 0);
    EXPECT_EQ(ElementLevelGrid::CellAt(449.4, 209.4), 104);
    EXPECT_EQ(ElementLevelGrid::CellAt(450, 10), -1);
    EXPECT_EQ(ElementLevelGrid::CellAt(29.6, 0), 1); // rounded to whole pixels first
    EXPECT_EQ(ElementLevelGrid::CellAt(-1, 0), -1);
    // Click ignores cells past the elements and indices out of range; 103 is also the first cell
    // without a symbol.
    for (int cell : {103, 104, -1, 200})
        EXPECT_EQ(grid.Click(cell), ElementLevelGrid::ClickResult::Nothing);
    EXPECT_EQ(ElementLevelGrid::Symbol(102), "Hg");
    EXPECT_EQ(ElementLevelGrid::Symbol(103), "");
}

TEST(ElementLevelGrid, BuildListsEachLevelInGridOrder) {
    // Counts come back as strings, and records are grouped by level, easy first, each group in
    // grid order. So the list differs from AllData's order but holds only its records.
    const ElementLevelSet set = BuiltInGrid().Build();
    EXPECT_EQ(set.counts, (QStringList{"34", "41", "67", "103"}));
    ASSERT_EQ(set.records.size(), 103);
    EXPECT_EQ(Symbols(set.records.mid(0, 10)),
              (QStringList{"H", "He", "Li", "C", "N", "O", "F", "Ne", "Na", "Mg"}));
    EXPECT_EQ(Symbols(set.records.mid(34, 7)),
              (QStringList{"Be", "B", "Kr", "Sb", "Xe", "Ra", "U"}));
    EXPECT_NE(set.records, ElementData::AllData());
    for (const QString& r : set.records)
        EXPECT_TRUE(ElementData::AllData().contains(r));
}

TEST(ElementLevelFile, SaveLoadBuildReproducesTheSet) {
    QTemporaryDir dir;
    ElementLevelGrid grid = BuiltInGrid();
    // U into easy at level 0, then Lr into level 2: counts 35, 41, 68, 103, which the reloaded
    // grid must give back.
    grid.Click(ElementLevelGrid::CellOf("U"));
    grid.setCurrentLevel(2);
    grid.Click(ElementLevelGrid::CellOf("Lr"));
    const ElementLevelSet built = grid.Build();
    const QString path = dir.filePath("mine.elm");
    ASSERT_TRUE(ElementLevelFile::Write(path, built));

    const ElementLevelFile::ReadResult read = ElementLevelFile::Read(path);
    ASSERT_EQ(read.status, ElementLevelFile::ReadStatus::Ok);
    EXPECT_EQ(read.set, built);
    ElementLevelGrid loaded;
    loaded.SetFromLevelSet(read.set);
    EXPECT_EQ(Counts(loaded), (QList<int>{35, 41, 68, 103}));
    EXPECT_EQ(loaded.Build(), built);
}

TEST(ElementLevelFile, WritesWindows1252WithCrLf) {
    QTemporaryDir dir;
    const QString path = dir.filePath("b.elm");
    ASSERT_TRUE(ElementLevelFile::Write(path, ElementLevelSet::BuiltIn()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // One header line, four count lines, then the records, each line ending in CR LF.
    EXPECT_TRUE(bytes.startsWith("ElmData\r\n34\r\n41\r\n67\r\n103\r\nH,1,1,Wasserstoff,"
                                 "hydrog\xe8ne,hydrogen,1,2,1,I,0,36,\r\n"));
    // 1 header + 4 counts + 103 records = 108 line ends, with no blank line between them.
    EXPECT_EQ(bytes.count("\r\n"), 108);
    EXPECT_FALSE(bytes.contains("\n\n"));
}

TEST(ElementLevelFile, ReadRefusesFilesThatDoNotFit) {
    QTemporaryDir dir;
    // Reuses one file name and returns only the status of reading it back.
    auto write = [&](const QByteArray& bytes) {
        QFile f(dir.filePath("x.elm"));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        f.close();
        return ElementLevelFile::Read(dir.filePath("x.elm")).status;
    };
    using S = ElementLevelFile::ReadStatus;
    EXPECT_EQ(write("ForData\r\n"), S::WrongHeader);
    EXPECT_EQ(write(""), S::WrongHeader);
    EXPECT_EQ(write("ElmData\r\n34\r\n41\r\n"), S::Incomplete);
    QByteArray body;
    for (const QString& r : ElementData::AllData())
        body += r.toLatin1() + "\r\n";
    EXPECT_EQ(write("ElmData\r\n34\r\nabc\r\n67\r\n103\r\n" + body), S::BadCount);
    // The first field is what counts; blanks before it and anything after the
    // 108 lines do not matter.
    EXPECT_EQ(write("  ElmData,x\r\n34\r\n41\r\n67\r\n103\r\n" + body + "more\r\n"), S::Ok);
    EXPECT_EQ(ElementLevelFile::Read(dir.filePath("missing.elm")).status, S::Unreadable);
}

TEST(ElementLevelFile, SaveNameRules) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"easy", "easy.elm"},       {".elm", ".elm.elm"},       {"a.elm", "a.elm"},
        {"/d/easy", "/d/easy.elm"}, {"/d/.elm", "/d/.elm.elm"}, {"/d/x.ELM", "/d/x.ELM.elm"},
    };
    for (const auto& [chosen, saved] : cases)
        EXPECT_EQ(ElementLevelFile::SaveName(chosen), saved) << chosen.toStdString();
    // A name is proposed only for a file with a stem and a lowercase .elm ending, and without its
    // directory.
    EXPECT_EQ(ElementLevelFile::ProposedSaveName("/d/a.elm"), "a.elm");
    EXPECT_EQ(ElementLevelFile::ProposedSaveName("/d/.elm"), "");
    EXPECT_EQ(ElementLevelFile::ProposedSaveName("/d/a.for"), "");
}

// A file written before the element table was corrected (copper's mass number
// 64, the French "beryllium") still loads, with today's records in their
// place; a record that contradicts the table in any other way is refused.
TEST(ElementLevelFile, FormerRecordsAreReadAsTodaysRecords) {
    QTemporaryDir dir;
    QStringList lines{"ElmData", "34", "41", "67", "103"};
    lines += ElementData::AllData();
    const int copper = ElementData::RowOfSymbol("Cu");
    const int beryllium = ElementData::RowOfSymbol("Be");
    const QString path = dir.filePath("old.elm");

    QStringList old = lines;
    // Record row r sits at line index 5 + r because the header and four counts come first.
    old[5 + copper] = "Cu,29,64,Kupfer,cuivre,copper,0,0,4,9,0,13,";
    old[5 + beryllium] = "Be,4,9,Beryllium,beryllium,beryllium,0,0,2,II,0,4,";
    ASSERT_TRUE(LineFile::WriteLines(path, old));
    const ElementLevelFile::ReadResult read = ElementLevelFile::Read(path);
    ASSERT_EQ(read.status, ElementLevelFile::ReadStatus::Ok);
    // mended counts the former records that were swapped for today's.
    EXPECT_EQ(read.mended, 2);
    EXPECT_EQ(read.set.records, ElementData::AllData());

    QStringList wrong = lines;
    wrong[5 + copper] = "Cu,29,65,Kupfer,cuivre,copper,0,0,4,9,0,13,";
    ASSERT_TRUE(LineFile::WriteLines(path, wrong));
    const ElementLevelFile::ReadResult refused = ElementLevelFile::Read(path);
    EXPECT_EQ(refused.status, ElementLevelFile::ReadStatus::BadEntry);
    // fault.number is a 1-based line number, hence one past the list index.
    EXPECT_EQ(refused.fault.number, 6 + copper);
}
