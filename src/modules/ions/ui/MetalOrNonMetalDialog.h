#pragma once

#include "modules/ions/IonExercise.h"
#include "ui/AnswerDialog.h"

class BohrModelsDialog;
class QGroupBox;
class QLabel;
class QRadioButton;

// Level easy, second dialog: is the element a metal (it releases electrons)
// or a non-metal (it accepts electrons)? The choice also sets the signs and
// the generic half-equation of BohrModelsDialog.
class MetalOrNonMetalDialog : public AnswerDialog {
    Q_OBJECT
public:
    MetalOrNonMetalDialog(AppState& state, Services& services, const IonExercise& exercise,
                          BohrModelsDialog* shells, QWidget* parent = nullptr);

    // 0 metal_ (metal), 1 nonMetal_ (non-metal), -1 none.
    int Selected() const;

private:
    void Choose(int option);

    const IonExercise& exercise_;
    BohrModelsDialog* shells_;
    QGroupBox* kindFrame_ = nullptr;
    QLabel* massNumber_ = nullptr;
    QLabel* symbol_ = nullptr;
    QLabel* atomicNumber_ = nullptr;
    QRadioButton* metal_ = nullptr;
    QRadioButton* nonMetal_ = nullptr;
    QLabel* kindLine_ = nullptr;
};
