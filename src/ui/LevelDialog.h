#pragma once

#include "app/AppState.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;

// The level dialog: player name, number of exercises and level of the next
// test.
class LevelDialog : public QDialog {
    Q_OBJECT
public:
    explicit LevelDialog(const AppState& state, QWidget* parent = nullptr);

    int selectedLevel() const;
    QString nameText() const;
    QString exercisesText() const;

private:
    QLineEdit* txtNomJoueur_ = nullptr;
    QLineEdit* txtNbexo_ = nullptr;
    QRadioButton* options_[4] = {};
};

// Shows the level dialog modally. OK stores the entries in the state and
// sets LevelDialogOk; Cancel clears LevelDialogOk and changes nothing else.
void ShowLevelDialog(AppState& state, QWidget* parent = nullptr);
