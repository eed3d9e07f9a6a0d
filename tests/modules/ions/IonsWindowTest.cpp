/*
 * Tests the easy level of the ions window end to end: the nuclide dialog, the metal or non-metal
 * choice, and the shell dialog. It runs them once with the keyboard alone and once with empty
 * answers submitted with the mouse. It also checks BohrModelsDialog on its own and how an unknown
 * level is refused. WindowFixture adds ScriptElement, which queues the random draw that picks an
 * element from the easy element table before StartTest consumes it. Results are read from the
 * AppState counters, the host's messages and named child widgets. Drawn pictures are compared with
 * DrawBohrModel and DrawLewisSymbol output.
 */
#include "modules/ions/ui/IonsWindow.h"

#include "modules/ions/IonData.h"
#include "modules/ions/ui/BohrModelsDialog.h"
#include "modules/ions/ui/IonDrawings.h"
#include "support/AccessibleInputs.h"
#include "support/LanguageState.h"
#include "support/ModalHelper.h"
#include "support/ModuleWindowFixture.h"
#include "support/TestServices.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using TestIonsWindow = TestWindow<IonsWindow>;

// Reuses the fixture's constructor (language, level, exercise count) and adds element scripting.
struct WindowFixture : ModuleWindowFixture<IonsWindow> {
    using ModuleWindowFixture::ModuleWindowFixture;
    // Pushes the midpoint of the i-th tenth of [0, 1) for every easy-table row whose symbol
    // matches, for example 0.35 for row 3. An unknown symbol pushes nothing.
    void ScriptElement(const char* symbol) {
        const auto& rows = IonData::Get().easyElements();
        for (int i = 0; i < rows.size(); ++i)
            if (rows.at(i).symbol == QLatin1String(symbol))
                ts.random.push((i + 0.5) / 10);
    }
};

} // namespace

TEST(IonsWindow, WholeEasyExerciseWithTheKeyboardAlone) {
    // English, level 0, one exercise.
    WindowFixture f(2, 0, 1);
    auto w = f.Window();
    f.ScriptElement("Na");

    AnswerModal(QStringLiteral("FrmSelInput1"), [](QWidget* d) {
        EXPECT_EQ(UnnamedInputs(d), "");
        EXPECT_EQ(SharedNames(d), "");
        // The four boxes are filled in tab order: mass number, symbol, then the two counts.
        Type(d, "23"); // mass number first, like the nuclide symbol reads
        Tab(d);
        Type(d, "Na");
        Tab(d);
        Type(d, "11");
        Tab(d);
        Type(d, "11");
        Key(d, Qt::Key_Return);
    });
    w->StartTest();
    // Each of the four nuclide boxes is worth one.
    EXPECT_EQ(f.state.CorrectCount, 4);
    EXPECT_EQ(f.state.ErrorCount, 0);
    EXPECT_FALSE(Child<QGroupBox>(w, "FraSy")->isHidden());
    EXPECT_EQ(Child<QLabel>(w, "LblS")->text(), "Na");
    EXPECT_EQ(Child<QLabel>(w, "LblAelek")->text(),
              "11 electrons have to be distributed over the shells!");
    EXPECT_EQ(Child<QLabel>(w, "LblFro")->text(),
              "Which stable ion can be formed by an atom of the element sodium?");
    // One exercise, but its second step is still due.
    EXPECT_FALSE(Child<QPushButton>(w, "CmdSuite")->isHidden());
    EXPECT_TRUE(f.state.LstScoresNew.isEmpty());

    AnswerModal(QStringLiteral("FrmSelInput2"), [](QWidget* d) {
        EXPECT_EQ(UnnamedInputs(d), "");
        EXPECT_EQ(SharedNames(d), "");
        Key(d, Qt::Key_Space); // Option1, metal, has the focus
        EXPECT_EQ(Child<QLabel>(d, "LblE")->text(), "Metal atom - n é --> cation");
        Key(d, Qt::Key_Return);
    });
    AnswerModal(QStringLiteral("FrmSelInput3"), [](QWidget* d) {
        EXPECT_EQ(UnnamedInputs(d), "");
        EXPECT_EQ(SharedNames(d), "");
        // Up on a counter adds an electron; a screen reader hears the count.
        Key(d, Qt::Key_Up, 2);
        EXPECT_EQ(d->focusWidget()->accessibleDescription(), "2");
        QAccessibleInterface* counter = QAccessible::queryAccessibleInterface(d->focusWidget());
        EXPECT_EQ(counter->role(), QAccessible::SpinBox);
        EXPECT_EQ(counter->valueInterface()->currentValue().toInt(), 2);
        Tab(d);
        Key(d, Qt::Key_Up, 8);
        Tab(d);
        Key(d, Qt::Key_Up, 1);
        Tab(d);
        Tab(d);
        Type(d, "1");
        Tab(d);
        Key(d, Qt::Key_Up, 2);
        Tab(d);
        Key(d, Qt::Key_Up, 8);
        Tab(d);
        Tab(d);
        Tab(d);
        Type(d, "11");
        Tab(d);
        Type(d, "0");
        Tab(d);
        Type(d, "11");
        Tab(d);
        Type(d, "+1");
        Tab(d);
        Type(d, "Neon");
        Tab(d);
        Key(d, Qt::Key_Up, 1);
        Tab(d);
        // Asserted first so that the cast below is never dereferenced when focus is not on a line
        // edit.
        ASSERT_NE(qobject_cast<QLineEdit*>(d->focusWidget()), nullptr);
        EXPECT_EQ(qobject_cast<QLineEdit*>(d->focusWidget())->text(), "1"); // mirrored
        Tab(d);
        Tab(d);
        Type(d, "+");
        Tab(d);
        Type(d, "sodium ion");
        // Return is pressed while the name box still has focus, which submits the dialog.
        Key(d, Qt::Key_Return);
    });
    w->NextClicked();

    // No item was wrong, so no explanation was sent to the host.
    EXPECT_TRUE(f.ts.host.rtfMessages.empty());
    EXPECT_EQ(f.state.ErrorCount, 0);
    // The 4 nuclide items plus the 18 items of the two later dialogs.
    EXPECT_EQ(f.state.CorrectCount, 22);
    EXPECT_EQ(f.state.LstScoresNew.size(), 1);
    EXPECT_TRUE(Child<QPushButton>(w, "CmdSuite")->isHidden());
    EXPECT_FALSE(Child<QGroupBox>(w, "FraBohr")->isHidden());
    EXPECT_FALSE(Child<QGroupBox>(w, "FraLewis")->isHidden());
    // Shells of the sodium atom (2, 8, 1) and of its ion (2, 8) drawn as Bohr models.
    EXPECT_EQ(Child<IonPicture>(w, "PicM_0")->canvas(), DrawBohrModel(2, 8, 1, 0));
    EXPECT_EQ(Child<IonPicture>(w, "PicM_1")->canvas(), DrawBohrModel(2, 8, 0, 0));
    EXPECT_EQ(Child<IonPicture>(w, "Pic1_0")->canvas(), DrawLewisSymbol(1, "Na"));
    EXPECT_EQ(Child<IonPicture>(w, "Pic1_12")->canvas(), DrawLewisSymbol(0, "Na"));
    EXPECT_EQ(Child<QLabel>(w, "lblIonla")->text(), "  +");
    EXPECT_EQ(Child<QLabel>(w, "LblIon2")->text(), "  +");
    EXPECT_EQ(Child<QLabel>(w, "LblNion")->text(),
              "Sodium ion (electron configuration of neon, Ne)");
    EXPECT_EQ(Child<QLabel>(w, "Lbleq2")->text(),
              QString::fromUtf8("Metal atom - n é --> cation (electrons are released)!"));
    EXPECT_EQ(Child<QLabel>(w, "LblLH_1")->text(), "-10");
    EXPECT_EQ(Child<QLabel>(w, "LblLA_1")->text(), "+1");
    EXPECT_FALSE(Child<QLabel>(w, "LblMfarw")->isHidden());
    EXPECT_TRUE(Child<QLabel>(w, "LblNFarw")->isHidden());
}

TEST(IonsWindow, EmptyShellDialogIsCorrectedItemByItemWithTheMouse) {
    // German, level 0, two exercises; the German messages below follow from this.
    WindowFixture f(0, 0, 2);
    auto w = f.Window();
    f.ScriptElement("O");
    AnswerModal(QStringLiteral("FrmSelInput1"), [](QWidget* d) {
        // OK with all four boxes empty makes all four wrong and sends the German correction
        // messages.
        QTest::mouseClick(Child<QPushButton>(d, "CmdOk"), Qt::LeftButton);
    });
    w->StartTest();
    EXPECT_EQ(f.state.ErrorCount, 4);
    EXPECT_EQ(f.ts.host.rtfMessages.front().text, "Das Symbol für Sauerstoff ist O!");

    // Cleared so that the indices checked below count only messages from the later two dialogs.
    f.ts.host.rtfMessages.clear();
    AnswerModal(QStringLiteral("FrmSelInput2"), [](QWidget* d) {
        auto* metal = Child<QRadioButton>(d, "Option1");
        // Clicks near the left edge at mid-height, on the radio button's indicator.
        QTest::mouseClick(metal, Qt::LeftButton, {}, QPoint(6, metal->height() / 2));
        QTest::mouseClick(Child<QPushButton>(d, "CmdOk"), Qt::LeftButton);
        // Corrected to the non-metal, with its half-equation.
        EXPECT_TRUE(Child<QRadioButton>(d, "Option2")->isChecked());
        EXPECT_FALSE(metal->isChecked());
    });
    BohrModelsDialog* seen = nullptr;
    QList<QRect> marksAfterFirst;
    AnswerModal(QStringLiteral("FrmSelInput3"), [&](QWidget* d) {
        seen = qobject_cast<BohrModelsDialog*>(d);
        QTest::mouseClick(Child<QPushButton>(d, "CmdOk"), Qt::LeftButton);
    });
    w->NextClicked();

    // O: the empty M and N shells of the atom and the ion's N shell are
    // right; the other 14 items are wrong, explained and corrected.
    EXPECT_EQ(f.state.ErrorCount, 4 + 1 + 14);
    EXPECT_EQ(f.state.CorrectCount, 3);
    // One message for the wrong choice plus one for each of the 14 wrong shell items.
    ASSERT_EQ(f.ts.host.rtfMessages.size(), 15u);
    EXPECT_EQ(f.ts.host.rtfMessages[0].text, "Das Element O ist ein Nichtmetall!");
    EXPECT_EQ(f.ts.host.rtfMessages[3].text, "Das Sauerstoffatom nimmt 2 Elektronen auf!");
    // Oxygen's atom has shells 2 and 6; the ion, after taking up 2 electrons, has 2 and 8.
    EXPECT_EQ(Child<IonPicture>(w, "PicM_0")->canvas(), DrawBohrModel(2, 6, 0, 0));
    EXPECT_EQ(Child<IonPicture>(w, "PicM_1")->canvas(), DrawBohrModel(2, 8, 0, 0));
    EXPECT_EQ(Child<IonPicture>(w, "Pic1_1")->canvas(), DrawLewisSymbol(8, "O"));
    EXPECT_EQ(Child<QLabel>(w, "lblIonla")->text(), " 2-");
    EXPECT_EQ(Child<QLabel>(w, "Lbleq2")->text(),
              "Nichtmetallatom + n é --> Anion (Elektronenaufnahme)!");
    EXPECT_EQ(Child<QLabel>(w, "Lblplusminus_1")->text(), "+");
    EXPECT_EQ(Child<QLabel>(w, "LblAE_1")->text(), "2");
    // Two exercises: Next goes on.
    EXPECT_FALSE(Child<QPushButton>(w, "CmdSuite")->isHidden());
}

TEST(BohrModelsDialog, ElectronBoxesMirrorEachOtherAsWholeNumbers) {
    // English state; the dialog is built directly from an exercise, without the window.
    AppState state = StateIn(2);
    TestServices ts;
    IonExercise exercise(state, ts.services);
    ts.random.push(0.05); // lithium
    // Draws the exercise from the queued value before the dialog reads it.
    exercise.DrawIonExercise();
    BohrModelsDialog dialog(state, ts.services, exercise);
    // Prepare fills the dialog from the exercise before its boxes are read.
    dialog.Prepare();
    auto* first = Child<QLineEdit>(&dialog, "TxtElek_0");
    auto* second = Child<QLineEdit>(&dialog, "TxtElek_1");
    // Typing in the second box copies the value into the first.
    QTest::keyClicks(second, "3");
    EXPECT_EQ(first->text(), "3");
    second->clear();
    // A letter is read as the number zero, and both mirrored boxes then show "0".
    QTest::keyClicks(second, "x");
    EXPECT_EQ(first->text(), "0");
    EXPECT_EQ(second->text(), "0");

    // A counter's change redraws its model and the shell's charge.
    Child<QScrollBar>(&dialog, "VScEl_0")->setValue(7);
    EXPECT_EQ(Child<QLabel>(&dialog, "LblEl_0")->text(), "1");
    EXPECT_EQ(Child<QLineEdit>(&dialog, "TxtLH_0")->text(), "-1");
    EXPECT_EQ(Child<IonPicture>(dialog, "PicB_0")->canvas(), DrawBohrModel(0, 1, 0, 0));
}

TEST(IonsWindow, EveryLevelHasItsDialogsAndAnUnknownLevelIsRefusedBeforeATestStarts) {
    // Levels 0 to 3 each have their dialogs.
    for (int level = 0; level < 4; ++level)
        EXPECT_TRUE(IonsWindow::LevelAvailable(level)) << level;
    // A level no dialog knows (a hand-edited options file) is refused.
    WindowFixture f(2, 5, 3);
    auto w = f.Window();
    // Starts from 0 so that an unchanged value shows no exercise was begun.
    f.state.ExerciseNo = 0;
    w->StartTest();
    // The refusal is a single host message under the module's title.
    ASSERT_EQ(f.ts.host.messages.size(), 1u);
    EXPECT_EQ(f.ts.host.messages.front().title, "Ions and ionic bonding");
    EXPECT_EQ(f.state.ExerciseNo, 0);
    // No random value was drawn, so the refusal happens before any exercise is picked.
    EXPECT_EQ(f.ts.random.drawn, 0);
    EXPECT_TRUE(Child<QGroupBox>(w, "Frame1")->isHidden());
}
