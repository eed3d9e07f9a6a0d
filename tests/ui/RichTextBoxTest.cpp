/*
 * Tests how RichTextBox renders chemistry text as it is typed or set. Typing re-renders at once,
 * and the digits become smaller and lowered or raised. CheckerInput rendering keeps signs on the
 * line. setFormulaText gives fixed offsets. Enter reaches the dialog, and a pasted line break
 * becomes a space. The helpers read the format of one character by selecting it.
 */
#include "ui/RichTextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The selection ends at position + 1, and charFormat reports the character just before the cursor,
// which is the one at position.
QTextCharFormat FormatAt(RichTextBox& box, int position) {
    QTextCursor c(box.document());
    c.setPosition(position);
    c.setPosition(position + 1, QTextCursor::KeepAnchor);
    return c.charFormat();
}

double Offset(RichTextBox& box, int position) {
    return FormatAt(box, position).baselineOffset();
}
double Points(RichTextBox& box, int position) {
    return FormatAt(box, position).fontPointSize();
}

TEST(RichTextBox, TypingRendersAtOnceKeepsCaretAndReportsEachKeyOnce) {
    RichTextBox box;
    box.setRendering(RichTextBox::Rendering::Formula);
    box.show();
    QSignalSpy edited(&box, &RichTextBox::edited);
    // In "Ca2+" the C keeps 10 pt and the a stays on the line. The 2 is raised at 8 pt because a
    // sign follows it, and the + is raised too. edited fires once per key, four times.
    QTest::keyClicks(&box, QStringLiteral("Ca2+"));
    EXPECT_EQ(box.plainText(), QStringLiteral("Ca2+"));
    EXPECT_EQ(edited.count(), 4);
    EXPECT_EQ(box.textCursor().position(), 4);
    EXPECT_EQ(Points(box, 0), 10.0);
    EXPECT_EQ(Offset(box, 1), 0.0);
    EXPECT_GT(Offset(box, 2), 0.0);
    EXPECT_EQ(Points(box, 2), 8.0);
    EXPECT_GT(Offset(box, 3), 0.0);

    // Typing in the middle keeps the caret where the user is.
    box.clear();
    // Typing "2" at position 1 turns "HSO4" into "H2SO4". The caret stays right after the new
    // digit, at 2. Both the 2 and the 4 at index 4 are lowered, while the S at index 2 stays on
    // the line.
    QTest::keyClicks(&box, QStringLiteral("HSO4"));
    QTextCursor c = box.textCursor();
    c.setPosition(1);
    box.setTextCursor(c);
    QTest::keyClicks(&box, QStringLiteral("2"));
    EXPECT_EQ(box.plainText(), QStringLiteral("H2SO4"));
    EXPECT_EQ(box.textCursor().position(), 2);
    EXPECT_LT(Offset(box, 1), 0.0);
    EXPECT_EQ(Points(box, 1), 8.0);
    EXPECT_LT(Offset(box, 4), 0.0);
    EXPECT_EQ(Offset(box, 2), 0.0);
}

TEST(RichTextBox, CheckerRenderingLeavesSignsOnTheLine) {
    RichTextBox box;
    box.setRendering(RichTextBox::Rendering::CheckerInput);
    box.show();
    QTest::keyClicks(&box, QStringLiteral("Ca2+"));
    // With CheckerInput the 2 in "Ca2+" is lowered like a count, and the + keeps the line and the
    // full 10 pt.
    EXPECT_LT(Offset(box, 2), 0.0);
    EXPECT_EQ(Offset(box, 3), 0.0);
    EXPECT_EQ(Points(box, 3), 10.0);
}

TEST(RichTextBox, DisplayOffsetsMatchPoints) {
    RichTextBox box;
    box.setFormulaText(QStringLiteral("CuSO4.5H2O SO42-"));
    EXPECT_EQ(box.plainText(), QStringLiteral("CuSO4.5H2O SO42-"));
    // Index 4 is the 4 of CuSO4, index 5 the dot, and index 15 the final minus of SO42-. The dot
    // is raised by 2.5 parts where the charge is raised by 3.
    const double sub = Offset(box, 4);
    const double dot = Offset(box, 5);
    const double sup = Offset(box, 15);
    EXPECT_LT(sub, 0.0);
    EXPECT_GT(dot, 0.0);
    EXPECT_DOUBLE_EQ(sup, -sub);
    EXPECT_NEAR(dot / sup, 2.5 / 3.0, 1e-9);
    EXPECT_EQ(FormatAt(box, 0).fontFamilies().toStringList().value(0),
              QStringLiteral("Courier New"));
}

TEST(RichTextBox, EnterGoesToTheDialogAndPasteStaysOnOneLine) {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* box = new RichTextBox(&dialog);
    auto* ok = new QPushButton(QStringLiteral("&OK"), &dialog);
    ok->setDefault(true);
    layout->addWidget(box);
    layout->addWidget(ok);
    QSignalSpy clicked(ok, &QPushButton::clicked);
    QSignalSpy returned(box, &RichTextBox::returnPressed);
    dialog.show();
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("H2O"));
    // Return adds no line break. It emits returnPressed once and also presses the dialog's default
    // button.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->plainText(), QStringLiteral("H2O"));
    EXPECT_EQ(returned.count(), 1);
    EXPECT_EQ(clicked.count(), 1);

    // Pasting "a\nb" yields "H2Oa b", so the line break becomes a space.
    QApplication::clipboard()->setText(QStringLiteral("a\nb"));
    box->paste();
    EXPECT_EQ(box->plainText(), QStringLiteral("H2Oa b"));
}

} // namespace
