#pragma once

#include "modules/ions/SaltExercise.h"
#include "ui/AnswerDialog.h"

#include <array>

class QLabel;
class QPushButton;
class RichTextBox;

// Level hard, first step: the balanced formation equation metal + non-metal
// -> salt, three coefficients (one written as nothing) and three formulas.
class FrmSelInglch : public AnswerDialog {
    Q_OBJECT
public:
    FrmSelInglch(AppState& state, Services& services, const FormationTerms& equation,
                 QWidget* parent = nullptr);

    FormationAnswer Answer() const;

protected:
    QRect FieldArea(int field) const override;
    void ApplyCorrection(const JudgedItem& item) override;

private:
    RichTextBox* Field(int field) const;

    FormationTerms equation_;
    QLabel* Label3 = nullptr;
    // RtfK1, RtfF1, RtfK2, RtfF2, RtfK3, RtFF3 in judging order.
    std::array<RichTextBox*, 6> boxes_{};
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* CmdOk = nullptr;
};
