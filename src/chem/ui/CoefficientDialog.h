#pragma once

#include "app/AppState.h"
#include "app/Services.h"
#include "chem/CoefficientLayout.h"
#include "chem/ParsedEquation.h"
#include "ui/AnswerDialog.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RichTextBox;

// The coefficient input dialog: the formulas of one equation in a row, a box
// for each coefficient, and the atom balance of both sides following every
// keystroke. Exercise mode judges and counts on OK; checker mode (while
// CheckerActive is set) hands OK, the hint and Solve to the equation checker
// through CheckerHooks. Callers create it once and keep it: lay it out with
// LayoutCoefficientInput, then exec(); OK hides it. The module window that
// opens it in exercise mode watches it (ModuleWindow::WatchAnswerDialog) to
// refresh its status labels.
class CoefficientDialog : public AnswerDialog {
    Q_OBJECT
public:
    CoefficientDialog(AppState& state, Services& services, QWidget* parent = nullptr);

    // The equation shown and judged; it must outlive the dialog's use.
    // Callers have parsed it and collected the reactant elements.
    void SetEquation(ParsedEquation& equation) { equation_ = &equation; }

    // Lays the dialog out for the equation, its top edge at `top` form units
    // on the screen.
    void LayoutCoefficientInput(int top);

    // Exercise-mode hint: the first wrong box at the price of one error.
    void ShowEquationHint();

    // showCorrections() (the base): whether OK in exercise mode marks wrong
    // boxes and shows messages. Set when the dialog is made, set by a left
    // (or any other non-right) mouse press on OK, cleared by a right press,
    // kept from one equation to the next for the keyboard.

    // CmdSolve is offered only by the equation checker, once it has found
    // the coefficients.
    void SetSolveShown(bool shown);
    const CoefficientLayout& layoutInUse() const { return layout_; }
    // The boxes with a red mark since the last layout.
    QList<int> markedBoxes() const;

    // The texts of the boxes of the current equation, formula order.
    QStringList BoxTexts() const;
    // Screen top, in pixels, for a message about the boxes: 40 pixels below them.
    int MessageTopBelowBoxes() const;

    // ---- Checker mode ---------------------------------------------------
    // The equation checker supplies what OK, the hint and Solve do while
    // CheckerActive is set; the dialog itself only lays out and counts atoms.
    struct CheckerHooks {
        std::function<void(int titleRow)> checkForErrors; // diagnosis messages
        std::function<void()> rebuildEquationText;        // after OK
        std::function<void()> solve;                      // CmdSolve
    };
    void SetCheckerHooks(CheckerHooks hooks) { checkerHooks_ = std::move(hooks); }
    bool solveUsed() const { return solveUsed_; }
    void SetSolveUsed(bool used) { solveUsed_ = used; }
    // Shows a solved coefficient in box i: the number when above 1, else empty.
    void SetBoxCoefficient(int i, int coefficient);

signals:
    // OK in exercise mode built the balanced equation ("2 H2 + O2 -> 2 H2O").
    void EquationBalanced(const QString& equationText);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void AnswerWalked() override;

private:
    // The coefficient box of formula i; null beyond the equation.
    QLineEdit* Box(int i) const;
    void DeclareBoxes(int total);
    void BoxChanged(int i);
    void UpdateTrialCoefficients();
    void ShowAtomLines();
    void OkAction();
    void ExerciseOk();
    void CheckerOk();
    void HintClicked();
    void SetCaptions();
    int FormulaTotal() const;
    // The formulas the dialog shows with their coefficients and the pupil's
    // trial coefficients.
    struct ShownEquation {
        QStringList formulas;
        QList<int> coefficients;
        QList<int> trial;
    };
    ShownEquation Shown() const;

    ParsedEquation* equation_ = nullptr;
    CheckerHooks checkerHooks_;
    CoefficientLayout layout_;
    bool solveUsed_ = false;
    bool laying_ = false;

    // The coefficient boxes are the dialog's fields, one per formula of the
    // equation (field i is the coefficient of formula i); the formulas are
    // shown beside them.
    std::array<RichTextBox*, CoefficientLayout::MaxFormulas> rtfFM_{};
    std::array<QLabel*, CoefficientLayout::MaxPlusSigns> lblPlus_{};
    QLabel* lblFeil_ = nullptr;
    QFrame* formulaPanelShadow_ = nullptr;
    QFrame* formulaPanel_ = nullptr;
    QGroupBox* atomBalanceFrame_ = nullptr;
    QLabel* lblNbAtE_ = nullptr;
    QLabel* lblNbAtP_ = nullptr;
    std::array<QLabel*, CoefficientLayout::MaxAtomLines> lblEAtomes_{};
    std::array<QLabel*, CoefficientLayout::MaxAtomLines> lblPAtomes_{};
    QPushButton* cmdTuyau_ = nullptr;
    QPushButton* cmdSolve_ = nullptr;
};
