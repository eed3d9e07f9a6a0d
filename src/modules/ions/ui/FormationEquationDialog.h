#pragma once

#include "modules/ions/FormationExercise.h"
#include "ui/AnswerDialog.h"

class QLabel;

// Level hard, first step: the balanced formation equation metal + non-metal
// -> salt, three coefficients (one written as nothing) and three formulas.
class FormationEquationDialog : public AnswerDialog {
    Q_OBJECT
public:
    FormationEquationDialog(AppState& state, Services& services, const FormationTerms& equation,
                            QWidget* parent = nullptr);

    FormationAnswer Answer() const;

protected:
    void ApplyCorrection(const JudgedItem& item) override;

private:
    FormationTerms equation_;
    // The captions; the boxes are the dialog's fields (FormationField).
    QLabel* header_ = nullptr;
    QLabel* plus_ = nullptr;
    QLabel* arrow_ = nullptr;
};
