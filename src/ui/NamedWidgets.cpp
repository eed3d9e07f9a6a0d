/*
 * Creates labels and group-box frames already named through objectName; each frame's size policy
 * keeps its layout space reserved while it is hidden.
 */
#include "ui/NamedWidgets.h"

#include <QGroupBox>
#include <QLabel>

QLabel* NamedLabel(const QString& name, QWidget* parent, const QString& text,
                   Qt::TextFormat format) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(format);
    return label;
}

QGroupBox* NamedFrame(const QString& name, QWidget* parent, const QString& title) {
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(name);
    QSizePolicy policy = frame->sizePolicy();
    // The policy is changed on a copy and written back, since sizePolicy returns it by value.
    policy.setRetainSizeWhenHidden(true);
    frame->setSizePolicy(policy);
    return frame;
}
