/*
 * Exposes CountScrollBar to assistive technologies as a spin box with a value interface, through a
 * factory installed by the first constructor call. Value, value text and the increase and decrease
 * actions all go through count() and setCount(), with the reported range measured from 0 as
 * maximum minus minimum.
 */
#include "ui/CountScrollBar.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace {

class CountScrollBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit CountScrollBarAccessible(CountScrollBar* bar)
        : QAccessibleWidget(bar, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return QString::number(bar()->count());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return bar()->count(); }
    void setCurrentValue(const QVariant& value) override { bar()->setCount(value.toInt()); }
    // A range of 0 to 5 is reported as 0 to 5, and a range of 2 to 7 as 0 to 5 as well.
    QVariant maximumValue() const override { return bar()->maximum() - bar()->minimum(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return bar()->singleStep(); }

    QStringList actionNames() const override {
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        // Steps by singleStep, which DeclareFields sets to 1, in either direction through
        // setCount.
        if (name == increaseAction())
            bar()->setCount(bar()->count() + bar()->singleStep());
        else if (name == decreaseAction())
            bar()->setCount(bar()->count() - bar()->singleStep());
        else
            QAccessibleWidget::doAction(name);
    }

private:
    CountScrollBar* bar() const { return static_cast<CountScrollBar*>(widget()); }
};

QAccessibleInterface* CountScrollBarFactory(const QString& key, QObject* object) {
    // Qt passes the class name as key, so only objects whose class name is CountScrollBar get this
    // interface.
    if (key == QLatin1String("CountScrollBar") && object != nullptr && object->isWidgetType())
        return new CountScrollBarAccessible(static_cast<CountScrollBar*>(object));
    return nullptr;
}

} // namespace

CountScrollBar::CountScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
    static const bool installed = [] {
        QAccessible::installFactory(CountScrollBarFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
