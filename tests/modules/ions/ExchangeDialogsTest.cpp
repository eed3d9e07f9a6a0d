/*
 * Drives the two ion-exchange dialogs with Qt test events and checks what they draw, write back
 * and count. Each test builds an AppState and TestServices and opens a dialog on a task built from
 * an equation. It then either types through the dialog key by key, following the focus as a pupil
 * would, or sets widgets directly and clicks the OK button. Results are read from the state's
 * correct and error counts, from the messages the test host collected, from the frames the dialog
 * keeps, and from the canvases of named picture widgets compared against DrawLewisSymbol. The
 * exchange-dialog tests call PrintSymbols after show and before checking any picture.
 */
#include "modules/ions/ui/ElectronExchangeDialog.h"
#include "modules/ions/ui/ElectronPartnersDialog.h"

#include "IonTestTasks.h"
#include "modules/ions/ui/IonDrawings.h"
#include "support/TestServices.h"
#include "ui/RichTextBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Keys go to whatever has the focus in the dialog, as a pupil's would.
void Key(QWidget& dialog, Qt::Key key, int times = 1) {
    // The focus is read again before every click, because a Tab moves it; when nothing has focus
    // the key goes to the dialog itself so it is not lost.
    for (int i = 0; i < times; ++i) {
        QWidget* target = dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog;
        QTest::keyClick(target, key);
    }
}

// Needs a focused widget: the text goes to it, and the Tab then hands the focus on to the next
// item, ready for the next call.
void TypeThenTab(QWidget& dialog, const QString& text) {
    QTest::keyClicks(dialog.focusWidget(), text);
    Key(dialog, Qt::Key_Tab);
}

// Picture widgets are named "Pic1_" plus an index, e.g. "Pic1_6"; findChild gives nullptr when no
// such child exists.
IonPicture* Picture(QWidget& dialog, int i) {
    return dialog.findChild<IonPicture*>(QStringLiteral("Pic1_%1").arg(i));
}

// Tries a label first, then a line edit, then a rich text box with the same object name; the last
// lookup is dereferenced unchecked, so the name must exist as one of the three.
QString TextOf(QWidget& dialog, const char* name) {
    if (auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name)))
        return label->text();
    if (auto* box = dialog.findChild<QLineEdit*>(QString::fromLatin1(name)))
        return box->text();
    return dialog.findChild<RichTextBox*>(QString::fromLatin1(name))->plainText();
}

// The default language is 2, which gives the English messages checked below; the partner test
// passes 0 and gets German.
ExchangeTask Task(const char* equation, int lang = 2) {
    return TaskFromTables(QString::fromLatin1(equation), lang);
}

// Every item of the aluminium oxide exercise is answered right in the order the dialog judges
// them, so the Return at the end must accept with 19 correct answers, no errors and no messages.
TEST(ElectronExchangeDialog, AluminiumOxideWithTheKeyboardAloneInJudgingOrder) {
    AppState state = StateIn(2, 2);
    TestServices ts;
    ElectronExchangeDialog dialog(state, ts.services, Task("4 Al + 3 O2 -> 2 Al2O3"), "?");
    dialog.show();
    dialog.PrintSymbols();
    // Before any bar moves, the atom pictures show the bare symbol with zero dots.
    EXPECT_EQ(Picture(dialog, 6)->canvas(), DrawLewisSymbol(0, "Al"));
    EXPECT_EQ(Picture(dialog, 9)->canvas(), DrawLewisSymbol(0, "O"));
    // The first scroll bar holds the focus when the dialog opens, so the Up keys below reach it.
    ASSERT_EQ(dialog.focusWidget()->objectName(), "VScroll1");
    Key(dialog, Qt::Key_Up, 3); // three outer electrons
    // One bar redraws both pictures 0 and 4, so every picture of the atom changes together.
    EXPECT_EQ(Picture(dialog, 0)->canvas(), DrawLewisSymbol(3, "Al"));
    EXPECT_EQ(Picture(dialog, 4)->canvas(), DrawLewisSymbol(3, "Al"));
    Key(dialog, Qt::Key_Tab);
    TypeThenTab(dialog, "- 3");
    Key(dialog, Qt::Key_Tab); // the cation keeps no electrons
    TypeThenTab(dialog, "3+");
    // The label shows the charge typed in the box, padded with leading blanks.
    EXPECT_EQ(TextOf(dialog, "Lbllad2p"), "  3+");
    EXPECT_EQ(TextOf(dialog, "Lbllad3p"), "  3+");
    TypeThenTab(dialog, "2");
    TypeThenTab(dialog, "aluminium ion");
    TypeThenTab(dialog, "Ne");
    // Six, the outer electrons of an oxygen atom.
    Key(dialog, Qt::Key_Up, 6);
    Key(dialog, Qt::Key_Tab);
    TypeThenTab(dialog, "+2");
    Key(dialog, Qt::Key_Up, 8); // the anion has eight
    // Picture 9 showed zero dots before; all three oxygen pictures now show eight.
    for (int i : {3, 7, 9})
        EXPECT_EQ(Picture(dialog, i)->canvas(), DrawLewisSymbol(8, "O")) << i;
    Key(dialog, Qt::Key_Tab);
    TypeThenTab(dialog, "2-");
    EXPECT_EQ(TextOf(dialog, "LblLad2m"), " 2-");
    TypeThenTab(dialog, "3");
    TypeThenTab(dialog, "Oxide ion");
    TypeThenTab(dialog, "neon");
    // Four factor boxes are filled in turn; only after the last one does the focus reach the
    // formula box.
    for (const char* k : {"2", "3", "2", "3"})
        TypeThenTab(dialog, k);
    ASSERT_EQ(dialog.focusWidget()->objectName(), "RtfFeinheit");
    QTest::keyClicks(dialog.focusWidget(), "(Al3+)2(O2-)3");
    // Return in the formula box judges everything and closes the dialog as accepted.
    Key(dialog, Qt::Key_Return);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(ts.host.rtfMessages.empty());
    EXPECT_EQ(state.CorrectCount, 19);
    EXPECT_EQ(state.ErrorCount, 0);
}

// Only a factor is typed before OK, so almost every item is judged wrong: 12 errors with one
// message each, 7 correct.
TEST(ElectronExchangeDialog, AnEmptyAnswerIsFramedInEveryPictureAndCorrected) {
    AppState state = StateIn(2, 2);
    TestServices ts;
    ElectronExchangeDialog dialog(state, ts.services, Task("2 Li + F2 -> 2 LiF"), "?");
    dialog.show();
    dialog.PrintSymbols();
    auto* factor = dialog.findChild<QLineEdit*>("TxtMfact");
    QTest::keyClicks(factor, "1");
    // The box drops a typed 1, because a factor of one is written as nothing.
    EXPECT_EQ(factor->text(), ""); // a one is written as nothing
    QTest::mouseClick(dialog.findChild<QPushButton*>("CmdOk"), Qt::LeftButton);

    EXPECT_EQ(state.ErrorCount, 12);
    EXPECT_EQ(state.CorrectCount, 7);
    ASSERT_EQ(ts.host.rtfMessages.size(), 12u);
    EXPECT_EQ(ts.host.rtfMessages[0].text, "The lithium atom has 1 outer electron!");
    // The message of an item shown in two pictures stands under the first.
    const QRect first(Picture(dialog, 0)->mapTo(&dialog, QPoint(0, 0)), Picture(dialog, 0)->size());
    // The message's top in global coordinates is one pixel below the picture's bottom-left corner,
    // plus 40.
    EXPECT_EQ(ts.host.rtfMessages[0].top, dialog.mapToGlobal(first.bottomLeft()).y() + 1 + 40);
    // Corrections: bars and their pictures, charges and their labels.
    EXPECT_EQ(Picture(dialog, 0)->canvas(), DrawLewisSymbol(1, "Li"));
    // Each wrong item is corrected in place: bars and the pictures they drive, charge boxes and
    // the labels that echo them, names and the formula.
    EXPECT_EQ(Picture(dialog, 4)->canvas(), DrawLewisSymbol(1, "Li"));
    EXPECT_EQ(Picture(dialog, 9)->canvas(), DrawLewisSymbol(8, "F"));
    EXPECT_EQ(TextOf(dialog, "Txtpluse"), "- 1");
    // A single charge is shown without a digit, as "  +".
    EXPECT_EQ(TextOf(dialog, "Lbllad3p"), "  +");
    EXPECT_EQ(TextOf(dialog, "TxtEkani"), "Neon");
    EXPECT_EQ(TextOf(dialog, "RtfFeinheit"), "Li+F-");
    // The corrected formula text matches what the exchange itself expects.
    EXPECT_EQ(dialog.exchange().ExpectedIonicFormula(), "Li+F-");
    // The last wrong item was the ionic formula: its frame is the one left.
    ASSERT_EQ(dialog.marks().size(), 1);
}

// Everything is set right except the cation's electrons, so there is one error, one message and
// three frames, one for each picture of the cation (2, 6 and 8), all redrawn with zero dots.
TEST(ElectronExchangeDialog, AFrameAroundEveryPictureOfTheCation) {
    AppState state = StateIn(2, 2);
    TestServices ts;
    ExchangeTask task = Task("Mg + Cl2 -> MgCl2");
    ElectronExchangeDialog dialog(state, ts.services, task, "?");
    dialog.show();
    dialog.PrintSymbols();
    // Everything right but the cation's electrons.
    dialog.findChild<QScrollBar*>("VScroll1")->setValue(6);
    dialog.findChild<QScrollBar*>("VScroll2")->setValue(1);
    dialog.findChild<QScrollBar*>("VScroll3")->setValue(5);
    dialog.findChild<QScrollBar*>("VScroll4")->setValue(0);
    const std::vector<std::pair<const char*, const char*>> boxes = {{"Txtpluse", "-2"},
                                                                    {"TxtLadM", "2+"},
                                                                    {"TxtKatnom", "magnesium ion"},
                                                                    {"TxtEKkat", "neon"},
                                                                    {"Txtminuse", "1"},
                                                                    {"TxtLadNM", "-"},
                                                                    {"TxtNMfact", "2"},
                                                                    {"TxtAninom", "chloride ion"},
                                                                    {"TxtEkani", "Ar"},
                                                                    {"Txtk2", "2"},
                                                                    {"Txtk4", "2"}};
    for (const auto& [name, text] : boxes)
        dialog.findChild<QLineEdit*>(name)->setText(text);
    dialog.findChild<RichTextBox*>("RtfFeinheit")->setPlainText("Mg2+(Cl-)2");
    QTest::mouseClick(dialog.findChild<QPushButton*>("CmdOk"), Qt::LeftButton);

    EXPECT_EQ(state.ErrorCount, 1);
    ASSERT_EQ(ts.host.rtfMessages.size(), 1u);
    EXPECT_EQ(ts.host.rtfMessages[0].text, "The magnesium ion has no more outer electrons!");
    ASSERT_EQ(dialog.marks().size(), 3);
    for (int i : {2, 6, 8})
        EXPECT_EQ(Picture(dialog, i)->canvas(), DrawLewisSymbol(0, "Mg")) << i;
}

// The partner dialog takes the metal and non-metal symbols; Return in the second box judges both,
// so "Na" counts right and "Cl2" is wrong, reported in German (language 0) and replaced by "Cl".
TEST(ElectronPartnersDialog, SymbolsJudgedAndCorrected) {
    AppState state = StateIn(0, 2);
    TestServices ts;
    ElectronPartnersDialog dialog(state, ts.services, Task("2 Na + Cl2 -> 2 NaCl", 0));
    dialog.show();
    QTest::keyClicks(dialog.findChild<QLineEdit*>("TxtM"), "Na");
    QTest::keyClicks(dialog.findChild<QLineEdit*>("TxtNM"), "Cl2");
    QTest::keyClick(dialog.findChild<QLineEdit*>("TxtNM"), Qt::Key_Return);
    EXPECT_EQ(state.CorrectCount, 1);
    EXPECT_EQ(state.ErrorCount, 1);
    ASSERT_EQ(ts.host.rtfMessages.size(), 1u);
    EXPECT_EQ(ts.host.rtfMessages[0].text,
              "Das Symbol für das Atom, das Elektronen aufnimmt, ist Cl!");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("TxtNM")->text(), "Cl");
}

} // namespace
