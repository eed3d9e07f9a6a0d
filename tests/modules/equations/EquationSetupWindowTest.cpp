/*
 * Drives the setting-up module's window through the three steps of each exercise. First the
 * substance names are sorted into reactants and products by drag and drop or buttons, then
 * formulas are typed for the named substances, then coefficients are entered. Open can write a
 * one-equation Ldata.eqn, creates the window and answers the level dialog. Next queues the answer
 * for a step's dialog before clicking CmdSuite, and SolveExercise answers all three dialogs
 * without a mistake from the window's current exercise. Tests check the error and correct counts,
 * the host's rich-text messages, which group boxes show, the result boxes' text and the score
 * line.
 */
#include "modules/equations/ui/EquationSetupWindow.h"

#include "app/LineFile.h"
#include "chem/ui/CoefficientDialog.h"
#include "ui/RichTextBox.h"

#include "support/AccessibleInputs.h"
#include "support/LanguageState.h"
#include "support/ModalHelper.h"
#include "support/ModuleWindowFixture.h"
#include "support/TestServices.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Texts of the list's entries, top to bottom.
QStringList Entries(QWidget* dialog, const QString& list) {
    QStringList texts;
    auto* w = Child<QListWidget>(dialog, list);
    for (int r = 0; r < w->count(); ++r)
        texts.append(w->item(r)->text());
    return texts;
}

// Drags entry `row` of LstAlles onto a list as the mouse would, with the
// drag data LstAlles hands out (or other data).
void Drop(QWidget* dialog, int row, const QString& list, bool fromLstAlles = true) {
    auto* alles = Child<QListWidget>(dialog, "LstAlles");
    alles->setCurrentRow(row);
    // The list model's mimeData hands back data the caller deletes at the end. The other branch
    // carries only plain text, which is not the data LstAlles hands out.
    QMimeData* data =
        fromLstAlles ? alles->model()->mimeData({alles->currentIndex()}) : new QMimeData;
    if (!fromLstAlles)
        data->setText(alles->currentItem()->text());
    // Drop events go to the viewport, the widget of a list view that receives them.
    QWidget* target = Child<QListWidget>(dialog, list)->viewport();
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QCoreApplication::processEvents(); // the drop is judged once the drag has ended
    // The synthetic events do not take ownership of the data, so it is deleted here after the
    // queued handling has run.
    delete data;
}

class EquationSetupWindowTest : public ::testing::Test {
protected:
    void Open(int langIndex, int exercises, const QString& only = QString()) {
        SetLanguage(state, langIndex);
        state.DataFolder = dir.path();
        state.PlayerName = "Nobody";
        state.LevelIndex = 0;
        // With no equation given, no file is written and the built-in set is used.
        if (!only.isEmpty()) {
            ASSERT_TRUE(LineFile::WriteLines(dir.filePath("Ldata.eqn"),
                                             {"EqnData", "1", only, "0", "0", "0", "0"}));
        }
        window = std::make_unique<EquationSetupWindow>(state, t.services);
        window->setStore(NoStore());
        // Only the level dialog is answered here; the first step's dialog opens when CmdSuite is
        // clicked.
        auto answered = AnswerLevelDialog(exercises);
        window->show();
        ASSERT_TRUE(WaitUntilAnswered({answered}));
    }

    // Next with the dialog of the step answered by `answer`.
    void Next(const QString& dialog, std::function<void(QWidget*)> answer) {
        auto answered = AnswerModal(dialog, std::move(answer));
        QTest::mouseClick(Child<QPushButton>(window, "CmdSuite"), Qt::LeftButton);
        ASSERT_TRUE(WaitUntilAnswered({answered}));
    }

    // The three steps answered without a mistake.
    void SolveExercise() {
        Next("FrmEqnDragDrop", [this](QWidget* d) {
            const ParsedEquation& eq = window->exercise().equation();
            // The top entry is moved each time with the button for its side, and each move takes
            // it out of LstAlles, which ends the loop.
            while (Child<QListWidget>(d, "LstAlles")->count() > 0) {
                auto* alles = Child<QListWidget>(d, "LstAlles");
                const QString name = alles->item(0)->text();
                const bool reagent = window->exercise().ReagentNames().contains(name);
                alles->setCurrentRow(0);
                Child<QPushButton>(d, reagent ? "CmdEdukte" : "CmdProdukte")->click();
            }
            (void)eq;
            QTest::mouseClick(Child<QPushButton>(d, "CmdOk"), Qt::LeftButton);
        });
        Next("FrmEqnInputFrm", [this](QWidget* d) {
            // No unnamed inputs and no shared accessible names; the accessible texts are taken
            // before typing so they can be compared with the answers later.
            EXPECT_EQ(UnnamedInputs(d), "");
            EXPECT_EQ(SharedNames(d), "");
            const QStringList given = GivenAccessibleTexts(d);
            const ParsedEquation& eq = window->exercise().equation();
            for (int k = 0; k < eq.FormulaCount(); ++k) {
                // Reactants fill RtfE0 onward and products RtfP0 onward, each side numbered from
                // zero: with two reactants, formula 2 goes into RtfP0.
                const QString box = k < eq.ReactantCount
                                        ? QString("RtfE%1").arg(k)
                                        : QString("RtfP%1").arg(k - eq.ReactantCount);
                QTest::keyClicks(Child<RichTextBox>(d, box), eq.Formulas[static_cast<size_t>(k)]);
            }
            // Return in a box confirms the typed formulas, as in the test below.
            QTest::keyClick(Child<RichTextBox>(d, "RtfE0"), Qt::Key_Return);
            // The boxes carry the names of the substances, not their formulas.
            EXPECT_EQ(GivenAwayAnswers(given, ShownAnswers(d)), "");
        });
        Next("FrmErnInput", [this](QWidget* d) {
            const ParsedEquation& eq = window->exercise().equation();
            for (int i = 0; i < eq.FormulaCount(); ++i)
                if (eq.Coefficients[static_cast<size_t>(i)] > 1)
                    QTest::keyClicks(Child<QLineEdit>(d, QStringLiteral("TxtK%1").arg(i)),
                                     QString::number(eq.Coefficients[static_cast<size_t>(i)]));
            QTest::mouseClick(Child<QPushButton>(d, "CmdOk"), Qt::LeftButton);
        });
    }

    RichTextBox* Box(const QString& name) const { return Child<RichTextBox>(window.get(), name); }
    bool Shown(const QString& frame) const {
        return Child<QGroupBox>(window.get(), frame)->isVisible();
    }

    QTemporaryDir dir;
    AppState state;
    TestServices t;
    std::unique_ptr<EquationSetupWindow> window;
};

TEST_F(EquationSetupWindowTest, AWholeExerciseWithMistakesInEveryStep) {
    Open(2, 1, "2 H2 + O2 -> 2 H2O");
    // A one-exercise test still has Next.
    EXPECT_TRUE(Child<QPushButton>(window, "CmdSuite")->isVisible());
    EXPECT_TRUE(Shown("Frame1"));
    EXPECT_FALSE(Shown("Fraedukt"));
    EXPECT_FALSE(Shown("Fraeqn"));
    const QString task = Child<QLabel>(window.get(), "LblFro")->text();
    EXPECT_TRUE(task.contains("hydrogen") && task.contains("water")) << task.toStdString();
    // Kept to compare after all three steps.
    const QSize size = window->size();

    // Sorting: a wrong drop costs one error and stays; a drop from elsewhere
    // is ignored; the keyboard button moves the selected entry; OK puts the
    // two entries left where they belong, at one error each.
    Next("FrmEqnDragDrop", [this](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), "Reactants and products");
        EXPECT_EQ(UnnamedInputs(d), "");
        EXPECT_EQ(SharedNames(d), "");
        EXPECT_EQ(Entries(d, "LstAlles"), QStringList({"Hydrogen", "Oxygen", "Water"}));
        // Water, row 2, dropped on the reactants is wrong: one error, a message, and the entry
        // stays in LstAlles.
        Drop(d, 2, "LstEdukte");
        EXPECT_EQ(state.ErrorCount, 1);
        EXPECT_EQ(Entries(d, "LstAlles").size(), 3);
        ASSERT_EQ(t.host.rtfMessages.size(), 1u);
        EXPECT_EQ(t.host.rtfMessages[0].text, "Water is not a reactant of this reaction!");
        EXPECT_EQ(Child<QLabel>(window.get(), "LblFautes")->text(), "1");

        Drop(d, 2, "LstProdukte", /*fromLstAlles=*/false);
        EXPECT_EQ(state.ErrorCount + state.CorrectCount, 1);

        // The right drop moves Water to the products and counts one correct answer.
        Drop(d, 2, "LstProdukte");
        EXPECT_EQ(Entries(d, "LstProdukte"), QStringList({"Water"}));
        EXPECT_EQ(state.CorrectCount, 1);

        // With Water gone, LstAlles holds Hydrogen and Oxygen.
        auto* alles = Child<QListWidget>(d, "LstAlles");
        alles->setCurrentRow(1); // Oxygen
        auto* toProducts = Child<QPushButton>(d, "CmdProdukte");
        toProducts->setFocus();
        QTest::keyClick(toProducts, Qt::Key_Space);
        EXPECT_EQ(state.ErrorCount, 2);
        EXPECT_EQ(Entries(d, "LstProdukte"), QStringList({"Water"}));
        // OK places the two remaining entries on their side, one error each.
        QTest::mouseClick(Child<QPushButton>(d, "CmdOk"), Qt::LeftButton);
        EXPECT_EQ(Entries(d, "LstEdukte"), QStringList({"Oxygen", "Hydrogen"}));
        EXPECT_TRUE(Entries(d, "LstAlles").isEmpty());
    });
    // The four errors are Water on the reactants, Oxygen sent to the products, and the two entries
    // OK placed; the only correct answer is the Water drop. Each error gave one message.
    EXPECT_EQ(state.ErrorCount, 4);
    EXPECT_EQ(state.CorrectCount, 1);
    ASSERT_EQ(t.host.rtfMessages.size(), 4u);
    EXPECT_EQ(t.host.rtfMessages[2].text, "Oxygen is a reactant of this reaction!");
    EXPECT_EQ(t.host.rtfMessages[3].text, "Hydrogen is a reactant of this reaction!");
    EXPECT_TRUE(Shown("Fraedukt") && Shown("Fraprodukt"));
    EXPECT_EQ(Child<QGroupBox>(window.get(), "Fraedukt")->title(), "Names of the reactants:");
    // The result boxes follow the equation's order, Hydrogen then Oxygen, not the order of
    // LstEdukte.
    EXPECT_EQ(Box("RtfEduct0")->plainText(), "Hydrogen");
    EXPECT_EQ(Box("RtfEduct1")->plainText(), "Oxygen");
    EXPECT_EQ(Box("RtfProduct0")->plainText(), "Water");
    EXPECT_TRUE(Box("RtfProduct1")->plainText().isEmpty());

    // Formulas: "h2o" is wrong and corrected; the caret follows the typing.
    Next("FrmEqnInputFrm", [this](QWidget* d) {
        // A box for each substance, and no more.
        EXPECT_EQ(Child<RichTextBox>(d, "RtfE2"), nullptr);
        EXPECT_EQ(Child<RichTextBox>(d, "RtfP1"), nullptr);
        EXPECT_EQ(Child<QLabel>(d, "LblP0")->text(), "Water:");
        auto* water = Child<RichTextBox>(d, "RtfP0");
        QTest::keyClicks(Child<RichTextBox>(d, "RtfE0"), "H2");
        QTest::keyClicks(Child<RichTextBox>(d, "RtfE1"), "O2");
        QTest::keyClicks(water, "h2o");
        // The caret stays after the three typed characters.
        EXPECT_EQ(water->textCursor().position(), 3);
        // Return judges the boxes: "h2o" costs one error and is replaced by H2O. Errors go from 4
        // to 5 and correct answers from 1 to 3 for H2 and O2.
        QTest::keyClick(water, Qt::Key_Return);
        EXPECT_EQ(water->plainText(), "H2O");
    });
    EXPECT_EQ(state.ErrorCount, 5);
    EXPECT_EQ(state.CorrectCount, 3);
    EXPECT_EQ(t.host.rtfMessages.back().text, "The chemical formula for water is H2O!");
    EXPECT_EQ(Child<QGroupBox>(window.get(), "Fraprodukt")->title(),
              "Names and formulas of the products:");
    // Names are padded to one width, "Oxygen" to the eight letters of "Hydrogen", and the caret is
    // set back to the start.
    EXPECT_EQ(Box("RtfEduct0")->plainText(), "Hydrogen: H2");
    EXPECT_EQ(Box("RtfEduct1")->plainText(), "Oxygen  : O2");
    EXPECT_EQ(Box("RtfEduct0")->textCursor().position(), 0);

    // Balancing: the score line once the only exercise is balanced.
    EXPECT_TRUE(state.LstScoresNew.isEmpty());
    Next("FrmErnInput", [this](QWidget* d) {
        // The boxes of H2 and H2O get 2; O2's box stays blank for a coefficient of 1.
        QTest::keyClicks(Child<QLineEdit>(d, "TxtK0"), "2");
        QTest::keyClicks(Child<QLineEdit>(d, "TxtK2"), "2");
        QTest::mouseClick(Child<QPushButton>(d, "CmdOk"), Qt::LeftButton);
    });
    // Balancing adds six correct answers, 3 to 9. The score 9/14 is 9 correct over 9 plus 5
    // errors.
    EXPECT_EQ(state.CorrectCount, 9);
    EXPECT_TRUE(Shown("Fraeqn"));
    EXPECT_EQ(Box("RtfEquation")->plainText(), "2 H2 + O2 -> 2 H2O");
    EXPECT_FALSE(Child<QPushButton>(window, "CmdSuite")->isVisible());
    ASSERT_EQ(state.LstScoresNew.size(), 1);
    EXPECT_TRUE(state.LstScoresNew.at(0).startsWith("Nobody         9/14"))
        << state.LstScoresNew.at(0).toStdString();
    EXPECT_EQ(window->size(), size); // the window kept its size through the steps
}

TEST_F(EquationSetupWindowTest, TwoExercisesTakeEightPressesAndTheSecondStartsClean) {
    // German, two exercises, the built-in setting-up set.
    Open(0, 2);
    SolveExercise();
    EXPECT_TRUE(Child<QPushButton>(window, "CmdSuite")->isVisible());
    EXPECT_TRUE(state.LstScoresNew.isEmpty());
    // CmdSuite after the last step starts exercise 2, hiding the result frames and clearing the
    // boxes.
    QTest::mouseClick(Child<QPushButton>(window, "CmdSuite"), Qt::LeftButton);
    EXPECT_EQ(state.ExerciseNo, 2);
    EXPECT_FALSE(Shown("Fraedukt"));
    EXPECT_FALSE(Shown("Fraeqn"));
    EXPECT_TRUE(Box("RtfEduct0")->plainText().isEmpty());
    SolveExercise();
    EXPECT_EQ(state.ErrorCount, 0);
    EXPECT_FALSE(Child<QPushButton>(window, "CmdSuite")->isVisible());
    EXPECT_EQ(state.LstScoresNew.size(), 1);
}

TEST_F(EquationSetupWindowTest, ThreeProductsFillThreeBoxesAndARefusedFileIsReported) {
    // French, with three products: RtfProduct0 to RtfProduct2 are filled and RtfProduct3 stays
    // empty.
    Open(1, 1, "2 Pb(NO3)2 -> 2 PbO + 4 NO2 + O2");
    SolveExercise();
    EXPECT_FALSE(Box("RtfProduct2")->plainText().isEmpty());
    EXPECT_TRUE(Box("RtfProduct3")->plainText().isEmpty());
    EXPECT_TRUE(Box("RtfProduct2")->plainText().endsWith(": O2"))
        << Box("RtfProduct2")->plainText().toStdString();
    EXPECT_TRUE(t.host.messages.empty());

    // Ldata.eqn now carries the balancing header, so the next reload refuses it.
    ASSERT_TRUE(LineFile::WriteLines(dir.filePath("Ldata.eqn"),
                                     {"ErnData", "1", "2 Na + Cl2 -> 2 NaCl", "0", "0", "0", "0"}));
    // NewTest brings up the level dialog FrmNiveau, so its answer is queued first.
    auto answered = AnswerModal("FrmNiveau", [](QWidget* d) {
        QTest::mouseClick(Child<QPushButton>(d, "CmdOK"), Qt::LeftButton);
    });
    window->NewTest();
    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_EQ(t.host.messages[0].text,
              QString::fromUtf8("Désolé, chargement impossible\u00a0: ce n'est pas un fichier de "
                                "données valide\u202f!"));
    // The refused file leaves the lists holding only the Pb(NO3)2 equation, so it is drawn again.
    EXPECT_EQ(window->exercise().equationText(), "2 Pb(NO3)2 -> 2 PbO + 4 NO2 + O2");
}

} // namespace
