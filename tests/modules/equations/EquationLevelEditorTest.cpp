/*
 * Exercises the level editor dialog for both kinds of level file, balancing and setting up. Open
 * sets English, points the data folder at a temporary directory and builds an editor. The helpers
 * find the list, buttons and labels by object name, select rows with the first one given as
 * current, and read whether a level label is painted blue. Tests cover the built-in set and its
 * counts, colouring of the common level, moving rows with the popup menu, Apply and Default on the
 * active file, Save and Load through the host's file dialog, a failed write, and an
 * EquationLevelEditorMemory keeping an unsaved set across editors.
 */
#include "modules/equations/ui/EquationLevelEditor.h"
#include "app/LineFile.h"

#include "support/LanguageState.h"
#include "support/TestServices.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct LevelEditorTest : ::testing::Test {
    QTemporaryDir dir;
    AppState state;
    TestServices t;
    std::unique_ptr<EquationLevelEditor> editor;

    void Open(const EquationLevelFileKind& kind) {
        SetLanguage(state, 2);
        state.DataFolder = dir.path();
        editor = std::make_unique<EquationLevelEditor>(kind, state, t.services);
    }
    QListWidget* List() const { return editor->findChild<QListWidget*>("LstAll"); }
    QPushButton* Button(const char* name) const { return editor->findChild<QPushButton*>(name); }
    QLabel* Label(const QString& name) const { return editor->findChild<QLabel*>(name); }
    // The first given row becomes current without touching the selection (NoUpdate); the
    // common-level check needs a current row as well as the selection. rows must not be empty,
    // since its first element is read.
    void Select(std::initializer_list<int> rows) {
        List()->clearSelection();
        for (int row : rows)
            List()->item(row)->setSelected(true);
        List()->setCurrentRow(*rows.begin(), QItemSelectionModel::NoUpdate);
    }
    // A level counts as highlighted when its label's WindowText colour is exactly Qt::blue.
    bool Blue(int level) const {
        return Label(QStringLiteral("LblLevel%1").arg(level))
                   ->palette()
                   .color(QPalette::WindowText) == QColor(Qt::blue);
    }
};

TEST_F(LevelEditorTest, ShowsTheBuiltInSetWithCaptionsAndCounts) {
    Open(EquationLevelFileKind::Balancing());
    EXPECT_EQ(editor->objectName(), "ErnLevelEditor");
    EXPECT_EQ(editor->windowTitle(), "Balancing chemical equations: Define levels");
    // One row per equation of the four levels; the built-in set leaves the fifth group, shown as
    // "Not used", empty.
    EXPECT_EQ(List()->count(), 113 + 192 + 102 + 42);
    EXPECT_EQ(List()->selectionMode(), QAbstractItemView::ExtendedSelection);
    const char* counts[] = {"113", "192", "102", "42", "0"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Label(QStringLiteral("LblAnzahl%1").arg(i))->text(), counts[i]);
    EXPECT_EQ(Label("LblLevel4")->text(), "Not used");
    EXPECT_EQ(editor->findChild<QAction*>("mnulevel4")->text(), "Exclude");
    EXPECT_EQ(Button("CmdApply")->text(), "Apply changes");
}

TEST_F(LevelEditorTest, RefreshInfoColoursOnlyACommonLevel) {
    Open(EquationLevelFileKind::Balancing());
    // Rows 113 to 304 (113 + 192 - 1) are at level 1, so row 200 colours only LblLevel1.
    Select({200});
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Blue(i), i == 1) << i;
    // Rows 112 and 113 lie on either side of the boundary between level 0 and level 1, so no label
    // is blue.
    Select({112, 113}); // last easy row, first middle row
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(Blue(i)) << i;
}

TEST_F(LevelEditorTest, PopupMenuMovesRowsAndApplyDefaultSwitchTheActiveFile) {
    Open(EquationLevelFileKind::Balancing());
    Select({0, 1, 2});
    // Level 0 goes from 113 to 110 and keeps more than ten rows, so all three selected rows move
    // to the excluded group.
    editor->findChild<QAction*>("mnulevel4")->trigger();
    EXPECT_EQ(Label("LblAnzahl0")->text(), "110");
    EXPECT_EQ(Label("LblAnzahl4")->text(), "3");
    EXPECT_TRUE(Blue(4));

    // Apply writes Ldata.ern into the data folder. The fourth line from the end is the excluded
    // group's count, 3, followed by its three rows.
    Button("CmdApply")->click();
    const QString active = dir.filePath("Ldata.ern");
    const auto lines = LineFile::ReadLines(active);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->at(0), "ErnData");
    EXPECT_EQ(lines->at(1), "110");
    EXPECT_EQ(lines->at(lines->size() - 4), "3");
    EXPECT_EQ(lines->last(), "2 H2O -> 2 H2 + O2");

    // Default deletes the active file and restores all 449 built-in rows (113 + 192 + 102 + 42).
    Button("CmdDefault")->click();
    EXPECT_FALSE(QFile::exists(active));
    EXPECT_EQ(List()->count(), 449);
    EXPECT_EQ(Label("LblAnzahl4")->text(), "0");
    EXPECT_EQ(editor->levelSet().ToLines("ErnData"),
              EquationLevelSet::BuiltIn(EquationLevelFileKind::Balancing()).ToLines("ErnData"));
}

TEST_F(LevelEditorTest, SaveNamesGetTheExtensionUnlessTheyHaveIt) {
    Open(EquationLevelFileKind::SettingUp());
    struct Row {
        QString chosen;
        QString saved;
    };
    // ".eqn" is added unless the chosen name already ends with it. A name that is only ".eqn"
    // still gets a second one.
    const Row rows[] = {
        {dir.filePath("set1"), dir.filePath("set1.eqn")},
        {dir.filePath("set2.eqn"), dir.filePath("set2.eqn")},
        {dir.filePath(".eqn"), dir.filePath(".eqn.eqn")},
    };
    for (const Row& r : rows) {
        // Each queued name answers the next file dialog; the host records each dialog's title,
        // filter and proposed path.
        t.host.fileNames.push_back(r.chosen);
        Button("CmdSave")->click();
        EXPECT_TRUE(QFile::exists(r.saved)) << r.saved.toStdString();
    }
    ASSERT_EQ(t.host.fileDialogs.size(), 3u);
    // The first dialog proposes the data folder itself.
    EXPECT_EQ(t.host.fileDialogs.at(0),
              QStringList({"Save", "Zolvek data file (*.eqn)|*.eqn", dir.path()}));
    // The last name of this kind is proposed again; ".eqn.eqn" qualifies.
    EXPECT_EQ(t.host.fileDialogs.at(1).at(2), dir.filePath("set1.eqn"));
    EXPECT_EQ(t.host.fileDialogs.at(2).at(2), dir.filePath("set2.eqn"));

    // Cancel saves nothing.
    Button("CmdSave")->click();
    // Only the three files saved above exist. QDir::Hidden is needed to count ".eqn.eqn", whose
    // name starts with a dot.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

TEST_F(LevelEditorTest, LoadReplacesTheSetOrRefusesTheOtherModulesFile) {
    Open(EquationLevelFileKind::SettingUp());
    const QString ern = dir.filePath("other.ern");
    // A balancing file offered to the setting-up editor is refused, and the list keeps its 448
    // built-in rows.
    ASSERT_TRUE(LineFile::WriteLines(ern, {"ErnData", "0", "0", "0", "0", "0"}));
    t.host.fileNames.push_back(ern);
    Button("CmdLoad")->click();
    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_EQ(t.host.messages.at(0).text, "Sorry, can't load, not a correct data file!");
    EXPECT_EQ(List()->count(), 78 + 211 + 118 + 41);
    EXPECT_EQ(t.host.fileDialogs.at(0),
              QStringList({"Load", "Zolvek data file (*.eqn)|*.eqn", dir.path()}));

    const QString eqn = dir.filePath("small.eqn");
    // Group counts 1, 0, 0, 2 and 1 give four rows, with one in the excluded group. The last line
    // lies beyond the counted rows and is not read.
    ASSERT_TRUE(LineFile::WriteLines(
        eqn, {"EqnData", "1", "2 H2 + O2 -> 2 H2O", "0", "0", "2", "N2 + 3 H2 -> 2 NH3",
              "C + O2 -> CO2", "1", "2 Mg + O2 -> 2 MgO", "ignored after the counted lines"}));
    t.host.fileNames.push_back(eqn);
    Button("CmdLoad")->click();
    // Still only the earlier message: this load succeeded without a message.
    EXPECT_EQ(t.host.messages.size(), 1u);
    ASSERT_EQ(List()->count(), 4);
    EXPECT_EQ(List()->item(3)->text(), "2 Mg + O2 -> 2 MgO");
    EXPECT_EQ(Label("LblAnzahl3")->text(), "2");
    EXPECT_EQ(Label("LblAnzahl4")->text(), "1");
}

TEST_F(LevelEditorTest, LoadNamesTheFirstEquationThatCannotBeAsked) {
    Open(EquationLevelFileKind::Balancing());
    const QString ern = dir.filePath("bad.ern");
    ASSERT_TRUE(LineFile::WriteLines(ern, {"ErnData", "2", "N2 + 3 H2 -> 2 NH3",
                                           "1000 H2 + 500 O2 -> 1000 H2O", "0", "0", "0", "0"}));
    t.host.fileNames.push_back(ern);
    const int before = List()->count();
    Button("CmdLoad")->click();
    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_EQ(t.host.messages.at(0).text, "Sorry, can't load, not a correct data file!\n"
                                          "Line 4: 1000 H2 + 500 O2 -> 1000 H2O");
    EXPECT_EQ(t.host.messages.at(0).title, "Zolvek");
    EXPECT_EQ(t.host.messages.at(0).icon, MessageIcon::None);
    EXPECT_EQ(List()->count(), before);
}

TEST_F(LevelEditorTest, AFailedWriteSaysSoNamingTheFile) {
    Open(EquationLevelFileKind::SettingUp());
    // The folder does not exist, so Apply cannot write Ldata.eqn there.
    state.DataFolder = dir.filePath("gone");
    Button("CmdApply")->click();
    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_EQ(t.host.messages.at(0).text,
              "The file could not be saved:\n" + dir.filePath("gone/Ldata.eqn"));
    EXPECT_EQ(t.host.messages.at(0).title, "Zolvek");
    EXPECT_EQ(t.host.messages.at(0).icon, MessageIcon::Warning);
}

TEST_F(LevelEditorTest, ASetLeftUnsavedIsShownAgainByTheNextEditor) {
    // The module window (and with it the editor) is created anew each time
    // the module opens; the set must survive that, saved or not.
    SetLanguage(state, 2);
    state.DataFolder = dir.path();
    // The memory outlives both editors built with it.
    EquationLevelEditorMemory memory;
    editor = std::make_unique<EquationLevelEditor>(EquationLevelFileKind::Balancing(), state,
                                                   t.services, nullptr, &memory);
    editor->show();
    Select({0, 1, 2});
    editor->findChild<QAction*>("mnulevel4")->trigger();
    // The set is left without Apply; the check on Ldata.ern below confirms that no file was
    // written.
    Button("Command1")->click();
    // Destroying the editor must keep the set in the memory.
    editor.reset();

    editor = std::make_unique<EquationLevelEditor>(EquationLevelFileKind::Balancing(), state,
                                                   t.services, nullptr, &memory);
    EXPECT_EQ(editor->levelSet().count(0), 110);
    EXPECT_EQ(editor->levelSet().count(4), 3);
    EXPECT_EQ(Label("LblAnzahl4")->text(), "3");
    EXPECT_FALSE(QFile::exists(dir.filePath("Ldata.ern")));

    // Without a memory the editor starts from the built-in set.
    editor = std::make_unique<EquationLevelEditor>(EquationLevelFileKind::Balancing(), state,
                                                   t.services);
    EXPECT_EQ(editor->levelSet().count(4), 0);
}

} // namespace
