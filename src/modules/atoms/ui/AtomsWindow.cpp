/*
 * Builds the atomic-structure practice window and runs one exercise at a time. The constructor
 * lays out six frames in a three-column grid: question, nuclide symbol and name, particle counts,
 * masses, charges and an atom picture. It then hides all of them along with the test's command
 * button. StartAtomTest starts the test and draws the first exercise. DrawAtomExercise shows the
 * question and runs a modal answer dialog chosen by level, then reveals the solution frames from
 * the exercise's view data. NextAtomStep asks the exercise what follows: the particles dialog, a
 * new exercise or nothing.
 */
#include "modules/atoms/ui/AtomsWindow.h"
#include "app/ElementRows.h"
#include "app/MainRows.h"

#include "app/ModuleEntry.h"
#include "app/TextTable.h"
#include "modules/atoms/ui/AtomPicture.h"
#include "modules/atoms/ui/NuclideSymbolDialog.h"
#include "modules/atoms/ui/NuclideView.h"
#include "modules/atoms/ui/ParticlesDialog.h"
#include "modules/atoms/ui/RaisedSignCount.h"
#include "modules/atoms/ui/WholeAtomDialog.h"
#include "ui/NamedWidgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Row of the element module's table that captions the problem frame.
constexpr int ProblemCaptionRow = ElementRow::Problem;

// A bold value label with a minimum width measured from a sample text, so changing values do not
// resize their frame.
QLabel* ValueLabel(const char* name, QWidget* parent) {
    QLabel* label = PlainLabel(name, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    // Wide enough for "0 u (0.045)", so the frames keep their width.
    label->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(QStringLiteral("0 u (0.000)")) + 4);
    return label;
}

// A label that wraps within a fixed number of lines, so a long text does
// not change the window's size.
void FixLines(QLabel* label, int lines) {
    label->setWordWrap(true);
    // The height is the line count times the line spacing, plus 4. With 16 px spacing, 3 lines
    // give 52 px.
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
    for (const auto& [caption, value] : rows) {
        grid->addWidget(caption, r, 0);
        grid->addWidget(value, r, 1);
        ++r;
    }
    // Captions keep their natural width; the value column takes any spare room.
    grid->setColumnStretch(1, 1);
    return grid;
}

} // namespace

AtomsWindow::AtomsWindow(AppState& state, Services& services, QWidget* parent)
    : ModuleWindow(state, services,
                   {.objectName = QStringLiteral("FrmIso"),
                    .titleRow = MainRow::AtomicStructureProtons,
                    .aboutHeadingRow = MainRow::AtomicStructureProtonsNeutronsAnd,
                    .helpTopic = ModuleHelpTopic(ModuleEntry::Atoms),
                    .practice = true},
                   parent),
      exercise_(state, services) {
    QWidget* area = contentArea();
    // Shorthand for the many MainText lookups below. Rows 52, 56 and 57 caption both the mass and
    // the charge frames.
    auto main = [&state](int row) { return MainText(state, row); };

    // The question frame's caption comes from the element module's table, not the atoms module's.
    questionFrame_ = NamedFrame(
        "Frame1", area, TextTable(QStringLiteral("FrmElmData")).text(state, ProblemCaptionRow));
    lblFro_ = PlainLabel("LblFro", questionFrame_);
    FixLines(lblFro_, 3);
    // The question can be selected and copied with the mouse but not edited.
    lblFro_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    (new QVBoxLayout(questionFrame_))->addWidget(lblFro_);

    fraSy_ = NamedFrame("FraSy", area, main(58));
    nuclide_ = new NuclideView(fraSy_);
    lblnomA_ = PlainLabel("LblnomA", fraSy_);
    QFont nameFont = lblnomA_->font();
    nameFont.setBold(true);
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.15);
    lblnomA_->setFont(nameFont);
    FixLines(lblnomA_, 2);
    lblnomA_->setFixedWidth(
        QFontMetrics(nameFont).horizontalAdvance(QStringLiteral("Magnesium-Ion")) + 8);
    kindLabel_ = PlainLabel("Label3", fraSy_);
    auto* syLayout = new QGridLayout(fraSy_);
    // The nuclide symbol spans both rows on the left, with the name above the kind on the right.
    syLayout->addWidget(nuclide_, 0, 0, 2, 1, Qt::AlignCenter);
    syLayout->addWidget(lblnomA_, 0, 1);
    syLayout->addWidget(kindLabel_, 1, 1, Qt::AlignTop);
    syLayout->setColumnStretch(1, 1);

    fraEl_ = NamedFrame("FraEl", area, main(46));
    lblP_ = ValueLabel("LblP", fraEl_);
    lblE_ = ValueLabel("LblE", fraEl_);
    lblN_ = ValueLabel("LbLN", fraEl_);
    CaptionRows(fraEl_, {{PlainLabel("Label12", fraEl_, main(53)), lblP_},
                         {PlainLabel("Label13", fraEl_, main(54)), lblE_},
                         {PlainLabel("Label14", fraEl_, main(55)), lblN_}});

    fraMa_ = NamedFrame("FraMa", area, main(45));
    lblMK_ = ValueLabel("LblMK", fraMa_);
    lblMH_ = ValueLabel("LbLMH", fraMa_);
    lblMA_ = ValueLabel("LblMA", fraMa_);
    QGridLayout* maGrid = CaptionRows(fraMa_, {{PlainLabel("Label2", fraMa_, main(52)), lblMK_},
                                               {PlainLabel("Label4", fraMa_, main(56)), lblMH_},
                                               {PlainLabel("Label5", fraMa_, main(57)), lblMA_}});
    // Row 3 is a gap of at least 6 px between the three values and the two notes below, which span
    // both columns.
    maGrid->setRowMinimumHeight(3, 6);
    maGrid->addWidget(PlainLabel("Label1", fraMa_, main(50)), 4, 0, 1, 2);
    maGrid->addWidget(PlainLabel("Label11", fraMa_, main(51)), 5, 0, 1, 2);

    frala_ = NamedFrame("Frala", area, main(44));
    lblLK_ = ValueLabel("LblLK", frala_);
    lblLH_ = ValueLabel("LblLH", frala_);
    lblLA_ = ValueLabel("LblLA", frala_);
    QGridLayout* laGrid = CaptionRows(frala_, {{PlainLabel("Label6", frala_, main(52)), lblLK_},
                                               {PlainLabel("Label7", frala_, main(56)), lblLH_},
                                               {PlainLabel("Label8", frala_, main(57)), lblLA_}});
    // The charge frame uses the same layout as the mass frame: a gap in row 3 and notes in rows 4
    // and 5.
    laGrid->setRowMinimumHeight(3, 6);
    laGrid->addWidget(PlainLabel("Label15", frala_, main(48)), 4, 0, 1, 2);
    laGrid->addWidget(PlainLabel("Label16", frala_, main(49)), 5, 0, 1, 2);

    frapict_ = NamedFrame("Frapict", area, main(47));
    atomPicture_ = new AtomPicture(frapict_);
    atomPicture_->setAccessibleName(main(47));
    QLabel* shellCaption = PlainLabel("Label9", frapict_, main(56));
    QLabel* nucleusCaption = PlainLabel("Label10", frapict_, main(52));
    electrons_ = new RaisedSignCount(QStringLiteral("Lblele"), QStringLiteral("Lblelee"), frapict_);
    protons_ = new RaisedSignCount(QStringLiteral("Lblpro"), QStringLiteral("Lblproe"), frapict_);
    neutrons_ = new RaisedSignCount(QStringLiteral("Lblneu"), QStringLiteral("Lblneue"), frapict_);
    pictureComment_ = PlainLabel("Lblcomm1", frapict_);
    FixLines(pictureComment_, 2);
    // The picture's pointers lead to these two captions. They follow wherever the grid below puts
    // them, measured at paint time.
    atomPicture_->SetPointerTargets(shellCaption, nucleusCaption);
    auto* pictGrid = new QGridLayout(frapict_);
    pictGrid->setHorizontalSpacing(8);
    pictGrid->setVerticalSpacing(2);
    // The picture spans rows 0 to 5. Stretch in rows 0, 2 and 5 spreads the shell caption (row 1)
    // and the nucleus group (rows 3 and 4) down its height.
    pictGrid->addWidget(atomPicture_, 0, 0, 6, 1);
    pictGrid->addWidget(shellCaption, 1, 1);
    pictGrid->addWidget(electrons_, 1, 2);
    pictGrid->addWidget(nucleusCaption, 3, 1);
    pictGrid->addWidget(protons_, 3, 2);
    pictGrid->addWidget(neutrons_, 4, 2);
    pictGrid->setRowStretch(0, 1);
    pictGrid->setRowStretch(2, 1);
    pictGrid->setRowStretch(5, 1);
    pictGrid->addWidget(pictureComment_, 6, 0, 1, 3);

    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    // The question runs across the top. Row 1 holds the symbol and counts, row 2 the masses and
    // charges, and the picture fills column 2 across both rows.
    grid->addWidget(questionFrame_, 0, 0, 1, 3);
    grid->addWidget(fraSy_, 1, 0);
    grid->addWidget(fraEl_, 1, 1);
    grid->addWidget(fraMa_, 2, 0);
    grid->addWidget(frala_, 2, 1);
    grid->addWidget(frapict_, 1, 2, 2, 1);

    // The window starts empty: the command button and every frame stay hidden until a test is
    // drawn.
    cmdSuite()->hide();
    HideFrames();
}

AtomsWindow::~AtomsWindow() = default;

void AtomsWindow::HideFrames() {
    for (QWidget* w :
         std::initializer_list<QWidget*>{questionFrame_, fraSy_, fraEl_, fraMa_, frala_, frapict_})
        w->hide();
}

void AtomsWindow::StartAtomTest() {
    cmdSuite()->show();
    exercise_.StartTest();
    ShowSessionStatus();
    DrawAtomExercise();
}

void AtomsWindow::DrawAtomExercise() {
    // Hiding first clears the previous exercise's solution while the new one is being answered.
    HideFrames();
    const AtomDrawn& drawn = exercise_.Draw();
    BeginPracticeItem(exercise_.SymbolWithCharge());
    const int level = state().LevelIndex;
    // The nuclide's charge is shown only at levels 1 and 3.
    nuclide_->SetChargeVisible(level == 1 || level == 3);
    lblFro_->setText(drawn.question);
    ShowSessionStatus();
    questionFrame_->show();

    // Levels up to 1 ask only for the nuclide symbol. exec blocks until the dialog closes, and
    // only then is the symbol solution shown. This path returns before the particle frames and the
    // end-of-test check.
    if (level <= 1) {
        NuclideSymbolDialog input(state(), services(), exercise_, this);
        WatchAnswerDialog(&input);
        input.exec();
        ShowAtomSymbol();
        return;
    }
    // Higher levels ask for the whole atom in one dialog, then reveal both the symbol and particle
    // frames.
    WholeAtomDialog input(state(), services(), exercise_, this);
    WatchAnswerDialog(&input);
    input.exec();
    ShowAtomSymbol();
    ShowAtomParticles();
    EndTestIfDue(exercise_.ScoreLineDue());
}

void AtomsWindow::NextAtomStep() {
    // AnotherStep asks for the particles of the same particle, NewExercise draws the next
    // exercise, and EndOfTest leaves the window as it stands.
    switch (exercise_.Next()) {
    case NextStep::AnotherStep: {
        ParticlesDialog input(state(), services(), exercise_, this);
        WatchAnswerDialog(&input);
        input.exec();
        ShowAtomParticles();
        EndTestIfDue(exercise_.ScoreLineDue());
        break;
    }
    case NextStep::NewExercise:
        DrawAtomExercise();
        break;
    case NextStep::EndOfTest:
        break;
    }
}

void AtomsWindow::ShowAtomSymbol() {
    const AtomSymbolView v = exercise_.SymbolView();
    lblnomA_->setText(v.particleName);
    kindLabel_->setText(v.kind);
    nuclide_->Show(v.symbol, v.chargeLabel, v.massNumber, v.atomicNumber);
    fraSy_->show();
}

void AtomsWindow::ShowAtomParticles() {
    const AtomParticlesView v = exercise_.ParticlesView();
    lblP_->setText(v.protons);
    lblE_->setText(v.electrons);
    lblN_->setText(v.neutrons);
    lblMK_->setText(v.massNucleus);
    lblMH_->setText(v.massShell);
    lblMA_->setText(v.massAtom);
    lblLK_->setText(v.chargeNucleus);
    lblLH_->setText(v.chargeShell);
    lblLA_->setText(v.chargeAtom);
    // The counts and signs go to the raised-sign labels beside the picture.
    electrons_->Show(v.electronCount, v.electronSign);
    protons_->Show(v.protonCount, v.protonSign);
    neutrons_->Show(v.neutronCount, v.neutronSign);
    pictureComment_->setText(v.comment);
    // The four particle frames appear together, only after all their values are set.
    for (QWidget* w : std::initializer_list<QWidget*>{fraEl_, fraMa_, frala_, frapict_})
        w->show();
}

QStringList AtomsWindow::PracticeLevelItems() const {
    return exercise_.LevelItems();
}

QString AtomsWindow::PracticeFieldName(int field) const {
    // The number of a practice field is turned into its name through the AtomFieldNames list.
    return FieldNameIn(AtomFieldNames, field);
}
