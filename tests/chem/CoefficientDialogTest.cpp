/*
 * Drives the coefficient dialog the way a user would, through Qt's test helpers. It checks what
 * the dialog writes back into the shared AppState counters, into the messages captured by
 * TestServices and into the ParsedEquation. Each test first calls Open, which parses an equation
 * into eq, collects its reactant elements and lays the dialog out for it; only after that do Type,
 * the button clicks and Line read or change boxes and atom labels. The fixture's state, services
 * and eq live for the whole test, so counters and recorded messages add up across several Open
 * calls unless a test clears them. Language index 2 gives the English texts that every expected
 * string here is written in.
 */
#include "chem/ui/CoefficientDialog.h"
#include "chem/EquationParser.h"
#include "support/AccessibleInputs.h"
#include "ui/FormUnits.h"

#include "support/LanguageState.h"
#include "support/ModalHelper.h"
#include "support/TestServices.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class CoefficientDialogTest : public ::testing::Test {
protected:
    CoefficientDialogTest() {
        // The language is set before the dialog is built from the same state, and eq is handed
        // over while still empty; Open fills it in later.
        SetLanguage(state, 2);
        dialog = std::make_unique<CoefficientDialog>(state, t.services);
        dialog->SetEquation(eq);
    }

    // Parses the equation, lays the dialog out and shows it (not modally, so
    // the test can work it).
    void Open(const QString& text) {
        ASSERT_EQ(ParseEquation(text, eq, state.LangIndex), ParseError::None);
        ASSERT_EQ(CollectReactantElements(eq), ParseError::None);
        // Layout needs the parsed formulas, so it follows the parse; the last test shows it also
        // removes the boxes of an earlier equation.
        dialog->LayoutCoefficientInput(1500);
        dialog->show();
        // Waits until the window is exposed, so clicks and key presses reach mapped widgets and
        // geometry read through mapToGlobal is final.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    // Fills the boxes in order from TxtK0. Each entry clears its box and is typed key by key, so
    // the dialog's per-keystroke checks run as they would for a user. An empty entry leaves its
    // box empty, and boxes past the last entry keep their text.
    void Type(std::initializer_list<const char*> entries) {
        int i = 0;
        for (const char* entry : entries) {
            QLineEdit* box = Child<QLineEdit>(dialog, QStringLiteral("TxtK%1").arg(i++));
            box->clear();
            QTest::keyClicks(box, QString::fromLatin1(entry));
        }
    }
    // Reads the atom-count label for side "E" or "P" and element row k; a row the equation does
    // not use has empty text.
    QString Line(const char* side, int k) const {
        return dialog->findChild<QLabel*>(QStringLiteral("Lbl%1Atomes%2").arg(side).arg(k))->text();
    }

    // Holds the language, SkipErrors and the correct and error counters that the dialog updates.
    AppState state;
    // Captures what the dialog sends out: messages through t.host and pause lengths through
    // t.pause.
    TestServices t;
    ParsedEquation eq;
    // Declared last, so it is destroyed first, before the state, services and equation it was
    // given.
    std::unique_ptr<CoefficientDialog> dialog;
};

// Typing "0" empties the box at once and "1000" is capped to 999 as the keys go in. With 2, empty,
// 2, the empty box counts as trial coefficient 1, so the reactants give H 2*2 = 4 and O 1*2 = 2,
// and the products give H 2*2 = 4 and O 2*1 = 2.
TEST_F(CoefficientDialogTest, TypingKeepsBoxesBetweenOneAnd999AndAtomLinesFollow) {
    Open("2 H2 + O2 -> 2 H2O");
    EXPECT_EQ(dialog->windowTitle(), "Input of the coefficients");
    // Before any typing every trial coefficient is 1, so H2 gives "H : 2" and H2O gives "O : 1".
    EXPECT_EQ(Line("E", 0), "H : 2");
    EXPECT_EQ(Line("P", 1), "O : 1");

    Type({"0"});
    EXPECT_EQ(Child<QLineEdit>(dialog, "TxtK0")->text(), "");
    Type({"1000"});
    EXPECT_EQ(Child<QLineEdit>(dialog, "TxtK0")->text(), "999");
    Type({"2", "", "2"});
    EXPECT_EQ(Line("E", 0), "H : 4");
    EXPECT_EQ(Line("E", 1), "O : 2");
    EXPECT_EQ(Line("P", 0), "H : 4");
    EXPECT_EQ(Line("P", 1), "O : 2");
    EXPECT_EQ(eq.TrialCoefficients[0], 2);
    EXPECT_EQ(eq.TrialCoefficients[1], 1);
    // Water's reactants hold only H and O, so the third element row stays empty.
    EXPECT_TRUE(Line("E", 2).isEmpty());
}

TEST_F(CoefficientDialogTest, OkWithTheMouseCountsMarksCorrectsAndHandsBackTheEquation) {
    Open("2 H2 + O2 -> 2 H2O");
    QSignalSpy balanced(dialog.get(), &CoefficientDialog::EquationBalanced);
    Type({"2", "1", ""});
    QTest::mouseClick(Child<QPushButton>(dialog, "CmdOk"), Qt::LeftButton);

    // Box 1: the written 1 costs an error, its value earns a point; box 2:
    // nothing written is right, the value is not.
    EXPECT_EQ(state.CorrectCount, 4);
    EXPECT_EQ(state.ErrorCount, 2);
    // Two messages: the written-1 rule for box 1, then the right value for box 2, whose formula is
    // H2O.
    ASSERT_EQ(t.host.rtfMessages.size(), 2u);
    EXPECT_EQ(t.host.rtfMessages[0].text, "A coefficient of 1 is not written in an equation!");
    EXPECT_EQ(t.host.rtfMessages[0].title, "Stop!");
    EXPECT_TRUE(t.host.rtfMessages[0].skipButton);
    // The first message is placed 40 below box 1 in screen coordinates, measured from the row just
    // under the box's bottom edge.
    const int boxBottom =
        dialog->mapToGlobal(QPoint(0, Child<QLineEdit>(dialog, "TxtK1")->geometry().bottom() + 1))
            .y();
    EXPECT_EQ(t.host.rtfMessages[0].top, boxBottom + 40);
    EXPECT_EQ(t.host.rtfMessages[1].text, "The coefficient for H2O is 2!");
    // Boxes 1 and 2 are marked. Box 1 loses its written 1 and box 2 gets its right value 2, so the
    // boxes end up matching the equation the signal carries.
    EXPECT_EQ(dialog->markedBoxes(), QList<int>({1, 2}));
    EXPECT_EQ(Child<QLineEdit>(dialog, "TxtK1")->text(), "");
    EXPECT_EQ(Child<QLineEdit>(dialog, "TxtK2")->text(), "2");
    ASSERT_EQ(balanced.size(), 1);
    EXPECT_EQ(balanced[0][0].toString(), "2 H2 + O2 -> 2 H2O");
    // A single pause of length 1.0 is recorded through the test services.
    EXPECT_EQ(t.pause.pauses, std::vector<double>{1.0});
    EXPECT_FALSE(dialog->isVisible());
}

// A right click judges without messages or marks, yet it still counts and still writes right
// values. For 3, empty, 2: box 0's value is wrong (1 error) but nothing is written as 1 there (1
// point), and the other two boxes earn 2 points each, giving 5 correct and 1 error.
TEST_F(CoefficientDialogTest, RightButtonAndKeyboardAfterItJudgeSilentlyButCorrect) {
    Open("2 H2 + O2 -> 2 H2O");
    // The accessibility helpers must report nothing for the freshly opened dialog.
    EXPECT_EQ(UnnamedInputs(dialog.get()), "");
    EXPECT_EQ(SharedNames(dialog.get()), "");
    // Taken before typing so it can be compared with the answers shown after judging.
    const QStringList given = GivenAccessibleTexts(dialog.get());
    // Only the element lines in use are shown: an empty one would be read
    // out under the frame's title.
    for (const QLabel* line :
         dialog->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Lbl[EP]Atomes"))))
        EXPECT_EQ(line->isVisibleTo(dialog.get()), !line->text().isEmpty())
            << line->objectName().toStdString();
    // The arrow is drawn whole, whatever width the font gives it.
    const auto* arrow = dialog->findChild<QLabel*>(QStringLiteral("lblFeil"));
    ASSERT_NE(arrow, nullptr);
    EXPECT_GE(arrow->width(), arrow->sizeHint().width());
    Type({"3", "", "2"});
    QTest::mouseClick(Child<QPushButton>(dialog, "CmdOk"), Qt::RightButton);
    // The boxes are named by their formulas, never by the coefficients.
    EXPECT_EQ(GivenAwayAnswers(given, ShownAnswers(dialog.get())), "");
    EXPECT_FALSE(dialog->showCorrections());
    EXPECT_EQ(state.ErrorCount, 1);
    EXPECT_EQ(state.CorrectCount, 5);
    EXPECT_TRUE(t.host.rtfMessages.empty());
    EXPECT_TRUE(dialog->markedBoxes().isEmpty());
    // Box 0 is still corrected from 3 to 2, even though nothing is marked.
    EXPECT_EQ(Child<QLineEdit>(dialog, "TxtK0")->text(), "2");
    EXPECT_FALSE(dialog->isVisible());

    // The next equation, answered from the keyboard: still silent.
    Open("2 H2 + O2 -> 2 H2O");
    Type({"1.5", "", "2.5"}); // both count as 2
    // Return in the last box submits the boxes, as OK does.
    QTest::keyClick(Child<QLineEdit>(dialog, "TxtK2"), Qt::Key_Return);
    EXPECT_EQ(state.CorrectCount, 11);
    EXPECT_EQ(state.ErrorCount, 1);
    EXPECT_FALSE(dialog->isVisible());
}

// With no earlier mouse click, Return judges with corrections: box 0's 3 draws the H2 message, is
// marked and is set to 2.
TEST_F(CoefficientDialogTest, KeyboardAloneFromTheStartShowsMarksAndMessages) {
    Open("2 H2 + O2 -> 2 H2O");
    Type({"3", "", "2"});
    QTest::keyClick(Child<QLineEdit>(dialog, "TxtK2"), Qt::Key_Return);
    EXPECT_TRUE(dialog->showCorrections());
    ASSERT_EQ(t.host.rtfMessages.size(), 1u);
    EXPECT_EQ(t.host.rtfMessages[0].text, "The coefficient for H2 is 2!");
    EXPECT_EQ(dialog->markedBoxes(), QList<int>({0}));
    EXPECT_EQ(Child<QLineEdit>(dialog, "TxtK0")->text(), "2");
}

// With every box left empty, boxes 0 and 2 need 2, so each draws a message and a mark; box 1 needs
// nothing. The same happens for the left and middle buttons.
TEST_F(CoefficientDialogTest, AnyButtonOtherThanTheRightJudgesWithCorrections) {
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::MiddleButton}) {
        // t.host lives across loop passes, so its messages are cleared before each Open.
        t.host.rtfMessages.clear();
        Open("2 H2 + O2 -> 2 H2O");
        QTest::mouseClick(Child<QPushButton>(dialog, "CmdOk"), button);
        EXPECT_TRUE(dialog->showCorrections()) << button;
        EXPECT_EQ(t.host.rtfMessages.size(), 2u) << button; // H2 and H2O
        EXPECT_EQ(dialog->markedBoxes(), QList<int>({0, 2})) << button;
        EXPECT_FALSE(dialog->isVisible()) << button;
    }
}

// The press alone already sets ShowCorrections, so SkipErrors is switched on between press and
// release. The release then judges the emptied boxes: it counts 2 errors and marks boxes 0 and 2,
// but sends no message.
TEST_F(CoefficientDialogTest, SkipErrorsHidesMessagesButNotMarks) {
    Open("2 H2 + O2 -> 2 H2O");
    QTest::mousePress(Child<QPushButton>(dialog, "CmdOk"),
                      Qt::LeftButton); // the mouse sets ShowCorrections
    state.SkipErrors = true;
    Type({"", "", ""});
    QTest::mouseRelease(Child<QPushButton>(dialog, "CmdOk"), Qt::LeftButton);
    EXPECT_EQ(state.ErrorCount, 2);
    EXPECT_TRUE(t.host.rtfMessages.empty());
    EXPECT_EQ(dialog->markedBoxes(), QList<int>({0, 2}));
}

// For 2, empty, 3 the first wrong box is box 2, where H2O needs 2, so the hint names it and
// charges one error.
TEST_F(CoefficientDialogTest, EachHintCostsOneErrorUnlessAllIsRight) {
    Open("2 H2 + O2 -> 2 H2O");
    Type({"2", "", "3"});
    QTest::mouseClick(Child<QPushButton>(dialog, "CmdTuyau"), Qt::LeftButton);
    ASSERT_EQ(t.host.rtfMessages.size(), 1u);
    EXPECT_EQ(t.host.rtfMessages[0].text,
              QString::fromUtf8("óThe coefficient for H2O is 2!¥(This counts as 1 error)"));
    EXPECT_EQ(t.host.rtfMessages[0].title, "Hint");
    EXPECT_FALSE(t.host.rtfMessages[0].skipButton);
    EXPECT_EQ(state.ErrorCount, 1);
    EXPECT_EQ(Child<QLineEdit>(dialog, "TxtK2")->text(), "3"); // the hint changes no box

    // With SkipErrors on, the hint still costs an error but shows nothing: the count goes to 2
    // while the message list stays at one.
    state.SkipErrors = true;
    QTest::mouseClick(Child<QPushButton>(dialog, "CmdTuyau"), Qt::LeftButton);
    EXPECT_EQ(state.ErrorCount, 2);
    EXPECT_EQ(t.host.rtfMessages.size(), 1u);

    state.SkipErrors = false;
    // Once every box is right the hint costs nothing and sends an approving message; it never adds
    // to CorrectCount.
    Type({"2", "", "2"});
    QTest::mouseClick(Child<QPushButton>(dialog, "CmdTuyau"), Qt::LeftButton);
    EXPECT_EQ(state.ErrorCount, 2);
    ASSERT_EQ(t.host.rtfMessages.size(), 2u);
    EXPECT_EQ(t.host.rtfMessages[1].text, "All coefficients are correct!");
    EXPECT_TRUE(t.host.rtfMessages[1].approving);
    EXPECT_EQ(state.CorrectCount, 0);
}

// The largest case, four reactants and four products: all eight boxes are visible at the computed
// x, converted from twips to pixels.
TEST_F(CoefficientDialogTest, LayoutPlacesEverythingForFourAndFourButOnlyTwoBoxesForTwo) {
    Open("2 KMnO4 + 5 H2O2 + 3 H2SO4 + 2 HCl -> 2 MnSO4 + 5 O2 + K2SO4 + 8 H2O");
    const CoefficientLayout& l = dialog->layoutInUse();
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(Child<QLineEdit>(dialog, QStringLiteral("TxtK%1").arg(i))->isVisible()) << i;
        EXPECT_EQ(Child<QLineEdit>(dialog, QStringLiteral("TxtK%1").arg(i))->x(),
                  TwipsToPixels(l.boxLeft.at(i)))
            << i;
    }
    // Three plus signs on each side make six.
    for (int j = 0; j < 6; ++j)
        EXPECT_TRUE(dialog->findChild<QLabel*>(QStringLiteral("LblPlus%1").arg(j))->isVisible())
            << j;
    auto* arrow = dialog->findChild<QLabel*>("lblFeil");
    EXPECT_GT(arrow->x(), Child<QLineEdit>(dialog, "TxtK3")->x());
    EXPECT_LT(arrow->x(), Child<QLineEdit>(dialog, "TxtK4")->x());
    EXPECT_EQ(dialog->width(), TwipsToPixels(l.dialogWidth));
    EXPECT_LT(dialog->findChild<QWidget*>("RtfFM7")->geometry().right(), dialog->width());
    // Element rows follow the order in which elements first appear in the reactants. Two-letter
    // symbols drop the blank that one-letter symbols keep before the colon, as in "H : 2".
    EXPECT_EQ(Line("E", 5), "Cl: 1"); // K, Mn, O, H, S, Cl

    // Reopening the same dialog for a one-plus-one equation keeps boxes 0 and 1 and the arrow, and
    // hides the plus signs.
    Open("2 O3 -> 3 O2");
    EXPECT_TRUE(Child<QLineEdit>(dialog, "TxtK0")->isVisible());
    EXPECT_TRUE(Child<QLineEdit>(dialog, "TxtK1")->isVisible());
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_LT(arrow->x(), Child<QLineEdit>(dialog, "TxtK1")->x());
    // The boxes of the last equation are gone.
    for (int i = 2; i < 8; ++i)
        EXPECT_EQ(Child<QLineEdit>(dialog, QStringLiteral("TxtK%1").arg(i)), nullptr) << i;
    for (int j = 0; j < 6; ++j)
        EXPECT_FALSE(dialog->findChild<QLabel*>(QStringLiteral("LblPlus%1").arg(j))->isVisible())
            << j;
    // The buttons sit right of the atom frame and inside the dialog.
    EXPECT_GT(Child<QPushButton>(dialog, "CmdOk")->x(),
              dialog->findChild<QWidget*>("Frame1")->geometry().right());
    EXPECT_LE(Child<QPushButton>(dialog, "CmdOk")->geometry().right(), dialog->width());
}

} // namespace
