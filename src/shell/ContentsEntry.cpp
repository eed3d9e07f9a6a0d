/*
 * Gives a label the accessibility of a push button. The first entry built installs a QAccessible
 * factory that answers for every object of this class with an interface of role Button. That
 * interface names the entry by its text when no accessible name is set, and offers a press action
 * only while the entry is enabled. It performs that action by calling press, which emits pressed
 * only if the entry is still enabled.
 */
#include "shell/ContentsEntry.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTimer>

namespace {

class ContentsEntryAccessible : public QAccessibleWidget {
public:
    explicit ContentsEntryAccessible(ContentsEntry* entry)
        : QAccessibleWidget(entry, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled())
            names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        // The module's window runs modally; opening it later lets the
        // assistive technology's call return first, as a push button's
        // press action does.
        QPointer<ContentsEntry> entry = static_cast<ContentsEntry*>(widget());
        // The zero timer runs once the call has returned; the QPointer skips the press if the
        // entry was deleted in the meantime.
        QTimer::singleShot(0, entry, [entry] {
            if (entry)
                entry->press();
        });
    }

    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == pressAction())
            return {QStringLiteral("Return"), QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(name);
    }
};

QAccessibleInterface* ContentsEntryFactory(const QString& key, QObject* object) {
    if (key == QLatin1String("ContentsEntry") && object != nullptr && object->isWidgetType())
        return new ContentsEntryAccessible(static_cast<ContentsEntry*>(object));
    return nullptr;
}

} // namespace

ContentsEntry::ContentsEntry(QWidget* parent) : QLabel(parent) {
    // The static runs the installation once per process, however many entries are built.
    static const bool installed = [] {
        QAccessible::installFactory(ContentsEntryFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void ContentsEntry::press() {
    if (isEnabled())
        emit pressed();
}
