#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QList>
#include <QMap>
#include <QStringList>
#include <QWidget>

#include <string>

namespace accessible_inputs {

// The visible, enabled controls that take the keyboard focus, without the
// parts of a compound control (the viewport of a text box), which the
// control itself names.
inline QList<QWidget*> TabStops(QWidget* root) {
    QList<QWidget*> stops;
    const auto widgets = root->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(root) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (w->focusProxy() != nullptr)
            continue;
        stops << w;
    }
    return stops;
}

inline QString NameOf(QWidget* w) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face == nullptr ? QString() : face->text(QAccessible::Name).trimmed();
}

inline QString Label(QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

} // namespace accessible_inputs

// What a screen reader says on reaching each control a pupil can tab to:
// the objectNames of the visible, enabled controls that take the keyboard
// focus but whose accessible name (own, from a buddy label or from the
// caption) is empty. An empty list means every stop of the tab chain is
// announced by what it asks. Joined with ", " so a failure names them.
inline std::string UnnamedInputs(QWidget* root) {
    QStringList unnamed;
    for (QWidget* w : accessible_inputs::TabStops(root))
        if (accessible_inputs::NameOf(w).isEmpty())
            unnamed << accessible_inputs::Label(w);
    return unnamed.join(QStringLiteral(", ")).toStdString();
}

// The tab stops whose accessible name another tab stop has as well: a
// screen reader could not tell them apart. "name: objectName objectName"
// per shared name, joined with "; "; empty when every name is its own.
inline std::string SharedNames(QWidget* root) {
    QMap<QString, QStringList> byName;
    for (QWidget* w : accessible_inputs::TabStops(root)) {
        const QString name = accessible_inputs::NameOf(w);
        if (!name.isEmpty())
            byName[name] << accessible_inputs::Label(w);
    }
    QStringList shared;
    for (auto it = byName.cbegin(); it != byName.cend(); ++it)
        if (it.value().size() > 1)
            shared << it.key() + QStringLiteral(": ") + it.value().join(QLatin1Char(' '));
    return shared.join(QStringLiteral("; ")).toStdString();
}
