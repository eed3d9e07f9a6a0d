#pragma once

#include "modules/ions/IonExercise.h"
#include "ui/AnswerDialog.h"

class QLabel;

// Level easy, first dialog: symbol, atomic number, mass number and number of
// electrons of an atom of the drawn element, laid out like a nuclide symbol.
class IonAtomDialog : public AnswerDialog {
    Q_OBJECT
public:
    IonAtomDialog(AppState& state, Services& services, const IonExercise& exercise,
                  QWidget* parent = nullptr);

    IonAnswer Answer() const;

private:
    QWidget* Box(IonField field) const { return FieldBox(static_cast<int>(field)); }

    const IonExercise& exercise_;
    // Captions; the boxes are the dialog's fields (IonField).
    QLabel* question_ = nullptr;
    QLabel* symbolCaption_ = nullptr;
    QLabel* atomicNumberCaption_ = nullptr;
    QLabel* massNumberCaption_ = nullptr;
    QLabel* electronsCaption_ = nullptr;
};
