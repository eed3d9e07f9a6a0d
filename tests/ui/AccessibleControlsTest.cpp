#include "ui/AboutBox.h"
#include "ui/ChoiceLabel.h"
#include "ui/CountScrollBar.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QAccessibleInterface* Face(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w);
}

} // namespace

// The counters of the shell model count upwards while the bar's own value
// runs downwards: a screen reader hears the count, and its actions and the
// arrow keys agree with it.
TEST(CountScrollBar, AScreenReaderHearsTheCount) {
    QWidget window;
    auto* bar = new CountScrollBar(&window);
    bar->setRange(0, 8);
    bar->setValue(8);
    bar->setAccessibleName("L-Shell");
    window.show();
    QAccessibleInterface* face = Face(bar);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::SpinBox);
    EXPECT_EQ(face->text(QAccessible::Name), "L-Shell");
    QAccessibleValueInterface* value = face->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 0);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 8);

    QTest::keyClick(bar, Qt::Key_Up);
    QTest::keyClick(bar, Qt::Key_Up);
    EXPECT_EQ(bar->value(), 6);
    EXPECT_EQ(value->currentValue().toInt(), 2);
    EXPECT_EQ(face->text(QAccessible::Value), "2");

    face->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(bar->count(), 3);
    face->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    face->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(bar->count(), 1);
    value->setCurrentValue(8);
    EXPECT_EQ(bar->value(), 0);
    value->setCurrentValue(12); // beyond the bar: it stops at its end
    EXPECT_EQ(bar->count(), 8);
}

// The level labels of the editors: announced as option buttons, checked when
// chosen, and chosen by their action through the owner's Space handling.
TEST(ChoiceLabel, IsAnOptionButtonItsOwnerChooses) {
    struct Owner : QWidget {
        ChoiceLabel* labels[2];
        Owner() {
            for (int k = 0; k < 2; ++k) {
                labels[k] = new ChoiceLabel(this);
                labels[k]->setText(k == 0 ? "easy" : "hard");
                labels[k]->installEventFilter(this);
            }
            labels[0]->setChosen(true);
        }
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::KeyPress &&
                static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space)
                for (ChoiceLabel* l : labels)
                    l->setChosen(l == watched);
            return QWidget::eventFilter(watched, event);
        }
    } owner;
    owner.show();
    QAccessibleInterface* easy = Face(owner.labels[0]);
    QAccessibleInterface* hard = Face(owner.labels[1]);
    EXPECT_EQ(hard->role(), QAccessible::RadioButton);
    EXPECT_EQ(hard->text(QAccessible::Name), "hard");
    EXPECT_TRUE(hard->state().checkable);
    EXPECT_TRUE(easy->state().checked);
    EXPECT_FALSE(hard->state().checked);

    hard->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(owner.labels[1]->isChosen()); // the call returns first
    QTRY_VERIFY(owner.labels[1]->isChosen());
    EXPECT_TRUE(hard->state().checked);
    EXPECT_FALSE(easy->state().checked);

    owner.labels[0]->setEnabled(false);
    EXPECT_FALSE(easy->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::toggleAction()));
}

// The program's flask in the about box and the face beside a message only
// decorate: a screen reader passes over them instead of announcing an
// unnamed image, while the box's texts stay what it reads.
TEST(DecorativePicture, IsHiddenFromAScreenReader) {
    AppState state;
    AboutBox about(state, 0, QStringLiteral("Ions and ionic bonding"));
    about.show();
    QWidget* flask = about.findChild<QWidget*>(QStringLiteral("Image1"));
    ASSERT_NE(flask, nullptr);
    QAccessibleInterface* face = Face(flask);
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->state().invisible);
    EXPECT_EQ(face->role(), QAccessible::NoRole);
    EXPECT_EQ(face->text(QAccessible::Name), "");
    QAccessibleInterface* heading = Face(about.findChild<QWidget*>(QStringLiteral("Lbl1")));
    ASSERT_NE(heading, nullptr);
    EXPECT_FALSE(heading->state().invisible);
    EXPECT_EQ(heading->text(QAccessible::Name), "Ions and ionic bonding");
}
