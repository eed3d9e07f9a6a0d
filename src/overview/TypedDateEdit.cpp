/*
 * Lets a date be typed straight through: when a digit completes a part and the box moves on by
 * itself, the separator typed next is swallowed instead of moving on again.
 */
#include "overview/TypedDateEdit.h"

#include <QKeyEvent>

void TypedDateEdit::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    const bool separator = text.size() == 1 && !text.front().isLetterOrNumber() &&
                           !text.front().isSpace() && displayFormat().contains(text.front());
    // The separator is eaten once and the flag cleared, so a second separator moves as usual.
    if (separator && movedOn_) {
        movedOn_ = false;
        event->accept();
        return;
    }
    const int before = currentSectionIndex();
    QDateEdit::keyPressEvent(event);
    movedOn_ = text.size() == 1 && text.front().isDigit() && currentSectionIndex() != before;
}

void TypedDateEdit::focusInEvent(QFocusEvent* event) {
    movedOn_ = false;
    QDateEdit::focusInEvent(event);
}
