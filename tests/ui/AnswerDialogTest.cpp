#include "support/TestServices.h"

#include "ui/AnswerDialog.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Field 0 is one answer drawn into two pictures; field 1 a single box.
class TwoPictureDialog : public AnswerDialog {
public:
    TwoPictureDialog(AppState& state, Services& services) : AnswerDialog(state, services) {
        resize(300, 300);
        first = new QLabel(this);
        first->setGeometry(10, 10, 40, 20);
        second = new QLabel(this);
        second->setGeometry(10, 200, 40, 20);
        box = new QLabel(this);
        box->setGeometry(100, 100, 60, 20);
    }
    void Judge(const JudgedItems& items) { JudgeAndClose(items); }
    QStringList corrected;
    QLabel* first = nullptr;
    QLabel* second = nullptr;
    QLabel* box = nullptr;

protected:
    QRect FieldArea(int field) const override {
        return field == 0 ? first->geometry() : box->geometry();
    }
    QList<QRect> FieldAreas(int field) const override {
        if (field == 0)
            return {first->geometry(), second->geometry()};
        return AnswerDialog::FieldAreas(field);
    }
    QRect MessageAnchor(int field) const override { return FieldArea(field); }
    void ApplyCorrection(const JudgedItem& item) override { corrected << item.correctionText; }
};

TEST(AnswerDialog, AnItemShownInSeveralPicturesIsFramedInEachWithItsMessageUnderTheFirst) {
    AppState state;
    TestServices ts;
    TwoPictureDialog dialog(state, ts.services);
    dialog.Judge({WrongItem(0, "pictures", "t", "8")});
    ASSERT_EQ(dialog.marks().size(), 2);
    EXPECT_EQ(dialog.marks()[0], QRect(QPoint(7, 7), QPoint(51, 31)));
    EXPECT_EQ(dialog.marks()[1], QRect(QPoint(7, 197), QPoint(51, 221)));
    ASSERT_EQ(ts.host.rtfMessages.size(), 1u);
    EXPECT_EQ(ts.host.rtfMessages[0].top, dialog.mapToGlobal(QPoint(0, 30)).y() + 40);
    EXPECT_EQ(dialog.corrected, QStringList{"8"});
    EXPECT_EQ(state.ErrorCount, 1);

    // The next wrong item replaces both frames.
    TwoPictureDialog next(state, ts.services);
    next.Judge({WrongItem(0, "pictures", "t", "8"), WrongItem(1, "box", "t", "2")});
    ASSERT_EQ(next.marks().size(), 1);
    EXPECT_EQ(next.marks()[0], QRect(QPoint(97, 97), QPoint(161, 121)));
}

} // namespace
