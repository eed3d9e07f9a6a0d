#pragma once

#include "modules/equations/SetupExercise.h"
#include "ui/AnswerDialog.h"

#include <QStringList>

#include <vector>

class QFrame;
class QLabel;
class RichTextBox;

// The formula dialog: every reagent on the left and every product on the
// right by name, each with a box for its formula, rendered with subscripts
// while typed. OK judges every formula exactly, explains and corrects the
// wrong ones. Built anew for every exercise, with a box for each formula of
// its equation.
class EquationFormulasDialog : public AnswerDialog {
    Q_OBJECT
public:
    EquationFormulasDialog(AppState& state, Services& services, const SetupExercise& exercise,
                           QWidget* parent = nullptr);

    // Lays the dialog out for the exercise's equation (form units of
    // FormulaDialogLayout), centred horizontally, its top edge at `top` screen
    // pixels (kept on the screen).
    void LayoutFormulaInput(int top);

    // The plain text of every shown box, reactants first.
    QStringList Typed() const;

private:
    RichTextBox* Box(int formula) const;
    void OkClicked();

    const SetupExercise& exercise_;
    // The reagents' and products' names; their boxes are the dialog's
    // fields, one per formula of the equation (field k answers formula k,
    // reactants first).
    std::vector<QLabel*> reagentNames_; // LblE(i)
    std::vector<QLabel*> productNames_; // LblP(i)
    QFrame* reagentsShadow_ = nullptr;
    QFrame* reagentsPanel_ = nullptr;
    QFrame* productsShadow_ = nullptr;
    QFrame* productsPanel_ = nullptr;
    QLabel* reagentsHeading_ = nullptr;
    QLabel* productsHeading_ = nullptr;
};
