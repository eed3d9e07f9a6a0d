/*
 * Drives SaltIonsDialog and FormationEquationDialog directly, without the window. Each test builds
 * a task from a salt-table row or a split equation, types into named boxes and submits with
 * Return, Enter or the OK button. It then reads back the AppState counters, the host's messages,
 * the recorded pauses, the corrected box contents and the dialog's marks. The helpers find salt
 * rows by formula and find children by name, reporting any name they cannot find.
 */
#include "modules/ions/ui/FormationEquationDialog.h"
#include "modules/ions/ui/SaltIonsDialog.h"

#include "IonTestTasks.h"
#include "support/TestServices.h"
#include "ui/RichTextBox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Returns the first row whose formula matches exactly, or -1 when there is none.
int RowOfSalt(const QString& formula) {
    const auto& salts = IonData::Get().salts();
    for (int i = 0; i < salts.size(); ++i) {
        if (salts.at(i).formula == formula)
            return i;
    }
    return -1;
}

// Records a failure that names the widget when it is absent, then returns whatever findChild
// found.
template <typename T> T* Find(QWidget& dialog, const char* name) {
    T* w = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Tries a RichTextBox first and then a QLineEdit, so one helper reads either kind of box.
QString Plain(QWidget& dialog, const char* name) {
    if (auto* rich = dialog.findChild<RichTextBox*>(QString::fromLatin1(name)))
        return rich->plainText();
    return Find<QLineEdit>(dialog, name)->text();
}

TEST(SaltIonsDialog, SodiumChlorideTypedWithTheKeyboardAlone) {
    // English, level 1.
    AppState state = StateIn(2, 1);
    TestServices ts;
    SaltIonsDialog dialog(state, ts.services, SaltTask::OfRow(RowOfSalt("NaCl"), 2),
                          "Which ions make up the salt sodium chloride?");
    dialog.show();
    QTest::keyClicks(Find<RichTextBox>(dialog, "RtfNom"), "NaCl");
    QTest::keyClicks(Find<RichTextBox>(dialog, "RtfSka"), "Na+");
    QTest::keyClicks(Find<QLineEdit>(dialog, "TxtNka"), "Sodium ion");
    QTest::keyClicks(Find<RichTextBox>(dialog, "RtfSan"), "Cl-");
    QTest::keyClicks(Find<QLineEdit>(dialog, "TxtNan"), "chloride ion");
    QTest::keyClicks(Find<RichTextBox>(dialog, "RtfIonF"), "Na+Cl-");
    // The equation line repeats the ions and the ionic formula.
    EXPECT_EQ(Plain(dialog, "RtfF1"), "Na+");
    EXPECT_EQ(Plain(dialog, "RtfF2"), "Cl-");
    EXPECT_EQ(Plain(dialog, "RtFFormm"), "Na+Cl-");
    // A one cannot be written: the box clears itself.
    auto* k1 = Find<QLineEdit>(dialog, "TxtKoeff1");
    // Typing a one leaves the coefficient box empty, because one is written as nothing.
    QTest::keyClicks(k1, "1");
    EXPECT_EQ(k1->text(), "");
    QTest::keyClick(k1, Qt::Key_Return);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Six boxes of weight one plus the two ions at weight two give 10.
    EXPECT_EQ(state.CorrectCount, 10);
    EXPECT_EQ(state.ErrorCount, 0);
    EXPECT_TRUE(ts.host.rtfMessages.empty());
    // One pause of length 1 was requested and no other.
    EXPECT_EQ(ts.pause.pauses, std::vector<double>{1});
}

TEST(SaltIonsDialog, WrongBoxesAreFramedExplainedAndCorrected) {
    AppState state = StateIn(2, 1);
    TestServices ts;
    SaltIonsDialog dialog(state, ts.services, SaltTask::OfRow(RowOfSalt("Na2S"), 2), "?");
    dialog.show();
    QTest::keyClicks(Find<RichTextBox>(dialog, "RtfNom"), "Na2S");
    QTest::keyClicks(Find<RichTextBox>(dialog, "RtfSka"), "Na");
    QTest::keyClicks(Find<QLineEdit>(dialog, "TxtNka"), "sodium ion");
    QTest::keyClicks(Find<RichTextBox>(dialog, "RtfSan"), "S2-");
    QTest::keyClicks(Find<QLineEdit>(dialog, "TxtNan"), "sulfide ion");
    QTest::keyClicks(Find<RichTextBox>(dialog, "RtfIonF"), "(Na+)2S2-");
    QTest::mouseClick(Find<QPushButton>(dialog, "CmdOk"), Qt::LeftButton);

    EXPECT_EQ(state.ErrorCount, 3); // the cation counts two
    EXPECT_EQ(state.CorrectCount, 7);
    // One message for the cation symbol and one for the empty cation coefficient, since Na2S has
    // two cations.
    ASSERT_EQ(ts.host.rtfMessages.size(), 2u);
    EXPECT_EQ(ts.host.rtfMessages[0].text, "The symbol of the cation is Na+!");
    EXPECT_EQ(ts.host.rtfMessages[1].text, "The coefficient of the cation is 2!");
    EXPECT_EQ(Plain(dialog, "RtfSka"), "Na+");
    // The corrected cation also appears on the equation line.
    EXPECT_EQ(Plain(dialog, "RtfF1"), "Na+");
    EXPECT_EQ(Plain(dialog, "TxtKoeff1"), "2");
    // Each new frame replaces the one before: the last one is left.
    auto* k1 = Find<QLineEdit>(dialog, "TxtKoeff1");
    ASSERT_EQ(dialog.marks().size(), 1);
    // The frame starts 3 pixels above and to the left of the coefficient box, in dialog
    // coordinates.
    EXPECT_EQ(dialog.marks()[0].topLeft(), k1->mapTo(&dialog, QPoint(-3, -3)));
}

TEST(FormationEquationDialog, MagnesiumOxideWithOneLeftOutAndCorrections) {
    // English, level 2. The state is shared by both dialogs below, so the error count carries
    // over.
    AppState state = StateIn(2, 2);
    TestServices ts;
    {
        FormationEquationDialog dialog(state, ts.services,
                                       SplitFormationEquation("2 Mg + O2 -> 2 MgO"));
        dialog.show();
        const char* names[6] = {"RtfK1", "RtfF1", "RtfK2", "RtfF2", "RtfK3", "RtFF3"};
        const char* typed[6] = {"2", "Mg", "1", "O2", "2", "MgO"};
        for (int i = 0; i < 6; ++i)
            QTest::keyClicks(Find<RichTextBox>(dialog, names[i]), typed[i]);
        // The typed "1" cleared itself.
        EXPECT_EQ(Plain(dialog, "RtfK2"), "");
        // Enter in the last box accepts the dialog.
        QTest::keyClick(Find<RichTextBox>(dialog, "RtFF3"), Qt::Key_Enter);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(state.CorrectCount, 6);
        EXPECT_EQ(state.ErrorCount, 0);
    }
    FormationEquationDialog dialog(state, ts.services, SplitFormationEquation("Mg + Cl2 -> MgCl2"));
    dialog.show();
    QTest::keyClicks(Find<RichTextBox>(dialog, "RtfK1"), "2");
    QTest::mouseClick(Find<QPushButton>(dialog, "CmdOk"), Qt::LeftButton);
    // Every coefficient of Mg + Cl2 -> MgCl2 is one, so the empty K2 and K3 are right. The typed 2
    // and the three empty formulas make 4 errors.
    EXPECT_EQ(state.ErrorCount, 4);
    // Corrected to empty, because the metal's coefficient is one.
    EXPECT_EQ(Plain(dialog, "RtfK1"), "");
    EXPECT_EQ(Plain(dialog, "RtfF2"), "Cl2");
    EXPECT_EQ(Plain(dialog, "RtFF3"), "MgCl2");
    EXPECT_EQ(ts.host.rtfMessages.front().text, "The coefficient of the metal is 1!");
}

} // namespace
