/*
 * Shows a fixed-size dialog of three picture buttons, one per language, that closes only through a
 * choice. A click calls Choose with the button's code. Choose sets the language and the help file,
 * writes the choice, emits languageChosen with whether the write worked, and then closes the
 * dialog. closeEvent refuses every close until chosen_ is set, and reject does nothing, so neither
 * Escape nor the system close can close the dialog.
 */
#include "shell/LanguageDialog.h"

#include "app/DataFiles.h"
#include "app/StartUp.h"
#include "app/TextTable.h"
#include "ui/WindowPlacement.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QToolButton>

LanguageDialog::LanguageDialog(AppState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      state_(state) {
    setObjectName(QStringLiteral("FrmLanguage"));
    setWindowTitle(ByLanguage(state_, QStringLiteral("Sprache"), QStringLiteral("Langue"),
                              QStringLiteral("Language")));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    layout->addWidget(AddButton(QStringLiteral("CmdGe"), QStringLiteral("Deutsch"),
                                QStringLiteral(":/pictures/language/german.svg")));
    layout->addWidget(AddButton(QStringLiteral("CmdFr"), QStringLiteral("Français"),
                                QStringLiteral(":/pictures/language/french.svg")));
    layout->addWidget(AddButton(QStringLiteral("CmdBr"), QStringLiteral("English"),
                                QStringLiteral(":/pictures/language/english.svg")));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The buttons are looked up by the object names AddButton gave them, so they must be added
    // before these connections are made.
    connect(findChild<QToolButton*>(QStringLiteral("CmdGe")), &QToolButton::clicked, this,
            [this] { Choose(QStringLiteral("Ge")); });
    connect(findChild<QToolButton*>(QStringLiteral("CmdFr")), &QToolButton::clicked, this,
            [this] { Choose(QStringLiteral("Fr")); });
    connect(findChild<QToolButton*>(QStringLiteral("CmdBr")), &QToolButton::clicked, this,
            [this] { Choose(QStringLiteral("Br")); });
    CentreOnScreen(*this);
}

QToolButton* LanguageDialog::AddButton(const QString& name, const QString& caption,
                                       const QString& picture) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(caption);
    button->setIcon(QIcon(picture));
    button->setIconSize(QSize(96, 64));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setMinimumSize(132, 118);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setAutoRaise(false);
    QFont font = button->font();
    // A 9-point font, for example, becomes 10.35 points.
    font.setPointSizeF(font.pointSizeF() * 1.15);
    button->setFont(font);
    return button;
}

void LanguageDialog::Choose(const QString& langCode) {
    SetLanguage(state_, langCode);
    // The help file follows the language code that SetLanguage has just stored.
    state_.HelpFile = HelpFileFor(state_.LangCode);
    const bool saved = SaveLanguage(state_);
    // The signal goes out before the dialog closes, so its receivers run while the dialog is still
    // open.
    emit languageChosen(saved);
    // chosen_ must be set before close, or closeEvent would ignore the close.
    chosen_ = true;
    close();
}

void LanguageDialog::reject() {}

void LanguageDialog::keyPressEvent(QKeyEvent* event) {
    // Enter chooses the language whose button has the focus.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Only a focused tool button is clicked; any other key, or Enter pressed elsewhere, goes
        // on to QDialog.
        if (auto* button = qobject_cast<QToolButton*>(focusWidget())) {
            button->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void LanguageDialog::closeEvent(QCloseEvent* event) {
    if (chosen_)
        event->accept();
    else
        event->ignore();
}
