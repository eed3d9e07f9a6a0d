#pragma once

#include "modules/ions/IonExercise.h"
#include "ui/AnswerDialog.h"

class QLabel;
class QLineEdit;

// Level easy, first dialog: symbol, atomic number, mass number and number of
// electrons of an atom of the drawn element, laid out like a nuclide symbol.
class IonAtomDialog : public AnswerDialog {
    Q_OBJECT
public:
    IonAtomDialog(AppState& state, Services& services, const IonExercise& exercise,
                  QWidget* parent = nullptr);

    NuclideAnswer Answer() const;

private:
    const IonExercise& exercise_;
    QLabel* question_ = nullptr;
    QLabel* symbolCaption_ = nullptr;
    QLabel* atomicNumberCaption_ = nullptr;
    QLabel* massNumberCaption_ = nullptr;
    QLabel* electronsCaption_ = nullptr;
    QLineEdit* massNumber_ = nullptr;
    QLineEdit* symbol_ = nullptr;
    QLineEdit* atomicNumber_ = nullptr;
    QLineEdit* electrons_ = nullptr;
};
