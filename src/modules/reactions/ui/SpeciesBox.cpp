/*
 * Makes a read-only rich-text box act as a toggle for one particle: a left click emits clicked, a
 * bare space emits spacePressed, and setPicked recolours the text and tells accessibility tools
 * the checked state changed. Nothing here changes picked_ except setPicked; the owner decides and
 * calls it. A private accessibility class, installed once for all boxes, presents each box as a
 * check box whose toggle action emits spacePressed.
 */
#include "modules/reactions/ui/SpeciesBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextCursor>

namespace {

// A screen reader meets a particle as a check box: picked or not, and
// toggled by its action as by the space bar.
class SpeciesBoxAccessible : public QAccessibleWidget {
public:
    explicit SpeciesBoxAccessible(SpeciesBox* box)
        : QAccessibleWidget(box, QAccessible::CheckBox) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = static_cast<const SpeciesBox*>(widget())->picked();
        return s;
    }

    QStringList actionNames() const override {
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (name == toggleAction())
            emit static_cast<SpeciesBox*>(widget())->spacePressed();
        else
            QAccessibleWidget::doAction(name);
    }

    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == toggleAction())
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(name);
    }
};

// Qt asks each installed factory with the object's class name; only SpeciesBox widgets get the
// check-box interface, and every other object gets nullptr here.
QAccessibleInterface* SpeciesBoxFactory(const QString& key, QObject* object) {
    if (key == QLatin1String("SpeciesBox") && object != nullptr && object->isWidgetType())
        return new SpeciesBoxAccessible(static_cast<SpeciesBox*>(object));
    return nullptr;
}

} // namespace

SpeciesBox::SpeciesBox(QWidget* parent) : RichTextBox(parent) {
    // The function-local static runs the lambda only for the first box ever built, so the factory
    // is installed once.
    static const bool installed = [] {
        QAccessible::installFactory(SpeciesBoxFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setReadOnly(true);
    // No selection and no caret, so mouse presses and keys reach the handlers below.
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::StrongFocus);
    // The focus is shown by the colour of a thin frame, since the box has no
    // caret; the frame is always there so the text does not move.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    ShowFocusFrame(false);
    viewport()->setCursor(Qt::PointingHandCursor);
}

void SpeciesBox::ShowFocusFrame(bool shown) {
    QPalette p = palette();
    // Focused, the frame takes the palette's Dark colour; unfocused, the Base colour, so it
    // disappears while still taking its one pixel.
    p.setColor(QPalette::WindowText, shown ? p.color(QPalette::Dark) : p.color(QPalette::Base));
    setPalette(p);
}

void SpeciesBox::setPicked(bool picked) {
    // Screen readers are told only of a real change; the colour is applied on every call.
    const bool changed = picked_ != picked;
    picked_ = picked;
    if (changed) {
        QAccessible::State checked;
        checked.checked = true;
        QAccessibleStateChangeEvent event(this, checked);
        QAccessible::updateAccessibility(&event);
    }
    // Light blue when picked, black otherwise; the formats of counts and
    // charges stay.
    QTextCharFormat colour;
    colour.setForeground(picked ? QColor(0, 0, 255) : QColor(Qt::black));
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(colour);
}

void SpeciesBox::mousePressEvent(QMouseEvent* event) {
    // The left press is consumed, so the base class never sees it; other buttons go through.
    if (event->button() == Qt::LeftButton) {
        emit clicked();
        event->accept();
        return;
    }
    RichTextBox::mousePressEvent(event);
}

void SpeciesBox::keyPressEvent(QKeyEvent* event) {
    // Only a bare space toggles; space with a modifier and every other key go to the base class.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        emit spacePressed();
        event->accept();
        return;
    }
    RichTextBox::keyPressEvent(event);
}

void SpeciesBox::focusInEvent(QFocusEvent* event) {
    RichTextBox::focusInEvent(event);
    ShowFocusFrame(true);
}

void SpeciesBox::focusOutEvent(QFocusEvent* event) {
    RichTextBox::focusOutEvent(event);
    ShowFocusFrame(false);
}
