#pragma once

#include <QEvent>
#include <QKeyEvent>

// A label that works like a button (the level labels of the editors) is
// chosen by a mouse press, or by Space or Enter while it has the focus.
inline bool IsLabelActivation(const QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress)
        return true;
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}
