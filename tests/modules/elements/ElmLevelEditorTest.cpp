/*
 * Drives the element level editor through mouse clicks, keys, accessibility actions and its
 * buttons. It checks the four count labels, the painted grid, the level lists it builds and the
 * files it reads and writes. Each test builds an editor over a temporary data folder and test
 * services whose host answers file dialogs from a queue of names and records the dialogs and
 * messages shown. Edits stay in the editor's grid until Build copies them into the shared lists;
 * Save, Load, Apply and Reset go through the host's dialogs and the data folder.
 */
#include "modules/elements/ui/ElmLevelEditor.h"
#include "modules/elements/ElementData.h"
#include "modules/elements/ElementRecord.h"

#include "app/LineFile.h"
#include "support/AccessibleInputs.h"
#include "support/LanguageState.h"
#include "support/LevelLabels.h"
#include "support/ModalHelper.h"
#include "support/TestServices.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Sets up an editor over a fresh temporary data folder; the members are declared before editor so
// that the state, services and lists passed to it are constructed first.
struct EditorFixture {
    EditorFixture() {
        // Language 2 is set before ApplyTexts so that the labels and the title carry the texts the
        // tests compare against.
        SetLanguage(state, 2);
        state.DataFolder = dir.path();
        editor.ApplyTexts();
    }
    // Texts of the four count labels, level 0 first. Fe leaving level 0 lowers the first three
    // counts at once, so each count includes the lower levels.
    QStringList Counts() const {
        QStringList c;
        for (int k = 0; k < 4; ++k)
            c << CountLabel(editor, k)->text();
        return c;
    }
    void ClickSymbol(const QString& symbol) {
        // The grid is 15 cells wide with 30-pixel cells; cell 16, for example, is clicked at its
        // centre (1*30+15, 1*30+15) = (45, 45).
        const int cell = ElementLevelGrid::CellOf(symbol);
        const QPoint centre((cell % 15) * 30 + 15, (cell / 15) * 30 + 15);
        QTest::mouseClick(Child<QWidget>(editor, "PBoxElmts"), Qt::LeftButton, {}, centre);
    }
    void ClickLevel(int k) { QTest::mouseClick(LevelLabel(editor, k), Qt::LeftButton); }

    QTemporaryDir dir;
    AppState state;
    TestServices ts;
    ElementLevelSet lists;
    ElmLevelEditor editor{state, ts.services, lists};
};

// Whether the symbol in a cell is printed in blue.
bool CellIsBlue(const QImage& image, int cell) {
    // Scans only the 28 by 28 interior, starting one pixel in, so the black border lines are
    // skipped; any one pixel with blue above 150 and red and green below 120 is enough.
    const int x0 = (cell % 15) * 30 + 1, y0 = (cell / 15) * 30 + 1;
    for (int y = y0; y < y0 + 28; ++y)
        for (int x = x0; x < x0 + 28; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() > 150 && c.red() < 120 && c.green() < 120)
                return true;
        }
    return false;
}

} // namespace

TEST(ElmLevelEditor, InitShowsTheBuiltInSetWithTheEasyElementsBlue) {
    EditorFixture f;
    f.editor.show();
    // The built-in set has 34 elements up to level 0, 41 up to level 1, 67 up to level 2 and all
    // 103 at the last level.
    EXPECT_EQ(f.Counts(), (QStringList{"34", "41", "67", "103"}));
    EXPECT_EQ(f.lists, ElementLevelSet::BuiltIn());
    EXPECT_EQ(f.editor.windowTitle(), "Periodic table of elements: Define levels");
    const QImage image = f.editor.GridImage();
    QStringList blue;
    for (int c = 0; c < 103; ++c)
        if (CellIsBlue(image, c))
            blue << ElementLevelGrid::Symbol(c);
    // The first 34 data records are taken as the easy ones, and field 1 of each record is compared
    // as the symbol.
    QStringList easy;
    for (const QString& r : ElementData::AllData().mid(0, 34))
        easy << RecordField(r, 1);
    blue.sort();
    easy.sort();
    EXPECT_EQ(blue, easy);
    // Grid lines: black at the cell borders.
    EXPECT_EQ(image.pixelColor(0, 15), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(450, 15), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(15, 210), QColor(Qt::black));
}

TEST(ElmLevelEditor, ClicksOnCellsAndLevelLabels) {
    EditorFixture f;
    f.editor.show();
    // Clicking a level-0 element while level 0 is edited moves it out, so the counts drop to 33,
    // 40 and 66.
    f.ClickSymbol("Fe");
    EXPECT_EQ(f.Counts(), (QStringList{"33", "40", "66", "103"}));
    EXPECT_FALSE(CellIsBlue(f.editor.GridImage(), ElementLevelGrid::CellOf("Fe")));
    f.ClickSymbol("Fe");
    // A second Fe click puts it back, and U, already counted in level 1, joins level 0, so only
    // the first count rises, to 35.
    f.ClickSymbol("U");
    EXPECT_EQ(f.Counts(), (QStringList{"35", "41", "67", "103"}));
    f.ClickLevel(3);
    EXPECT_EQ(f.editor.grid().currentLevel(), 3);
    EXPECT_TRUE(CellIsBlue(f.editor.GridImage(), ElementLevelGrid::CellOf("Lr")));
    // While level 3 is edited, these clicks leave the counts as they were.
    f.ClickSymbol("Fe");
    f.ClickSymbol("Lr");
    EXPECT_EQ(f.Counts(), (QStringList{"35", "41", "67", "103"}));
    // Below the elements (cells 103, 104) nothing happens.
    QTest::mouseClick(Child<QWidget>(f.editor, "PBoxElmts"), Qt::LeftButton, {},
                      QPoint(13 * 30 + 15, 6 * 30 + 15));
    // The click at (405, 195) is row 6, column 13, which is cell 6*15+13 = 103, and it left every
    // count unchanged.
    EXPECT_EQ(f.Counts(), (QStringList{"35", "41", "67", "103"}));
    // The lists change only with Build.
    EXPECT_EQ(f.lists, ElementLevelSet::BuiltIn());
    QTest::mouseClick(Child<QPushButton>(f.editor, "CmdBuild"), Qt::LeftButton);
    // Build copies the grid's counts into the shared lists.
    EXPECT_EQ(f.lists.counts, (QStringList{"35", "41", "67", "103"}));
}

TEST(ElmLevelEditor, KeyboardWalksAndClicksCellsAndTellsTheCell) {
    EditorFixture f;
    f.editor.show();
    // Both accessibility checks must report nothing before the keyboard walk starts.
    EXPECT_EQ(UnnamedInputs(&f.editor), "");
    EXPECT_EQ(SharedNames(&f.editor), "");
    Child<QWidget>(f.editor, "PBoxElmts")->setFocus();
    // From H (cell 0) one cell right is He (easy): Space takes it back to max.
    QTest::keyClick(Child<QWidget>(f.editor, "PBoxElmts"), Qt::Key_Right);
    EXPECT_EQ(Child<QWidget>(f.editor, "PBoxElmts")->accessibleDescription(), "He, easy");
    QTest::keyClick(Child<QWidget>(f.editor, "PBoxElmts"), Qt::Key_Space);
    // Space moves He from the edited level to 3, the last one, so the level-0 count drops to 33
    // and the description ends in max!.
    EXPECT_EQ(f.editor.grid().level(1), 3);
    EXPECT_EQ(f.Counts().first(), "33");
    EXPECT_EQ(Child<QWidget>(f.editor, "PBoxElmts")->accessibleDescription(), "He, max!");

    // The level labels are option buttons: a screen reader hears which level
    // the grid edits, and their action chooses another.
    QAccessibleInterface* easy = QAccessible::queryAccessibleInterface(LevelLabel(f.editor, 0));
    QAccessibleInterface* hard = QAccessible::queryAccessibleInterface(LevelLabel(f.editor, 2));
    EXPECT_EQ(hard->role(), QAccessible::RadioButton);
    EXPECT_TRUE(easy->state().checked);
    EXPECT_FALSE(hard->state().checked);
    hard->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    // QTRY_COMPARE keeps polling, so the level change may arrive after doAction returns.
    QTRY_COMPARE(f.editor.grid().currentLevel(), 2);
    EXPECT_TRUE(hard->state().checked);
    EXPECT_FALSE(easy->state().checked);
}

TEST(ElmLevelEditor, SaveLoadApplyAndDefault) {
    EditorFixture f;
    f.editor.show();
    f.ClickSymbol("U");
    QTest::mouseClick(Child<QPushButton>(f.editor, "CmdBuild"), Qt::LeftButton);
    const ElementLevelSet built = f.lists;

    // Each queued name answers the next file dialog; the cancel case below queues none.
    f.ts.host.fileNames.push_back(f.dir.filePath("easy"));
    QTest::mouseClick(Child<QPushButton>(f.editor, "CmdSave"), Qt::LeftButton);
    // The .elm extension is added to a name that is given without it.
    ASSERT_TRUE(QFile::exists(f.dir.filePath("easy.elm")));
    ASSERT_EQ(f.ts.host.fileDialogs.size(), 1u);
    // Each recorded dialog holds its title, filter and starting path, in that order; the first
    // save starts in the data folder.
    EXPECT_EQ(f.ts.host.fileDialogs[0][0], "Save");
    EXPECT_EQ(f.ts.host.fileDialogs[0][1], "Zolvek data file (*.elm)|*.elm");
    EXPECT_EQ(f.ts.host.fileDialogs[0][2], f.dir.path());

    // Back to the built-in set, then load the saved one and build at once.
    QTest::mouseClick(Child<QPushButton>(f.editor, "CmdResetDefault"), Qt::LeftButton);
    EXPECT_EQ(f.Counts(), (QStringList{"34", "41", "67", "103"}));
    f.ts.host.fileNames.push_back(f.dir.filePath("easy.elm"));
    QTest::mouseClick(Child<QPushButton>(f.editor, "CmdLoad"), Qt::LeftButton);
    // Load takes effect at once: the grid counts and the shared lists both match the earlier
    // build.
    EXPECT_EQ(f.Counts(), (QStringList{"35", "41", "67", "103"}));
    EXPECT_EQ(f.lists, built);
    QTest::mouseClick(Child<QPushButton>(f.editor, "CmdBuild"), Qt::LeftButton);
    EXPECT_EQ(f.lists, built);

    // The next save proposes the last chosen name.
    f.ts.host.fileNames.push_back(f.dir.filePath(".elm"));
    QTest::mouseClick(Child<QPushButton>(f.editor, "CmdSave"), Qt::LeftButton);
    EXPECT_EQ(f.ts.host.fileDialogs.back()[2], f.dir.filePath("easy.elm"));
    // Even a name that is just .elm gets the extension appended.
    EXPECT_TRUE(QFile::exists(f.dir.filePath(".elm.elm")));
    // Cancelling the dialog saves nothing.
    const int before =
        static_cast<int>(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden).size());
    // No name is queued, so this dialog returns none. Hidden files are counted because .elm.elm
    // starts with a dot.
    QTest::mouseClick(Child<QPushButton>(f.editor, "CmdSave"), Qt::LeftButton);
    EXPECT_EQ(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden).size(), before);

    const QString active = ElementLevelFile::ActivePath(f.dir.path());
    // Apply writes the lists to the active file in the data folder, and Read accepts that file
    // back.
    QTest::mouseClick(Child<QPushButton>(f.editor, "CmdApply"), Qt::LeftButton);
    ASSERT_EQ(ElementLevelFile::Read(active).status, ElementLevelFile::ReadStatus::Ok);
    EXPECT_EQ(ElementLevelFile::Read(active).set, built);
    QTest::mouseClick(Child<QPushButton>(f.editor, "CmdResetDefault"), Qt::LeftButton);
    // Reset removes the active file and puts the built-in set back into the shared lists.
    EXPECT_FALSE(QFile::exists(active));
    EXPECT_EQ(f.lists, ElementLevelSet::BuiltIn());
}

TEST(ElmLevelEditor, RefusedFileChangesNothing) {
    EditorFixture f;
    f.editor.show();
    f.ClickSymbol("U");
    const QString bad = f.dir.filePath("bad.elm");
    // The header ForData differs from the ElmData header of a valid file, so the file is refused.
    ASSERT_TRUE(LineFile::WriteLines(bad, {"ForData", "1", "2"}));
    f.ts.host.fileNames.push_back(bad);
    QTest::mouseClick(Child<QPushButton>(f.editor, "CmdLoad"), Qt::LeftButton);
    ASSERT_EQ(f.ts.host.messages.size(), 1u);
    EXPECT_EQ(f.ts.host.messages[0].text, "Sorry, can't load, not a correct data file!");
    // The unbuilt edit of U remains in the grid, and the lists keep the built-in set.
    EXPECT_EQ(f.Counts(), (QStringList{"35", "41", "67", "103"}));
    EXPECT_EQ(f.lists, ElementLevelSet::BuiltIn());
}

// A file with the right header and counts but a record unlike the built-in
// ones is refused too, naming the first failing line.
TEST(ElmLevelEditor, RefusedEntryIsNamedOnASecondLine) {
    EditorFixture f;
    f.editor.show();
    QStringList lines;
    // Header, default levels and then all element records make a valid file before one record is
    // altered.
    lines << "ElmData" << ElementData::DefaultLevels() << ElementData::AllData();
    lines[9] = "Xx" + lines[9].mid(lines[9].indexOf(u','));
    const QString bad = f.dir.filePath("bad.elm");
    ASSERT_TRUE(LineFile::WriteLines(bad, lines));
    f.ts.host.fileNames.push_back(bad);
    QTest::mouseClick(Child<QPushButton>(f.editor, "CmdLoad"), Qt::LeftButton);
    ASSERT_EQ(f.ts.host.messages.size(), 1u);
    EXPECT_EQ(f.ts.host.messages[0].text,
              "Sorry, can't load, not a correct data file!\nLine 10: " + lines[9]);
    EXPECT_EQ(f.lists, ElementLevelSet::BuiltIn());
}

TEST(ElmLevelEditor, ApplyIntoAMissingFolderIsReported) {
    EditorFixture f;
    // This folder, two levels deep, does not exist; Apply does not create it and reports the full
    // target path instead.
    f.state.DataFolder = f.dir.filePath("missing/deeper");
    QTest::mouseClick(Child<QPushButton>(f.editor, "CmdApply"), Qt::LeftButton);
    ASSERT_EQ(f.ts.host.messages.size(), 1u);
    EXPECT_EQ(f.ts.host.messages[0].text,
              "The file could not be saved:\n" +
                  f.dir.filePath("missing/deeper/DefaultBuildData.elm"));
    EXPECT_EQ(f.ts.host.messages[0].title, "Zolvek");
    EXPECT_EQ(f.ts.host.messages[0].icon, MessageIcon::Warning);
}

TEST(ElmLevelEditor, OkOnlyHides) {
    EditorFixture f;
    f.editor.show();
    f.ClickSymbol("U");
    // Command1 only hides the editor, and when it is shown again the unbuilt U edit is still
    // there.
    QTest::mouseClick(f.editor.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    EXPECT_FALSE(f.editor.isVisible());
    f.editor.show();
    EXPECT_EQ(f.Counts(), (QStringList{"35", "41", "67", "103"}));
}

TEST(ElmLevelEditor, TheGridLeftIsShownAgainByTheNextEditor) {
    // The module window (and with it the editor) is created anew each time
    // the module opens; the grid must survive that, built and saved or not.
    ElementEditorMemory memory;
    QTemporaryDir dir;
    AppState state;
    SetLanguage(state, 2);
    state.DataFolder = dir.path();
    TestServices ts;
    ElementLevelSet lists;
    // Passing the memory lets the grid outlive this editor.
    auto editor = std::make_unique<ElmLevelEditor>(state, ts.services, lists, nullptr, &memory);
    editor->show();
    editor->ClickCell(ElementLevelGrid::CellOf("Fe"));
    QTest::mouseClick(editor->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    // reset destroys the editor before a new one is made, as happens when the module window is
    // rebuilt.
    editor.reset();

    editor = std::make_unique<ElmLevelEditor>(state, ts.services, lists, nullptr, &memory);
    EXPECT_EQ(editor->grid().Count(0), 33);
    EXPECT_EQ(CountLabel(*editor, 0)->text(), "33");
    // The grid came back through the memory alone: nothing was built or applied, so no active file
    // exists.
    EXPECT_FALSE(QFile::exists(dir.filePath("DefaultBuildData.elm")));

    // Without a memory the editor starts from the built-in set.
    editor = std::make_unique<ElmLevelEditor>(state, ts.services, lists);
    EXPECT_EQ(editor->grid().Count(0), 34);
}
