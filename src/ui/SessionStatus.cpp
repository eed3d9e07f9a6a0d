/*
 * Fills a window's five status labels from the texts that TestCycle::SessionStatusTexts builds for
 * the state. A label the window lacks is skipped, because findChild then returns null and SetLabel
 * does nothing.
 */
#include "ui/SessionStatus.h"

#include "app/TestCycle.h"

#include <QLabel>
#include <QWidget>

namespace {
void SetLabel(QWidget& window, const char* name, const QString& text) {
    if (auto* label = window.findChild<QLabel*>(QString::fromLatin1(name)))
        label->setText(text);
}
} // namespace

void ShowSessionStatus(QWidget& window, const AppState& state) {
    const TestCycle::SessionStatus status = TestCycle::SessionStatusTexts(state);
    SetLabel(window, "LblNom", status.name);
    SetLabel(window, "LblEssai", status.exercise);
    SetLabel(window, "LblFautes", status.errors);
    SetLabel(window, "LblScore", status.score);
    SetLabel(window, "LblNiveau", status.level);
}
