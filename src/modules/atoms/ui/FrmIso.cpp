/*
 * Builds and drives the atomic-structure window. The constructor lays out six group boxes
 * (question, nuclide symbol with name, particle counts, masses, charges and an atom picture), then
 * hides them together with the CmdSuite button. StartAtomTest opens a test and calls
 * DrawAtomExercise, which draws a problem, shows the question and runs an answer dialog. The Show
 * methods fill the frames from the exercise's views. atomExerciseState_ records whether the
 * particle step is still due (0) or the exercise is done (1), and NextAtomStep uses it to either
 * run that step or move on; the last exercise hides CmdSuite and adds the score line.
 */
#include "modules/atoms/ui/FrmIso.h"

#include "app/ModuleEntry.h"
#include "app/TestCycle.h"
#include "app/TextTable.h"
#include "modules/atoms/ui/AtomPicture.h"
#include "modules/atoms/ui/FrmIsoInput1.h"
#include "modules/atoms/ui/FrmIsoInput2.h"
#include "modules/atoms/ui/FrmIsoInput3.h"
#include "modules/atoms/ui/NuclideView.h"
#include "modules/atoms/ui/RaisedSignCount.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Row of the element module's table that captions the problem frame.
constexpr int ProblemCaptionRow = 65;

// Every label shows plain text, so question and answer strings are never read as rich text, and
// the object name lets the widget be found by its system name.
QLabel* NamedLabel(const char* name, QWidget* parent, const QString& text = QString()) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The minimum width is measured once from the sample string in the bold font, so a change of value
// never resizes the solution frames.
QLabel* ValueLabel(const char* name, QWidget* parent) {
    QLabel* label = NamedLabel(name, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    // Wide enough for "0 u (0.045)", so the frames keep their width.
    label->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(QStringLiteral("0 u (0.000)")) + 4);
    return label;
}

QGroupBox* NamedFrame(const char* name, QWidget* parent, const QString& title) {
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(QString::fromLatin1(name));
    // Hidden frames keep their place, so the window does not jump between
    // the problem and the solution.
    QSizePolicy policy = frame->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    frame->setSizePolicy(policy);
    return frame;
}

// A label that wraps within a fixed number of lines, so a long text does
// not change the window's size.
void FixLines(QLabel* label, int lines) {
    label->setWordWrap(true);
    // Height is exactly the given number of lines plus 4 px: with a line spacing of 16 px, three
    // lines give 16 * 3 + 4 = 52 px, and a longer text is clipped rather than growing the label.
    label->setFixedHeight(QFontMetrics(label->font()).lineSpacing() * lines + 4);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Three rows of a caption and its value.
QGridLayout* CaptionRows(QGroupBox* frame,
                         std::initializer_list<std::pair<QLabel*, QWidget*>> rows) {
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);
    int r = 0;
    // Rows are filled in the order given, caption in column 0 and value in column 1, and column 1
    // takes the spare width; callers add further rows from row 3 on the returned grid.
    for (const auto& [caption, value] : rows) {
        grid->addWidget(caption, r, 0);
        grid->addWidget(value, r, 1);
        ++r;
    }
    grid->setColumnStretch(1, 1);
    return grid;
}

} // namespace

// The window is registered as FrmIso with the Atoms module's help topic, and exercise_ is built
// from the same state and services as the window.
FrmIso::FrmIso(AppState& state, Services& services, QWidget* parent)
    : ModuleWindow(state, services,
                   {QStringLiteral("FrmIso"), 43, 119, ModuleHelpTopic(ModuleEntry::Atoms)},
                   parent),
      exercise_(state, services) {
    QWidget* area = contentArea();
    // Shorthand for a row of the main text table in the current state; every frame title and
    // caption below comes from it.
    auto main = [&state](int row) { return MainText(state, row); };

    // The problem frame's title comes from the element module's table, not from the main text
    // table.
    Frame1 = NamedFrame("Frame1", area,
                        TextTable(QStringLiteral("FrmElmData")).text(state, ProblemCaptionRow));
    LblFro = NamedLabel("LblFro", Frame1);
    FixLines(LblFro, 3);
    // The question can be selected with the mouse, for copying, but not edited.
    LblFro->setTextInteractionFlags(Qt::TextSelectableByMouse);
    (new QVBoxLayout(Frame1))->addWidget(LblFro);

    FraSy = NamedFrame("FraSy", area, main(58));
    nuclide = new NuclideView(FraSy);
    LblnomA = NamedLabel("LblnomA", FraSy);
    QFont nameFont = LblnomA->font();
    nameFont.setBold(true);
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.15);
    LblnomA->setFont(nameFont);
    FixLines(LblnomA, 2);
    // A fixed width taken from a long sample name, together with the two fixed lines, keeps the
    // symbol frame the same size between exercises.
    LblnomA->setFixedWidth(
        QFontMetrics(nameFont).horizontalAdvance(QStringLiteral("Magnesium-Ion")) + 8);
    Label3 = NamedLabel("Label3", FraSy);
    auto* syLayout = new QGridLayout(FraSy);
    // The nuclide spans both rows of column 0; the name sits above and the kind of particle below
    // it in column 1.
    syLayout->addWidget(nuclide, 0, 0, 2, 1, Qt::AlignCenter);
    syLayout->addWidget(LblnomA, 0, 1);
    syLayout->addWidget(Label3, 1, 1, Qt::AlignTop);
    syLayout->setColumnStretch(1, 1);

    FraEl = NamedFrame("FraEl", area, main(46));
    LblP = ValueLabel("LblP", FraEl);
    LblE = ValueLabel("LblE", FraEl);
    LbLN = ValueLabel("LbLN", FraEl);
    CaptionRows(FraEl, {{NamedLabel("Label12", FraEl, main(53)), LblP},
                        {NamedLabel("Label13", FraEl, main(54)), LblE},
                        {NamedLabel("Label14", FraEl, main(55)), LbLN}});

    FraMa = NamedFrame("FraMa", area, main(45));
    LblMK = ValueLabel("LblMK", FraMa);
    LbLMH = ValueLabel("LbLMH", FraMa);
    LblMA = ValueLabel("LblMA", FraMa);
    QGridLayout* maGrid = CaptionRows(FraMa, {{NamedLabel("Label2", FraMa, main(52)), LblMK},
                                              {NamedLabel("Label4", FraMa, main(56)), LbLMH},
                                              {NamedLabel("Label5", FraMa, main(57)), LblMA}});
    // Row 3 is an empty 6 px gap between the three value rows (0 to 2) and the two notes in rows 4
    // and 5, which span both columns.
    maGrid->setRowMinimumHeight(3, 6);
    maGrid->addWidget(NamedLabel("Label1", FraMa, main(50)), 4, 0, 1, 2);
    maGrid->addWidget(NamedLabel("Label11", FraMa, main(51)), 5, 0, 1, 2);

    Frala = NamedFrame("Frala", area, main(44));
    LblLK = ValueLabel("LblLK", Frala);
    LblLH = ValueLabel("LblLH", Frala);
    LblLA = ValueLabel("LblLA", Frala);
    QGridLayout* laGrid = CaptionRows(Frala, {{NamedLabel("Label6", Frala, main(52)), LblLK},
                                              {NamedLabel("Label7", Frala, main(56)), LblLH},
                                              {NamedLabel("Label8", Frala, main(57)), LblLA}});
    // Same arrangement as the mass frame: gap in row 3, notes in rows 4 and 5.
    laGrid->setRowMinimumHeight(3, 6);
    laGrid->addWidget(NamedLabel("Label15", Frala, main(48)), 4, 0, 1, 2);
    laGrid->addWidget(NamedLabel("Label16", Frala, main(49)), 5, 0, 1, 2);

    Frapict = NamedFrame("Frapict", area, main(47));
    Image1 = new AtomPicture(Frapict);
    Image1->setAccessibleName(main(47));
    QLabel* shellCaption = NamedLabel("Label9", Frapict, main(56));
    QLabel* nucleusCaption = NamedLabel("Label10", Frapict, main(52));
    electrons = new RaisedSignCount(QStringLiteral("Lblele"), QStringLiteral("Lblelee"), Frapict);
    protons = new RaisedSignCount(QStringLiteral("Lblpro"), QStringLiteral("Lblproe"), Frapict);
    neutrons = new RaisedSignCount(QStringLiteral("Lblneu"), QStringLiteral("Lblneue"), Frapict);
    Lblcomm1 = NamedLabel("Lblcomm1", Frapict);
    FixLines(Lblcomm1, 2);
    // The picture is given the shell and nucleus captions, which are laid out beside it below.
    Image1->SetPointerTargets(shellCaption, nucleusCaption);
    auto* pictGrid = new QGridLayout(Frapict);
    pictGrid->setHorizontalSpacing(8);
    pictGrid->setVerticalSpacing(2);
    // The picture spans rows 0 to 5; stretch rows 0, 2 and 5 separate and centre the shell row (1)
    // and the nucleus rows (3 and 4) beside it, and the comment spans all three columns
    // underneath.
    pictGrid->addWidget(Image1, 0, 0, 6, 1);
    pictGrid->addWidget(shellCaption, 1, 1);
    pictGrid->addWidget(electrons, 1, 2);
    pictGrid->addWidget(nucleusCaption, 3, 1);
    pictGrid->addWidget(protons, 3, 2);
    pictGrid->addWidget(neutrons, 4, 2);
    pictGrid->setRowStretch(0, 1);
    pictGrid->setRowStretch(2, 1);
    pictGrid->setRowStretch(5, 1);
    pictGrid->addWidget(Lblcomm1, 6, 0, 1, 3);

    // Question across the top; symbol and particles in row 1, masses and charges in row 2; the
    // picture spans both rows on the right.
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(Frame1, 0, 0, 1, 3);
    grid->addWidget(FraSy, 1, 0);
    grid->addWidget(FraEl, 1, 1);
    grid->addWidget(FraMa, 2, 0);
    grid->addWidget(Frala, 2, 1);
    grid->addWidget(Frapict, 1, 2, 2, 1);

    // Until a test starts nothing is visible: CmdSuite and every frame stay hidden.
    cmdSuite()->hide();
    HideFrames();
}

FrmIso::~FrmIso() = default;

void FrmIso::HideFrames() {
    // Only hides; the labels keep their last texts until the Show methods overwrite them.
    for (QWidget* w : std::initializer_list<QWidget*>{Frame1, FraSy, FraEl, FraMa, Frala, Frapict})
        w->hide();
}

void FrmIso::StartAtomTest() {
    // CmdSuite appears, the test opens, and the step state is reset to 0 so that a two-step
    // exercise begins with its symbol step before the first problem is drawn.
    cmdSuite()->show();
    BeginTest();
    atomExerciseState_ = 0;
    ShowSessionStatus();
    DrawAtomExercise();
}

void FrmIso::DrawAtomExercise() {
    // The previous solution disappears before the new question is shown.
    HideFrames();
    const AtomDrawn& drawn = exercise_.Draw();
    const int level = state().LevelIndex;
    // The charge in the solution symbol is shown only at level indexes 1 and 3.
    nuclide->SetChargeVisible(level == 1 || level == 3);
    LblFro->setText(drawn.question);
    ShowSessionStatus();
    Frame1->show();

    // Level indexes 0 and 1 run only the symbol dialog here; atomExerciseState_ stays 0, so the
    // next CmdSuite click runs the particle step.
    if (level <= 1) {
        FrmIsoInput1 input(state(), services(), exercise_, this);
        WatchAnswerDialog(&input);
        input.exec();
        ShowAtomSymbol();
        return;
    }
    // Higher levels ask for everything in one dialog, so both solution parts are shown and the
    // exercise is complete (state 1); with a single exercise the test ends here.
    FrmIsoInput3 input(state(), services(), exercise_, this);
    WatchAnswerDialog(&input);
    input.exec();
    ShowAtomSymbol();
    ShowAtomParticles();
    if (state().ExerciseTotal == 1) {
        cmdSuite()->hide();
        AddScoreLine();
    }
    atomExerciseState_ = 1;
}

// Trace with ExerciseTotal 3 at level index 0: after exercise 1's symbol step the state is 0, so a
// click runs the particle step and sets 1; the next click raises ExerciseNo to 2 and draws its
// symbol step. After exercise 3's particle step ExerciseNo equals ExerciseTotal, so CmdSuite is
// hidden and the score line is added.
void FrmIso::NextAtomStep() {
    TestCycle::ClearSkipErrors(state());
    if (atomExerciseState_ == 0) {
        atomExerciseState_ = 1;
        FrmIsoInput2 input(state(), services(), exercise_, this);
        WatchAnswerDialog(&input);
        input.exec();
        ShowAtomParticles();
        // This ends the test only for two-step levels; one-dialog levels end it when the last
        // exercise is drawn.
        if (state().ExerciseTotal == 1 || state().ExerciseNo == state().ExerciseTotal) {
            cmdSuite()->hide();
            AddScoreLine();
        }
        return;
    }
    // Once the last exercise is complete, a further click does nothing.
    if (state().ExerciseNo >= state().ExerciseTotal)
        return;
    atomExerciseState_ = 0;
    state().ExerciseNo += 1;
    DrawAtomExercise();
    // At level index 2 and above, DrawAtomExercise completes an exercise in one dialog, so drawing
    // the last one ends the test: with ExerciseTotal 2, one click sets ExerciseNo to 2, and 2 == 2
    // adds the score.
    if (state().LevelIndex >= 2 && state().ExerciseNo == state().ExerciseTotal) {
        AddScoreLine();
        cmdSuite()->hide();
    }
}

void FrmIso::ShowAtomSymbol() {
    // nuclide->Show also rearranges the charge label for the new symbol's letters.
    const AtomSymbolView v = exercise_.SymbolView();
    LblnomA->setText(v.particleName);
    Label3->setText(v.kind);
    nuclide->Show(v.symbol, v.chargeLabel, v.massNumber, v.atomicNumber);
    FraSy->show();
}

void FrmIso::ShowAtomParticles() {
    // Every particle, mass and charge label and the picture's three counts come from one view; the
    // four solution frames are then shown together.
    const AtomParticlesView v = exercise_.ParticlesView();
    LblP->setText(v.protons);
    LblE->setText(v.electrons);
    LbLN->setText(v.neutrons);
    LblMK->setText(v.massNucleus);
    LbLMH->setText(v.massShell);
    LblMA->setText(v.massAtom);
    LblLK->setText(v.chargeNucleus);
    LblLH->setText(v.chargeShell);
    LblLA->setText(v.chargeAtom);
    electrons->Show(v.electronCount, v.electronSign);
    protons->Show(v.protonCount, v.protonSign);
    neutrons->Show(v.neutronCount, v.neutronSign);
    Lblcomm1->setText(v.comment);
    for (QWidget* w : std::initializer_list<QWidget*>{FraEl, FraMa, Frala, Frapict})
        w->show();
}
