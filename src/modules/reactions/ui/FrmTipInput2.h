#pragma once

#include "modules/reactions/ReactionExercise.h"
#include "ui/AnswerDialog.h"

#include <array>

class QFrame;
class QLabel;
class QPushButton;
class RichTextBox;

// The formulas of the substances: one row per part of the type's word
// equation, a label and a box rendered as the pupil types.
class FrmTipInput2 : public AnswerDialog {
    Q_OBJECT
public:
    FrmTipInput2(AppState& state, Services& services, const ReactionExercise& exercise,
                 QWidget* parent = nullptr);

    // Rows for the drawn type, boxes emptied; centred horizontally with its
    // top at top (screen pixels).
    void Prepare(int top);

    QStringList Entries() const;

protected:
    QRect FieldArea(int field) const override;
    void ApplyCorrection(const JudgedItem& item) override;

private:
    const ReactionExercise& exercise_;
    int rows_ = 0;
    QFrame* shape1_ = nullptr;
    QLabel* label1_ = nullptr;
    std::array<QLabel*, 4> labels_{};
    std::array<RichTextBox*, 4> boxes_{};
    QPushButton* ok_ = nullptr;
};
