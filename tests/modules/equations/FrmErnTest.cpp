/*
 * Drives the balancing-exercise window through whole tests in the three languages, answering its
 * modal dialogs by script instead of by hand. Open fills the shared state, builds the window, arms
 * answers for the level dialog and for the next coefficient dialog, then shows the window and
 * waits until both are answered and no modal remains. Next arms another answer before clicking the
 * next-exercise button. The tests then check the task line, the balanced equation, the score
 * counts and how level files in the temporary data folder are used or refused.
 */
#include "modules/equations/ui/FrmErn.h"
#include "app/LineFile.h"
#include "chem/ui/FrmErnInput.h"
#include "ui/RichTextBox.h"

#include "support/TestServices.h"
#include "ui/ModalHelper.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class FrmErnTest : public ::testing::Test {
protected:
    void Open(int langIndex, int exercises) {
        state.LangIndex = langIndex;
        // The index picks the language code as well; the expected texts show index 0 giving
        // German, 1 French and 2 English.
        state.LangCode = QStringList{"Ge", "Fr", "Br"}.at(langIndex);
        state.DataFolder = dir.path();
        state.PlayerName = "Nobody";
        state.LevelIndex = 0;
        window = std::make_unique<FrmErn>(state, t.services);
        // Both store callbacks are no-ops, so every score check below reads only what the window
        // itself wrote into the state.
        window->setStore({[](AppState&) {}, [](AppState&) {}});
        // The number field is cleared before typing, so the typed count replaces whatever the
        // dialog shows rather than being appended to it.
        auto answered = AnswerModal("FrmNiveau", [exercises](QWidget* d) {
            auto* number = Child<QLineEdit>(d, "TxtNbexo");
            number->clear();
            QTest::keyClicks(number, QString::number(exercises));
            QTest::mouseClick(Child<QPushButton>(d, "CmdOK"), Qt::LeftButton);
        });
        // Both answers are armed before show(), because the dialogs appear only once the window is
        // shown and the wait below needs each of them answered.
        AnswerRightly();
        window->show();
        // Also waiting for no active modal makes sure the last dialog has closed before the test
        // reads the window.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return *answered && *lastAnswer && QApplication::activeModalWidget() == nullptr;
        }));
    }

    // Answers the next coefficient dialog with the right coefficients, typed.
    void AnswerRightly() {
        // The equation is read when the dialog appears, not when the answer is armed, so the
        // answer fits whichever equation the window drew for that exercise.
        lastAnswer = AnswerModal("FrmErnInput", [this](QWidget* d) {
            auto* input = static_cast<FrmErnInput*>(d);
            const ParsedEquation& eq = window->equation();
            // Only coefficients above 1 are typed; for 2 H2O2 -> 2 H2O + O2 the three boxes get 2,
            // 2 and nothing, since a coefficient of 1 is left as an empty box.
            for (int i = 0; i < eq.FormulaCount(); ++i)
                if (eq.Coefficients[static_cast<size_t>(i)] > 1)
                    QTest::keyClicks(input->TxtK(i),
                                     QString::number(eq.Coefficients[static_cast<size_t>(i)]));
            QTest::mouseClick(input->CmdOk(), Qt::LeftButton);
        });
    }

    void Next() {
        // Re-arming replaces lastAnswer, so the wait below succeeds only once this exercise's own
        // dialog has been answered.
        AnswerRightly();
        QTest::mouseClick(window->cmdSuite(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return *lastAnswer && QApplication::activeModalWidget() == nullptr; }));
    }

    QTemporaryDir dir;
    AppState state;
    TestServices t;
    std::unique_ptr<FrmErn> window;
    // Flag of the most recent coefficient answer; each AnswerRightly call replaces it with a new
    // one.
    std::shared_ptr<bool> lastAnswer;
};

} // namespace

TEST_F(FrmErnTest, OneExerciseTestShowsTaskAndBalancedEquationAndAddsTheScoreLine) {
    t.random.push(0.0); // the first easy equation
    Open(2, 1);
    // With a single exercise there is no next one, so the next-exercise button stays hidden.
    EXPECT_FALSE(window->cmdSuite()->isVisible());
    EXPECT_TRUE(window->lblFro()->text().startsWith("Equation to be equilibrated : "));
    EXPECT_TRUE(window->lblFro()->text().contains("hydrogen peroxide"))
        << window->lblFro()->text().toStdString();
    EXPECT_TRUE(window->findChild<QGroupBox*>("Frame1")->isVisible());
    EXPECT_EQ(window->findChild<QGroupBox*>("Frame1")->title(),
              "Chemical equation (reagents -> products):");
    EXPECT_EQ(window->rtfEquation()->plainText(), "2 H2O2 -> 2 H2O + O2");
    EXPECT_EQ(state.CorrectCount, 6);
    EXPECT_EQ(state.ErrorCount, 0);
    // The score line is added at once, because the only exercise is also the last.
    ASSERT_EQ(state.LstScoresNew.size(), 1);
    EXPECT_TRUE(state.LstScoresNew.at(0).startsWith("Nobody         6/6"))
        << state.LstScoresNew.at(0).toStdString();
    EXPECT_EQ(window->findChild<QLabel*>("LblScore")->text(), "6/6");
}

TEST_F(FrmErnTest, ThreeExerciseTestAddsTheScoreLineAfterTheLastOne) {
    Open(0, 3);
    EXPECT_TRUE(window->lblFro()->text().startsWith("Wortgleichung : "));
    EXPECT_TRUE(window->cmdSuite()->isVisible());
    // After the first of three exercises there is no score line yet; it appears only after the
    // third.
    EXPECT_TRUE(state.LstScoresNew.isEmpty());
    Next();
    EXPECT_EQ(state.ExerciseNo, 2);
    EXPECT_TRUE(state.LstScoresNew.isEmpty());
    Next();
    EXPECT_EQ(state.ExerciseNo, 3);
    // On the last exercise the button is hidden again.
    EXPECT_FALSE(window->cmdSuite()->isVisible());
    EXPECT_EQ(state.LstScoresNew.size(), 1);
    EXPECT_EQ(state.ErrorCount, 0);
}

TEST_F(FrmErnTest, AppliedLevelFileIsUsedAndARefusedOneStillGivesAnExercise) {
    // Level file layout: a header, a row count, that many rows for the selected level, then zero
    // counts for the remaining groups.
    ASSERT_TRUE(LineFile::WriteLines(dir.filePath("Ldata.ern"),
                                     {"ErnData", "1", "2 Na + Cl2 -> 2 NaCl", "0", "0", "0", "0"}));
    Open(1, 2);
    EXPECT_EQ(window->equation().Formulas[2], "NaCl");
    EXPECT_TRUE(t.host.messages.empty());

    // The other module's file: refused with the message, the lists keep the
    // previous set.
    ASSERT_TRUE(
        LineFile::WriteLines(dir.filePath("Ldata.ern"), {"EqnData", "0", "0", "0", "0", "0"}));
    // The level file is read again when the next exercise is drawn, so this is where the rewritten
    // file is met.
    Next();
    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_EQ(t.host.messages[0].text, "Sorry, can't load, not a correct data file!");
    EXPECT_EQ(window->equation().Formulas[2], "NaCl");
}

TEST_F(FrmErnTest, RefusedFileOnTheFirstExerciseFallsBackToTheBuiltInList) {
    // The count promises five rows but only one follows, so the file is refused; with no earlier
    // set on the first exercise, the built-in list supplies the equation.
    ASSERT_TRUE(LineFile::WriteLines(dir.filePath("Ldata.ern"), {"ErnData", "5", "A -> B"}));
    t.random.push(0.0);
    Open(2, 1);
    EXPECT_EQ(t.host.messages.size(), 1u);
    EXPECT_EQ(window->equation().Formulas[0], "H2O2");
}

TEST_F(FrmErnTest, GasNameMarkerNamesTheGas) {
    // A trailing x on a formula asks for the gas name in the task line, and the equation shown
    // drops the x.
    ASSERT_TRUE(LineFile::WriteLines(dir.filePath("Ldata.ern"),
                                     {"ErnData", "1", "H2 + Cl2 -> 2 HClx", "0", "0", "0", "0"}));
    Open(2, 1);
    EXPECT_TRUE(window->lblFro()->text().contains("hydrogen chloride"))
        << window->lblFro()->text().toStdString();
    EXPECT_EQ(window->rtfEquation()->plainText(), "H2 + Cl2 -> 2 HCl");
}

TEST_F(FrmErnTest, ABalancedEquationWiderThanItsBoxShowsItsBeginning) {
    const QString wide = "2 Ca(H2PO4)2 + 3 Ca3(PO4)2 + 2 Mg3(PO4)2 + 3 Ba3(PO4)2 -> "
                         "2 Ca(H2PO4)2 + 3 Ca3(PO4)2 + 2 Mg3(PO4)2 + 3 Ba3(PO4)2";
    ASSERT_TRUE(LineFile::WriteLines(dir.filePath("Ldata.ern"),
                                     {"ErnData", "1", wide, "0", "0", "0", "0"}));
    Open(2, 1);
    QScrollBar* scroll = window->rtfEquation()->horizontalScrollBar();
    ASSERT_GT(scroll->maximum(), 0); // the equation is wider than the box
    // A scroll value of 0 means the view starts at the left end, so the first formulas are
    // visible.
    EXPECT_EQ(scroll->value(), 0);
}
