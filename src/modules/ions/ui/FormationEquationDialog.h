#pragma once

#include "modules/ions/FormationExercise.h"
#include "ui/AnswerDialog.h"

#include <array>

class QLabel;
class RichTextBox;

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
    QLabel* header_ = nullptr;
    // RtfK1, RtfF1, RtfK2, RtfF2, RtfK3, RtFF3 in judging order.
    std::array<RichTextBox*, 6> boxes_{};
    QLabel* plus_ = nullptr;
    QLabel* arrow_ = nullptr;
};
