/*
 * Tests the base answer dialog through FieldsDialog, which registers one field of every kind the
 * base handles, each at a known geometry. Each test passes a list of wrong items to JudgeAndClose
 * and then reads back what the base did. It checks the correction written into each field, the red
 * frames returned by marks(), the error count in AppState and the messages the RecordingHost
 * recorded. Fields are found by the Field value given when they were registered, so Unregistered
 * covers an item whose field the dialog never registered. Every test builds its own fixture, so
 * counts, frames and messages start empty.
 */
#include "support/TestServices.h"

#include "ui/AnswerDialog.h"
#include "ui/CountScrollBar.h"
#include "ui/RichTextBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>

#include <gtest/gtest.h>

namespace {

// Unregistered is never passed to a Register call; it stands for an item the dialog has no field
// for.
enum Field { Line, Formula, Plain, Counter, Options, Pictures, Unregistered };

// One field of every kind the base knows, each registered once.
class FieldsDialog : public AnswerDialog {
public:
    FieldsDialog(AppState& state, Services& services) : AnswerDialog(state, services) {
        resize(400, 400);
        line = new QLineEdit(this);
        line->setGeometry(10, 10, 60, 20);
        // A box inside a panel is framed where the dialog shows it.
        auto* panel = new QWidget(this);
        // The panel sits at (100, 100), so the formula box at (10, 10) inside it is expected to be
        // framed at (110, 110) in dialog coordinates.
        panel->setGeometry(100, 100, 200, 100);
        formula = new RichTextBox(panel);
        formula->setRendering(RichTextBox::Rendering::Formula);
        formula->setGeometry(10, 10, 80, 30);
        plain = new RichTextBox(this);
        plain->setGeometry(10, 50, 80, 30);
        counter = new CountScrollBar(this);
        counter->setRange(0, 8);
        // With the range 0 to 8 and the bar's value at 8, the counter starts at a count of 0,
        // since the bar's value and its count run in opposite directions.
        counter->setValue(8);
        counter->setGeometry(300, 10, 16, 60);
        count = new QLabel(this);
        count->setGeometry(320, 10, 20, 20);
        group = new QGroupBox(this);
        group->setGeometry(10, 220, 150, 80);
        first = new QRadioButton(group);
        second = new QRadioButton(group);
        pictureA = new QLabel(this);
        pictureA->setGeometry(200, 250, 40, 20);
        pictureB = new QLabel(this);
        pictureB->setGeometry(200, 350, 40, 20);
        shownBox = new QLineEdit(this);
        shownBox->setGeometry(300, 300, 40, 20);

        Register(Line, line);
        Register(Formula, formula);
        Register(Plain, plain);
        // The count label is registered with the counter, so one frame covers both: (300, 10, 16,
        // 60) united with (320, 10, 20, 20).
        Register(Counter, counter, {count});
        // The options are framed through their group box, while a correction picks a button by its
        // index in this list.
        RegisterOptions(Options, group, {first, second});
        // One answer is shown in two pictures and its value is written into shownBox; each picture
        // gets a frame of its own.
        RegisterShownIn(Pictures, shownBox, {pictureA, pictureB});
        AddOkButton([] {});
    }
    // Gives the tests access to the base's JudgeAndClose.
    void Judge(const JudgedItems& items) { JudgeAndClose(items); }

    QLineEdit* line = nullptr;
    RichTextBox* formula = nullptr;
    RichTextBox* plain = nullptr;
    CountScrollBar* counter = nullptr;
    QLabel* count = nullptr;
    QGroupBox* group = nullptr;
    QRadioButton* first = nullptr;
    QRadioButton* second = nullptr;
    QLabel* pictureA = nullptr;
    QLabel* pictureB = nullptr;
    QLineEdit* shownBox = nullptr;
};

// The red frame around an area: 3 pixels out at the top left, 2 at the
// bottom right.
QRect FrameAround(const QRect& area) {
    // For {10, 10, 60, 20}, the top left (10, 10) becomes (7, 7) and QRect's bottom right (69, 29)
    // becomes (71, 31), which makes a 65 by 25 frame.
    return {area.topLeft() - QPoint(3, 3), area.bottomRight() + QPoint(2, 2)};
}

struct FieldsFixture {
    AppState state;
    TestServices ts;
    FieldsDialog dialog{state, ts.services};
};

TEST(AnswerDialog, TheCorrectionGoesIntoTheFieldByItsKind) {
    FieldsFixture f;
    JudgedItem options = WrongItem(Options, "option", "t", QString());
    // correctionOption picks the option by index, here the second radio button; the text
    // correction stays empty.
    options.correctionOption = 1;
    f.dialog.Judge({WrongItem(Line, "line", "t", "12"), WrongItem(Formula, "formula", "t", "H2O"),
                    WrongItem(Plain, "plain", "t", "Chlor-37"),
                    WrongItem(Counter, "counter", "t", "3"), options});

    EXPECT_EQ(f.dialog.line->text(), "12");
    EXPECT_EQ(f.dialog.counter->count(), 3);
    EXPECT_TRUE(f.dialog.second->isChecked());
    EXPECT_FALSE(f.dialog.first->isChecked());
    // A formula box renders the correction: the count sits low; a plain box
    // keeps every character on the line.
    EXPECT_EQ(f.dialog.formula->plainText(), "H2O");
    EXPECT_EQ(f.dialog.formula->accessibleDescription(), "H2O");
    // The size of the character at index in a box.
    auto pointsAt = [](RichTextBox* box, int index) {
        QTextCursor cursor(box->document());
        // A cursor's charFormat is the format of the character before it, so position index + 1
        // reads the character at index: 1 is the 2 of H2O and 6 is the 3 of Chlor-37.
        cursor.setPosition(index + 1);
        return cursor.charFormat().fontPointSize();
    };
    const qreal low = RichTextCharFormat(FormulaRichText::Format::Subscript).fontPointSize();
    EXPECT_EQ(pointsAt(f.dialog.formula, 1), low);
    EXPECT_EQ(f.dialog.plain->plainText(), "Chlor-37");
    EXPECT_NE(pointsAt(f.dialog.plain, 6), low);
    // Each of the five wrong items counts one error.
    EXPECT_EQ(f.state.ErrorCount, 5);
}

TEST(AnswerDialog, EachFieldIsFramedWhereTheDialogShowsIt) {
    struct Case {
        Field field;
        QList<QRect> frames;
    };
    const Case cases[] = {
        {Line, {FrameAround({10, 10, 60, 20})}},
        // Mapped out of its panel.
        {Formula, {FrameAround({110, 110, 80, 30})}},
        // A counter together with the count beside it.
        {Counter, {FrameAround(QRect(300, 10, 16, 60).united({320, 10, 20, 20}))}},
        {Options, {FrameAround({10, 220, 150, 80})}},
        // One answer drawn into two pictures: a frame around each.
        {Pictures, {FrameAround({200, 250, 40, 20}), FrameAround({200, 350, 40, 20})}},
        {Unregistered, {}},
    };
    for (const Case& c : cases) {
        // A new fixture for each case, so marks, the error count and messages do not carry over
        // from the previous case.
        FieldsFixture f;
        f.dialog.Judge({WrongItem(c.field, "message", "t", "1")});
        // For Unregistered the expected list of frames is empty.
        EXPECT_EQ(f.dialog.marks(), c.frames) << "field " << c.field;
        // Still counted, and explained.
        EXPECT_EQ(f.state.ErrorCount, 1);
        ASSERT_EQ(f.ts.host.rtfMessages.size(), 1u);
    }
}

TEST(AnswerDialog, TheMessageOfAFieldInSeveralPicturesGoesBelowTheFirst) {
    FieldsFixture f;
    f.dialog.Judge({WrongItem(Pictures, "pictures", "t", "8")});
    ASSERT_EQ(f.ts.host.rtfMessages.size(), 1u);
    // pictureA ends at y 270 (250 + 20), and the message's top is expected 40 pixels below that,
    // in screen coordinates.
    EXPECT_EQ(f.ts.host.rtfMessages[0].top, f.dialog.mapToGlobal(QPoint(0, 270)).y() + 40);
    EXPECT_EQ(f.dialog.shownBox->text(), "8");

    // The next wrong item replaces both frames.
    FieldsFixture next;
    next.dialog.Judge(
        {WrongItem(Pictures, "pictures", "t", "8"), WrongItem(Line, "line", "t", "2")});
    // After the second item, only the line's frame remains.
    EXPECT_EQ(next.dialog.marks(), QList<QRect>{FrameAround({10, 10, 60, 20})});
}

TEST(AnswerDialog, TheOkButtonIsTheDefaultUnlessTheDialogSaysOtherwise) {
    AppState state;
    TestServices ts;
    FieldsDialog dialog(state, ts.services);
    // Found by the object name CmdOk; the & in its text marks the mnemonic.
    QPushButton* ok = dialog.findChild<QPushButton*>("CmdOk");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "&OK");
    EXPECT_TRUE(ok->isDefault());
}

} // namespace
