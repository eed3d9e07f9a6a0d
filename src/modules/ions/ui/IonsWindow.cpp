/*
 * Builds the ions module window and runs its exercises. The constructor puts the task frame and
 * the Next button above a stacked widget of three pages (easy, salt, hard), then hands the salt
 * and hard frames, collected in saltFrames_, to SaltLevelSteps. Caption labels built with the
 * pages are recorded in mainRowLabels_, so ApplyTexts can set them from MainText. StartTest checks
 * the level and starts the exercise, DrawIonExercise opens the first dialog of a level, and
 * NextClicked asks exercise_ whether a further step, a new exercise or the end follows. Each
 * dialog's Judged handler copies its solution into the frames of the shown page.
 */
#include "modules/ions/ui/IonsWindow.h"
#include "app/ElementRows.h"
#include "app/MainRows.h"

#include "app/TestCycle.h"
#include "app/TextTable.h"
#include "modules/ions/ui/BohrModelsDialog.h"
#include "modules/ions/ui/IonAtomDialog.h"
#include "modules/ions/ui/IonDialogParts.h"
#include "modules/ions/ui/IonDrawings.h"
#include "modules/ions/ui/MetalOrNonMetalDialog.h"
#include "modules/ions/ui/SaltLevelSteps.h"
#include "ui/NamedWidgets.h"
#include "ui/RichTextBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Read-only and out of the tab order, so the box only shows solution text; the object name carries
// the control's name.
RichTextBox* DisplayBox(const char* name, QWidget* parent) {
    auto* box = new RichTextBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

// A legend entry: the colour of the picture on the black of a key.
void LegendStyle(QLabel* label, const QColor& colour) {
    // colour.name() gives the "#rrggbb" form the style sheet expects; the padding keeps the
    // coloured text off the edges of the black key.
    label->setStyleSheet(
        QStringLiteral("QLabel { background: black; color: %1; padding: 1px 4px; }")
            .arg(colour.name()));
}

} // namespace

// The order of steps matters: BuildPages fills saltFrames_ before SaltLevelSteps is handed it, and
// ApplyTexts needs every frame and every caption in mainRowLabels_ to exist already.
IonsWindow::IonsWindow(AppState& state, Services& services, QWidget* parent)
    : ModuleWindow(state, services,
                   {.objectName = QStringLiteral("FrmSel"),
                    .titleRow = MainRow::IonsAndIonic,
                    .aboutHeadingRow = MainRow::IonsAboutHeading,
                    .helpTopic = QStringLiteral("ions"),
                    .practice = true,
                    .helpMenuName = QStringLiteral("MnuHelp")},
                   parent),
      exercise_(state, services) {
    QWidget* area = contentArea();

    questionFrame_ = NamedFrame("Frame1", area);
    lblFro_ = NamedLabel("LblFro", questionFrame_);
    lblFro_->setWordWrap(true);
    lblFro_->setMinimumHeight(40);
    lblFro_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* froLayout = new QVBoxLayout(questionFrame_);
    froLayout->addWidget(lblFro_);

    // Next sits beside the task frame, centred vertically, while the task frame takes all spare
    // width (stretch 1).
    QPushButton* next = ReleaseCmdSuite();
    auto* top = new QHBoxLayout;
    top->addWidget(questionFrame_, 1);
    top->addWidget(next, 0, Qt::AlignVCenter);

    BuildPages();
    // The window passes itself through its private SaltStepsWindow base, so the steps reach it
    // only through the overrides declared there (DrawnExercise, DialogParent, FollowCounts,
    // ShowStatus, ShowTask).
    saltSteps_ = std::make_unique<SaltLevelSteps>(static_cast<SaltStepsWindow&>(*this), state,
                                                  services, saltFrames_);

    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    // The pages take all the height left under the task row.
    layout->addWidget(pages_, 1);

    ApplyTexts();
    // Next and every frame stay hidden until a test starts; StartTest shows Next again.
    cmdSuite()->hide();
    HideFrames();
}

IonsWindow::~IonsWindow() = default;

// Levels 0 to 3 are accepted; any other index, negative included, is refused by StartTest.
bool IonsWindow::LevelAvailable(int levelIndex) {
    return levelIndex >= 0 && levelIndex <= 3;
}

// The pages are added as easy, salt, hard, but ShowPageOfLevel picks them by widget, so this order
// does not decide which page a level gets.
void IonsWindow::BuildPages() {
    pages_ = new QStackedWidget(contentArea());
    pages_->setObjectName(QStringLiteral("SolutionPages"));
    easyPage_ = BuildEasyPage();
    saltPage_ = BuildSaltPage();
    hardPage_ = BuildHardPage();
    pages_->addWidget(easyPage_);
    pages_->addWidget(saltPage_);
    pages_->addWidget(hardPage_);
}

QWidget* IonsWindow::BuildEasyPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("EasyPage"));

    // FraSy: mass number over atomic number, the symbol beside them.
    fraSy_ = NamedFrame("FraSy", page);
    lblA_ = NamedLabel("LBLA", fraSy_);
    lblZ_ = NamedLabel("LblZ", fraSy_);
    lblS_ = NamedLabel("LblS", fraSy_);
    lblAelek_ = NamedLabel("LblAelek", fraSy_);
    lblAelek_->setWordWrap(true);
    // Room for two lines from the start, so the window keeps its size when
    // the text arrives.
    lblAelek_->setMinimumHeight(2 * lblAelek_->fontMetrics().lineSpacing() + 2);
    // The mass and atomic numbers are 20 % larger than the label font, right-aligned so they line
    // up against the symbol.
    QFont numberFont = lblA_->font();
    numberFont.setPointSizeF(numberFont.pointSizeF() * 1.2);
    for (QLabel* l : {lblA_, lblZ_}) {
        l->setFont(numberFont);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(28);
    }
    lblS_->setFont(FixedFont(26, true));
    // Room for any two-letter symbol, measured as "WW" in the symbol's own font, plus 4 pixels.
    lblS_->setMinimumWidth(QFontMetrics(lblS_->font()).horizontalAdvance(QStringLiteral("WW")) + 4);
    auto* sy = new QGridLayout(fraSy_);
    sy->addWidget(lblA_, 0, 0);
    sy->addWidget(lblZ_, 1, 0);
    // The symbol spans rows 0 and 1, so it stands beside both numbers; the electron text spans row
    // 2 under all three columns, and the stretching column 2 keeps the block at the left.
    sy->addWidget(lblS_, 0, 1, 2, 1);
    sy->addWidget(lblAelek_, 2, 0, 1, 3);
    sy->setColumnStretch(2, 1);
    sy->setRowStretch(3, 1);
    sy->setHorizontalSpacing(2);

    // FraLewis: atom -/+ n e -> ion, and the ion's name.
    fraLewis_ = NamedFrame("FraLewis", page);
    lewisPictures_[0] = IonPicture::LewisBox(fraLewis_);
    lewisPictures_[0]->setObjectName(QStringLiteral("Pic1_0"));
    // The ion's picture and its charge label come as one widget; the line adds ion.widget, while
    // the picture and label are kept apart for filling.
    const ChargedPicture ion = MakeChargedPicture(QStringLiteral("Pic1_1"), "lblIonla", fraLewis_);
    lewisPictures_[1] = ion.picture;
    lblIonla_ = ion.charge;
    lblPlusMinus_[1] = NamedLabel("Lblplusminus_1", fraLewis_);
    lblAE_[1] = NamedLabel("LblAE_1", fraLewis_);
    lewisArrow_ = NamedLabel("Label12", fraLewis_);
    lblNion_ = NamedLabel("LblNion", fraLewis_);
    lblNion_->setWordWrap(true);
    lblNion_->setMinimumHeight(2 * lblNion_->fontMetrics().lineSpacing() + 2);
    const QFont arrowFont = FixedFont(10, true);
    for (QLabel* l : {lblPlusMinus_[1], lblAE_[1], lewisArrow_})
        l->setFont(arrowFont);
    auto* lewisLine = new QHBoxLayout;
    lewisLine->setSpacing(4);
    lewisLine->addWidget(lewisPictures_[0]);
    lewisLine->addWidget(lblPlusMinus_[1]);
    lewisLine->addWidget(lblAE_[1]);
    lewisLine->addWidget(lewisArrow_);
    lewisLine->addWidget(ion.widget);
    lewisLine->addStretch(1);
    auto* lewis = new QVBoxLayout(fraLewis_);
    lewis->addLayout(lewisLine);
    lewis->addWidget(lblNion_);
    lewis->addStretch(1);

    // FraBohr: the two models, the arrow between them, the legend, the
    // charges under each model and the two Lewis symbols.
    fraBohr_ = NamedFrame("FraBohr", page);
    for (int i = 0; i < 2; ++i) {
        picM_[i] = IonPicture::BohrBox(fraBohr_);
        picM_[i]->setObjectName(QStringLiteral("PicM_%1").arg(i));
    }
    // A child of the second Bohr box, so the ion charge is drawn over the model's upper right
    // corner, 2 pixels in from the top and right; its place is worked out once here from the box's
    // width at this point.
    bohrIonCharge_ = NamedLabel("LblIon2", picM_[1]);
    bohrIonCharge_->setFont(FixedFont(9, true));
    bohrIonCharge_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    bohrIonCharge_->setGeometry(picM_[1]->width() - 46, 2, 44, 16);
    lblPlusMinus_[0] = NamedLabel("Lblplusminus_0", fraBohr_);
    lblAE_[0] = NamedLabel("LblAE_0", fraBohr_);
    lblFeil_ = NamedLabel("lblFeil", fraBohr_);
    for (QLabel* l : {lblPlusMinus_[0], lblAE_[0], lblFeil_})
        l->setFont(arrowFont);
    auto* arrow = new QHBoxLayout;
    arrow->setSpacing(3);
    arrow->addWidget(lblPlusMinus_[0]);
    arrow->addWidget(lblAE_[0]);
    arrow->addWidget(lblFeil_);

    electronLegend_ = NamedLabel("Label11", fraBohr_);
    nucleusLegend_ = NamedLabel("Label38", fraBohr_);
    lblKfarw_ = NamedLabel("LblKfarw", fraBohr_);
    lblLfarw_ = NamedLabel("LblLfarw", fraBohr_);
    lblMfarw_ = NamedLabel("LblMfarw", fraBohr_);
    lblNFarw_ = NamedLabel("LblNFarw", fraBohr_);
    // The legend keys use the very colours the Bohr drawings use for electrons and the nucleus.
    LegendStyle(electronLegend_, PictureColourValue(PictureColour::Electron));
    LegendStyle(nucleusLegend_, PictureColourValue(PictureColour::White));
    QLabel* shells[4] = {lblKfarw_, lblLfarw_, lblMfarw_, lblNFarw_};
    auto* legend = new QVBoxLayout;
    legend->setSpacing(2);
    legend->addWidget(electronLegend_);
    legend->addWidget(nucleusLegend_);
    // Each shell key takes its shell's colour (0 K to 3 N); keeping the size when hidden lets
    // RunSecondEasyStep hide the L, M or N keys without the legend below them moving up.
    for (int s = 0; s < 4; ++s) {
        LegendStyle(shells[s], ShellColour(s));
        QSizePolicy policy = shells[s]->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        shells[s]->setSizePolicy(policy);
        legend->addWidget(shells[s]);
    }
    legend->addStretch(1);

    bohrHalfEquation_ = NamedLabel("Lbleq2", fraBohr_);
    QFont bold = bohrHalfEquation_->font();
    bold.setBold(true);
    bohrHalfEquation_->setFont(bold);

    // Charges: heading, nucleus, shell, particle; values LblLK, LblLH, LblLA.
    auto chargeBlock = [&](int i, const char* heading, const char* nucleus, const char* shell,
                           const char* atom) {
        // Builds the charge table under model i: a bold heading over two columns, then three rows
        // of caption and bold value. The captions go into mainRowLabels_ with their MainRow
        // numbers (44 for the heading, then 52, 56, 57), and each value label is stored in slot i
        // of lblLK_, lblLH_ or lblLA_; for i = 1 the values are named "LblLK_1", "LblLH_1" and
        // "LblLA_1".
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(0);
        QLabel* h = NamedLabel(heading, fraBohr_);
        h->setFont(bold);
        grid->addWidget(h, 0, 0, 1, 2);
        const char* names[3] = {nucleus, shell, atom};
        const int rows[3] = {52, 56, 57};
        // Pointers to the three member arrays let one loop fill the right array's slot i for each
        // row.
        std::array<QLabel*, 2>* values[3] = {&lblLK_, &lblLH_, &lblLA_};
        const char* valueNames[3] = {"LblLK_%1", "LblLH_%1", "LblLA_%1"};
        mainRowLabels_.append({h, 44});
        for (int r = 0; r < 3; ++r) {
            QLabel* caption = NamedLabel(names[r], fraBohr_);
            mainRowLabels_.append({caption, rows[r]});
            QLabel* value = NamedLabel(QString::fromLatin1(valueNames[r]).arg(i), fraBohr_);
            value->setFont(bold);
            value->setMinimumWidth(30);
            (*values[r])[i] = value;
            grid->addWidget(caption, r + 1, 0);
            grid->addWidget(value, r + 1, 1);
        }
        grid->setColumnStretch(2, 1);
        return grid;
    };

    pic1Atom_ = IonPicture::LewisBox(fraBohr_);
    pic1Atom_->setObjectName(QStringLiteral("Pic1_11"));
    pic1Ion_ = IonPicture::LewisBox(fraBohr_);
    pic1Ion_->setObjectName(QStringLiteral("Pic1_12"));

    // Models in columns 0 and 2 with the arrow between them in column 1; the legend spans rows 0
    // to 2 in column 3; charges fill row 1 and the Lewis symbols row 2 under their models; the
    // half-equation runs across row 3; the stretching column 4 keeps everything at the left.
    auto* bohr = new QGridLayout(fraBohr_);
    bohr->setHorizontalSpacing(10);
    bohr->addWidget(picM_[0], 0, 0, Qt::AlignCenter);
    bohr->addLayout(arrow, 0, 1, Qt::AlignCenter);
    bohr->addWidget(picM_[1], 0, 2, Qt::AlignCenter);
    bohr->addLayout(legend, 0, 3, 3, 1);
    bohr->addLayout(chargeBlock(0, "Label2_0", "Label4_0", "Label5", "Label6"), 1, 0);
    bohr->addLayout(chargeBlock(1, "Label7", "Label8", "Label9", "Label10"), 1, 2);
    bohr->addWidget(pic1Atom_, 2, 0, Qt::AlignCenter);
    bohr->addWidget(pic1Ion_, 2, 2, Qt::AlignCenter);
    bohr->addWidget(bohrHalfEquation_, 3, 0, 1, 4);
    bohr->setColumnStretch(4, 1);

    // FraSy and FraLewis sit side by side on row 0, FraBohr spans both below, and the stretching
    // row 2 pushes the frames to the top.
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(fraSy_, 0, 0);
    grid->addWidget(fraLewis_, 0, 1);
    grid->addWidget(fraBohr_, 1, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
    return page;
}

QWidget* IonsWindow::BuildSaltPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("SaltPage"));
    saltFrames_.ionsFrame = NamedFrame("Fra4", page);

    // Each caption is recorded with its MainRow number for ApplyTexts; several captions share a
    // number (62, 99) and so show the same text.
    auto caption = [this](const char* name, int row) {
        QLabel* l = NamedLabel(name, saltFrames_.ionsFrame);
        mainRowLabels_.append({l, row});
        return l;
    };
    saltFrames_.saltName = NamedLabel("Lblnom4", saltFrames_.ionsFrame);
    QFont bold = saltFrames_.saltName->font();
    bold.setBold(true);
    saltFrames_.saltName->setFont(bold);
    saltFrames_.saltFormula = DisplayBox("RtfForm4", saltFrames_.ionsFrame);
    saltFrames_.cation = DisplayBox("RtfSkat", saltFrames_.ionsFrame);
    saltFrames_.anion = DisplayBox("RtfSion", saltFrames_.ionsFrame);
    saltFrames_.cationName = NamedLabel("LblNomkat", saltFrames_.ionsFrame);
    saltFrames_.anionName = NamedLabel("LblNomAn", saltFrames_.ionsFrame);
    saltFrames_.ionicFormula = DisplayBox("RtFFormm", saltFrames_.ionsFrame);
    saltFrames_.dissociation = DisplayBox("RtfGleichM", saltFrames_.ionsFrame);
    saltFrames_.saltHint = NamedLabel("Label30", saltFrames_.ionsFrame);
    saltFrames_.saltHint->setWordWrap(true);

    // Columns 1 and 3 stretch evenly, so the cation and anion boxes get equal widths.
    auto* grid = new QGridLayout(saltFrames_.ionsFrame);
    grid->setVerticalSpacing(6);
    grid->addWidget(caption("Label52", 62), 0, 0);
    grid->addWidget(saltFrames_.saltName, 0, 1, 1, 3);
    grid->addWidget(caption("Label51", 99), 1, 0);
    grid->addWidget(saltFrames_.saltFormula, 1, 1, 1, 3);
    QLabel* cation = caption("Label50", 102);
    QLabel* anion = caption("Label46", 103);
    cation->setFont(bold);
    anion->setFont(bold);
    // The cation and anion headings each span two columns, over their formula box and their name.
    grid->addWidget(cation, 2, 0, 1, 2);
    grid->addWidget(anion, 2, 2, 1, 2);
    grid->addWidget(caption("Label45", 99), 3, 0);
    grid->addWidget(saltFrames_.cation, 3, 1);
    grid->addWidget(caption("Label44", 99), 3, 2);
    grid->addWidget(saltFrames_.anion, 3, 3);
    grid->addWidget(caption("Label39", 62), 4, 0);
    grid->addWidget(saltFrames_.cationName, 4, 1);
    grid->addWidget(caption("Label37", 62), 4, 2);
    grid->addWidget(saltFrames_.anionName, 4, 3);
    grid->addWidget(caption("Label31", 108), 5, 0);
    grid->addWidget(saltFrames_.ionicFormula, 5, 1, 1, 3);
    grid->addWidget(caption("Label33", 109), 6, 0, 1, 4);
    grid->addWidget(saltFrames_.dissociation, 7, 0, 1, 4);
    grid->addWidget(saltFrames_.saltHint, 8, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(saltFrames_.ionsFrame);
    layout->addStretch(1);
    return page;
}

// The formation equation frame sits above the interpretation frame, which takes the remaining
// height; the interpretation frame gets no content here.
QWidget* IonsWindow::BuildHardPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("HardPage"));
    saltFrames_.formationFrame = NamedFrame("FraGl", page);
    saltFrames_.formationEquation = DisplayBox("RtfGlM", saltFrames_.formationFrame);
    auto* gl = new QVBoxLayout(saltFrames_.formationFrame);
    gl->addWidget(saltFrames_.formationEquation);
    saltFrames_.interpretationFrame = NamedFrame("Fra5", page);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(saltFrames_.formationFrame);
    layout->addWidget(saltFrames_.interpretationFrame, 1);
    return page;
}

void IonsWindow::ApplyTexts() {
    const AppState& s = state();
    // The task frame's title comes from the element table rather than the main rows.
    questionFrame_->setTitle(TextTable(QStringLiteral("FrmElmData")).text(s, ElementRow::Problem));
    fraSy_->setTitle(MainText(s, MainRow::Symbol));
    fraBohr_->setTitle(MainText(s, MainRow::BohrModel));
    fraLewis_->setTitle(MainText(s, MainRow::LewisEquation));
    saltFrames_.ionsFrame->setTitle(MainText(s, MainRow::IonsOfASalt));
    saltFrames_.formationFrame->setTitle(MainText(s, MainRow::ChemicalEquation));
    saltFrames_.interpretationFrame->setTitle(MainText(s, MainRow::Interpretation));
    electronLegend_->setText(MainText(s, MainRow::Electrons));
    nucleusLegend_->setText(MainText(s, MainRow::Nucleus));
    lblKfarw_->setText(MainText(s, MainRow::KShell));
    lblLfarw_->setText(MainText(s, MainRow::LShell));
    lblMfarw_->setText(MainText(s, MainRow::MShell));
    lblNFarw_->setText(MainText(s, MainRow::NShell));
    // The accent of the "e" is part of the arrow's text.
    lblFeil_->setText(QStringLiteral("é   ---->"));
    lewisArrow_->setText(QStringLiteral("é   ---->"));
    // Every caption collected while the pages were built gets its row's text in the current
    // language.
    for (const auto& [label, row] : mainRowLabels_)
        label->setText(MainText(s, row));
    // The two models get distinct accessible names by a suffix " 1" or " 2" after the same
    // heading.
    picM_[0]->setAccessibleName(MainText(s, MainRow::BohrModel) + QStringLiteral(" 1"));
    picM_[1]->setAccessibleName(MainText(s, MainRow::BohrModel) + QStringLiteral(" 2"));
}

// Only the frames and the task are hidden; the current page of the stacked widget stays as it was.
void IonsWindow::HideFrames() {
    for (QWidget* w : std::initializer_list<QWidget*>{
             fraSy_, fraBohr_, fraLewis_, saltFrames_.ionsFrame, saltFrames_.formationFrame,
             saltFrames_.interpretationFrame, questionFrame_})
        w->hide();
}

void IonsWindow::ShowQuestion() {
    lblFro_->setText(exercise_.Question());
    questionFrame_->show();
}

// Level 0 shows the easy page, level 2 the hard page, and any other level (1 and 3) the salt page.
void IonsWindow::ShowPageOfLevel() {
    const int level = state().LevelIndex;
    pages_->setCurrentWidget(level == 0 ? easyPage_ : level == 2 ? hardPage_ : saltPage_);
}

void IonsWindow::StartTest() {
    if (!LevelAvailable(state().LevelIndex)) {
        // Refused before anything of a test changes: the counters and the
        // window stay as they were.
        services().host.showMessage(
            ByLanguage(state(), QStringLiteral("Diese Stufe gibt es in diesem Modul noch nicht."),
                       QStringLiteral("Ce niveau n'existe pas encore dans ce module."),
                       QStringLiteral("This level does not exist in this topic yet.")),
            MainText(state(), MainRow::IonsAndIonic), MessageIcon::Warning);
        return;
    }
    // InitMain: Next is shown whatever the number of exercises.
    cmdSuite()->show();
    // The exercise is initialised before the status is shown and the first exercise drawn, so both
    // see the fresh counters.
    exercise_.InitMain();
    ShowSessionStatus();
    DrawIonExercise();
}

void IonsWindow::RunExercise() {
    DrawIonExercise();
}

// Each draw starts from a blank window: the exercise is drawn and recorded as a practice item,
// every frame is hidden, the level's page is chosen, and only then the level's first dialog opens.
void IonsWindow::DrawIonExercise() {
    exercise_.DrawIonExercise();
    BeginPracticeItem(exercise_.DrawnItem());
    HideFrames();
    ShowPageOfLevel();
    switch (state().LevelIndex) {
    case 0:
        RunNuclideDialog();
        break;
    case 2:
        saltSteps_->RunFormationEquationDialog();
        break;
    default:
        // With a single exercise in the test, Next is hidden before the salt dialog opens; the end
        // of the test is checked once RunSaltIonsDialog has returned.
        if (state().ExerciseTotal == 1)
            cmdSuite()->hide();
        saltSteps_->RunSaltIonsDialog();
        EndTestIfDue(exercise_.ScoreLineDue());
        break;
    }
}

// After a further step, level 0 runs the second easy step and level 2 the exchange dialogs; other
// levels run nothing, but the end of the test is still checked. EndOfTest does nothing here.
void IonsWindow::NextClicked() {
    switch (exercise_.Next()) {
    case NextStep::AnotherStep:
        if (state().LevelIndex == 0)
            RunSecondEasyStep();
        else if (state().LevelIndex == 2)
            saltSteps_->RunElectronExchangeDialogs();
        EndTestIfDue(exercise_.ScoreLineDue());
        break;
    case NextStep::NewExercise:
        DrawIonExercise();
        break;
    case NextStep::EndOfTest:
        break;
    }
}

void IonsWindow::RunNuclideDialog() {
    // The dialog lives on the stack and exec() keeps it open modally until it closes.
    IonAtomDialog input(state(), services(), exercise_, this);
    WatchAnswerDialog(&input);
    // When the answer is judged, FraSy shows the atom's symbol, mass number and atomic number from
    // the exercise record; repaint() paints the window at once, while the modal dialog is still
    // open.
    connect(&input, &AnswerDialog::Judged, this, [this] {
        const IonExerciseRecord& r = exercise_.record();
        lblS_->setText(r.AtomSymbol);
        lblA_->setText(QString::number(r.AtomA));
        lblZ_->setText(QString::number(r.AtomZ));
        lblAelek_->setText(exercise_.ElectronsToDistribute());
        fraSy_->show();
        repaint();
    });
    // Status and task are shown before exec(), so they are visible while the dialog is open.
    ShowSessionStatus();
    ShowQuestion();
    input.exec();
}

void IonsWindow::RunSecondEasyStep() {
    // MetalOrNonMetalDialog writes into BohrModelsDialog, so both exist before the first
    // one opens.
    BohrModelsDialog shells(state(), services(), exercise_, this);
    {
        // The inner scope destroys this dialog before the Bohr dialog is prepared and opened.
        MetalOrNonMetalDialog kind(state(), services(), exercise_, &shells, this);
        WatchAnswerDialog(&kind);
        // Judging the metal question hides FraBohr and shows FraLewis.
        connect(&kind, &AnswerDialog::Judged, this, [this] {
            fraBohr_->hide();
            fraLewis_->show();
            repaint();
        });
        kind.exec();
    }
    TestCycle::ClearSkipErrors(state());

    // Prepare runs only after MetalOrNonMetalDialog has written its result into shells.
    shells.Prepare();
    WatchAnswerDialog(&shells);
    // The handler captures shells by reference; shells is the sender, so the connection ends when
    // shells goes out of scope at the end of this method.
    connect(&shells, &AnswerDialog::Judged, this, [this, &shells] {
        const ShellModelSolution s = exercise_.ShellSolution();
        // The atom's Lewis picture fills two boxes (FraLewis and FraBohr), and so does the ion's.
        picM_[0]->ShowPictureOf(shells.BohrPicture(0));
        picM_[1]->ShowPictureOf(shells.BohrPicture(1));
        lewisPictures_[0]->ShowPictureOf(shells.LewisPicture(0));
        pic1Atom_->ShowPictureOf(shells.LewisPicture(0));
        lewisPictures_[1]->ShowPictureOf(shells.LewisPicture(1));
        pic1Ion_->ShowPictureOf(shells.LewisPicture(1));
        // legendVisible holds the L, M and N keys in slots 0 to 2; the K key is always shown.
        lblLfarw_->setVisible(s.legendVisible[0]);
        lblMfarw_->setVisible(s.legendVisible[1]);
        lblNFarw_->setVisible(s.legendVisible[2]);
        lblKfarw_->show();
        // Slot 0 holds the atom's charges and exchange text, slot 1 the ion's.
        for (int i = 0; i < 2; ++i) {
            lblLK_[i]->setText(s.nucleusCharge[i]);
            lblLH_[i]->setText(s.shellCharge[i]);
            lblLA_[i]->setText(s.particleCharge[i]);
            lblPlusMinus_[i]->setText(s.sign);
            lblAE_[i]->setText(s.exchanged);
        }
        bohrHalfEquation_->setText(shells.HalfEquationText());
        lblNion_->setText(s.ionLine);
        lblIonla_->setText(s.ionCharge);
        bohrIonCharge_->setText(s.ionCharge);
        fraBohr_->show();
        fraLewis_->show();
        repaint();
    });
    shells.exec();
}

// The practice items of level easy come from the exercise; the salt steps name the fields of their
// own dialogs.
QStringList IonsWindow::PracticeLevelItems() const {
    return exercise_.LevelItems();
}

// Field numbers are looked up in IonFieldNames.
QString IonsWindow::PracticeFieldName(int field) const {
    return FieldNameIn(IonFieldNames, field);
}
