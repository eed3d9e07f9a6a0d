/*
 * Hides purely decorative widgets from assistive technologies. MarkDecorative tags a widget with a
 * dynamic property and installs an accessibility factory once per process. The factory gives every
 * tagged widget the HiddenPicture interface and returns nullptr for any other widget, so Qt builds
 * that widget's usual interface.
 */
#include "ui/DecorativePicture.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include <mutex>

namespace {

constexpr const char* DecorativeProperty = "zolvekDecorative";

class HiddenPicture : public QAccessibleWidget {
public:
    explicit HiddenPicture(QWidget* widget) : QAccessibleWidget(widget, QAccessible::NoRole) {}

    // Invisible and not focusable, so a screen reader neither announces the picture nor stops on
    // it while navigating.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        s.focusable = false;
        return s;
    }
    QString text(QAccessible::Text) const override { return {}; }
};

QAccessibleInterface* DecorativeFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget != nullptr && widget->property(DecorativeProperty).toBool())
        return new HiddenPicture(widget);
    return nullptr;
}

} // namespace

void MarkDecorative(QWidget* picture) {
    // Qt keeps the factory for the whole run; it answers only for widgets
    // marked here, so installing it once is enough.
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(DecorativeFactory); });
    picture->setProperty(DecorativeProperty, true);
    picture->setFocusPolicy(Qt::NoFocus);
}

bool IsDecorative(const QWidget* widget) {
    return widget->property(DecorativeProperty).toBool();
}
