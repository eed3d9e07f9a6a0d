#pragma once

#include "modules/ions/IonExercise.h"
#include "ui/AnswerDialog.h"

class FrmSelInput3;
class QGroupBox;
class QLabel;
class QRadioButton;

// Level easy, second dialog: is the element a metal (it releases electrons)
// or a non-metal (it accepts electrons)? The choice also sets the signs and
// the generic half-equation of FrmSelInput3.
class FrmSelInput2 : public AnswerDialog {
    Q_OBJECT
public:
    FrmSelInput2(AppState& state, Services& services, const IonExercise& exercise,
                 FrmSelInput3* shells, QWidget* parent = nullptr);

    // 0 metal_ (metal), 1 nonMetal_ (non-metal), -1 none.
    int Selected() const;

private:
    void Choose(int option);

    const IonExercise& exercise_;
    FrmSelInput3* shells_;
    QGroupBox* kindFrame_ = nullptr;
    QLabel* massNumber_ = nullptr;
    QLabel* symbol_ = nullptr;
    QLabel* atomicNumber_ = nullptr;
    QRadioButton* metal_ = nullptr;
    QRadioButton* nonMetal_ = nullptr;
    QLabel* kindLine_ = nullptr;
};
