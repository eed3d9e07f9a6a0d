/*
 * Runs the reaction-types exercise in a module window: a task sentence, a Next button, and result
 * frames that fill in as the steps are answered. Each step opens a modal answer dialog: the type
 * choice when an exercise is drawn, then, as Next advances the exercise, the formulas and
 * coefficients, the ions and the simplified equation. Every dialog is watched with its own
 * field-naming function, and the results it produces are written into the window's read-only
 * boxes. A level-max exercise shows its type and equation in the ionic frame; any other uses the
 * type and equation frames.
 */
#include "modules/reactions/ui/ReactionTypesWindow.h"
#include "app/ElementRows.h"
#include "app/MainRows.h"
#include "modules/reactions/ReactionRows.h"

#include "app/TestCycle.h"
#include "app/TextTable.h"
#include "chem/CoefficientJudge.h"
#include "chem/EquationParser.h"
#include "chem/ui/CoefficientDialog.h"
#include "modules/reactions/ui/IonicEquationDialog.h"
#include "modules/reactions/ui/ReactionTypeDialog.h"
#include "modules/reactions/ui/SubstanceFormulasDialog.h"
#include "modules/reactions/ui/SubstanceIonsDialog.h"
#include "ui/FormUnits.h"
#include "ui/NamedWidgets.h"
#include "ui/RichTextBox.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Pixels; the content area is fixed at this width, so the word-wrapped task label wraps within it.
constexpr int ContentWidth = 640;

RichTextBox* ResultBox(const char* name, QWidget* parent) {
    auto* box = new RichTextBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    return box;
}

// With keep set, a hidden widget still takes its room in the layout; without it the layout closes
// the gap.
void KeepPlaceWhenHidden(QWidget* w, bool keep) {
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(keep);
    w->setSizePolicy(policy);
}

// A long equation shows its beginning.
void ShowEquation(RichTextBox* box, const QString& text) {
    box->setFormulaText(text);
    box->moveCursor(QTextCursor::Start);
}

} // namespace

ReactionTypesWindow::ReactionTypesWindow(AppState& state, Services& services, QWidget* parent)
    : ModuleWindow(state, services,
                   {.objectName = QStringLiteral("FrmTip"),
                    .titleRow = MainRow::ReactionTypes,
                    .aboutHeadingRow = MainRow::ReactionTypes,
                    .helpTopic = QStringLiteral("reactions"),
                    .practice = true},
                   parent),
      exercise_(state, services) {
    // Top to bottom: task, Next, type, equation and ionic frames, then a stretch that takes any
    // spare height.
    auto* layout = new QVBoxLayout(contentArea());
    layout->setContentsMargins(0, 0, 0, 0);

    taskFrame_ = Named<QGroupBox>("Frame4", contentArea());
    lblFro_ = new QLabel(taskFrame_);
    lblFro_->setObjectName(QStringLiteral("LblFro"));
    lblFro_->setWordWrap(true);
    lblFro_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont taskFont = lblFro_->font();
    taskFont.setPointSize(10);
    lblFro_->setFont(taskFont);
    // Three lines, so the window keeps its size from one sentence to the next.
    lblFro_->setFixedHeight(QFontMetrics(taskFont).lineSpacing() * 3 + 4);
    (new QVBoxLayout(taskFrame_))->addWidget(lblFro_);
    layout->addWidget(taskFrame_);

    QPushButton* next = ReleaseCmdSuite();
    // The frames below stay where they are when Next hides at the end of a
    // test.
    KeepPlaceWhenHidden(next, true);
    auto* nextRow = new QHBoxLayout;
    nextRow->addStretch(1);
    nextRow->addWidget(next);
    layout->addLayout(nextRow);

    typeFrame_ = Named<QGroupBox>("Frame1", contentArea());
    lblart_ = new QLabel(typeFrame_);
    lblart_->setObjectName(QStringLiteral("Lblart"));
    (new QVBoxLayout(typeFrame_))->addWidget(lblart_);
    layout->addWidget(typeFrame_);

    equationFrame_ = Named<QGroupBox>("Frame2", contentArea());
    rtfEquation_ = ResultBox("RtfEquation", equationFrame_);
    (new QVBoxLayout(equationFrame_))->addWidget(rtfEquation_);
    layout->addWidget(equationFrame_);

    ionicFrame_ = Named<QGroupBox>("Frame3", contentArea());
    auto* ionicLayout = new QVBoxLayout(ionicFrame_);
    lblLvl3Tip_ = new QLabel(ionicFrame_);
    lblLvl3Tip_->setObjectName(QStringLiteral("LblLvl3Tip"));
    rtfEqtn_ = ResultBox("RtfEqtn", ionicFrame_);
    rtfEEqnIon_ = ResultBox("RtfEEqnIon", ionicFrame_);
    rtfEEqnIonS_ = ResultBox("RtfEEqnIonS", ionicFrame_);
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblLvl3Tip_, rtfEqtn_, rtfEEqnIon_, rtfEEqnIonS_})
        ionicLayout->addWidget(w);
    layout->addWidget(ionicFrame_);
    layout->addStretch(1);
    contentArea()->setFixedWidth(ContentWidth);

    // The default button takes Enter without doing anything, so a stray key
    // never skips a step.
    quietDefault_ = new QPushButton(this);
    quietDefault_->setObjectName(QStringLiteral("Command1"));
    quietDefault_->setDefault(true);
    // Placed outside the window so it is never seen.
    quietDefault_->setGeometry(-100, -100, 10, 10);
    // It takes the focus only when given it: Tab never stops on a button
    // nobody can see.
    quietDefault_->setFocusPolicy(Qt::ClickFocus);

    // Built once and reused for every exercise; each balanced equation goes both to the equation
    // frame and to the ionic frame's copy, and the level decides which of them is shown.
    input_ = new CoefficientDialog(state, services, this);
    input_->SetEquation(exercise_.equation());
    WatchAnswerDialog(input_, &CoefficientJudge::FieldName);
    connect(input_, &CoefficientDialog::EquationBalanced, this, [this](const QString& text) {
        ShowEquation(rtfEquation_, text);
        ShowEquation(rtfEqtn_, text);
    });

    ApplyTexts();
    for (QWidget* w :
         std::initializer_list<QWidget*>{typeFrame_, equationFrame_, ionicFrame_, taskFrame_})
        w->hide();
    // Nothing shows and Next stays hidden until a test starts.
    cmdSuite()->hide();
    ArrangeFramesForLevel();
}

ReactionTypesWindow::~ReactionTypesWindow() = default;

void ReactionTypesWindow::ApplyTexts() {
    taskFrame_->setTitle(
        TextTable(QStringLiteral("FrmElmData")).text(state(), ElementRow::Problem));
    typeFrame_->setTitle(MainText(state(), MainRow::TypeOfReaction));
    equationFrame_->setTitle(MainText(state(), MainRow::Equation));
    ionicFrame_->setTitle(MainText(state(), MainRow::TypeOfReactionOverall));
    rtfEquation_->setAccessibleName(MainText(state(), MainRow::Equation));
    rtfEqtn_->setAccessibleName(MainText(state(), MainRow::Equation));
    rtfEEqnIon_->setAccessibleName(exercise_.Text(ReactionRow::IonicEquation));
    rtfEEqnIonS_->setAccessibleName(exercise_.Text(ReactionRow::SimplifiedIonicEquation));
}

void ReactionTypesWindow::ArrangeFramesForLevel() {
    // Level index 3 and above keeps room for the ionic frame; below it, for the type and equation
    // frames. The task frame keeps its place at every level.
    const bool max = state().LevelIndex >= 3;
    KeepPlaceWhenHidden(taskFrame_, true);
    KeepPlaceWhenHidden(typeFrame_, !max);
    KeepPlaceWhenHidden(equationFrame_, !max);
    KeepPlaceWhenHidden(ionicFrame_, max);
}

// The exercise starts before Next and the status show, and the frames are arranged for the level
// before the first draw shows any of them.
void ReactionTypesWindow::StartTest() {
    exercise_.StartTest();
    cmdSuite()->show();
    ShowSessionStatus();
    ArrangeFramesForLevel();
    DrawTipExercise();
}

int ReactionTypesWindow::DialogTop() const {
    // Global y of the task frame's bottom edge, plus TwipsToPixels(680) of space.
    return taskFrame_->mapToGlobal(QPoint(0, taskFrame_->height())).y() + TwipsToPixels(680);
}

void ReactionTypesWindow::DrawTipExercise() {
    // Every frame is hidden and every result box emptied before the next exercise is drawn.
    for (QWidget* w :
         std::initializer_list<QWidget*>{typeFrame_, equationFrame_, ionicFrame_, taskFrame_})
        w->hide();
    lblLvl3Tip_->clear();
    rtfEEqnIon_->clear();
    rtfEEqnIonS_->clear();
    rtfEqtn_->clear();
    rtfEquation_->clear();

    const ReactionDrawn& drawn = exercise_.Draw();
    BeginPracticeItem(drawn.equation);
    lblFro_->setText(drawn.sentence);
    taskFrame_->show();
    ShowSessionStatus();

    // The type dialog is modal: exec returns only after it closes, so the lines below run once the
    // type has been answered.
    ReactionTypeDialog choice(state(), services(), exercise_, this);
    WatchAnswerDialog(&choice, &ReactionExercise::TypeFieldName);
    choice.Prepare(state().LevelIndex, DialogTop());
    choice.exec();

    lblart_->setText(exercise_.TypeText());
    lblLvl3Tip_->setText(exercise_.TypeText());
    (drawn.levelMax ? ionicFrame_ : typeFrame_)->show();
    FocusNext();
}

void ReactionTypesWindow::FocusNext() {
    // Next takes the focus, so the keyboard goes on with Enter or the space
    // bar; once more after the closed dialog has handed the focus back.
    QWidget* target = cmdSuite()->isVisible() ? static_cast<QWidget*>(cmdSuite()) : quietDefault_;
    target->setFocus();
    QTimer::singleShot(0, target, [target] { target->setFocus(); });
}

void ReactionTypesWindow::NextTipStep() {
    // At the end of the test nothing more is asked, but FocusNext still runs.
    switch (exercise_.Next()) {
    case NextStep::AnotherStep:
        RunStep(exercise_.Step());
        break;
    case NextStep::NewExercise:
        DrawTipExercise();
        break;
    case NextStep::EndOfTest:
        break;
    }
    FocusNext();
}

void ReactionTypesWindow::RunStep(TipStep step) {
    switch (step) {
    case TipStep::FormulasAndCoefficients:
        AskFormulasAndCoefficients();
        // Below level max the balanced equation shows in its own frame; at level max it appears in
        // the ionic frame, which is already visible.
        if (!exercise_.current().levelMax)
            equationFrame_->show();
        break;
    case TipStep::Ions:
        AskIons();
        break;
    case TipStep::SimplifiedEquation:
        AskSimplifiedEquation();
        break;
    case TipStep::Type:
        break;
    }
    // After every step the exercise says whether a score line is due and the test may end.
    EndTestIfDue(exercise_.ScoreLineDue());
}

void ReactionTypesWindow::AskFormulasAndCoefficients() {
    {
        SubstanceFormulasDialog formulas(state(), services(), exercise_, this);
        WatchAnswerDialog(&formulas,
                          [](int field) { return FieldNameIn(SubstanceFieldNames, field); });
        formulas.Prepare(DialogTop());
        formulas.exec();
    }
    ParsedEquation& eq = exercise_.equation();
    (void)CollectReactantElements(eq);
    input_->SetSolveShown(false);
    // The coefficient dialog opens 45 pixels below the type, which stays in view.
    const QWidget* type = exercise_.current().levelMax ? static_cast<QWidget*>(lblLvl3Tip_)
                                                       : static_cast<QWidget*>(typeFrame_);
    const int typeBottom = type->mapToGlobal(QPoint(0, type->height())).y();
    // 45 pixels below the bottom of the type's widget, converted to the form units
    // LayoutCoefficientInput takes.
    input_->LayoutCoefficientInput(PixelsToTwips(typeBottom + 45));
    TestCycle::ClearSkipErrors(state());
    input_->exec();
}

void ReactionTypesWindow::AskIons() {
    SubstanceIonsDialog ions(state(), services(), exercise_, this);
    WatchAnswerDialog(&ions, &ReactionExercise::IonFieldName);
    // The dialog lives on the stack, so this connection ends when it is destroyed after exec.
    connect(&ions, &AnswerDialog::Judged, this,
            [this] { ShowEquation(rtfEEqnIon_, exercise_.FullIonicEquation()); });
    ions.exec();
}

void ReactionTypesWindow::AskSimplifiedEquation() {
    IonicEquationDialog simplified(state(), services(), exercise_, this);
    WatchAnswerDialog(&simplified, &ReactionExercise::SimplifiedFieldName);
    // Capturing simplified by reference holds because Judged can be emitted only while the dialog
    // exists, and its connections go with it.
    connect(&simplified, &AnswerDialog::Judged, this,
            [this, &simplified] { ShowEquation(rtfEEqnIonS_, simplified.SimplifiedEquation()); });
    simplified.exec();
}

QStringList ReactionTypesWindow::PracticeLevelItems() const {
    return exercise_.LevelItems();
}
