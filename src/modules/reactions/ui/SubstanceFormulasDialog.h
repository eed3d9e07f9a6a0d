#pragma once

#include "modules/reactions/ReactionExercise.h"
#include "ui/AnswerDialog.h"

#include <array>

class QFrame;
class QLabel;

// The formulas of the substances: one row per part of the type's word
// equation, a label and a box rendered as the pupil types.
class SubstanceFormulasDialog : public AnswerDialog {
    Q_OBJECT
public:
    SubstanceFormulasDialog(AppState& state, Services& services, const ReactionExercise& exercise,
                            QWidget* parent = nullptr);

    // Rows for the drawn type, boxes emptied; centred horizontally with its
    // top at top (screen pixels).
    void Prepare(int top);

    SubstanceAnswer Answer() const;

private:
    const ReactionExercise& exercise_;
    int rows_ = 0;
    QFrame* panel_ = nullptr;
    QLabel* heading_ = nullptr;
    // The captions of the rows; the boxes are the dialog's fields
    // (SubstanceField).
    std::array<QLabel*, 4> labels_{};
};
