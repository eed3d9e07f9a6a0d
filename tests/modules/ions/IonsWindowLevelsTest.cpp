/*
 * Drives IonsWindow through its salt, formation-equation and interpretation levels the way a pupil
 * would, then reads the result back from named child widgets and from the AppState in the fixture.
 * Each test builds a LevelFixture from a language, a level and an exercise count. It pushes the
 * random draw that picks the exercise and registers an AnswerModal handler for each dialog it
 * expects. Only then does it call StartTest or NextClicked, which opens those dialogs. The last
 * test replays every row of two levels and checks that the window never changes size.
 */
#include "modules/ions/ui/IonsWindow.h"

#include "IonTestTasks.h"
#include "app/TextTable.h"
#include "modules/ions/ui/IonDrawings.h"
#include "support/ModalHelper.h"
#include "support/ModuleWindowFixture.h"
#include "support/TestServices.h"
#include "ui/RichTextBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using TestIonsWindow = TestWindow<IonsWindow>;
using LevelFixture = ModuleWindowFixture<IonsWindow>;

// Reads the plain text of the named RichTextBox. The name must exist, because the findChild result
// is used without a check.
QString Plain(QWidget* window, const char* name) {
    return window->findChild<RichTextBox*>(QString::fromLatin1(name))->plainText();
}

// Same as Plain, but for a QLabel's text.
QString LabelText(QWidget* window, const char* name) {
    return window->findChild<QLabel*>(QString::fromLatin1(name))->text();
}

TEST(IonsWindowLevels, MiddleSodiumChlorideWithTheKeyboardAlone) {
    // The arguments are language 2, level 1 and one exercise. Language 2 gives the English texts
    // checked below.
    LevelFixture f(2, 1, 1);
    auto w = f.Window();
    // Queued before StartTest, because starting the test is what draws from the random source.
    f.ts.random.push(9.5 / 50); // NaCl
    // The handler is registered first because StartTest opens this dialog modally and only returns
    // after the handler has closed it.
    AnswerModal(QStringLiteral("FrmSelIn3put1"), [](QWidget* d) {
        EXPECT_EQ(Child<QLabel>(d, "LblFro")->text(),
                  "Which ions make up the salt sodium chloride?");
        EXPECT_EQ(Child<QLabel>(d, "Label2")->text(), "Ion of the metal:");
        // Fills the six boxes in tab order. TypeThenTab leaves focus on the next box for the
        // following text.
        for (const char* text : {"NaCl", "Na+", "sodium ion", "Cl-", "chloride ion", "Na+Cl-"})
            TypeThenTab(d, text);
        // A coefficient of one cannot be written, so the box empties and stays right, since one is
        // shown as nothing.
        TypeThenTab(d, "1"); // clears itself
        Key(d, Qt::Key_Return);
    });
    w->StartTest();
    EXPECT_TRUE(f.ts.host.rtfMessages.empty());
    // Ten, not eight: the cation and anion boxes each weigh two, so 6×1 + 2×2 = 10.
    EXPECT_EQ(f.state.CorrectCount, 10);
    EXPECT_EQ(f.state.ErrorCount, 0);
    EXPECT_FALSE(Child<QGroupBox>(w, "Fra4")->isHidden());
    EXPECT_EQ(LabelText(w.get(), "Lblnom4"), "Sodium chloride");
    EXPECT_EQ(LabelText(w.get(), "LblNomkat"), "Sodium ion");
    EXPECT_EQ(Plain(w.get(), "RtfForm4"), "NaCl");
    EXPECT_EQ(Plain(w.get(), "RtFFormm"), "Na+Cl-");
    EXPECT_EQ(Plain(w.get(), "RtfGleichM"), "Na+Cl- --> Na+ + Cl-");
    EXPECT_EQ(LabelText(w.get(), "Label30"),
              MainText(f.state, 97)); // the two ions reach noble-gas configurations
    // With a single exercise, finishing it records one score row and hides Next.
    EXPECT_EQ(f.state.LstScoresNew.size(), 1);
    EXPECT_TRUE(Child<QPushButton>(w, "CmdSuite")->isHidden());
}

TEST(IonsWindowLevels, MaxCorrectsTheIonsAndShowsTheirEquation) {
    // German (language 0), level 3, two exercises, so the messages and labels below are German.
    LevelFixture f(0, 3, 2);
    auto w = f.Window();
    f.ts.random.push((153 - 50 + 0.5) / 224); // Al2(SO4)3
    AnswerModal(QStringLiteral("FrmSelIn3put1"), [](QWidget* d) {
        EXPECT_EQ(Child<QLabel>(d, "Label2")->text(), "Ion des Metallatoms oder Ammoniumgruppe:");
        // OK with every box empty, so each item is judged wrong.
        QTest::mouseClick(Child<QPushButton>(d, "CmdOk"), Qt::LeftButton);
    });
    w->StartTest();
    // 6 wrong boxes of weight one plus the two ions at weight two gives 10.
    EXPECT_EQ(f.state.ErrorCount, 10); // every box wrong, the ions counting two
    // front() is the first wrong item's message, the one for the chemical formula.
    EXPECT_EQ(f.ts.host.rtfMessages.front().text,
              "Die chemische Formel für Aluminiumsulfat ist Al2(SO4)3!");
    EXPECT_EQ(Plain(w.get(), "RtfGleichM"), "(Al3+)2(SO42-)3 --> 2 Al3+ + 3 SO42-");
    EXPECT_EQ(LabelText(w.get(), "LblNomAn"), "Sulfat-Ion");
    EXPECT_EQ(LabelText(w.get(), "Label30"), MainText(f.state, 98));
    // Two exercises: Next goes on to the second.
    EXPECT_FALSE(Child<QPushButton>(w, "CmdSuite")->isHidden());
    // No score is recorded yet because the second exercise is still due.
    EXPECT_TRUE(f.state.LstScoresNew.isEmpty());
}

TEST(IonsWindowLevels, HardAluminiumOxideFromTheEquationToTheInterpretation) {
    // English, level 2, one exercise; this level opens the equation dialog first.
    LevelFixture f(2, 2, 1);
    auto w = f.Window();
    f.ts.random.push(40.5 / 50); // 4 Al + 3 O2 -> 2 Al2O3
    AnswerModal(QStringLiteral("FrmSelInglch"), [](QWidget* d) {
        for (const char* text : {"4", "Al", "3", "O2", "2"})
            TypeThenTab(d, text);
        // The last box is typed without a Tab so that focus stays in the dialog and Return submits
        // it.
        QTest::keyClicks(d->focusWidget(), "Al2O3");
        Key(d, Qt::Key_Return);
    });
    w->StartTest();
    // The six boxes of the formation equation, each worth one.
    EXPECT_EQ(f.state.CorrectCount, 6);
    EXPECT_FALSE(Child<QGroupBox>(w, "FraGl")->isHidden());
    EXPECT_EQ(Plain(w.get(), "RtfGlM"), "4 Al + 3 O2 -> 2 Al2O3");
    EXPECT_EQ(Child<QLabel>(w, "LblFro")->text(),
              "Formation of aluminium oxide. Set up the overall equation "
              "and give an electronic interpretation (electron exchange)!");
    // Next stays visible here because the interpretation step of this one exercise is still due.
    EXPECT_FALSE(Child<QPushButton>(w, "CmdSuite")->isHidden());
    EXPECT_TRUE(Child<QGroupBox>(w, "Fra5")->isHidden());

    // NextClicked opens FrmSelInt1 and then FrmSelInt, so both handlers are queued in that order
    // before the call.
    AnswerModal(QStringLiteral("FrmSelInt1"), [](QWidget* d) {
        TypeThenTab(d, "Al");
        QTest::keyClicks(d->focusWidget(), "O");
        Key(d, Qt::Key_Return);
    });
    AnswerModal(QStringLiteral("FrmSelInt"), [](QWidget* d) {
        EXPECT_EQ(Child<QLabel>(d, "LblFro")->text(),
                  "Give an electronic interpretation for the formation of aluminium oxide "
                  "(electron exchange)!");
        // The symbols printed by ElectronPartnersDialog.
        EXPECT_EQ(Child<IonPicture>(d, "Pic1_4")->canvas(), DrawLewisSymbol(0, "Al"));
        // Only the metal's half-equation and the coefficients: the rest is
        // corrected.
        Key(d, Qt::Key_Up, 3);
        Key(d, Qt::Key_Tab);
        TypeThenTab(d, "- 3");
        QTest::mouseClick(Child<QPushButton>(d, "CmdOk"), Qt::LeftButton);
    });
    w->NextClicked();

    // Counts accumulate over the steps: the earlier 6, plus 2 from FrmSelInt1 and 3 from
    // FrmSelInt.
    EXPECT_EQ(f.state.CorrectCount, 6 + 2 + 3);
    EXPECT_EQ(f.state.ErrorCount, 16);
    EXPECT_FALSE(Child<QGroupBox>(w, "Fra5")->isHidden());
    EXPECT_EQ(Plain(w.get(), "RtfFheitM"), "(Al3+)2(O2-)3");
    // The multiplication factors of the two half-equations, 2 for aluminium and 3 for oxygen,
    // taken from the overall equation's ratio.
    EXPECT_EQ(LabelText(w.get(), "LblMfact"), "•2");
    EXPECT_FALSE(w->findChild<QLabel*>("LblMfact")->isHidden());
    EXPECT_EQ(LabelText(w.get(), "LblNMfact"), "•3");
    EXPECT_EQ(LabelText(w.get(), "Lbltgl1"), "- 3 é ->");
    EXPECT_EQ(LabelText(w.get(), "Lbltgl2"), "+ 2 é ->");
    EXPECT_EQ(LabelText(w.get(), "LblK1"), "2");
    EXPECT_EQ(LabelText(w.get(), "LbLk4"), "3");
    EXPECT_EQ(LabelText(w.get(), "LblMCom"), "• The aluminium atom (metal!) releases 3 electrons");
    EXPECT_EQ(LabelText(w.get(), "LblNMcom2"),
              "• The anion has the electron configuration of neon");
    // Pictures are compared with freshly drawn canvases: Al after giving away 3 electrons, O with
    // its 8.
    EXPECT_EQ(w->findChild<IonPicture*>("Pic1_3")->canvas(), DrawLewisSymbol(3, "Al"));
    EXPECT_EQ(w->findChild<IonPicture*>("Pic1_10")->canvas(), DrawLewisSymbol(8, "O"));
    EXPECT_EQ(f.state.LstScoresNew.size(), 1);
    EXPECT_TRUE(Child<QPushButton>(w, "CmdSuite")->isHidden());
}

} // namespace

// The window opens at the size its largest content needs and keeps it: the
// symbol and Lewis frames side by side, the interpretation of every formation
// equation, in German (the longest words) and English.
TEST(IonsWindowLevels, KeepsTheSizeItOpensWithThroughEveryExercise) {
    // Runs the whole replay in German (0) and English (2).
    for (int lang : {0, 2}) {
        LevelFixture f(lang, 2, 1);
        auto w = f.Window();
        // Showing the window first opens the level dialog; cancelling it leaves the window at its
        // opening size, which becomes the reference.
        auto cancel = CancelLevelDialog();
        w->show();
        ASSERT_TRUE(WaitUntilAnswered({cancel}));
        const QSize opened = w->size();
        // Submits a dialog through its default button with nothing typed, so every row is judged
        // and its solution shown without scripting any answers.
        const auto judgeEmpty = [](const char* name) {
            return AnswerModal(QString::fromLatin1(name), [](QWidget* d) {
                for (QPushButton* b : d->findChildren<QPushButton*>())
                    if (b->isDefault())
                        b->click();
            });
        };
        // One level to replay: its index, its number of rows, the dialog StartTest opens, and the
        // two dialogs NextClicked opens in order.
        struct Level {
            int index;
            int rows;
            const char* first;
            const char* second[2];
        };
        static constexpr Level Levels[2] = {
            {2, IonData::DrawnEquationRows, "FrmSelInglch", {"FrmSelInt1", "FrmSelInt"}},
            {0, IonData::EasyDrawnRows, "FrmSelInput1", {"FrmSelInput2", "FrmSelInput3"}}};
        for (const Level& level : Levels) {
            for (int row = 0; row < level.rows; ++row) {
                // Set before each StartTest so that the drawn row belongs to this level.
                f.state.LevelIndex = level.index;
                // The midpoint of the row's share of [0, 1) selects exactly that row; for example,
                // with 4 rows, row 1 gets 0.375.
                f.ts.random.push((row + 0.5) / level.rows);
                judgeEmpty(level.first);
                w->StartTest();
                for (const char* name : level.second)
                    judgeEmpty(name);
                w->NextClicked();
                // Lets pending layout and resize events run, so the size compared is the one the
                // window settled on.
                QCoreApplication::processEvents();
                // The streamed values name the first level, row and language whose content resized
                // the window.
                ASSERT_EQ(w->size(), opened)
                    << "level " << level.index << ", row " << row << ", language " << lang;
            }
        }
    }
}
