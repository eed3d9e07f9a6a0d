#pragma once

#include "app/AppState.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QRadioButton;

// The level dialog: player name, number of exercises and level of the next
// test.
class LevelDialog : public QDialog {
    Q_OBJECT
public:
    // offerPractice: the module keeps an item history, so the dialog offers
    // "Practise my mistakes" (checked as AppState::PractiseMistakes left it).
    explicit LevelDialog(const AppState& state, QWidget* parent = nullptr,
                         bool offerPractice = false);

    int selectedLevel() const;
    bool practiseMistakes() const;
    QString nameText() const;
    QString exercisesText() const;

private:
    QLineEdit* txtNomJoueur_ = nullptr;
    QLineEdit* txtNbexo_ = nullptr;
    QRadioButton* options_[4] = {};
    QCheckBox* practice_ = nullptr;
};

// Shows the level dialog modally. OK stores the entries in the state and
// sets LevelDialogOk; Cancel clears LevelDialogOk and changes nothing else.
// Where practice is not offered, OK leaves PractiseMistakes off.
void ShowLevelDialog(AppState& state, QWidget* parent = nullptr, bool offerPractice = false);
