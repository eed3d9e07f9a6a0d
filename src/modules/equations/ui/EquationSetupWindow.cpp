/*
 * The window of the setting-up module. The constructor builds a task frame, the Next button, two
 * frames of four read-only boxes for reactants and products, and an equation box; all start hidden
 * but keep their room. StartTest draws an exercise, and PresentExercise shows its sentence. Each
 * NextClicked asks exercise_.Next what follows: another step opens the sorting, formula or
 * balancing dialog through RunStep and then shows that step's result, and a new exercise clears
 * everything again. The sorting and formula dialogs are built per step, the coefficient dialog
 * once, and the level editor on first use, sharing editorMemory_.
 */
#include "modules/equations/ui/EquationSetupWindow.h"
#include "app/ElementRows.h"
#include "app/MainRows.h"
#include "chem/EquationRows.h"

#include "app/FileMessages.h"
#include "app/ModuleEntry.h"
#include "app/TextTable.h"
#include "chem/CoefficientJudge.h"
#include "chem/EquationData.h"
#include "chem/EquationParser.h"
#include "chem/ui/CoefficientDialog.h"
#include "modules/equations/EquationLevelFileKind.h"
#include "modules/equations/ui/EquationFormulasDialog.h"
#include "modules/equations/ui/EquationLevelEditor.h"
#include "modules/equations/ui/SubstanceSortDialog.h"
#include "ui/FormUnits.h"
#include "ui/RichTextBox.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// A control keeps its place while hidden, so the window does not change size
// from one step to the next.
void KeepPlaceWhenHidden(QWidget* widget) {
    // With the size kept when hidden, the layout reserves a hidden control's space, so showing a
    // frame later does not resize the window.
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

// Every text put into a box shows its beginning, with nothing selected. (Set
// after the change: moving the caret while the document is being written
// would disturb its edit.)
void ShowText(RichTextBox* box, const QString& text, bool formula) {
    if (formula)
        box->setFormulaText(text);
    else
        box->setPlainText(text);
    // Moving the caret to the start scrolls back to the beginning and clears any selection.
    box->moveCursor(QTextCursor::Start);
}

RichTextBox* ShowBox(QWidget* parent, const QString& name, int characters) {
    auto* box = new RichTextBox(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QFontMetrics metrics(box->font());
    // 'M' is taken as a wide character, and 14 pixels are added for frame and margin. With an
    // advance of 10 pixels, 44 characters give 440 + 14 = 454 pixels. Scroll bars are off, so text
    // wider than this is cut off.
    box->setFixedWidth(metrics.horizontalAdvance(QString(characters, u'M')) + 14);
    return box;
}

} // namespace

EquationSetupWindow::EquationSetupWindow(AppState& state, Services& services, QWidget* parent,
                                         std::shared_ptr<EquationLevelEditorMemory> editorMemory)
    : ModuleWindow(state, services,
                   {.objectName = QStringLiteral("FrmEqn"),
                    .titleRow = MainRow::SettingUpAnd,
                    .aboutHeadingRow = MainRow::SettingUpAndBalancingChemical,
                    .helpTopic = ModuleHelpTopic(ModuleEntry::Equations),
                    .hasLevelDef = true,
                    .practice = true},
                   parent),
      exercise_(state, services),
      editorMemory_(editorMemory ? std::move(editorMemory)
                                 : std::make_shared<EquationLevelEditorMemory>()) {
    auto* layout = new QVBoxLayout(contentArea());
    layout->setContentsMargins(0, 0, 0, 0);

    taskFrame_ = new QGroupBox(
        TextTable(QStringLiteral("FrmElmData")).text(state, ElementRow::Problem), contentArea());
    taskFrame_->setObjectName(QStringLiteral("Frame1"));
    auto* taskLayout = new QVBoxLayout(taskFrame_);
    lblFro_ = new QLabel(taskFrame_);
    lblFro_->setObjectName(QStringLiteral("LblFro"));
    lblFro_->setWordWrap(true);
    lblFro_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblFro_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont taskFont = lblFro_->font();
    taskFont.setPointSize(10);
    lblFro_->setFont(taskFont);
    // Room for three lines of the 10 pt task text plus 4 pixels, so a sentence of up to three
    // lines fits without the frame growing.
    lblFro_->setMinimumHeight(3 * QFontMetrics(taskFont).lineSpacing() + 4);
    taskLayout->addWidget(lblFro_);
    layout->addWidget(taskFrame_);

    QPushButton* next = ReleaseCmdSuite();
    auto* nextRow = new QHBoxLayout;
    nextRow->addStretch(1);
    nextRow->addWidget(next);
    layout->addLayout(nextRow);

    // Names, then names with formulas: the longest name of the table with
    // its formula fits a box.
    constexpr int BoxCharacters = 44;
    auto* sides = new QHBoxLayout;
    // Captioned from the start: a frame's caption takes room, and the window
    // keeps one size through every step.
    fraedukt_ =
        new QGroupBox(EquationData::Text(state, EquationRow::NamesOfTheReactants), contentArea());
    fraedukt_->setObjectName(QStringLiteral("Fraedukt"));
    fraprodukt_ =
        new QGroupBox(EquationData::Text(state, EquationRow::NamesOfTheProducts), contentArea());
    fraprodukt_->setObjectName(QStringLiteral("Fraprodukt"));
    auto* eductLayout = new QVBoxLayout(fraedukt_);
    auto* productLayout = new QVBoxLayout(fraprodukt_);
    // Each side has exactly four boxes; SortStep and FormulaStep show at most four names per side
    // and drop any beyond that.
    for (int i = 0; i < 4; ++i) {
        const auto n = static_cast<size_t>(i);
        rtfEduct_.at(n) = ShowBox(fraedukt_, QStringLiteral("RtfEduct%1").arg(i), BoxCharacters);
        rtfProduct_.at(n) =
            ShowBox(fraprodukt_, QStringLiteral("RtfProduct%1").arg(i), BoxCharacters);
        eductLayout->addWidget(rtfEduct_.at(n));
        productLayout->addWidget(rtfProduct_.at(n));
    }
    sides->addWidget(fraedukt_);
    sides->addWidget(fraprodukt_);
    layout->addLayout(sides);

    fraeqn_ = new QGroupBox(MainText(state, MainRow::ChemicalEquationReactants), contentArea());
    fraeqn_->setObjectName(QStringLiteral("Fraeqn"));
    auto* eqnLayout = new QVBoxLayout(fraeqn_);
    rtfEquation_ = new RichTextBox(fraeqn_);
    rtfEquation_->setObjectName(QStringLiteral("RtfEquation"));
    rtfEquation_->setReadOnly(true);
    rtfEquation_->setAccessibleName(MainText(state, MainRow::ChemicalEquationReactants));
    eqnLayout->addWidget(rtfEquation_);
    layout->addWidget(fraeqn_);

    // Everything starts hidden; StartTest shows Next, and PresentExercise and the steps show the
    // rest.
    for (QWidget* w : {static_cast<QWidget*>(taskFrame_), static_cast<QWidget*>(next),
                       static_cast<QWidget*>(fraedukt_), static_cast<QWidget*>(fraprodukt_),
                       static_cast<QWidget*>(fraeqn_)}) {
        KeepPlaceWhenHidden(w);
        w->hide();
    }
    ClearBoxes();
    rtfEquation_->clear();

    input_ = new CoefficientDialog(state, services, this);
    input_->SetEquation(exercise_.equation());
    WatchAnswerDialog(input_, &CoefficientJudge::FieldName);
    // When the coefficient dialog reports a balanced equation, its text goes into the equation
    // box, rendered as formula text.
    connect(input_, &CoefficientDialog::EquationBalanced, this,
            [this](const QString& text) { ShowText(rtfEquation_, text, true); });
}

EquationSetupWindow::~EquationSetupWindow() = default;

void EquationSetupWindow::ClearBoxes() {
    for (size_t i = 0; i < 4; ++i) {
        rtfEduct_.at(i)->clear();
        rtfProduct_.at(i)->clear();
    }
}

int EquationSetupWindow::DialogTop() const {
    // Global y of the task frame's bottom edge plus 45. If that edge is at screen y 300, the
    // dialogs start at 345.
    return taskFrame_->mapToGlobal(QPoint(0, taskFrame_->height())).y() + 45;
}

void EquationSetupWindow::StartTest() {
    // Next is shown before the first exercise, so FocusNext, which needs it visible, can give it
    // the focus.
    cmdSuite()->show();
    exercise_.StartTest();
    ShowSessionStatus();
    DrawSetupExercise();
}

void EquationSetupWindow::DrawSetupExercise() {
    exercise_.Draw();
    PresentExercise();
}

void EquationSetupWindow::PresentExercise() {
    // The results of the last exercise's steps are hidden and emptied before the new sentence
    // appears.
    BeginPracticeItem(exercise_.equationText());
    input_->SetSolveShown(false);
    fraeqn_->hide();
    fraedukt_->hide();
    fraprodukt_->hide();
    taskFrame_->hide();
    lblFro_->clear();
    ClearBoxes();
    rtfEquation_->clear();
    // Problems found while drawing from the level file are reported once the window is cleared and
    // before the task is shown.
    if (exercise_.levelFileRefused())
        ShowRefusedFile(services().host, state().LangIndex, exercise_.levelFileFault());
    if (exercise_.replacedRowsToTell() > 0)
        ShowReplacedRows(services().host, state().LangIndex, exercise_.levelFilePath(),
                         exercise_.replacedRowsToTell());
    lblFro_->setText(exercise_.taskSentence());
    taskFrame_->show();
    ShowSessionStatus();
    FocusNext();
}

void EquationSetupWindow::FocusNext() {
    // Space or Enter takes a keyboard user to the next step.
    if (cmdSuite()->isVisible())
        cmdSuite()->setFocus();
}

void EquationSetupWindow::NextClicked() {
    // At the end of the test nothing new is shown; FocusNext still runs and focuses Next only if
    // it is still visible.
    switch (exercise_.Next()) {
    case NextStep::AnotherStep:
        RunStep(exercise_.step());
        break;
    case NextStep::NewExercise:
        PresentExercise();
        break;
    case NextStep::EndOfTest:
        break;
    }
    FocusNext();
}

void EquationSetupWindow::RunStep(SetupExercise::Step step) {
    switch (step) {
    case SetupExercise::Step::Sorting:
        SortStep();
        break;
    case SetupExercise::Step::Formulas:
        FormulaStep();
        break;
    case SetupExercise::Step::Balancing:
        BalanceStep();
        break;
    // The task step has no dialog; its sentence is already on the window.
    case SetupExercise::Step::Task:
        break;
    }
}

void EquationSetupWindow::SortStep() {
    {
        SubstanceSortDialog dialog(state(), services(), exercise_, this);
        WatchAnswerDialog(&dialog, &SetupExercise::SortFieldName);
        dialog.PlaceAt(DialogTop());
        dialog.exec();
    }
    const TextTable& texts = EquationData::Texts();
    // Titles are set back to the name captions because FormulaStep of the last exercise replaced
    // them.
    fraedukt_->setTitle(texts.text(state(), EquationRow::NamesOfTheReactants));
    fraprodukt_->setTitle(texts.text(state(), EquationRow::NamesOfTheProducts));
    ClearBoxes();
    const QStringList reagents = exercise_.ReagentNames();
    const QStringList products = exercise_.ProductNames();
    for (int i = 0; i < 4; ++i) {
        const auto n = static_cast<size_t>(i);
        if (i < reagents.size())
            ShowText(rtfEduct_.at(n), reagents.at(i), false);
        if (i < products.size())
            ShowText(rtfProduct_.at(n), products.at(i), false);
    }
    fraedukt_->show();
    fraprodukt_->show();
}

void EquationSetupWindow::FormulaStep() {
    {
        EquationFormulasDialog dialog(state(), services(), exercise_, this);
        WatchAnswerDialog(&dialog, &SetupExercise::FormulaFieldName);
        dialog.LayoutFormulaInput(DialogTop());
        dialog.exec();
    }
    const TextTable& texts = EquationData::Texts();
    // From here on the frames are titled as names with formulas, until the next SortStep resets
    // them.
    fraedukt_->setTitle(texts.text(state(), EquationRow::NamesAndFormulas));
    fraprodukt_->setTitle(texts.text(state(), EquationRow::NamesAndFormulasOf));
    ClearBoxes();
    const QStringList reagents = exercise_.ReagentNameFormulas();
    const QStringList products = exercise_.ProductNameFormulas();
    for (int i = 0; i < 4; ++i) {
        const auto n = static_cast<size_t>(i);
        if (i < reagents.size())
            ShowText(rtfEduct_.at(n), reagents.at(i), true);
        if (i < products.size())
            ShowText(rtfProduct_.at(n), products.at(i), true);
    }
}

void EquationSetupWindow::BalanceStep() {
    ParsedEquation& eq = exercise_.equation();
    (void)CollectReactantElements(eq);
    // The current exercise's equation is handed over again, because the dialog was built once and
    // still holds an earlier equation.
    input_->SetEquation(eq);
    // DialogTop is in pixels; it is converted to twips for LayoutCoefficientInput.
    input_->LayoutCoefficientInput(PixelsToTwips(DialogTop()));
    input_->exec();
    fraeqn_->show();
    // The equation frame is shown only after the dialog closes; the test ends here if the exercise
    // reports a score line as due.
    EndTestIfDue(exercise_.ScoreLineDue());
}

void EquationSetupWindow::LevelDefClicked() {
    if (editor_ == nullptr)
        editor_ = new EquationLevelEditor(EquationLevelFileKind::SettingUp(), state(), services(),
                                          this, editorMemory_.get());
    // Captions are refreshed at every opening, so a language changed since the last one is
    // applied.
    editor_->ApplyCaptions();
    editor_->exec();
}

QStringList EquationSetupWindow::PracticeLevelItems() const {
    return exercise_.LevelItems();
}
