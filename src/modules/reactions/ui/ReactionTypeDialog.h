#pragma once

#include "modules/reactions/ReactionExercise.h"
#include "ui/AnswerDialog.h"

#include <array>

class QButtonGroup;
class QGroupBox;
class QRadioButton;

// The choice of the reaction type: the word equations of the types the level
// offers, one option each.
class ReactionTypeDialog : public AnswerDialog {
    Q_OBJECT
public:
    ReactionTypeDialog(AppState& state, Services& services, const ReactionExercise& exercise,
                       QWidget* parent = nullptr);

    // Options and frame height for the level, every option cleared; the
    // dialog centred horizontally with its top at top (screen pixels).
    void Prepare(int levelIndex, int top);

    // The option chosen, -1 for none.
    int Chosen() const;

private:
    void ClearOptions();

    const ReactionExercise& exercise_;
    QGroupBox* typeFrame_ = nullptr;
    QButtonGroup* group_ = nullptr;
    std::array<QRadioButton*, 10> options_{};
};
