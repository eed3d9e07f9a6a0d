/*
 * Implements Host with Qt message boxes, file dialogs, the exercise message box and one help
 * window. Every dialog takes DialogParent as its parent, so it opens over whatever is in front
 * when it is called. Filters in the "Name|patterns|..." form are turned into Qt's form before any
 * file dialog sees them. The help window is made on first use and tracked by a QPointer. It
 * deletes itself on close, so the pointer turns null and the next showHelp builds a new one.
 */
#include "ui/WidgetHost.h"

#include "ui/ExerciseMessageBox.h"
#include "ui/HelpWindow.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>

namespace {

// MessageIcon::None, and any value the switch does not list, fall through to NoIcon.
QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// The first extension a filter offers ("*.elm" -> "elm"), so a saved level
// file gets its extension even when the user typed none.
QString FirstSuffix(const QString& filter) {
    // Built once and reused. It takes the first "*.ext" anywhere in the text, so "Level
    // (*.elm)|*.elm" gives "elm". "*.*" or "*" match nothing, which leaves the suffix empty and
    // adds none.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

WidgetHost::WidgetHost(AppState& state, RandomSource& random) : state_(state), random_(random) {}

// The QPointer is already null when the help window was closed and deleted itself, so only a
// window that is still alive is deleted here.
WidgetHost::~WidgetHost() {
    if (help_ != nullptr)
        delete help_.data();
}

// An open modal dialog comes first, so a new dialog stacks above it rather than behind it. With no
// active window the result is null and the dialog has no parent.
QWidget* WidgetHost::DialogParent() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

int WidgetHost::showRtfMessage(bool skipButton, bool approving, int top, const QString& text,
                               const QString& title) {
    // The exercise message box needs the state and the random source as well, so both are passed
    // along with the parent.
    return ShowRtfMessage(state_, random_, skipButton, approving, top, text, title, DialogParent());
}

void WidgetHost::showMessage(const QString& text, const QString& title, MessageIcon icon) {
    // Only an OK button is shown, so the box returns after any way of closing it.
    QMessageBox box(BoxIcon(icon), title, text, QMessageBox::Ok, DialogParent());
    // File names, lines of files and typed text are shown as they are written.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// Escape and closing the box count as Cancel, so this is true only when OK is pressed.
bool WidgetHost::askOkCancel(const QString& text, const QString& title, MessageIcon icon) {
    QMessageBox box(BoxIcon(icon), title, text, QMessageBox::Ok | QMessageBox::Cancel,
                    DialogParent());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

// No standard buttons: the box holds only the caller's answers.
int WidgetHost::askChoice(const QString& text, const QString& title, MessageIcon icon,
                          const QStringList& answers) {
    QMessageBox box(BoxIcon(icon), title, text, QMessageBox::NoButton, DialogParent());
    box.setTextFormat(Qt::PlainText);
    QList<QAbstractButton*> buttons;
    // The first answer gets AcceptRole and becomes the default button, so Enter picks it. Every
    // later answer gets DestructiveRole.
    for (const QString& answer : answers)
        buttons << box.addButton(answer, buttons.isEmpty() ? QMessageBox::AcceptRole
                                                           : QMessageBox::DestructiveRole);
    if (!buttons.isEmpty())
        box.setDefaultButton(qobject_cast<QPushButton*>(buttons.first()));
    box.exec();
    // The answer's position in the list. indexOf gives -1 when the clicked button is not one of
    // those added, and callers such as SaveWaitingOrAsk read that as no answer.
    return static_cast<int>(buttons.indexOf(box.clickedButton()));
}

// Example: "Levels|*.elm;*.el2|All|*.*" becomes "Levels (*.elm *.el2);;All (*.*)". A name that
// already has a "(" is kept as it is. A last name with no pattern part after it stands alone. Text
// without '|' is returned unchanged.
QString WidgetHost::QtFilter(const QString& filter) {
    if (!filter.contains(QLatin1Char('|')))
        return filter;
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList names;
    // Names and patterns alternate, so the step is two.
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString name = parts.at(i).trimmed();
        const QString patterns = i + 1 < parts.size() ? parts.at(i + 1).trimmed() : QString();
        if (name.contains(QLatin1Char('(')) || patterns.isEmpty())
            names.append(name);
        else
            names.append(name + QStringLiteral(" (") +
                         QString(patterns).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                         QLatin1Char(')'));
    }
    return names.join(QStringLiteral(";;"));
}

QString WidgetHost::openFileName(const QString& title, const QString& filter,
                                 const QString& startFolder) {
    return QFileDialog::getOpenFileName(DialogParent(), title, startFolder, QtFilter(filter));
}

QString WidgetHost::saveFileName(const QString& title, const QString& filter,
                                 const QString& startFolder) {
    // A dialog object is used instead of the static call so that a default suffix can be set.
    QFileDialog dialog(DialogParent(), title, startFolder, QtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(FirstSuffix(filter));
    // A cancelled dialog, or one that selected nothing, gives an empty name.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString WidgetHost::saveFileNameAndFilter(const QString& title, const QString& filter,
                                          const QString& startFolder, int& chosenFilter) {
    QFileDialog dialog(DialogParent(), title, startFolder, QtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(FirstSuffix(filter));
    // Reset before the dialog runs, so a cancelled dialog leaves 0.
    chosenFilter = 0;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // The chosen filter's position among the dialog's name filters. max turns a not-found -1 into
    // 0.
    chosenFilter =
        std::max(0, static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())));
    return dialog.selectedFiles().constFirst();
}

void WidgetHost::showHelp(const QString& topic) {
    // Null on first use, and again after a closed window has deleted itself.
    if (help_ == nullptr) {
        help_ = new HelpWindow(state_, DialogParent());
        // Closing deletes the window, and the QPointer then turns null.
        help_->setAttribute(Qt::WA_DeleteOnClose);
        // The exercise windows are modal: the help window must be too, or it
        // could not be used while one of them is open.
        help_->setWindowModality(Qt::ApplicationModal);
    }
    // The topic is set on an existing window too. raise and activateWindow bring it to the front
    // when it is already open.
    help_->showTopic(topic);
    help_->show();
    help_->raise();
    help_->activateWindow();
}

HelpWindow* WidgetHost::helpWindow() const {
    // Null once the window has been closed.
    return help_.data();
}
