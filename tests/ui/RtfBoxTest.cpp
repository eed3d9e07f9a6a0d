/*
 * Tests the two-line message box that gives exercise feedback. It checks the pure layout rules
 * that split a message into two lines, size the box and pull its top back onto the screen. It then
 * checks the box built from those rules: its lines, width, buttons, picture choice, chemistry
 * formatting and the skip-errors flag. Helper functions build predictable prose and read each
 * line's edit widget by its name. Modal boxes are answered by AnswerModal handlers registered
 * before the call that shows them, because that call blocks until the box closes.
 */
#include "support/LanguageState.h"
#include "support/ModalHelper.h"
#include "support/TestServices.h"

#include "ui/ExerciseMessageBox.h"
#include "ui/RtfMessageLayout.h"
#include "ui/WidgetHost.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <gtest/gtest.h>

using RtfMessageLayout::SplitMessage;

namespace {

// n characters of prose with a blank after every ninth letter.
QString Prose(int n) {
    QString t;
    for (int i = 0; i < n; ++i)
        t.append(i % 10 == 9 ? QChar(' ') : QChar('a' + i % 10));
    return t;
}

QString LineText(QWidget* box, int i) {
    // Each line of the box is a QTextEdit named RtfM(0) or RtfM(1); only its plain text is
    // compared, so formatting is ignored here.
    return Child<QTextEdit>(box, QStringLiteral("RtfM(%1)").arg(i))->toPlainText();
}

int ScreenHeight() {
    // The expected corrected tops below are derived from the primary screen's full geometry
    // height.
    return QGuiApplication::primaryScreen()->geometry().height();
}

} // namespace

TEST(RtfMessageLayout, SplitRules) {
    struct Row {
        QString text, first, second;
    };
    const QString p70 = Prose(70); // blanks at 10, 20, ..., 70 (1-based)
    const QString p57 = Prose(57);
    // Prose(58) has blanks at positions 10 to 50 and a letter at 57, so it breaks after the blank
    // at 50, giving lines of 50 and 8 characters.
    const QString p58 = Prose(58);
    const QString noBlank = QString(70, 'x');
    // Each row gives an input and its two expected lines. Text over 57 characters breaks after the
    // last blank at or before 57, and that blank stays on the first line. A leading ó is dropped
    // and the first ¥ splits the text, with later ones kept in the second line. A lone ó stays as
    // it is.
    const Row rows[] = {
        {Prose(30), Prose(30), ""},
        {p57, p57, ""},                   // exactly 57 stays one line
        {p58, p58.left(50), p58.mid(50)}, // last blank at or before 57 is the 50th
        {p70, p70.left(50), p70.mid(50)},
        {Prose(56) + " " + QString(20, 'y'), Prose(56) + " ", QString(20, 'y')}, // blank at 57
        {noBlank, noBlank.left(57), noBlank.mid(57)}, // no blank: a hard break
        {QString::fromUtf8("óThe coefficient for H2O is 2!¥(This counts as 1 error)"),
         "The coefficient for H2O is 2!", "(This counts as 1 error)"},
        {QString::fromUtf8("óA¥B¥C"), "A", QString::fromUtf8("B¥C")},
        {QString::fromUtf8("ó"), QString::fromUtf8("ó"), ""},
        {QString::fromUtf8("óno mark"), "no mark", ""},
        {"", "", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text.toStdString());
        const RtfMessageLayout::Lines lines = SplitMessage(r.text);
        EXPECT_EQ(lines.first, r.first);
        EXPECT_EQ(lines.second, r.second);
    }
}

TEST(RtfMessageLayout, WidthAndTop) {
    // The width is 7 pixels per character of the longer line plus 210: 30 characters give 420, and
    // a 40-character second line outweighs a 2-character first one.
    EXPECT_EQ(RtfMessageLayout::BoxWidth({Prose(30), ""}), 30 * 7 + 210);
    EXPECT_EQ(RtfMessageLayout::BoxWidth({"ab", Prose(40)}), 40 * 7 + 210);
    // With height 118 on a 768-pixel screen the bottom may reach 738, so the largest top is 768 -
    // 30 - 118 = 620; 621 and 5000 become 620, while 100 passes unchanged.
    EXPECT_EQ(RtfMessageLayout::CorrectedTop(100, 118, 768), 100);
    EXPECT_EQ(RtfMessageLayout::CorrectedTop(620, 118, 768), 620); // bottom exactly at 738
    EXPECT_EQ(RtfMessageLayout::CorrectedTop(621, 118, 768), 620);
    EXPECT_EQ(RtfMessageLayout::CorrectedTop(5000, 118, 768), 620);
}

TEST(RtfBox, ThirtyCharacterMessage) {
    AppState state = StateIn(2);
    ScriptedRandom random({0.0});
    // With the third argument false the skip button is hidden; the next test passes true and it
    // shows.
    ExerciseMessageBox box(state, random, false, false, 100, Prose(30), "Stop!");
    EXPECT_EQ(box.windowTitle(), "Stop!");
    EXPECT_EQ(LineText(&box, 0), Prose(30));
    EXPECT_EQ(LineText(&box, 1), "");
    EXPECT_EQ(box.width(), 30 * 7 + 210);
    EXPECT_EQ(box.correctedTop(), 100);
    auto* ok = Child<QPushButton>(&box, "CmdOk");
    EXPECT_EQ(ok->text(), "&OK");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_NEAR(ok->x() + ok->width() / 2.0, box.width() / 2.0, 1.0);
    EXPECT_TRUE(Child<QPushButton>(&box, "CmdSkipErrors")->isHidden());
}

TEST(RtfBox, SeventyCharacterMessageWithSkipButton) {
    AppState state = StateIn(1);
    ScriptedRandom random({0.5});
    const QString text = Prose(70);
    ExerciseMessageBox box(state, random, true, false, 100, text, "Stop!");
    EXPECT_EQ(LineText(&box, 0), text.left(50));
    EXPECT_EQ(LineText(&box, 1), text.mid(50));
    // The longer line, the 50-character first one, sets the width: 50 * 7 + 210 = 560.
    EXPECT_EQ(box.width(), 50 * 7 + 210);
    auto* skip = Child<QPushButton>(&box, "CmdSkipErrors");
    EXPECT_FALSE(skip->isHidden());
    // Language 1 gives the French caption; language 2 gives the English one seen in the
    // skip-errors test.
    EXPECT_EQ(skip->text(), "Sauter les erreurs");
    EXPECT_EQ(skip->geometry().right() + 1, box.width() - 14); // 210 form units from the edge
    // The skip button sits at the right and must not overlap the centred OK button, even at this
    // width.
    EXPECT_FALSE(skip->geometry().intersects(Child<QPushButton>(&box, "CmdOk")->geometry()));
}

TEST(RtfBox, TwoLineCoefficientMessageRendersChemistry) {
    AppState state;
    ScriptedRandom random;
    const QString text = QStringLiteral("\u00f3") + "The coefficient for " + "H2O" + " is " + "2" +
                         QStringLiteral("!\u00a5(This counts as 1 error)");
    ExerciseMessageBox box(state, random, false, false, 100, text, "Hint");
    EXPECT_EQ(LineText(&box, 0), "The coefficient for H2O is 2!");
    EXPECT_EQ(LineText(&box, 1), "(This counts as 1 error)");
    // The first line has 29 characters, giving 29 * 7 + 210 = 413.
    EXPECT_EQ(box.width(), 29 * 7 + 210);
    // A screen reader announces both lines with the title when the box opens.
    EXPECT_EQ(box.accessibleDescription(),
              "The coefficient for H2O is 2! (This counts as 1 error)");

    // Size and offset of the character at a position of the first line.
    QTextDocument* doc = Child<QTextEdit>(&box, "RtfM(0)")->document();
    auto formatAt = [doc](int i) {
        QTextCursor c(doc);
        c.setPosition(i + 1); // the format of the character before the cursor
        return c.charFormat();
    };
    // h2o is the index of H, so h2o + 1 is the digit of the formula; coefficient is the index of
    // the standalone 2 before the exclamation mark.
    const int h2o = LineText(&box, 0).indexOf("H2O");
    const int coefficient = LineText(&box, 0).indexOf("2!");
    EXPECT_DOUBLE_EQ(formatAt(h2o + 1).fontPointSize(), 8.0); // the 2 of H2O
    // A negative baseline offset lowers the digit as a subscript, and its 8 points are smaller
    // than the coefficient's 10.
    EXPECT_LT(formatAt(h2o + 1).baselineOffset(), 0.0);
    EXPECT_DOUBLE_EQ(formatAt(coefficient).fontPointSize(), 10.0); // the coefficient
    EXPECT_DOUBLE_EQ(formatAt(coefficient).baselineOffset(), 0.0);
    // The formula is set in Courier New, checked at its H.
    EXPECT_EQ(formatAt(h2o).font().family(), "Courier New");
}

TEST(RtfBox, Pictures) {
    AppState state;
    // Each row pairs a scripted random draw with the picture expected for an error box: 0.0 gives
    // 3, 0.34 gives 4, and 0.67 and 0.9999 give 2.
    const std::pair<double, int> rows[] = {{0.0, 3}, {0.34, 4}, {0.67, 2}, {0.9999, 2}};
    for (const auto& [r, picture] : rows) {
        ScriptedRandom random({r});
        ExerciseMessageBox box(state, random, true, false, 0, "x", "t");
        EXPECT_EQ(box.pictureIndex(), picture) << r;
        EXPECT_FALSE(Child<QLabel>(&box, "Image1")->pixmap().isNull());
    }
    ScriptedRandom random;
    // With the fourth argument true the box shows picture 5 without drawing a random number, so
    // drawn stays 0.
    ExerciseMessageBox box(state, random, false, true, 0, "Well done!", "t");
    EXPECT_EQ(box.pictureIndex(), 5);
    EXPECT_EQ(random.drawn, 0);
}

TEST(RtfBox, TopThatWouldLeaveTheScreenMovesUp) {
    AppState state;
    ScriptedRandom random;
    // A top 200 pixels below the screen is moved up until the bottom edge sits 30 pixels above the
    // screen's bottom.
    ExerciseMessageBox low(state, random, true, false, ScreenHeight() + 200, "x", "t");
    EXPECT_EQ(low.correctedTop(), ScreenHeight() - ExerciseMessageBox::BoxHeight - 30);

    // The caller learns the corrected top from the shown box.
    TestServices ts;
    WidgetHost host(state, ts.random);
    int shownTop = -1;
    // The handler records the shown box's y and presses Return to close it, so that showRtfMessage
    // can return.
    auto answered = AnswerModal("FrmRtfBox", [&](QWidget* box) {
        shownTop = box->y();
        QTest::keyClick(box, Qt::Key_Return);
    });
    const int top = host.showRtfMessage(true, false, 5000, "Wrong!", "Stop!");
    ASSERT_TRUE(*answered);
    // showRtfMessage returns the corrected top, and the box was actually placed there.
    EXPECT_EQ(top, ScreenHeight() - ExerciseMessageBox::BoxHeight - 30);
    EXPECT_EQ(shownTop, top);
}

TEST(RtfBox, SkipErrorsSilencesUntilTheNextExercise) {
    AppState state = StateIn(2);
    ScriptedRandom random;
    int shown = 0;
    auto answered = AnswerModal("FrmRtfBox", [&](QWidget* box) {
        ++shown;
        auto* skip = Child<QPushButton>(box, "CmdSkipErrors");
        EXPECT_EQ(skip->text(), "Skip errors");
        QTest::mouseClick(skip, Qt::LeftButton);
    });
    // Clicking Skip errors closes the box and sets state.SkipErrors.
    ShowRtfMessage(state, random, true, false, 100, "First error", "Stop!");
    ASSERT_TRUE(*answered);
    EXPECT_TRUE(state.SkipErrors);

    // Silenced: returns at once, nothing is shown, the top is unchanged.
    EXPECT_EQ(ShowRtfMessage(state, random, true, false, 5000, "Second error", "Stop!"), 5000);
    EXPECT_EQ(shown, 1);

    state.SkipErrors = false; // the next exercise starts
    answered = AnswerModal("FrmRtfBox", [&](QWidget* box) {
        ++shown;
        QTest::mouseClick(Child<QPushButton>(box, "CmdOk"), Qt::LeftButton);
    });
    // With the flag cleared the box shows again, and OK leaves the flag false.
    ShowRtfMessage(state, random, true, false, 100, "Third error", "Stop!");
    ASSERT_TRUE(*answered);
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(state.SkipErrors);
}
