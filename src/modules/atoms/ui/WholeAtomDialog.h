#pragma once

#include "modules/atoms/ui/AtomAnswerDialog.h"

class QLabel;

// The single dialog of levels hard and max: particles, masses and charges
// with two or three of them given, then atomic number, mass number, symbol
// and name.
class WholeAtomDialog : public AtomAnswerDialog {
    Q_OBJECT
public:
    WholeAtomDialog(AppState& state, Services& services, const AtomExercise& exercise,
                    QWidget* parent = nullptr);

protected:
    JudgedItems Check(const AtomAnswer& answer) const override;

private:
    QLabel* lblFro_ = nullptr;
};
