/*
 * Tests the level editor of the formula module, which marks cations and anions on two symbol
 * grids, builds each level's formula list from the marks, and saves, loads, applies or resets
 * those lists. A fixture gives each editor a temporary data folder, scripted host services and a
 * FormulaEditorMemory that the editor changes in place. The tests therefore read marks, lists and
 * the unapplied flag straight from that memory after each click or key. Helpers turn a grid index
 * into a click point and look for a colour in a drawn grid image. The tests cover drawing, mouse
 * and keyboard marking, building with and without hydrates, file handling, and the messages shown
 * when a write or a load fails.
 */
#include "modules/formulas/ui/ForLevelEditor.h"
#include "ui/GridCanvas.h"

#include "FormulaTestSupport.h"
#include "app/LineFile.h"
#include "support/AccessibleInputs.h"
#include "support/LevelLabels.h"
#include "support/ModalHelper.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Grid = FormulaLevelMarks::Grid;

struct EditorFixture {
    // Language index 2 by default; the expected texts show that index 0 is German.
    explicit EditorFixture(int lang = 2) {
        SetLanguage(state, lang);
        state.DataFolder = dir.path();
    }
    // Path of the default level file in the fixture's folder, which Apply writes and the reset
    // removes.
    QString DefaultFile() const { return FormulaLevelFile::DefaultPath(dir.path()); }

    QTemporaryDir dir;
    AppState state;
    TestServices ts;
    // Declared before editor, which is built with it, so every change the editor makes is visible
    // here.
    FormulaEditorMemory memory;
    ForLevelEditor editor{state, ts.services, memory};
};

// Grid cells are 50 by 30 pixels in rows of five; index 13, for example, is column 3, row 2, with
// its centre at (175, 75).
QPoint CellCentre(int index) {
    return QPoint((index % 5) * 50 + 25, (index / 5) * 30 + 15);
}

// Returns -1 when the symbol is not on that grid, as QStringList::indexOf does.
int IndexOf(Grid grid, const char* symbol) {
    return static_cast<int>(FormulaLevelMarks::Symbols(grid).indexOf(symbol));
}

// Scans the rectangle including its right and bottom edges and stops at the first matching pixel.
bool HasColour(const QImage& image, const QRect& area, const QColor& colour) {
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

} // namespace

TEST(ForLevelEditor, ShowsLevelOneMarkedInBlueWithCountsAndHeadings) {
    EditorFixture f(0);
    EXPECT_EQ(f.editor.windowTitle(), "Aufstellen von chemischen Formeln: Stufen definieren");
    // Formula counts of the four levels in the built-in tables.
    const char* counts[4] = {"135", "143", "56", "22"};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(CountLabel(f.editor, k)->text(), counts[k]);
    EXPECT_TRUE(LevelLabel(f.editor, 1)->styleSheet().contains("#0000ff"));
    EXPECT_FALSE(LevelLabel(f.editor, 0)->styleSheet().contains("#0000ff"));
    EXPECT_EQ(Child<QLabel>(f.editor, "LblCations")->text(),
              QString::number(f.memory.marks.MarkedCount(Grid::Cations)) + " Kationen ausgewählt.");
    EXPECT_TRUE(Child<QLabel>(f.editor, "LblAnions")->text().endsWith(" Anionen ausgewählt."));

    const QImage image = f.editor.GridImage(Grid::Cations);
    // Five cells of 50 pixels and nine rows of 30, plus one closing line each way, give 251 by 271
    // pixels.
    ASSERT_EQ(image.size(), QSize(251, 271));
    // The three probes sit on the left, right and bottom edges of the grid.
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(250, 135), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(125, 270), QColor(Qt::black));
    // Cu (index 13) is marked at level 1, Au (index 2) is not.
    const auto cell = [](int i) { return QRect((i % 5) * 50 + 1, (i / 5) * 30 + 1, 48, 28); };
    EXPECT_TRUE(HasColour(image, cell(13), QColor(0, 0, 255)));
    EXPECT_FALSE(HasColour(image, cell(2), QColor(0, 0, 255)));
    // An unmarked cell still has black ink from its symbol.
    EXPECT_TRUE(HasColour(image, cell(2), QColor(Qt::black)));
    // The 4 of NH4 (index 24) sits lower than its letters.
    const QImage anions = f.editor.GridImage(Grid::Cations);
    // Cell 24 lies at column 4, row 4, so its pixels start at (200, 120); the first two rows and
    // columns are skipped to leave out the cell border.
    int lowestInk = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 50; ++x)
            if (anions.pixelColor(200 + x, 120 + y) != QColor(Qt::white) && y > 1 && x > 1)
                lowestInk = std::max(lowestInk, y);
    EXPECT_GE(lowestInk, 24);
}

TEST(ForLevelEditor, MouseAndKeyboardToggleSymbolsAboveTheFloor) {
    EditorFixture f;
    f.editor.show();
    EXPECT_EQ(UnnamedInputs(&f.editor), "");
    EXPECT_EQ(SharedNames(&f.editor), "");
    const int au = IndexOf(Grid::Cations, "Au");
    // A click at the cell centre toggles the symbol, and a second click undoes it.
    QTest::mouseClick(Child<GridCanvas>(f.editor, "PboxCation"), Qt::LeftButton, {},
                      CellCentre(au));
    EXPECT_TRUE(f.memory.marks.IsMarked(Grid::Cations, au));
    QTest::mouseClick(Child<GridCanvas>(f.editor, "PboxCation"), Qt::LeftButton, {},
                      CellCentre(au));
    EXPECT_FALSE(f.memory.marks.IsMarked(Grid::Cations, au));
    // Below the last symbol nothing happens.
    const int before = f.memory.marks.MarkedCount(Grid::Anions);
    // (225, 255) falls in column 4, row 8, which is index 44 and past the last anion symbol, so
    // the mark count must not change.
    QTest::mouseClick(Child<GridCanvas>(f.editor, "PboxAnion"), Qt::LeftButton, {},
                      QPoint(225, 255));
    EXPECT_EQ(f.memory.marks.MarkedCount(Grid::Anions), before);

    // The keyboard walks from the symbol clicked last and toggles with Space.
    QTest::mouseClick(Child<GridCanvas>(f.editor, "PboxCation"), Qt::LeftButton, {},
                      CellCentre(au));
    // Right then Down moves one column and one row, six indices in all, from Au to Au + 6.
    QTest::keyClick(Child<GridCanvas>(f.editor, "PboxCation"), Qt::Key_Right);
    QTest::keyClick(Child<GridCanvas>(f.editor, "PboxCation"), Qt::Key_Down);
    EXPECT_EQ(Child<GridCanvas>(f.editor, "PboxCation")->focusCell(), au + 6);
    const bool wasMarked = f.memory.marks.IsMarked(Grid::Cations, au + 6);
    const QString symbol = FormulaLevelMarks::Symbols(Grid::Cations).at(au + 6);
    const QString marked = symbol + ", marked", unmarked = symbol + ", not marked";
    // A screen reader hears the symbol under the focus and its mark.
    EXPECT_EQ(Child<GridCanvas>(f.editor, "PboxCation")->accessibleDescription(),
              wasMarked ? marked : unmarked);
    // Space toggles the symbol under the focus, and the accessible description follows the new
    // mark.
    QTest::keyClick(Child<GridCanvas>(f.editor, "PboxCation"), Qt::Key_Space);
    EXPECT_NE(f.memory.marks.IsMarked(Grid::Cations, au + 6), wasMarked);
    EXPECT_EQ(Child<GridCanvas>(f.editor, "PboxCation")->accessibleDescription(),
              wasMarked ? unmarked : marked);
    // The count label starts with the new mark count followed by a blank.
    EXPECT_TRUE(Child<QLabel>(f.editor, "LblCations")
                    ->text()
                    .startsWith(QString::number(f.memory.marks.MarkedCount(Grid::Cations)) + " "));
}

TEST(ForLevelEditor, BuildingLevelMaxWithAndWithoutHydrates) {
    EditorFixture f;
    // The level-1 marks, level max selected without re-marking.
    f.memory.marks.setSelectedLevel(3);
    QTest::mouseClick(Child<QPushButton>(f.editor, "CmdBuild"), Qt::LeftButton);
    // With the water box unticked, no built formula ends in " H2O".
    EXPECT_FALSE(
        Child<QListWidget>(f.editor, "LstBuild")->findItems(" H2O", Qt::MatchEndsWith).size() > 0);
    EXPECT_EQ(CountLabel(f.editor, 3)->text(),
              QString::number(Child<QListWidget>(f.editor, "LstBuild")->count()));
    EXPECT_EQ(f.memory.lists.count(3), Child<QListWidget>(f.editor, "LstBuild")->count());
    // Building changes only the memory, which stays unapplied until Apply writes it.
    EXPECT_TRUE(f.memory.unapplied);

    // A click on the label ticks the box.
    QTest::mouseClick(Child<QLabel>(f.editor, "LblWater"), Qt::LeftButton);
    EXPECT_TRUE(Child<QCheckBox>(f.editor, "ChkWater")->isChecked());
    // The rebuilt list now includes hydrates written as formula, dot, count and H2O, such as
    // CuSO4.5 H2O.
    QTest::mouseClick(Child<QPushButton>(f.editor, "CmdBuild"), Qt::LeftButton);
    EXPECT_EQ(
        Child<QListWidget>(f.editor, "LstBuild")->findItems("CuSO4.5 H2O", Qt::MatchExactly).size(),
        1);
}

TEST(ForLevelEditor, ALevelLabelSelectsAndMarksItsLevel) {
    EditorFixture f;
    // Clicking a level label selects the level and replaces the grid marks with that level's: MnO4
    // is marked at level 2 and SO4 is not.
    QTest::mouseClick(LevelLabel(f.editor, 2), Qt::LeftButton);
    EXPECT_EQ(f.memory.marks.selectedLevel(), 2);
    EXPECT_TRUE(LevelLabel(f.editor, 2)->styleSheet().contains("#0000ff"));
    EXPECT_TRUE(f.memory.marks.IsMarked(Grid::Anions, IndexOf(Grid::Anions, "MnO4")));
    EXPECT_FALSE(f.memory.marks.IsMarked(Grid::Anions, IndexOf(Grid::Anions, "SO4")));
    // A key press on the label selects its level just as a click does.
    QTest::keyClick(LevelLabel(f.editor, 0), Qt::Key_Space);
    EXPECT_EQ(f.memory.marks.selectedLevel(), 0);
}

TEST(ForLevelEditor, SaveLoadApplyAndDefault) {
    EditorFixture f;
    // Build a small level 0: Zn with O.
    QTest::mouseClick(LevelLabel(f.editor, 0), Qt::LeftButton);
    // A fresh marks object with only Zn and O gives exactly one formula at level 0.
    FormulaLevelMarks marks;
    marks.Toggle(Grid::Cations, IndexOf(Grid::Cations, "Zn"));
    marks.Toggle(Grid::Anions, IndexOf(Grid::Anions, "O"));
    marks.setSelectedLevel(0);
    f.memory.marks = marks;
    QTest::mouseClick(Child<QPushButton>(f.editor, "CmdBuild"), Qt::LeftButton);
    EXPECT_EQ(f.memory.lists.list(0).size(), 1);

    // Save: a name without the extension gets it.
    f.ts.host.fileNames.push_back(f.dir.filePath("set1"));
    QTest::mouseClick(Child<QPushButton>(f.editor, "CmdSave"), Qt::LeftButton);
    ASSERT_EQ(f.ts.host.fileDialogs.size(), 1u);
    // Each recorded dialog holds its caption, its filter and its starting path.
    EXPECT_EQ(f.ts.host.fileDialogs[0],
              QStringList({"Save", "Zolvek data file (*.for)|*.for", f.dir.path()}));
    ASSERT_TRUE(QFile::exists(f.dir.filePath("set1.for")));
    // Saving to a chosen file does not apply the changes.
    EXPECT_TRUE(f.memory.unapplied);

    // A cancelled load changes nothing; a wrong file is refused.
    QTest::mouseClick(Child<QPushButton>(f.editor, "CmdLoad"), Qt::LeftButton);
    // The first Load found no queued file name and so was cancelled. A file whose header is not
    // ForData is refused with one message, and the lists keep their one level-0 formula.
    ASSERT_TRUE(LineFile::WriteLines(f.dir.filePath("bad.for"), {"ElmData"}));
    f.ts.host.fileNames.push_back(f.dir.filePath("bad.for"));
    QTest::mouseClick(Child<QPushButton>(f.editor, "CmdLoad"), Qt::LeftButton);
    ASSERT_EQ(f.ts.host.messages.size(), 1u);
    EXPECT_EQ(f.ts.host.messages[0].text, "Sorry, can't load, not a correct data file!");
    EXPECT_EQ(f.memory.lists.count(0), 1);
    // The next Save proposes the file chosen last when it is a level file.
    f.ts.host.fileNames.push_back({});
    QTest::mouseClick(Child<QPushButton>(f.editor, "CmdSave"), Qt::LeftButton);
    EXPECT_EQ(f.ts.host.fileDialogs.back().at(2), f.dir.filePath("bad.for"));

    // Default: back to the built-in tables; then a saved set loads.
    QTest::mouseClick(Child<QPushButton>(f.editor, "CmdResetDefault"), Qt::LeftButton);
    // Reset restores the default lists, the built-in count of 135 and level 1 as the selected
    // level.
    EXPECT_EQ(f.memory.lists, FormulaLevelSet());
    EXPECT_EQ(CountLabel(f.editor, 0)->text(), "135");
    EXPECT_EQ(f.memory.marks.selectedLevel(), 1);
    f.ts.host.fileNames.push_back(f.dir.filePath("set1.for"));
    QTest::mouseClick(Child<QPushButton>(f.editor, "CmdLoad"), Qt::LeftButton);
    EXPECT_EQ(CountLabel(f.editor, 0)->text(), "1");
    // Row 1 of built-in table 0 is ZnO, the one formula saved in set1.for.
    EXPECT_EQ(f.memory.lists.list(0), QStringList{FormulaData::BuiltInTable(0).at(1)}); // ZnO

    // Apply writes the default set the exercise reads.
    QTest::mouseClick(Child<QPushButton>(f.editor, "CmdApply"), Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(f.DefaultFile()));
    EXPECT_FALSE(f.memory.unapplied);
    FormulaExercise exercise(f.state, f.ts.services, f.memory.lists);
    f.memory.lists.ResetWorkingLists();
    // With one formula at level 0 in the applied lists, the draw can only give ZnO.
    EXPECT_EQ(exercise.Draw().record.Formula, "ZnO");

    // Default removes it, and the next exercise draws from the built-in tables.
    QTest::mouseClick(Child<QPushButton>(f.editor, "CmdResetDefault"), Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(f.DefaultFile()));
    // (row + 0.5) / 135 lies halfway into NaCl's share of the 135 built-in level-0 rows, so
    // rounding cannot move the draw to a neighbouring row.
    f.ts.random.push((BuiltInRow(0, "NaCl") + 0.5) / 135);
    EXPECT_EQ(exercise.Draw().record.Formula, "NaCl");
}

TEST(ForLevelEditor, OkWarnsOnceAboutUnappliedChanges) {
    // Runs once without Apply and once with it; only the unapplied run warns.
    for (const bool applied : {false, true}) {
        EditorFixture f;
        QTest::mouseClick(Child<QPushButton>(f.editor, "CmdBuild"), Qt::LeftButton);
        if (applied)
            QTest::mouseClick(Child<QPushButton>(f.editor, "CmdApply"), Qt::LeftButton);
        f.editor.show();
        // OK hides the editor either way; the warning does not keep it open.
        QTest::mouseClick(f.editor.findChild<QPushButton*>("CmdOk"), Qt::LeftButton);
        EXPECT_FALSE(f.editor.isVisible());
        EXPECT_EQ(f.ts.host.messages.size(), applied ? 0u : 1u);
        if (!applied) {
            EXPECT_EQ(f.ts.host.messages[0].text,
                      "The changes are not applied: they hold only until Zolvek is closed.");
        }
    }
}

TEST(ForLevelEditor, AFailedWriteSaysSo) {
    EditorFixture f;
    // The folder does not exist, so writing the default file fails, and the message names the path
    // Apply tried.
    f.state.DataFolder = f.dir.filePath("gone");
    QTest::mouseClick(Child<QPushButton>(f.editor, "CmdApply"), Qt::LeftButton);
    ASSERT_EQ(f.ts.host.messages.size(), 1u);
    EXPECT_EQ(f.ts.host.messages[0].text,
              "The file could not be saved:\n" + f.dir.filePath("gone/DefaultBuildData.for"));
    EXPECT_EQ(f.ts.host.messages[0].title, "Zolvek");
    EXPECT_EQ(f.ts.host.messages[0].icon, MessageIcon::Warning);
}

// A record the exercise could not ask (a component that does not exist) is
// named on the message's second line; the lists keep what they held.
TEST(ForLevelEditor, LoadNamesTheFirstFailingLine) {
    EditorFixture f;
    f.editor.show();
    // The first record is a valid built-in row and the second names a component that does not
    // exist; the count of 2 covers both.
    QStringList lines{"ForData",
                      "2",
                      FormulaData::BuiltInTable(0).at(0),
                      "Xx2O,Xoxid,oxyde de x,x oxide,Xx,O,1,2,1,",
                      "0",
                      "0",
                      "0"};
    ASSERT_TRUE(LineFile::WriteLines(f.dir.filePath("bad.for"), lines));
    f.ts.host.fileNames.push_back(f.dir.filePath("bad.for"));
    const FormulaLevelSet before = f.memory.lists;
    QTest::mouseClick(Child<QPushButton>(f.editor, "CmdLoad"), Qt::LeftButton);
    ASSERT_EQ(f.ts.host.messages.size(), 1u);
    EXPECT_EQ(f.ts.host.messages[0].text,
              "Sorry, can't load, not a correct data file!\nLine 4: " + lines[3]);
    EXPECT_EQ(f.ts.host.messages[0].title, "Zolvek");
    // Unlike the failed write, this message carries no icon.
    EXPECT_EQ(f.ts.host.messages[0].icon, MessageIcon::None);
    EXPECT_EQ(f.memory.lists, before);
}
