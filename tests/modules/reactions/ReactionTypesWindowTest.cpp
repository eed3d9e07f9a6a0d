/*
 * Drives the reaction-types window through whole exercises, as a pupil would. Script fixes which
 * equation the next draw picks. Open fills the shared AppState, shows the window and answers its
 * level and type dialogs. Next clicks CmdSuite and answers each dialog that follows, in the order
 * given. Each answer is registered with AnswerModal before the action that opens its dialog, and
 * WaitUntilAnswered then checks that every one ran. The tests read scores from the state, messages
 * from the recording host and text from named child widgets: at the easy level with the keyboard
 * alone, at level max with a mistake in each dialog, and through the accessibility interfaces.
 */
#include "modules/reactions/ui/ReactionTypesWindow.h"
#include "chem/ui/CoefficientDialog.h"
#include "modules/reactions/ReactionData.h"
#include "modules/reactions/ui/IonicEquationDialog.h"
#include "modules/reactions/ui/ReactionTypeDialog.h"
#include "modules/reactions/ui/SpeciesBox.h"
#include "modules/reactions/ui/SubstanceFormulasDialog.h"
#include "modules/reactions/ui/SubstanceIonsDialog.h"
#include "ui/RichTextBox.h"

#include "support/AccessibleInputs.h"
#include "support/LanguageState.h"
#include "support/ModalHelper.h"
#include "support/ModuleWindowFixture.h"
#include "support/QtPrinters.h"
#include "support/TestServices.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Box of row j and column c (IonColumn) of SubstanceIonsDialog.
RichTextBox* IonBox(QWidget* dialog, int j, int c) {
    // The column picks the name prefix and the row number is appended, so IonBox(d, 2, 1) looks up
    // "RtfKf2"; c must lie in 0..3.
    static const char* const columns[4] = {"RtfKK", "RtfKf", "RtfAK", "RtfAf"};
    return Child<RichTextBox>(dialog, QString::fromLatin1(columns[c]) + QString::number(j));
}

class ReactionTypesWindowTest : public ::testing::Test {
protected:
    // Opens the window at a level for one exercise; the type dialog of the
    // first exercise is answered by chooseType.
    void Open(int langIndex, int level, std::function<void(QWidget*)> chooseType) {
        // Language, data folder, player and level go into the state before the window is built
        // from it.
        SetLanguage(state, langIndex);
        state.DataFolder = dir.path();
        state.PlayerName = "Nobody";
        state.LevelIndex = level;
        window = std::make_unique<ReactionTypesWindow>(state, services);
        window->setStore(NoStore());
        // Both answers are registered before show, because showing the window is what opens the
        // level dialog and then the first type dialog.
        auto levelDialog = AnswerLevelDialog(1);
        auto typeDialog = AnswerModal("FrmTipInput1", std::move(chooseType));
        window->show();
        // An ASSERT in a helper returns only from the helper, so a failed wait does not stop the
        // calling test by itself.
        ASSERT_TRUE(WaitUntilAnswered({levelDialog, typeDialog}));
    }

    // Next, with every dialog that opens answered in turn.
    void Next(std::vector<std::pair<QString, std::function<void(QWidget*)>>> answers) {
        // One flag per expected dialog, in the order the answers are given.
        std::vector<std::shared_ptr<bool>> done;
        for (auto& [name, answer] : answers)
            done.push_back(AnswerModal(name, answer));
        // The click opens the dialogs, so every answer has to be registered above it.
        QTest::mouseClick(Child<QPushButton>(window, "CmdSuite"), Qt::LeftButton);
        ASSERT_TRUE(WaitUntilAnswered(done));
    }

    // Row of an equation in the list the level draws from, scripted as the
    // next draw.
    void Script(int level, const QString& equation) {
        const ReactionData& data = ReactionData::Get();
        const auto& list = level == 3 ? data.levelMaxEquations() : data.equations();
        for (int row = 0; row < list.size(); ++row)
            if (list.at(row).equation == equation) {
                // The value falls in the middle of the row's share of [0, 1): with 20 rows, row 3
                // gives 3.5 / 20 = 0.175, so a small rounding cannot tip the draw into row 2 or
                // row 4.
                t.random.push((row + 0.5) / ReactionExercise::DrawnRowCount(level));
                return;
            }
        // An equation that is not in the level's list fails the test, rather than leaving the draw
        // unscripted.
        FAIL() << equation.toStdString();
    }

    QString Plain(const char* name) const {
        return window->findChild<RichTextBox*>(name)->plainText();
    }

    // Records messages like the test host and lets a test look at a dialog
    // while one of its messages is up.
    struct WatchingHost : RecordingHost {
        std::function<void()> onRtfMessage;
        int showRtfMessage(bool skipButton, bool approving, int top, const QString& text,
                           const QString& title) override {
            // The hook runs while the message is being shown, so a test sees the dialog as it
            // stands under the message; with no hook set, only the message is recorded.
            if (onRtfMessage)
                onRtfMessage();
            return RecordingHost::showRtfMessage(skipButton, approving, top, text, title);
        }
    };

    QTemporaryDir dir;
    AppState state;
    TestServices t;
    WatchingHost host;
    // Built from t and host, which are declared above it and are therefore constructed first.
    Services services{t.random, t.pause, t.date, host};
    // Declared last, the window is destroyed first, before the state and services it was built
    // from.
    std::unique_ptr<ReactionTypesWindow> window;
};

TEST_F(ReactionTypesWindowTest, EasyExerciseWorkedWithTheKeyboardAlone) {
    // Scripted before Open, because the first exercise is drawn when the window opens.
    Script(0, "4 Li + O2 -> 2 Li2O");
    Open(2, 0, [](QWidget* d) {
        // At the easy level option 13 is offered and option 14 is not.
        EXPECT_TRUE(Child<QRadioButton>(d, "Option13")->isVisibleTo(d));
        EXPECT_FALSE(Child<QRadioButton>(d, "Option14")->isVisibleTo(d));
        Key(d, Qt::Key_Space); // the first option has the focus
        Key(d, Qt::Key_Return);
    });
    // The type, answered right, counts one.
    EXPECT_EQ(state.CorrectCount, 1);
    EXPECT_EQ(window->findChild<QLabel*>("LblFro")->text(),
              "Lithium reacts with oxygen to give lithium oxide.");
    EXPECT_EQ(window->findChild<QLabel*>("Lblart")->text(), "Metal + oxygen -> metal oxide");
    EXPECT_TRUE(window->findChild<QGroupBox*>("Frame1")->isVisible());
    EXPECT_FALSE(window->findChild<QGroupBox*>("Frame2")->isVisible());
    ASSERT_TRUE(Child<QPushButton>(window, "CmdSuite")->isVisible());
    // The focus lands on CmdSuite, so Return carries on without the mouse.
    EXPECT_EQ(window->focusWidget(), Child<QPushButton>(window, "CmdSuite"));

    std::vector<std::pair<QString, std::function<void(QWidget*)>>> answers = {
        {"FrmTipInput2",
         [](QWidget* d) {
             EXPECT_EQ(Child<QLabel>(d, "LblNom2")->text(), "Metal oxide:");
             EXPECT_FALSE(Child<RichTextBox>(d, "RtfChem3")->isVisibleTo(d));
             // Each formula goes into the focused box, and Tab moves to the next box.
             for (const char* formula : {"Li", "O2", "Li2O"}) {
                 Type(d, formula);
                 Key(d, Qt::Key_Tab);
             }
             Key(d, Qt::Key_Return);
         }},
        {"FrmErnInput", [](QWidget* d) {
             // 4 for Li; Tab twice passes over O2's box, which stays empty; then 2 for Li2O.
             Type(d, "4");
             Key(d, Qt::Key_Tab);
             Key(d, Qt::Key_Tab);
             Type(d, "2");
             Key(d, Qt::Key_Return);
         }}};
    // Taken before Next, to be compared once CmdSuite has been hidden.
    const int typeFrameTop = window->findChild<QGroupBox*>("Frame1")->y();
    Next(answers);
    // Next hides at the end of the test; the frames below it stay put.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->findChild<QGroupBox*>("Frame1")->y(), typeFrameTop);
    // The type's 1 plus what the two dialogs add; with no error, the score label below reads
    // 10/10.
    EXPECT_EQ(state.CorrectCount, 1 + 3 + 6);
    EXPECT_EQ(state.ErrorCount, 0);
    EXPECT_EQ(Plain("RtfEquation"), "4 Li + O2 -> 2 Li2O");
    EXPECT_TRUE(window->findChild<QGroupBox*>("Frame2")->isVisible());
    EXPECT_FALSE(Child<QPushButton>(window, "CmdSuite")->isVisible());
    // Finishing the exercise saves one score line, which starts with the player name set in Open.
    ASSERT_EQ(state.LstScoresNew.size(), 1);
    EXPECT_TRUE(state.LstScoresNew.at(0).startsWith("Nobody"))
        << state.LstScoresNew.at(0).toStdString();
    EXPECT_EQ(window->findChild<QLabel*>("LblScore")->text(), "10/10");
}

TEST_F(ReactionTypesWindowTest, LevelMaxExerciseWithMistakesCorrectedInEveryDialog) {
    Script(3, "2 HCl + Mg -> MgCl2 + H2");
    // Language 0 gives the German messages checked below, and level 3 draws from the max list.
    Open(0, 3, [](QWidget* d) {
        auto* input = static_cast<ReactionTypeDialog*>(d);
        EXPECT_TRUE(Child<QRadioButton>(d, "Option19")->isVisibleTo(d));
        QTest::mouseClick(Child<QRadioButton>(d, "Option14"), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(Child<QPushButton>(d, "Command1"), Qt::LeftButton);
        // Wrong: explained and corrected to the acid-and-metal type.
        EXPECT_TRUE(Child<QRadioButton>(d, "Option15")->isChecked());
        // The wrong choice leaves one mark on the dialog.
        EXPECT_EQ(input->marks().size(), 1);
    });
    // So far the explanation of the type is the only rtf message.
    ASSERT_EQ(host.rtfMessages.size(), 1u);
    EXPECT_EQ(host.rtfMessages[0].text,
              "\u00f3Die Reaktionsart ist folgende:\u00a5Säure + unedles Metall -> Salz + "
              "Wasserstoff!");
    EXPECT_EQ(host.rtfMessages[0].title, "Reaktionsart");
    // At level 3 the type hint goes into Frame3, and Frame1 stays hidden.
    EXPECT_TRUE(window->findChild<QGroupBox*>("Frame3")->isVisible());
    EXPECT_FALSE(window->findChild<QGroupBox*>("Frame1")->isVisible());
    EXPECT_EQ(window->findChild<QLabel*>("LblLvl3Tip")->text(),
              "Säure + unedles Metall -> Salz + Wasserstoff");

    // Formulas and coefficients, all right.
    Next({{"FrmTipInput2",
           [](QWidget* d) {
               const char* formulas[4] = {"HCl", "Mg", "MgCl2", "H2"};
               for (int i = 0; i < 4; ++i)
                   QTest::keyClicks(Child<RichTextBox>(d, QStringLiteral("RtfChem%1").arg(i)),
                                    formulas[i]);
               QTest::mouseClick(Child<QPushButton>(d, "CmdOk"), Qt::LeftButton);
           }},
          {"FrmErnInput", [](QWidget* d) {
               // Only HCl's coefficient, 2, is typed; the other boxes stay empty.
               QTest::keyClicks(Child<QLineEdit>(d, "TxtK0"), "2");
               QTest::mouseClick(Child<QPushButton>(d, "CmdOk"), Qt::LeftButton);
           }}});
    // Still the single error from the type, because the formulas and the coefficient were right.
    EXPECT_EQ(state.ErrorCount, 1);
    EXPECT_EQ(state.CorrectCount, 4 + 8);
    EXPECT_EQ(Plain("RtfEqtn"), "2 HCl + Mg -> MgCl2 + H2");
    EXPECT_TRUE(Child<QPushButton>(window, "CmdSuite")->isVisible());

    // Ions: one cation count short, and Mg not answered with "/".
    Next({{"FrmTipInput3", [](QWidget* d) {
               EXPECT_EQ(Child<RichTextBox>(d, "RtfF0")->plainText(), "2 HCl:");
               // Rows are HCl, Mg, MgCl2 and H2. Row 0 gives a cation count of 1 instead of 2, and
               // row 1 gives ions for Mg.
               const char* rows[4][4] = {{"1", "H+", "2", "Cl-"},
                                         {"", "Mg2+", "", ""},
                                         {"1", "Mg2+", "2", "Cl-"},
                                         {"/", "/", "/", "/"}};
               for (int j = 0; j < 4; ++j)
                   for (int c = 0; c < 4; ++c)
                       QTest::keyClicks(IonBox(d, j, c), rows[j][c]);
               QTest::mouseClick(Child<QPushButton>(d, "CmdOk"), Qt::LeftButton);
               // After OK the dialog writes the right answers over the wrong ones: 2 here, and "/"
               // in each box of Mg's row.
               EXPECT_EQ(IonBox(d, 0, CationCountColumn)->plainText(), "2");
               for (int c = 0; c < 4; ++c)
                   EXPECT_EQ(IonBox(d, 1, c)->plainText(), "/");
           }}});
    // Running totals: the earlier error and correct counts, plus what the ion dialog adds.
    EXPECT_EQ(state.ErrorCount, 1 + 1 + 6);
    EXPECT_EQ(state.CorrectCount, 12 + 5 + 6 + 6);
    ASSERT_EQ(host.rtfMessages.size(), 3u);
    // One message per mistake, in row order.
    EXPECT_EQ(host.rtfMessages[1].text, "Der Koeffizient für das Kation von HCl ist 2!");
    EXPECT_EQ(host.rtfMessages[2].text, "Mg bildet keine Ionen im Wasser!");
    EXPECT_EQ(Plain("RtfEEqnIon"), "2 H+ + 2 Cl- + Mg -> Mg2+ + 2 Cl- + H2");

    // Simplified equation: the particles picked by clicks, factor typed.
    Next({{"FrmTipInput4", [this](QWidget* d) {
               auto* input = static_cast<IonicEquationDialog*>(d);
               // Six particles: 2 H+, 2 Cl- and Mg on the left, and Mg2+, 2 Cl- and H2 on the
               // right. The seventh box stays hidden.
               ASSERT_EQ(input->speciesCount(), 6);
               EXPECT_FALSE(Child<SpeciesBox>(d, "RtfM6")->isVisibleTo(d));
               // Boxes 0, 2, 3 and 5 are H+, Mg, Mg2+ and H2. Box 1, Cl-, is picked last as the
               // mistake, and each click hands the focus back to CmdOk.
               for (const int k : {0, 2, 3, 5, 1}) {
                   QTest::mouseClick(
                       Child<SpeciesBox>(d, QStringLiteral("RtfM%1").arg(k))->viewport(),
                       Qt::LeftButton);
                   EXPECT_EQ(d->focusWidget(), Child<QPushButton>(d, "CmdOk"));
               }
               EXPECT_EQ(Child<RichTextBox>(d, "RtfSM")->plainText(),
                         "2 H+ + 2 Cl- + Mg -> Mg2+ + H2");
               Child<QLineEdit>(d, "Text1")->setFocus();
               Child<QLineEdit>(d, "Text1")->selectAll();
               // Typing 12 over the selection leaves 9 in the field, not the value typed.
               QTest::keyClicks(Child<QLineEdit>(d, "Text1"), "12");
               EXPECT_EQ(Child<QLineEdit>(d, "Text1")->text(), "9");
               Child<QLineEdit>(d, "Text1")->selectAll();
               QTest::keyClicks(Child<QLineEdit>(d, "Text1"), "1");
               // Cl- (box 1) is not part of it: its box is unpicked before
               // the message explains why.
               bool blueDuringMessage = true;
               // Reads whether Cl-'s box is still picked at the moment the message comes up.
               host.onRtfMessage = [&] {
                   blueDuringMessage = Child<SpeciesBox>(d, "RtfM1")->picked();
               };
               QTest::mouseClick(Child<QPushButton>(d, "CmdOk"), Qt::LeftButton);
               // Cleared before the locals the hook captures go out of scope, because host
               // outlives this answer.
               host.onRtfMessage = nullptr;
               EXPECT_FALSE(blueDuringMessage);
               EXPECT_FALSE(input->picked().at(1));
           }}});
    // Running totals, again the previous counts plus this dialog's additions.
    EXPECT_EQ(state.ErrorCount, 8 + 1);
    EXPECT_EQ(state.CorrectCount, 29 + 5);
    EXPECT_EQ(host.rtfMessages.back().text,
              "Cl- gehört nicht zur vereinfachten ionischen Gleichung!");
    EXPECT_EQ(Plain("RtfEEqnIonS"), "2 H+ + Mg -> Mg2+ + H2");
    // After the last dialog of level max, CmdSuite is hidden and one score line has been saved.
    EXPECT_FALSE(Child<QPushButton>(window, "CmdSuite")->isVisible());
    EXPECT_EQ(state.LstScoresNew.size(), 1);
}

// What a screen reader meets at level max: every stop of every dialog says
// what it asks, no two alike (the four boxes of an ion row included), and the
// particles of the simplified equation are check boxes picked by their action.
TEST_F(ReactionTypesWindowTest, ScreenReaderTellsEveryStopApartAndPicksParticles) {
    Script(3, "2 HCl + Mg -> MgCl2 + H2");
    // Language 2 gives the English names checked below. Each helper returns an empty string when
    // it finds nothing to report.
    Open(2, 3, [](QWidget* d) {
        EXPECT_EQ(UnnamedInputs(d), "");
        EXPECT_EQ(SharedNames(d), "");
        EXPECT_EQ(JudgeEmptyAndListGivenAway(d), "");
    });
    // The window itself: Tab meets only what a pupil can see and name.
    EXPECT_EQ(UnnamedInputs(window.get()), "");
    // Judged empty: no name gives away an answer the dialog then shows.
    const auto named = [](QWidget* d) {
        // The dialog's object name goes into the failure text, so the report says which dialog
        // failed.
        EXPECT_EQ(UnnamedInputs(d), "") << d->objectName().toStdString();
        EXPECT_EQ(SharedNames(d), "") << d->objectName().toStdString();
        EXPECT_EQ(JudgeEmptyAndListGivenAway(d), "") << d->objectName().toStdString();
    };
    Next({{"FrmTipInput2", named}, {"FrmErnInput", named}});
    Next({{"FrmTipInput3", [&named](QWidget* d) {
               // Each of the four boxes in an ion row names both its column and its substance.
               EXPECT_EQ(IonBox(d, 0, CationCountColumn)->accessibleName(),
                         "The coefficient for the cation of HCl");
               EXPECT_EQ(IonBox(d, 2, AnionColumn)->accessibleName(),
                         "The symbol for the anion of MgCl2");
               named(d);
           }}});
    Next({{"FrmTipInput4", [](QWidget* d) {
               auto* input = static_cast<IonicEquationDialog*>(d);
               // Texts read before any answer is given, to be compared with what the dialog shows
               // after OK.
               const QStringList given = GivenAccessibleTexts(d);
               EXPECT_EQ(UnnamedInputs(d), "");
               QAccessibleInterface* face =
                   QAccessible::queryAccessibleInterface(Child<RichTextBox>(d, "RtfM1"));
               ASSERT_NE(face, nullptr);
               // A particle box is exposed with the check-box role.
               EXPECT_EQ(face->role(), QAccessible::CheckBox);
               // Each particle says its side of the arrow.
               EXPECT_EQ(face->text(QAccessible::Name),
                         "Reactants: " + Child<RichTextBox>(d, "RtfM1")->plainText());
               EXPECT_EQ(QAccessible::queryAccessibleInterface(Child<RichTextBox>(d, "RtfM4"))
                             ->text(QAccessible::Name),
                         "Products: " + Child<RichTextBox>(d, "RtfM4")->plainText());
               EXPECT_FALSE(face->state().checked);
               // Toggling through the action interface, as a screen reader does, picks the
               // particle just as a click does.
               face->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
               EXPECT_TRUE(input->picked().at(1));
               EXPECT_TRUE(face->state().checked);
               // The picked particle appears at the start of the simplified equation.
               EXPECT_TRUE(Child<RichTextBox>(d, "RtfSM")
                               ->plainText()
                               .startsWith(Child<RichTextBox>(d, "RtfM1")->plainText()))
                   << Child<RichTextBox>(d, "RtfSM")->plainText().toStdString();
               QTest::mouseClick(Child<QPushButton>(d, "CmdOk"), Qt::LeftButton);
               // Empty means that no text read before OK gave away an answer the dialog shows
               // afterwards.
               EXPECT_EQ(GivenAwayAnswers(given, ShownAnswers(d)), "");
           }}});
}

} // namespace
