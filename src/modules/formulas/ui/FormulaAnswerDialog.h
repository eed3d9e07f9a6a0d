#pragma once

#include "modules/formulas/FormulaExercise.h"
#include "ui/AnswerDialog.h"

class QLabel;
class QLineEdit;
class RichTextBox;

// The answer dialog of the formula exercise: the two symbols, the valence
// under each, the formula and (below level max) the name. OK hands the
// entries to the exercise and the base walks the verdicts; a right press on
// OK judges without marks or messages. Created anew for every exercise.
class FormulaAnswerDialog : public AnswerDialog {
    Q_OBJECT
public:
    FormulaAnswerDialog(AppState& state, Services& services, const FormulaExercise& exercise,
                        QWidget* parent = nullptr);

    // Captions, empty boxes and the name box of the level (at level max it
    // shows the drawn compound's name, locked and flat).
    void Prepare();

    FormulaAnswer Answer() const;

    // ShowMessages of the Part: whether the check marks and explains.
    bool ShowMessages() const { return showCorrections(); }

protected:
    void ApplyCorrection(const JudgedItem& item) override;
    void showEvent(QShowEvent* event) override;

private:
    void CheckFormulaAnswer();
    RichTextBox* Rich(FormulaField field) const;

    const FormulaExercise& exercise_;
    // The boxes are the dialog's fields (FormulaField), kept here by place for
    // captions and names; their objectNames are the system names (Label1 ..
    // Label4 caption the rows).
    RichTextBox* firstComponent_[2] = {}; // symbol, valence
    RichTextBox* secondComponent_[2] = {};
    RichTextBox* txtFormel_ = nullptr;
    QLineEdit* txtNumm_ = nullptr;
    QLabel* symbolsLabel_ = nullptr;
    QLabel* valencesLabel_ = nullptr;
    QLabel* formulaLabel_ = nullptr;
    QLabel* nameLabel_ = nullptr;
};
