#pragma once

#include "modules/reactions/ReactionExercise.h"
#include "ui/AnswerDialog.h"

#include <array>

class QLabel;
class RichTextBox;

// The ions each substance forms in water: per formula the number and the
// symbol of its cations and of its anions, or "/" in all four boxes for a
// substance that forms none.
class SubstanceIonsDialog : public AnswerDialog {
    Q_OBJECT
public:
    SubstanceIonsDialog(AppState& state, Services& services, const ReactionExercise& exercise,
                        QWidget* parent = nullptr);

    IonFormationAnswer Answer() const;

protected:
    void ApplyCorrection(const JudgedItem& item) override;

private:
    // column: IonColumn (cation count, cation, anion count, anion)
    RichTextBox* Box(int row, int column) const;

    const ReactionExercise& exercise_;
    QLabel* heading_ = nullptr;
    std::array<QLabel*, 3> heads_{};
    // The formulas that caption the rows; the boxes are the dialog's fields
    // (IonField).
    std::array<RichTextBox*, IonGridRows> formulas_{};
};
