#pragma once

#include "modules/reactions/ReactionExercise.h"
#include "ui/AnswerDialog.h"

#include <array>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class RichTextBox;
class SpeciesBox;

// The simplified ionic equation: the pupil picks the particles that take
// part and enters the simplification factor; the result follows every pick.
class IonicEquationDialog : public AnswerDialog {
    Q_OBJECT
public:
    IonicEquationDialog(AppState& state, Services& services, const ReactionExercise& exercise,
                        QWidget* parent = nullptr);

    // Click on species box k: picked or not, the result rebuilt, the focus to OK.
    void ToggleSpecies(int k);
    void WriteSimplifiedEquation();

    const std::vector<bool>& picked() const { return picked_; }
    int speciesCount() const { return static_cast<int>(species_.size()); }

    // The simplified equation as RtfSM shows it.
    QString SimplifiedEquation() const;

protected:
    void ApplyCorrection(const JudgedItem& item) override;

private:
    // OK: the factor, then each particle in turn.
    void CheckSimplifiedEquation();
    void Pick(int k, bool picked);
    void FactorChanged();

    const ReactionExercise& exercise_;
    std::vector<Species> species_;
    std::vector<bool> picked_;
    bool judged_ = false;
    QFrame* speciesPanel_ = nullptr;
    QLabel* heading_ = nullptr;
    std::array<SpeciesBox*, 8> boxes_{};
    std::array<QLabel*, 8> signs_{};
    QLabel* resultCaption_ = nullptr;
    RichTextBox* result_ = nullptr;
    QLabel* factorCaption_ = nullptr;
    QLineEdit* factor_ = nullptr;
};
