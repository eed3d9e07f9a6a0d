/*
 * Builds the balancing module window: a task frame for the reaction sentence, the Next button and
 * a read-only equation box, all hidden until an exercise runs. DrawBalancingExercise takes a drawn
 * equation from BalancingExercise and reports a refused level file or replaced rows. It then shows
 * the task and runs the coefficient dialog modally. That dialog's EquationBalanced signal fills
 * the equation box, which is shown once the dialog closes. The level-definition button opens the
 * level editor, which keeps its state in the shared editor memory.
 */
#include "modules/equations/ui/BalancingWindow.h"
#include "app/ElementRows.h"
#include "app/MainRows.h"
#include "chem/EquationRows.h"

#include "app/FileMessages.h"
#include "app/ModuleEntry.h"
#include "app/TextTable.h"
#include "chem/CoefficientJudge.h"
#include "chem/CoefficientLayout.h"
#include "chem/EquationData.h"
#include "chem/EquationParser.h"
#include "chem/LanguageHelpers.h"
#include "chem/ui/CoefficientDialog.h"
#include "modules/equations/EquationLevelFileKind.h"
#include "modules/equations/ui/EquationLevelEditor.h"
#include "ui/FormUnits.h"
#include "ui/RichTextBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

// Without a supplied memory a fresh one is made here, so editorMemory_ is never null when the
// editor is created.
BalancingWindow::BalancingWindow(AppState& state, Services& services, QWidget* parent,
                                 std::shared_ptr<EquationLevelEditorMemory> editorMemory)
    : ModuleWindow(state, services,
                   {.objectName = QStringLiteral("FrmErn"),
                    .titleRow = MainRow::BalancingChemicalEquations,
                    .aboutHeadingRow = MainRow::BalancingAboutHeading,
                    .helpTopic = ModuleHelpTopic(ModuleEntry::Balancing),
                    .hasLevelDef = true,
                    .practice = true},
                   parent),
      exercise_(state, services),
      editorMemory_(editorMemory ? std::move(editorMemory)
                                 : std::make_shared<EquationLevelEditorMemory>()) {
    auto* layout = new QVBoxLayout(contentArea());
    layout->setContentsMargins(0, 0, 0, 0);

    taskFrame_ = new QGroupBox(contentArea());
    taskFrame_->setObjectName(QStringLiteral("Frame2"));
    auto* taskLayout = new QVBoxLayout(taskFrame_);
    lblFro_ = new QLabel(taskFrame_);
    lblFro_->setObjectName(QStringLiteral("LblFro"));
    lblFro_->setWordWrap(true);
    lblFro_->setMinimumHeight(44);
    lblFro_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont taskFont = lblFro_->font();
    taskFont.setPointSize(10);
    lblFro_->setFont(taskFont);
    taskLayout->addWidget(lblFro_);
    layout->addWidget(taskFrame_);

    QPushButton* next = ReleaseCmdSuite();
    auto* nextRow = new QHBoxLayout;
    nextRow->addStretch(1);
    nextRow->addWidget(next);
    layout->addLayout(nextRow);

    equationFrame_ = new QGroupBox(contentArea());
    equationFrame_->setObjectName(QStringLiteral("Frame1"));
    auto* equationLayout = new QVBoxLayout(equationFrame_);
    rtfEquation_ = new RichTextBox(equationFrame_);
    rtfEquation_->setObjectName(QStringLiteral("RtfEquation"));
    rtfEquation_->setReadOnly(true);
    rtfEquation_->setAccessibleName(
        EquationData::Text(state, EquationRow::ChemicalEquationReactants));
    equationLayout->addWidget(rtfEquation_);
    layout->addWidget(equationFrame_);
    layout->addStretch(1);

    taskFrame_->setTitle(TextTable(QStringLiteral("FrmElmData")).text(state, ElementRow::Problem));
    equationFrame_->setTitle(EquationData::Text(state, EquationRow::ChemicalEquationReactants));
    equationFrame_->hide();
    taskFrame_->hide();
    cmdSuite()->hide();
    contentArea()->setMinimumWidth(640);

    // The coefficient dialog is created once, with this window as parent, and reused by every
    // exercise.
    input_ = new CoefficientDialog(state, services, this);
    input_->SetEquation(equation_);
    WatchAnswerDialog(input_);
    // The balanced equation arrives as text and goes into the equation box, which stays hidden
    // until exec returns.
    connect(input_, &CoefficientDialog::EquationBalanced, this, [this](const QString& text) {
        rtfEquation_->setFormulaText(text);
        // A teacher's equation may be wider than the box: show where it begins.
        rtfEquation_->moveCursor(QTextCursor::Start);
    });
}

BalancingWindow::~BalancingWindow() = default;

// Everything of the previous exercise is hidden and cleared first, so none of it shows behind a
// message box about the level file.
void BalancingWindow::DrawBalancingExercise() {
    AppState& s = state();
    input_->SetSolveShown(false);
    equationFrame_->hide();
    taskFrame_->hide();
    lblFro_->clear();

    const BalancingDrawn drawn = exercise_.Draw();
    // The drawn row becomes the key of this exercise's practice item.
    BeginPracticeItem(drawn.text);
    if (drawn.levelFileRefused)
        ShowRefusedFile(services().host, state().LangIndex, drawn.fault);
    if (drawn.replacedRowsToTell > 0)
        ShowReplacedRows(services().host, state().LangIndex, drawn.levelFilePath,
                         drawn.replacedRowsToTell);
    // The window keeps its own copy of the equation. The reactant elements are collected on that
    // copy before the dialog is laid out, and the error code is discarded.
    equation_ = drawn.equation;
    lblFro_->setText(drawn.taskSentence);
    equationFrame_->setTitle(EquationData::Text(s, EquationRow::ChemicalEquationReactants));
    lblFro_->show();
    taskFrame_->show();

    ShowSessionStatus();
    (void)CollectReactantElements(equation_);

    // The dialog opens 45 pixels below the task frame.
    const int frameBottom = taskFrame_->mapToGlobal(QPoint(0, taskFrame_->height())).y();
    // The global pixel position is converted to twips for the dialog's layout: a frame bottom at y
    // = 300 gives a top of 345 pixels.
    input_->LayoutCoefficientInput(PixelsToTwips(frameBottom + 45));
    // exec blocks until the pupil closes the dialog, so the equation box appears only after the
    // coefficients are judged.
    input_->exec();

    equationFrame_->show();
}

// The editor is built on the first click and kept. Its captions are reapplied at every opening,
// before the modal exec.
void BalancingWindow::LevelDefClicked() {
    if (editor_ == nullptr)
        editor_ = new EquationLevelEditor(EquationLevelFileKind::Balancing(), state(), services(),
                                          this, editorMemory_.get());
    editor_->ApplyCaptions();
    editor_->exec();
}

// Practice items are the equation rows of the current level, as the exercise reads them after a
// reload.
QStringList BalancingWindow::PracticeLevelItems() const {
    return exercise_.LevelItems();
}

// Field numbers are the coefficient boxes, named by the coefficient judge.
QString BalancingWindow::PracticeFieldName(int field) const {
    return CoefficientJudge::FieldName(field);
}
