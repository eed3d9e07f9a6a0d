/*
 * Gives ChoiceLabel an accessibility interface with the RadioButton role, installed as a factory
 * by the first constructor call, whose checked state follows isChosen. setChosen tells assistive
 * technologies when the choice changes. The interface's toggle action replays a Space press and
 * release on the label, so the owner's event filter chooses it exactly as from the keyboard.
 */
#include "ui/ChoiceLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace {

class ChoiceLabelAccessible : public QAccessibleWidget {
public:
    explicit ChoiceLabelAccessible(ChoiceLabel* label)
        : QAccessibleWidget(label, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override {
        // Falls back to the label's text as its name when no accessible name is set.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = static_cast<const ChoiceLabel*>(widget())->isChosen();
        return s;
    }

    QStringList actionNames() const override {
        QStringList names;
        // A disabled label offers no toggle action.
        if (widget()->isEnabled())
            names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (name != toggleAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        // The owner chooses on Space, as from the keyboard; later, so the
        // assistive technology's call returns first.
        QPointer<QWidget> label = widget();
        // The timer takes label as its context and the QPointer is checked too, so a label deleted
        // or disabled meanwhile gets no keys.
        QTimer::singleShot(0, label, [label] {
            if (label == nullptr || !label->isEnabled())
                return;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            QCoreApplication::sendEvent(label, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier,
                              QStringLiteral(" "));
            QCoreApplication::sendEvent(label, &release);
        });
    }

    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == toggleAction())
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(name);
    }
};

QAccessibleInterface* ChoiceLabelFactory(const QString& key, QObject* object) {
    if (key == QLatin1String("ChoiceLabel") && object != nullptr && object->isWidgetType())
        return new ChoiceLabelAccessible(static_cast<ChoiceLabel*>(object));
    return nullptr;
}

} // namespace

ChoiceLabel::ChoiceLabel(QWidget* parent) : QLabel(parent) {
    // A function-local static runs the lambda once, so only the first label installs the factory.
    static const bool installed = [] {
        QAccessible::installFactory(ChoiceLabelFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void ChoiceLabel::setChosen(bool chosen) {
    if (chosen_ == chosen)
        return;
    chosen_ = chosen;
    // The event's state names which flag changed, here checked, not its new value; assistive
    // technologies then read the value from state().
    QAccessible::State checked;
    checked.checked = true;
    QAccessibleStateChangeEvent event(this, checked);
    QAccessible::updateAccessibility(&event);
}
