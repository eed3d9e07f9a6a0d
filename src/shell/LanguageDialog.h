#pragma once

#include "app/AppState.h"

#include <QDialog>

class QCloseEvent;
class QKeyEvent;
class QToolButton;

// The language dialog: three large picture buttons. It has no title-bar
// buttons and closes only when a language has been chosen.
class LanguageDialog : public QDialog {
    Q_OBJECT
public:
    explicit LanguageDialog(AppState& state, QWidget* parent = nullptr);

    // Escape must not close the dialog either.
    void reject() override;

signals:
    // The language is set and Sprooch written; saved is false when it could
    // not be written (the choice then waits in memory for the next save).
    void languageChosen(bool saved);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QToolButton* AddButton(const QString& name, const QString& caption, const QString& picture);
    void Choose(const QString& langCode);

    AppState& state_;
    bool chosen_ = false;
};
