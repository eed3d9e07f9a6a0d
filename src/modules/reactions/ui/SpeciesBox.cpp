#include "modules/reactions/ui/SpeciesBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextCursor>

SpeciesBox::SpeciesBox(QWidget* parent) : RichTextBox(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::StrongFocus);
    // The focus is shown by the colour of a thin frame, since the box has no
    // caret; the frame is always there so the text does not move.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    ShowFocusFrame(false);
    viewport()->setCursor(Qt::PointingHandCursor);
}

void SpeciesBox::ShowFocusFrame(bool shown) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, shown ? p.color(QPalette::Dark) : p.color(QPalette::Base));
    setPalette(p);
}

void SpeciesBox::setPicked(bool picked) {
    picked_ = picked;
    // Light blue when picked, black otherwise; the formats of counts and
    // charges stay.
    QTextCharFormat colour;
    colour.setForeground(picked ? QColor(0, 0, 255) : QColor(Qt::black));
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(colour);
}

void SpeciesBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit clicked();
        event->accept();
        return;
    }
    RichTextBox::mousePressEvent(event);
}

void SpeciesBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        emit spacePressed();
        event->accept();
        return;
    }
    RichTextBox::keyPressEvent(event);
}

void SpeciesBox::focusInEvent(QFocusEvent* event) {
    RichTextBox::focusInEvent(event);
    ShowFocusFrame(true);
}

void SpeciesBox::focusOutEvent(QFocusEvent* event) {
    RichTextBox::focusOutEvent(event);
    ShowFocusFrame(false);
}
