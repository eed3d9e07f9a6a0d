#pragma once

#include <QString>
#include <Qt>

class QGroupBox;
class QLabel;
class QWidget;

// Every control of a screen carries its system name as objectName: tests,
// help pages and the level editors find it by that name.

// A control of type W, child of parent, named name.
template <class W> W* Named(const QString& name, QWidget* parent) {
    auto* widget = new W(parent);
    widget->setObjectName(name);
    return widget;
}

QLabel* NamedLabel(const QString& name, QWidget* parent, const QString& text = QString(),
                   Qt::TextFormat format = Qt::AutoText);
// A label whose text is never read as markup.
inline QLabel* PlainLabel(const QString& name, QWidget* parent, const QString& text = QString()) {
    return NamedLabel(name, parent, text, Qt::PlainText);
}

// A frame that keeps its place while hidden, so a window does not jump
// between the task and the solution.
QGroupBox* NamedFrame(const QString& name, QWidget* parent, const QString& title = QString());
