/*
 * Shows one coefficient box per formula of a parsed equation, laid out in a row with plus signs
 * and an arrow, above a running atom balance for reactants and products. LayoutCoefficientInput
 * needs equation_ set: it gets every position from CoefficientLayout::Compute in twips, declares
 * the boxes, fills them and counts the atoms. Each later edit goes through BoxChanged, which
 * checks the text, rebuilds TrialCoefficients and recounts the atoms. OK and the hint button
 * behave in one of two ways: outside checker mode they judge the boxes through CoefficientJudge;
 * in checker mode they hand over to checkerHooks_. The laying_ flag keeps the boxes' change
 * signals from acting while the row is being built.
 */
#include "chem/ui/CoefficientDialog.h"
#include "app/MainRows.h"

#include "app/TextTable.h"
#include "chem/CoefficientJudge.h"
#include "chem/EquationData.h"
#include "chem/EquationParser.h"
#include "ui/FormUnits.h"
#include "ui/RichTextBox.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

// All CoefficientLayout positions and sizes are in twips; every geometry call converts them here.
int Px(int twips) {
    return TwipsToPixels(twips);
}

// The coefficients and the plus signs stand out in bold.
QFont SignFont(QFont font) {
    // The font is taken by value, so the widget font it was made from stays unchanged.
    font.setPointSize(10);
    font.setBold(true);
    return font;
}

} // namespace

CoefficientDialog::CoefficientDialog(AppState& state, Services& services, QWidget* parent)
    : AnswerDialog(state, services, parent) {
    setObjectName(QStringLiteral("FrmErnInput"));
    // Every wrong box keeps its frame until the dialog closes.
    SetKeepEarlierMarks(true);

    formulaPanelShadow_ = new QFrame(this);
    formulaPanelShadow_->setObjectName(QStringLiteral("Shape1"));
    formulaPanelShadow_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    formulaPanelShadow_->setLineWidth(1);
    formulaPanel_ = new QFrame(this);
    formulaPanel_->setObjectName(QStringLiteral("Shape2"));
    formulaPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    formulaPanel_->setLineWidth(1);
    formulaPanel_->setAutoFillBackground(true);
    // The panel's background takes the palette's Base colour, and the formula boxes get the same
    // palette, so the formulas blend into the panel. The panel is later placed 2 pixels inside its
    // shadow frame.
    QPalette inner = formulaPanel_->palette();
    inner.setColor(QPalette::Window, inner.color(QPalette::Base));
    formulaPanel_->setPalette(inner);

    const QFont signFont = SignFont(font());

    // Every possible formula box is created up front. Layout shows only the first FormulaTotal()
    // of them and clears the rest. They take no focus and no text interaction, so tabbing and
    // clicks reach only the coefficient boxes.
    for (int i = 0; i < CoefficientLayout::MaxFormulas; ++i) {
        auto* formula = new RichTextBox(this);
        formula->setObjectName(QStringLiteral("RtfFM%1").arg(i));
        formula->setReadOnly(true);
        formula->setFrameStyle(QFrame::NoFrame);
        formula->setFocusPolicy(Qt::NoFocus);
        formula->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        formula->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        formula->setTextInteractionFlags(Qt::NoTextInteraction);
        formula->viewport()->setCursor(Qt::ArrowCursor);
        formula->setPalette(inner);
        rtfFM_.at(i) = formula;
    }
    // All plus labels exist from the start; layout shows only the first visiblePlusSigns of them.
    for (int j = 0; j < CoefficientLayout::MaxPlusSigns; ++j) {
        auto* plus = new QLabel(QStringLiteral("+"), this);
        plus->setObjectName(QStringLiteral("LblPlus%1").arg(j));
        plus->setFont(signFont);
        plus->setAlignment(Qt::AlignCenter);
        lblPlus_.at(j) = plus;
    }
    lblFeil_ = new QLabel(QStringLiteral("--->"), this);
    lblFeil_->setObjectName(QStringLiteral("lblFeil"));
    // The arrow in the design width of a few pixels more than its text.
    QFont arrowFont = font();
    arrowFont.setPointSize(8);
    lblFeil_->setFont(arrowFont);
    lblFeil_->setAlignment(Qt::AlignCenter);

    atomBalanceFrame_ = new QGroupBox(this);
    atomBalanceFrame_->setObjectName(QStringLiteral("Frame1"));
    QFont atomFont(QStringLiteral("Courier New"));
    // The Monospace hint picks some fixed-pitch font if Courier New is not installed.
    atomFont.setStyleHint(QFont::Monospace);
    atomFont.setPointSize(9);
    lblNbAtE_ = new QLabel(atomBalanceFrame_);
    lblNbAtE_->setObjectName(QStringLiteral("LblNbAtE"));
    lblNbAtP_ = new QLabel(atomBalanceFrame_);
    lblNbAtP_->setObjectName(QStringLiteral("LblNbAtP"));
    for (int l = 0; l < CoefficientLayout::MaxAtomLines; ++l) {
        lblEAtomes_.at(l) = new QLabel(atomBalanceFrame_);
        lblEAtomes_.at(l)->setObjectName(QStringLiteral("LblEAtomes%1").arg(l));
        lblEAtomes_.at(l)->setFont(atomFont);
        lblPAtomes_.at(l) = new QLabel(atomBalanceFrame_);
        lblPAtomes_.at(l)->setObjectName(QStringLiteral("LblPAtomes%1").arg(l));
        lblPAtomes_.at(l)->setFont(atomFont);
    }

    cmdSolve_ = new QPushButton(this);
    cmdSolve_->setObjectName(QStringLiteral("CmdSolve"));
    // With autoDefault off, neither button becomes the default when it gets focus, so Enter does
    // not press it. Solve stays hidden until SetSolveShown(true).
    cmdSolve_->setAutoDefault(false);
    cmdSolve_->hide();
    cmdTuyau_ = new QPushButton(this);
    cmdTuyau_->setObjectName(QStringLiteral("CmdTuyau"));
    cmdTuyau_->setAutoDefault(false);
    // A right press on OK judges without marks or messages.
    AddOkButton([this] { OkAction(); }, {.rightButtonSilent = true});

    connect(cmdTuyau_, &QPushButton::clicked, this, &CoefficientDialog::HintClicked);
    connect(cmdSolve_, &QPushButton::clicked, this, [this] {
        // solveUsed_ is set before the checker's solve runs, so that CheckerOk later skips
        // checkForErrors(2) for this equation.
        solveUsed_ = true;
        if (checkerHooks_.solve)
            checkerHooks_.solve();
    });

    SetCaptions();
}

void CoefficientDialog::SetCaptions() {
    // Layout calls this again for each equation, so a language change made between equations is
    // picked up.
    setWindowTitle(MainText(state(), MainRow::InputOfTheCoefficients));
    atomBalanceFrame_->setTitle(MainText(state(), MainRow::NumberOfAtoms));
    lblNbAtE_->setText(MainText(state(), MainRow::Reactants));
    lblNbAtP_->setText(MainText(state(), MainRow::Products));
    cmdTuyau_->setText(MainText(state(), MainRow::Hint));
    cmdSolve_->setText(ByLanguage(state(), QStringLiteral("Lösung"), QStringLiteral("Solution"),
                                  QStringLiteral("Solve")));
}

int CoefficientDialog::FormulaTotal() const {
    if (equation_ == nullptr)
        return 0;
    // The clamp keeps every loop over the boxes and formula widgets inside their arrays. It gives
    // 0 when no equation is set.
    return std::clamp(equation_->FormulaCount(), 0,
                      static_cast<int>(CoefficientLayout::MaxFormulas));
}

void CoefficientDialog::LayoutCoefficientInput(int top) {
    if (equation_ == nullptr)
        return;
    ParsedEquation& eq = *equation_;
    SetCaptions();
    // A new answer; the keyboard keeps what the last press on OK chose.
    const bool show = showCorrections();
    BeginAnswer();
    SetShowCorrections(show);
    // While laying_ is true, the setText and clear calls below do not reach BoxChanged, so the
    // atoms are not recounted from half-filled boxes.
    laying_ = true;

    const int total = FormulaTotal();
    QStringList formulas;
    for (int i = 0; i < total; ++i)
        formulas.append(eq.Formulas.at(static_cast<size_t>(i)));
    // Compute returns all formula, box, plus, arrow, frame, button and dialog positions in twips
    // for this particular set of formulas.
    layout_ = CoefficientLayout::Compute(formulas, eq.ReactantCount, eq.ProductCount,
                                         eq.ReactantElementLast);
    const CoefficientLayout& l = layout_;

    // The boxes must be declared before the loop, because Box(i) only exists afterwards.
    DeclareBoxes(total);
    for (int i = 0; i < CoefficientLayout::MaxFormulas; ++i) {
        RichTextBox* formula = rtfFM_.at(i);
        const bool used = i < total;
        formula->setVisible(used);
        // The width is kept at least one pixel, even where the layout gives a formula no width.
        formula->setGeometry(Px(l.formulaLeft.at(i)), Px(CoefficientLayout::RowTop),
                             std::max(Px(l.formulaWidth.at(i)), 1),
                             Px(CoefficientLayout::RowHeight));
        if (!used) {
            formula->clear();
            continue;
        }
        QLineEdit* box = Box(i);
        box->setGeometry(Px(l.boxLeft.at(i)), Px(CoefficientLayout::RowTop), box->width(),
                         Px(CoefficientLayout::RowHeight));
        formula->setFormulaText(formulas.at(i));
        box->setAccessibleName(formulas.at(i));
        // In checker mode the boxes start from the equation's own coefficients, which are also
        // copied into the trial values. A coefficient of 1 shows as an empty box: 3 shows "3", 1
        // shows "". Outside checker mode every trial starts at 1 with empty boxes.
        if (state().CheckerActive) {
            const int c = eq.Coefficients.at(static_cast<size_t>(i));
            eq.TrialCoefficients.at(static_cast<size_t>(i)) = c;
            box->setText(c > 1 ? QString::number(c) : QString());
        } else {
            eq.TrialCoefficients.at(static_cast<size_t>(i)) = 1;
            box->clear();
        }
    }
    for (int j = 0; j < CoefficientLayout::MaxPlusSigns; ++j) {
        lblPlus_.at(j)->setGeometry(Px(l.plusLeft.at(j)), Px(CoefficientLayout::RowTop),
                                    Px(CoefficientLayout::PlusWidth),
                                    Px(CoefficientLayout::RowHeight));
        lblPlus_.at(j)->setVisible(j < l.visiblePlusSigns);
    }
    // The arrow keeps its centre; where the font draws it wider than its
    // place, it reaches into the gaps beside it rather than being cut.
    const int arrowPlace = Px(CoefficientLayout::ArrowWidth);
    const int arrowWidth = std::max(arrowPlace, lblFeil_->sizeHint().width());
    // Example: a 40 px place and a 50 px sizeHint give a 50 px label moved 5 px left, since (40 -
    // 50) / 2 = -5.
    lblFeil_->setGeometry(Px(l.arrowLeft) + (arrowPlace - arrowWidth) / 2,
                          Px(CoefficientLayout::RowTop), arrowWidth,
                          Px(CoefficientLayout::RowHeight));

    // The atom balance: reactant lines under the first box, product lines
    // under the first product.
    atomBalanceFrame_->setGeometry(Px(CoefficientLayout::FrameLeft),
                                   Px(CoefficientLayout::FrameTop), Px(l.frameWidth),
                                   Px(l.frameHeight));
    // The atom labels are children of the group box, so their x values are measured from
    // FrameLeft. The reactant column ends 60 twips before the products start; product labels are a
    // fixed 1200 twips wide.
    const int reactantColumn = CoefficientLayout::StartX - CoefficientLayout::FrameLeft;
    const int columnWidth = Px(l.productStart - CoefficientLayout::StartX - 60);
    // Each line is one pixel taller than its step, and the headers two pixels more than that.
    const int lineHeight = Px(CoefficientLayout::AtomLineHeight) + 1;
    lblNbAtE_->setGeometry(Px(reactantColumn), Px(CoefficientLayout::AtomHeaderTop), columnWidth,
                           lineHeight + 2);
    lblNbAtP_->setGeometry(Px(l.productStart), Px(CoefficientLayout::AtomHeaderTop), Px(1200),
                           lineHeight + 2);
    for (int k = 0; k < CoefficientLayout::MaxAtomLines; ++k) {
        const int y = Px(CoefficientLayout::AtomLineTop + k * CoefficientLayout::AtomLineHeight);
        // Every line is cleared and placed here; ShowAtomLines later fills and shows only the
        // lines in use.
        lblEAtomes_.at(k)->clear();
        lblPAtomes_.at(k)->clear();
        lblEAtomes_.at(k)->setGeometry(Px(reactantColumn), y, columnWidth, lineHeight);
        lblPAtomes_.at(k)->setGeometry(Px(l.productStart), y, Px(1200), lineHeight);
    }

    const int buttonWidth = Px(CoefficientLayout::OkWidth);
    const int buttonHeight = Px(CoefficientLayout::ButtonHeight);
    okButton()->setGeometry(Px(l.buttonLeft), Px(l.okTop), buttonWidth, buttonHeight);
    cmdTuyau_->setGeometry(Px(l.buttonLeft), Px(l.hintTop), buttonWidth, buttonHeight);
    cmdSolve_->setGeometry(Px(l.buttonLeft), Px(l.solveTop), buttonWidth, buttonHeight);

    formulaPanelShadow_->setGeometry(Px(CoefficientLayout::ShapeLeft),
                                     Px(CoefficientLayout::ShapeTop), Px(l.shapeWidth),
                                     Px(CoefficientLayout::ShapeHeight));
    formulaPanel_->setGeometry(formulaPanelShadow_->geometry().adjusted(2, 2, -2, -2));

    setFixedSize(Px(l.dialogWidth), Px(l.dialogHeight));
    const QScreen* screen =
        this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    const int screenLeft = screen != nullptr ? screen->availableGeometry().left() : 0;
    // Without a screen, the width falls back to the dialog's own width, which puts x at
    // screenLeft, that is 0. The vertical position is the caller's top, given in twips.
    const int screenWidth = screen != nullptr ? screen->availableGeometry().width() : width();
    move(screenLeft + (screenWidth - width()) / 2, Px(top));

    // Tab order follows the row: the boxes left to right, then OK and the hint.
    if (total > 0) {
        // The boxes keep the tab order they were declared in; only the step from the last box
        // onward is set here. This is skipped when there are no formulas, since Box(total - 1)
        // would then not exist.
        setTabOrder(Box(total - 1), okButton());
        setTabOrder(okButton(), cmdTuyau_);
        setTabOrder(cmdTuyau_, cmdSolve_);
    }

    laying_ = false;
    // CountAtoms fills the equation's atom lines from the trial coefficients, and ShowAtomLines
    // displays them. solveUsed_ starts false for each new equation.
    CountAtoms(eq);
    ShowAtomLines();
    solveUsed_ = false;
    if (total > 0)
        Box(0)->setFocus();
}

QLineEdit* CoefficientDialog::Box(int i) const {
    // FieldBox(i) is assumed to be the line edit declared with BoxKind::Line in DeclareBoxes.
    return static_cast<QLineEdit*>(FieldBox(i));
}

void CoefficientDialog::DeclareBoxes(int total) {
    // The boxes of the last equation go; one box per formula of this one.
    RemoveFields();
    std::vector<FieldRow> rows;
    // One line-box row is repeated total times, each BoxWidth wide and with no length limit.
    RepeatRow(rows,
              {.field = 0,
               .objectName = "TxtK",
               .kind = BoxKind::Line,
               .width = Px(CoefficientLayout::BoxWidth),
               .maxLength = AnyLength},
              total);
    DeclareFields(rows);
    for (int i = 0; i < total; ++i) {
        QLineEdit* box = Box(i);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setFont(SignFont(font()));
        // The filter is what selects a box's whole text on a click or on focus; see eventFilter.
        box->installEventFilter(this);
        // The box's change handler also recounts the atoms after a correction.
        connect(box, &QLineEdit::textChanged, this, [this, i] { BoxChanged(i); });
    }
}

QStringList CoefficientDialog::BoxTexts() const {
    return ReadFieldList(FormulaTotal());
}

void CoefficientDialog::SetSolveShown(bool shown) {
    cmdSolve_->setVisible(shown);
}

void CoefficientDialog::SetBoxCoefficient(int i, int coefficient) {
    if (QLineEdit* box = Box(i))
        box->setText(coefficient > 1 ? QString::number(coefficient) : QString());
}

void CoefficientDialog::BoxChanged(int i) {
    // Edits made during layout, and edits to boxes beyond the current formula count, are ignored.
    if (laying_ || i >= FormulaTotal())
        return;
    QLineEdit* box = Box(i);
    if (const auto replacement = CoefficientJudge::ValidatedBoxText(box->text())) {
        box->setText(*replacement); // comes back here once, then stays
        return;
    }
    // All trial coefficients are rebuilt, not only box i, so they always match every box's current
    // text.
    UpdateTrialCoefficients();
    CountAtoms(*equation_);
    ShowAtomLines();
}

void CoefficientDialog::UpdateTrialCoefficients() {
    for (int i = 0; i < FormulaTotal(); ++i)
        equation_->TrialCoefficients.at(static_cast<size_t>(i)) =
            CoefficientJudge::TrialCoefficient(FieldText(i));
}

void CoefficientDialog::ShowAtomLines() {
    if (equation_ == nullptr)
        return;
    // ReactantElementLast is an index: 2 shows three lines, -1 shows none. Equations with more
    // elements than MaxAtomLines show only the first lines.
    const int last = std::min(equation_->ReactantElementLast, CoefficientLayout::MaxAtomLines - 1);
    for (int k = 0; k < CoefficientLayout::MaxAtomLines; ++k) {
        lblEAtomes_.at(k)->setText(
            k <= last ? equation_->ReactantAtomLines.at(static_cast<size_t>(k)) : QString());
        lblPAtomes_.at(k)->setText(
            k <= last ? equation_->ProductAtomLines.at(static_cast<size_t>(k)) : QString());
        // An unused line would be read out under the frame's title.
        lblEAtomes_.at(k)->setVisible(k <= last);
        lblPAtomes_.at(k)->setVisible(k <= last);
    }
}

bool CoefficientDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::FocusIn) {
        for (int i = 0; i < FormulaTotal(); ++i)
            if (QLineEdit* box = Box(i); watched == box) {
                // The selection is deferred to the event loop, so it runs after the line edit's
                // own handling of the click or focus, which would otherwise place the cursor and
                // drop the selection. The event still reaches the base filter.
                QTimer::singleShot(0, box, [box] { box->selectAll(); });
                break;
            }
    }
    return AnswerDialog::eventFilter(watched, event);
}

QList<int> CoefficientDialog::markedBoxes() const {
    QList<int> boxes;
    for (int i = 0; i < FormulaTotal(); ++i) {
        const QRect box = FieldArea(i);
        // A box counts as marked only when marks() holds exactly this rectangle: 3 px outside its
        // left and top, 2 px outside its right and bottom. Example: a 40x20 box at (10,20) has
        // right 49 and bottom 39, so its frame runs from (7,17) to (51,41).
        const QRect frame(QPoint(box.left() - 3, box.top() - 3),
                          QPoint(box.right() + 2, box.bottom() + 2));
        if (marks().contains(frame))
            boxes.append(i);
    }
    return boxes;
}

void CoefficientDialog::OkAction() {
    // Nothing happens while no equation is set or while the dialog is hidden.
    if (equation_ == nullptr || !isVisible())
        return;
    if (state().CheckerActive)
        CheckerOk();
    else
        ExerciseOk();
}

int CoefficientDialog::MessageTopBelowBoxes() const {
    // Judging messages are placed below the first box's area.
    return MessageTopBelow(FieldArea(0));
}

CoefficientDialog::ShownEquation CoefficientDialog::Shown() const {
    // These are the first FormulaTotal() formulas with their stored and trial coefficients, in the
    // list form the judge takes.
    ShownEquation shown;
    for (int i = 0; i < FormulaTotal(); ++i) {
        const auto k = static_cast<size_t>(i);
        shown.formulas.append(equation_->Formulas.at(k));
        shown.coefficients.append(equation_->Coefficients.at(k));
        shown.trial.append(equation_->TrialCoefficients.at(k));
    }
    return shown;
}

void CoefficientDialog::ExerciseOk() {
    const ShownEquation shown = Shown();
    // The box texts are judged against the stored coefficients; JudgeAndClose then acts on the
    // verdict.
    JudgeAndClose(CoefficientJudge::Judge(state(), BoxTexts(), shown.coefficients, shown.formulas));
}

void CoefficientDialog::AnswerWalked() {
    // In checker mode no balanced text is emitted.
    if (equation_ == nullptr || state().CheckerActive)
        return;
    const ShownEquation shown = Shown();
    emit EquationBalanced(CoefficientJudge::BalancedEquationText(
        equation_->ReactantCount, shown.coefficients, shown.formulas));
}

void CoefficientDialog::CheckerOk() {
    // The error check runs only when Solve was not used for this equation. The equation text is
    // rebuilt in either case before the dialog closes.
    if (!solveUsed_ && checkerHooks_.checkForErrors)
        checkerHooks_.checkForErrors(2);
    if (checkerHooks_.rebuildEquationText)
        checkerHooks_.rebuildEquationText();
    accept();
}

void CoefficientDialog::HintClicked() {
    if (equation_ == nullptr)
        return;
    if (state().CheckerActive) {
        // In checker mode the hint goes to the checker hook, and the dialog shows nothing itself.
        if (checkerHooks_.checkForErrors)
            checkerHooks_.checkForErrors(4);
        return;
    }
    ShowEquationHint();
}

void CoefficientDialog::ShowEquationHint() {
    const ShownEquation shown = Shown();
    const CoefficientJudge::Hint hint = CoefficientJudge::EquationHint(
        state(), BoxTexts(), shown.trial, shown.coefficients, shown.formulas);
    // When everything is right, the message is shown and nothing is counted.
    if (hint.allRight) {
        Message(false, true, ScreenMiddle(), hint.message, hint.title);
        return;
    }
    // A hint is one wrong item without a frame, a correction or a skip button,
    // its message at half the screen height.
    Message(false, false, ScreenMiddle(), hint.message, hint.title);
    JudgedItem cost;
    cost.field = hint.box;
    cost.marked = false;
    cost.applyCorrection = false;
    // The hint's box is counted as a judged item, and listeners hear of it through ItemJudged and
    // CountsChanged.
    CountJudgedItem(state(), cost);
    emit ItemJudged(cost.field, cost.right);
    emit CountsChanged();
}
