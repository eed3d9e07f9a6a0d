#pragma once

#include "app/AppState.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the maximum coefficient before the exhaustive search: the search
// may take long, so the user bounds it. OK (or Escape) only hides the dialog;
// the value stays for the next time.
class MaxCoefficientDialog : public QDialog {
    Q_OBJECT
public:
    explicit MaxCoefficientDialog(const AppState& state, QWidget* parent = nullptr);

    // Titles and texts in the current language, centred on the screen.
    void Localise();
    int MaxCoefficient() const;

    // The value is kept within range when it is taken, not while it is typed.
    void accept() override;
    void reject() override { accept(); }

private:
    void LimitValue();

    const AppState& state_;
    QLabel* lblMaxCoeff_;
    QLabel* lblWarning_;
    QLineEdit* textMaxCoeff_;
    QPushButton* okButton_;
};
