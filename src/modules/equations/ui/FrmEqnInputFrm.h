#pragma once

#include "modules/equations/SetupExercise.h"
#include "ui/AnswerDialog.h"

#include <QStringList>

#include <array>

class QFrame;
class QLabel;
class QPushButton;
class RichTextBox;

// The formula dialog: every reagent on the left and every product on the
// right by name, each with a box for its formula, rendered with subscripts
// while typed. OK judges every formula exactly, explains and corrects the
// wrong ones. Built anew for every exercise.
class FrmEqnInputFrm : public AnswerDialog {
    Q_OBJECT
public:
    FrmEqnInputFrm(AppState& state, Services& services, const SetupExercise& exercise,
                   QWidget* parent = nullptr);

    // Lays the dialog out for the exercise's equation (form units of
    // FormulaDialogLayout), centred horizontally, its top edge at `top` screen
    // pixels (kept on the screen).
    void LayoutFormulaInput(int top);

    // The plain text of every shown box, reactants first.
    QStringList Typed() const;

protected:
    QRect FieldArea(int field) const override;
    void ApplyCorrection(const JudgedItem& item) override;

private:
    RichTextBox* BoxOf(int formula) const;
    void OkClicked();

    const SetupExercise& exercise_;
    std::array<QLabel*, FormulaDialogLayout::MaxRows> lblE_{};
    std::array<QLabel*, FormulaDialogLayout::MaxRows> lblP_{};
    std::array<RichTextBox*, FormulaDialogLayout::MaxRows> rtfE_{};
    std::array<RichTextBox*, FormulaDialogLayout::MaxRows> rtfP_{};
    QFrame* shape1g_ = nullptr;
    QFrame* shape1w_ = nullptr;
    QFrame* shape2g_ = nullptr;
    QFrame* shape2w_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QPushButton* cmdOk_ = nullptr;
};
