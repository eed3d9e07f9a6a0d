#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QStringList>
#include <QWidget>

#include <string>

// What a screen reader says on reaching each control a pupil can tab to:
// the objectNames of the visible, enabled controls that take the keyboard
// focus but whose accessible name (own, from a buddy label or from the
// caption) is empty. An empty list means every stop of the tab chain is
// announced by what it asks. Joined with ", " so a failure names them.
inline std::string UnnamedInputs(QWidget* root) {
    QStringList unnamed;
    const auto widgets = root->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(root) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        // Parts of a compound control (the viewport of a text box) are named
        // by the control itself.
        if (w->focusProxy() != nullptr)
            continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        if (face == nullptr || face->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << (w->objectName().isEmpty()
                            ? QString::fromLatin1(w->metaObject()->className())
                            : w->objectName());
    }
    return unnamed.join(QStringLiteral(", ")).toStdString();
}
