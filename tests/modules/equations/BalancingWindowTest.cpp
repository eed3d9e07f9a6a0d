/*
 * Drives the balancing module's window from opening to the score line. Open sets the language,
 * data folder and player, creates the window with NoStore(), and queues answers for the level
 * dialog and the first coefficient dialog before showing it. AnswerRightly types, from the
 * window's current equation, each coefficient greater than one. Next queues that answer and then
 * clicks CmdSuite. The tests then check the task label, the displayed balanced equation, the
 * counts, the score list and the messages the host received.
 */
#include "modules/equations/ui/BalancingWindow.h"
#include "app/LineFile.h"
#include "chem/ui/CoefficientDialog.h"
#include "ui/RichTextBox.h"

#include "support/LanguageState.h"
#include "support/ModalHelper.h"
#include "support/ModuleWindowFixture.h"
#include "support/TestServices.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class BalancingWindowTest : public ::testing::Test {
protected:
    // Both answers must be queued before show(), since showing the window brings up the level
    // dialog and then the first coefficient dialog. WaitUntilAnswered waits for both handlers.
    void Open(int langIndex, int exercises) {
        SetLanguage(state, langIndex);
        state.DataFolder = dir.path();
        state.PlayerName = "Nobody";
        state.LevelIndex = 0;
        window = std::make_unique<BalancingWindow>(state, t.services);
        window->setStore(NoStore());
        auto answered = AnswerLevelDialog(exercises);
        AnswerRightly();
        window->show();
        ASSERT_TRUE(WaitUntilAnswered({answered, lastAnswer}));
    }

    // Answers the next coefficient dialog with the right coefficients, typed.
    void AnswerRightly() {
        // lastAnswer is replaced on each call, so a later wait covers only the latest exercise's
        // dialog.
        lastAnswer = AnswerModal("FrmErnInput", [this](QWidget* d) {
            const ParsedEquation& eq = window->equation();
            // Coefficients of one are left blank; only larger ones are typed, into TxtK0, TxtK1
            // and so on in formula order.
            for (int i = 0; i < eq.FormulaCount(); ++i)
                if (eq.Coefficients[static_cast<size_t>(i)] > 1)
                    QTest::keyClicks(Child<QLineEdit>(d, QStringLiteral("TxtK%1").arg(i)),
                                     QString::number(eq.Coefficients[static_cast<size_t>(i)]));
            QTest::mouseClick(Child<QPushButton>(d, "CmdOk"), Qt::LeftButton);
        });
    }

    void Next() {
        AnswerRightly();
        // The answer is queued before the click because the click brings up the next exercise's
        // coefficient dialog.
        QTest::mouseClick(Child<QPushButton>(window, "CmdSuite"), Qt::LeftButton);
        ASSERT_TRUE(WaitUntilAnswered({lastAnswer}));
    }

    QTemporaryDir dir;
    AppState state;
    TestServices t;
    std::unique_ptr<BalancingWindow> window;
    // Result of the latest AnswerModal call, handed to WaitUntilAnswered to wait for that dialog.
    std::shared_ptr<bool> lastAnswer;
};

TEST_F(BalancingWindowTest, OneExerciseTestShowsTaskAndBalancedEquationAndAddsTheScoreLine) {
    t.random.push(0.0); // the first easy equation
    Open(2, 1);
    EXPECT_FALSE(Child<QPushButton>(window, "CmdSuite")->isVisible());
    EXPECT_TRUE(Child<QLabel>(window, "LblFro")->text().startsWith("Equation to be balanced: "));
    EXPECT_TRUE(Child<QLabel>(window, "LblFro")->text().contains("hydrogen peroxide"))
        << Child<QLabel>(window, "LblFro")->text().toStdString();
    EXPECT_TRUE(window->findChild<QGroupBox*>("Frame1")->isVisible());
    EXPECT_EQ(window->findChild<QGroupBox*>("Frame1")->title(),
              "Chemical equation (reactants -> products):");
    EXPECT_EQ(Child<RichTextBox>(window, "RtfEquation")->plainText(), "2 H2O2 -> 2 H2O + O2");
    // With no errors the score reads CorrectCount over CorrectCount plus ErrorCount, so 6 correct
    // gives "6/6".
    EXPECT_EQ(state.CorrectCount, 6);
    EXPECT_EQ(state.ErrorCount, 0);
    ASSERT_EQ(state.LstScoresNew.size(), 1);
    // "Nobody" plus nine spaces fills 15 characters before the score.
    EXPECT_TRUE(state.LstScoresNew.at(0).startsWith("Nobody         6/6"))
        << state.LstScoresNew.at(0).toStdString();
    EXPECT_EQ(window->findChild<QLabel*>("LblScore")->text(), "6/6");
}

TEST_F(BalancingWindowTest, ThreeExerciseTestAddsTheScoreLineAfterTheLastOne) {
    Open(0, 3);
    EXPECT_TRUE(Child<QLabel>(window, "LblFro")->text().startsWith("Wortgleichung: "));
    // Next shows while exercises remain and is hidden after the last one. The score line is added
    // only after the last one.
    EXPECT_TRUE(Child<QPushButton>(window, "CmdSuite")->isVisible());
    EXPECT_TRUE(state.LstScoresNew.isEmpty());
    Next();
    EXPECT_EQ(state.ExerciseNo, 2);
    EXPECT_TRUE(state.LstScoresNew.isEmpty());
    Next();
    EXPECT_EQ(state.ExerciseNo, 3);
    EXPECT_FALSE(Child<QPushButton>(window, "CmdSuite")->isVisible());
    EXPECT_EQ(state.LstScoresNew.size(), 1);
    EXPECT_EQ(state.ErrorCount, 0);
}

TEST_F(BalancingWindowTest, AppliedLevelFileIsUsedAndARefusedOneStillGivesAnExercise) {
    ASSERT_TRUE(LineFile::WriteLines(dir.filePath("Ldata.ern"),
                                     {"ErnData", "1", "2 Na + Cl2 -> 2 NaCl", "0", "0", "0", "0"}));
    // Language 1 gives the French refusal text checked below.
    Open(1, 2);
    EXPECT_EQ(window->equation().Formulas[2], "NaCl");
    EXPECT_TRUE(t.host.messages.empty());

    // The other module's file: refused with the message, the lists keep the
    // previous set.
    ASSERT_TRUE(
        LineFile::WriteLines(dir.filePath("Ldata.ern"), {"EqnData", "0", "0", "0", "0", "0"}));
    Next();
    // A refused file is reported through the host's message box, once.
    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_EQ(t.host.messages[0].text,
              QString::fromUtf8("Désolé, chargement impossible\u00a0: ce n'est pas un fichier de "
                                "données valide\u202f!"));
    EXPECT_EQ(window->equation().Formulas[2], "NaCl");
}

// Rows of the teacher's active file that no exercise can use are replaced by
// built-in equations, and the window says so once per test, naming the file
// and how many rows.
TEST_F(BalancingWindowTest, ReplacedRowsOfTheActiveFileAreToldOncePerTest) {
    // Of the three rows, 0 and 2 are the unusable ones, which is why the message counts 2; row 2
    // ends with a dangling plus.
    ASSERT_TRUE(LineFile::WriteLines(dir.filePath("Ldata.ern"),
                                     {"ErnData", "3", "H2 + O2 -> H2O", "2 Na + Cl2 -> 2 NaCl",
                                      "2 H2 + O2 -> 2 H2O +", "0", "0", "0", "0"}));
    Open(0, 3); // every draw takes row 0, which cannot be used
    ASSERT_EQ(t.host.messages.size(), 1u);
    // The path is shown with the platform's native separators.
    EXPECT_EQ(t.host.messages[0].text, "Unbrauchbare Zeilen der Stufendatei: 2\n"
                                       "Sie werden durch eingebaute Gleichungen ersetzt:\n" +
                                           QDir::toNativeSeparators(dir.filePath("Ldata.ern")));
    EXPECT_EQ(t.host.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(window->equation().Formulas[0], "H2O2"); // built-in row 0
    Next();
    Next();
    // Three exercises of one test still give one message.
    EXPECT_EQ(t.host.messages.size(), 1u);

    // A new test started from the menu reports the replaced rows again, so the count reaches two.
    auto answered = AnswerLevelDialog(1);
    AnswerRightly();
    window->findChild<QAction*>("mnuExercice")->trigger();
    ASSERT_TRUE(WaitUntilAnswered({answered, lastAnswer}));
    EXPECT_EQ(t.host.messages.size(), 2u);
}

TEST_F(BalancingWindowTest, RefusedFileOnTheFirstExerciseFallsBackToTheBuiltInList) {
    // The header announces five rows but only one follows, so the file is refused. There are no
    // earlier lists, so the draw falls back to the built-in list.
    ASSERT_TRUE(LineFile::WriteLines(dir.filePath("Ldata.ern"), {"ErnData", "5", "A -> B"}));
    t.random.push(0.0);
    Open(2, 1);
    EXPECT_EQ(t.host.messages.size(), 1u);
    EXPECT_EQ(window->equation().Formulas[0], "H2O2");
}

TEST_F(BalancingWindowTest, GasNameMarkerNamesTheGas) {
    // The x after HCl makes the task sentence name the gas, and the x is left out of the displayed
    // equation.
    ASSERT_TRUE(LineFile::WriteLines(dir.filePath("Ldata.ern"),
                                     {"ErnData", "1", "H2 + Cl2 -> 2 HClx", "0", "0", "0", "0"}));
    Open(2, 1);
    EXPECT_TRUE(Child<QLabel>(window, "LblFro")->text().contains("hydrogen chloride"))
        << Child<QLabel>(window, "LblFro")->text().toStdString();
    EXPECT_EQ(Child<RichTextBox>(window, "RtfEquation")->plainText(), "H2 + Cl2 -> 2 HCl");
}

TEST_F(BalancingWindowTest, ABalancedEquationWiderThanItsBoxShowsItsBeginning) {
    const QString wide = "2 Ca(H2PO4)2 + 3 Ca3(PO4)2 + 2 Mg3(PO4)2 + 3 Ba3(PO4)2 -> "
                         "2 Ca(H2PO4)2 + 3 Ca3(PO4)2 + 2 Mg3(PO4)2 + 3 Ba3(PO4)2";
    ASSERT_TRUE(LineFile::WriteLines(dir.filePath("Ldata.ern"),
                                     {"ErnData", "1", wide, "0", "0", "0", "0"}));
    Open(2, 1);
    QScrollBar* scroll = Child<RichTextBox>(window, "RtfEquation")->horizontalScrollBar();
    // The box must be scrolled fully left so that the start of the equation shows.
    ASSERT_GT(scroll->maximum(), 0); // the equation is wider than the box
    EXPECT_EQ(scroll->value(), 0);
}

} // namespace
