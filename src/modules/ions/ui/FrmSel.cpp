/*
 * Builds the ions module window: a task frame with the Next button beside it, above a stacked
 * widget with one page of solution frames for the easy level, one for the hard level, and one used
 * by every other level. The constructor creates all controls, and ApplyTexts then fills their
 * captions from text rows. Every frame stays hidden until the Judged signal of an answer dialog
 * fills it and shows it. StartTest leads to DrawIonExercise, which has exercise_ draw the
 * exercise, hides the frames, picks the level's page and opens that level's first modal dialog.
 * NextClicked lets exercise_ decide between a second step, a new exercise or nothing. The dialogs
 * live on the stack and run with exec, so their widgets are read only inside Judged handlers while
 * the dialog still exists.
 */
#include "modules/ions/ui/FrmSel.h"

#include "app/TestCycle.h"
#include "app/TextTable.h"
#include "modules/ions/ui/FrmSelInput1.h"
#include "modules/ions/ui/FrmSelInput2.h"
#include "modules/ions/ui/FrmSelInput3.h"
#include "modules/ions/ui/IonDrawings.h"
#include "ui/RichTextBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QLabel* NamedLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

// Lets callers pass C string literals; the name is read as Latin-1.
QLabel* NamedLabel(const char* name, QWidget* parent) {
    return NamedLabel(QString::fromLatin1(name), parent);
}

QGroupBox* NamedFrame(const char* name, QWidget* parent) {
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(QString::fromLatin1(name));
    // A hidden frame keeps its place, so nothing moves when it appears.
    QSizePolicy policy = frame->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    frame->setSizePolicy(policy);
    return frame;
}

// Read-only and without focus, so a solution box only shows text: it cannot be edited and is no
// tab stop.
RichTextBox* DisplayBox(const char* name, QWidget* parent) {
    auto* box = new RichTextBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

// The TypeWriter hint lets Qt fall back to a monospaced family if Courier New is not installed.
QFont FixedFont(qreal pointSize, bool bold = false) {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

// A legend entry: the colour of the picture on the black of a key.
void LegendStyle(QLabel* label, const QColor& colour) {
    // colour.name() gives the "#rrggbb" form that the style sheet expects.
    label->setStyleSheet(
        QStringLiteral("QLabel { background: black; color: %1; padding: 1px 4px; }")
            .arg(colour.name()));
}

} // namespace

FrmSel::FrmSel(AppState& state, Services& services, QWidget* parent)
    : ModuleWindow(state, services,
                   {QStringLiteral("FrmSel"), 59, 120, QStringLiteral("ions"), false,
                    QStringLiteral("MnuHelp")},
                   parent),
      exercise_(state, services) {
    // Order matters: the pages must exist before ApplyTexts, because it sets text on their labels
    // and on the captions that chargeBlock and BuildSaltPage record in mainRowLabels_.
    QWidget* area = contentArea();

    Frame1 = NamedFrame("Frame1", area);
    LblFro = NamedLabel("LblFro", Frame1);
    LblFro->setWordWrap(true);
    LblFro->setMinimumHeight(40);
    LblFro->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* froLayout = new QVBoxLayout(Frame1);
    froLayout->addWidget(LblFro);

    // The Next button sits beside the task, centred vertically, and gets no stretch, so Frame1
    // takes the spare width.
    QPushButton* next = ReleaseCmdSuite();
    auto* top = new QHBoxLayout;
    top->addWidget(Frame1, 1);
    top->addWidget(next, 0, Qt::AlignVCenter);

    BuildPages();

    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(pages_, 1);

    ApplyTexts();
    // Next stays hidden until StartTest shows it, and every frame starts hidden.
    cmdSuite()->hide();
    HideFrames();
}

FrmSel::~FrmSel() = default;

void FrmSel::BuildPages() {
    // The pages are created without a parent and reparented by addWidget. ShowPageOfLevel picks
    // them with setCurrentWidget, so the order in which they are added does not matter.
    pages_ = new QStackedWidget(contentArea());
    pages_->setObjectName(QStringLiteral("SolutionPages"));
    easyPage_ = BuildEasyPage();
    saltPage_ = BuildSaltPage();
    hardPage_ = BuildHardPage();
    pages_->addWidget(easyPage_);
    pages_->addWidget(saltPage_);
    pages_->addWidget(hardPage_);
}

QWidget* FrmSel::BuildEasyPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("EasyPage"));

    // FraSy: mass number over atomic number, the symbol beside them.
    FraSy = NamedFrame("FraSy", page);
    LBLA = NamedLabel("LBLA", FraSy);
    LblZ = NamedLabel("LblZ", FraSy);
    LblS = NamedLabel("LblS", FraSy);
    LblAelek = NamedLabel("LblAelek", FraSy);
    LblAelek->setWordWrap(true);
    // Room for two lines from the start, so the window keeps its size when
    // the text arrives.
    LblAelek->setMinimumHeight(2 * LblAelek->fontMetrics().lineSpacing() + 2);
    // A and Z are drawn 1.2 times the label's default point size and right-aligned, so the two
    // numbers line up against the symbol.
    QFont numberFont = LBLA->font();
    numberFont.setPointSizeF(numberFont.pointSizeF() * 1.2);
    for (QLabel* l : {LBLA, LblZ}) {
        l->setFont(numberFont);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(28);
    }
    LblS->setFont(FixedFont(26, true));
    // The minimum width is the width of "WW" in the 26-point bold font plus 4 px, so a two-letter
    // symbol fits and the column keeps its width when the text changes.
    LblS->setMinimumWidth(QFontMetrics(LblS->font()).horizontalAdvance(QStringLiteral("WW")) + 4);
    auto* sy = new QGridLayout(FraSy);
    sy->addWidget(LBLA, 0, 0);
    sy->addWidget(LblZ, 1, 0);
    // The symbol spans both number rows, and the electron text below spans three columns. Column 2
    // and row 3 stretch and take the spare space, which keeps the content at the top left.
    sy->addWidget(LblS, 0, 1, 2, 1);
    sy->addWidget(LblAelek, 2, 0, 1, 3);
    sy->setColumnStretch(2, 1);
    sy->setRowStretch(3, 1);
    sy->setHorizontalSpacing(2);

    // FraLewis: atom -/+ n e -> ion, and the ion's name.
    FraLewis = NamedFrame("FraLewis", page);
    // Index 0 is the atom picture and index 1 the ion picture, on either side of the arrow.
    Pic1[0] = IonPicture::LewisBox(FraLewis);
    Pic1[0]->setObjectName(QStringLiteral("Pic1_0"));
    Pic1[1] = IonPicture::LewisBox(FraLewis);
    Pic1[1]->setObjectName(QStringLiteral("Pic1_1"));
    // Index 1 of Lblplusminus and LblAE belongs to this Lewis line; index 0 of each is created in
    // FraBohr below.
    Lblplusminus[1] = NamedLabel("Lblplusminus_1", FraLewis);
    LblAE[1] = NamedLabel("LblAE_1", FraLewis);
    Label12 = NamedLabel("Label12", FraLewis);
    lblIonla = NamedLabel("lblIonla", FraLewis);
    LblNion = NamedLabel("LblNion", FraLewis);
    LblNion->setWordWrap(true);
    LblNion->setMinimumHeight(2 * LblNion->fontMetrics().lineSpacing() + 2);
    const QFont arrowFont = FixedFont(10, true);
    for (QLabel* l : {Lblplusminus[1], LblAE[1], Label12})
        l->setFont(arrowFont);
    lblIonla->setFont(FixedFont(8, true));
    lblIonla->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* lewisLine = new QHBoxLayout;
    lewisLine->setSpacing(4);
    lewisLine->addWidget(Pic1[0]);
    lewisLine->addWidget(Lblplusminus[1]);
    lewisLine->addWidget(LblAE[1]);
    lewisLine->addWidget(Label12);
    lewisLine->addWidget(Pic1[1]);
    // The ion's charge sits at the top of the line, after the ion picture.
    lewisLine->addWidget(lblIonla, 0, Qt::AlignTop);
    lewisLine->addStretch(1);
    auto* lewis = new QVBoxLayout(FraLewis);
    lewis->addLayout(lewisLine);
    lewis->addWidget(LblNion);
    lewis->addStretch(1);

    // FraBohr: the two models, the arrow between them, the legend, the
    // charges under each model and the two Lewis symbols.
    FraBohr = NamedFrame("FraBohr", page);
    for (int i = 0; i < 2; ++i) {
        PicM[i] = IonPicture::BohrBox(FraBohr);
        PicM[i]->setObjectName(QStringLiteral("PicM_%1").arg(i));
    }
    // LblIon2 is a child of the second Bohr picture and has no layout, so it overlays that
    // picture. Its geometry is set once from the picture's current width: a box 44 px wide, its
    // right edge 2 px in from the picture's right edge, 2 px from the top.
    LblIon2 = NamedLabel("LblIon2", PicM[1]);
    LblIon2->setFont(FixedFont(9, true));
    LblIon2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    LblIon2->setGeometry(PicM[1]->width() - 46, 2, 44, 16);
    Lblplusminus[0] = NamedLabel("Lblplusminus_0", FraBohr);
    LblAE[0] = NamedLabel("LblAE_0", FraBohr);
    lblFeil = NamedLabel("lblFeil", FraBohr);
    for (QLabel* l : {Lblplusminus[0], LblAE[0], lblFeil})
        l->setFont(arrowFont);
    auto* arrow = new QHBoxLayout;
    arrow->setSpacing(3);
    arrow->addWidget(Lblplusminus[0]);
    arrow->addWidget(LblAE[0]);
    arrow->addWidget(lblFeil);

    Label11 = NamedLabel("Label11", FraBohr);
    Label38 = NamedLabel("Label38", FraBohr);
    LblKfarw = NamedLabel("LblKfarw", FraBohr);
    LblLfarw = NamedLabel("LblLfarw", FraBohr);
    LblMfarw = NamedLabel("LblMfarw", FraBohr);
    LblNFarw = NamedLabel("LblNFarw", FraBohr);
    LegendStyle(Label11, PictureColourValue(PictureColour::Electron));
    LegendStyle(Label38, PictureColourValue(PictureColour::White));
    // K, L, M and N each get their shell colour. Their size is kept when hidden, because
    // RunSecondEasyStep shows L, M and N one by one and the legend must not shift.
    QLabel* shells[4] = {LblKfarw, LblLfarw, LblMfarw, LblNFarw};
    auto* legend = new QVBoxLayout;
    legend->setSpacing(2);
    legend->addWidget(Label11);
    legend->addWidget(Label38);
    for (int s = 0; s < 4; ++s) {
        LegendStyle(shells[s], ShellColour(s));
        QSizePolicy policy = shells[s]->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        shells[s]->setSizePolicy(policy);
        legend->addWidget(shells[s]);
    }
    legend->addStretch(1);

    Lbleq2 = NamedLabel("Lbleq2", FraBohr);
    QFont bold = Lbleq2->font();
    bold.setBold(true);
    Lbleq2->setFont(bold);

    // Charges: heading, nucleus, shell, particle; values LblLK, LblLH, LblLA.
    auto chargeBlock = [&](int i, const char* heading, const char* nucleus, const char* shell,
                           const char* atom) {
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(0);
        QLabel* h = NamedLabel(heading, FraBohr);
        h->setFont(bold);
        grid->addWidget(h, 0, 0, 1, 2);
        const char* names[3] = {nucleus, shell, atom};
        const int rows[3] = {52, 56, 57};
        // Pointers to the three member arrays let the loop fill row r of the table into the
        // matching array.
        std::array<QLabel*, 2>* values[3] = {&LblLK, &LblLH, &LblLA};
        const char* valueNames[3] = {"LblLK_%1", "LblLH_%1", "LblLA_%1"};
        mainRowLabels_.append({h, 44});
        for (int r = 0; r < 3; ++r) {
            QLabel* caption = NamedLabel(names[r], FraBohr);
            mainRowLabels_.append({caption, rows[r]});
            QLabel* value = NamedLabel(QString::fromLatin1(valueNames[r]).arg(i), FraBohr);
            value->setFont(bold);
            value->setMinimumWidth(30);
            (*values[r])[i] = value;
            grid->addWidget(caption, r + 1, 0);
            grid->addWidget(value, r + 1, 1);
        }
        // Column 2 takes the spare width, so caption and value stay side by side.
        grid->setColumnStretch(2, 1);
        return grid;
    };

    Pic1Atom = IonPicture::LewisBox(FraBohr);
    Pic1Atom->setObjectName(QStringLiteral("Pic1_11"));
    Pic1Ion = IonPicture::LewisBox(FraBohr);
    Pic1Ion->setObjectName(QStringLiteral("Pic1_12"));

    // Columns 0 and 2 hold the atom and the ion: the model in row 0, the charges in row 1, the
    // Lewis symbol in row 2. The legend spans rows 0 to 2 in column 3. The half-equation runs
    // across row 3, and column 4 absorbs the remaining width.
    auto* bohr = new QGridLayout(FraBohr);
    bohr->setHorizontalSpacing(10);
    bohr->addWidget(PicM[0], 0, 0, Qt::AlignCenter);
    bohr->addLayout(arrow, 0, 1, Qt::AlignCenter);
    bohr->addWidget(PicM[1], 0, 2, Qt::AlignCenter);
    bohr->addLayout(legend, 0, 3, 3, 1);
    bohr->addLayout(chargeBlock(0, "Label2_0", "Label4_0", "Label5", "Label6"), 1, 0);
    bohr->addLayout(chargeBlock(1, "Label7", "Label8", "Label9", "Label10"), 1, 2);
    bohr->addWidget(Pic1Atom, 2, 0, Qt::AlignCenter);
    bohr->addWidget(Pic1Ion, 2, 2, Qt::AlignCenter);
    bohr->addWidget(Lbleq2, 3, 0, 1, 4);
    bohr->setColumnStretch(4, 1);

    // FraSy and FraLewis sit side by side with FraBohr under both. Column 1 and row 2 stretch, so
    // FraLewis widens and the frames stay at the top.
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(FraSy, 0, 0);
    grid->addWidget(FraLewis, 0, 1);
    grid->addWidget(FraBohr, 1, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
    return page;
}

QWidget* FrmSel::BuildSaltPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("SaltPage"));
    Fra4 = NamedFrame("Fra4", page);

    // Registers a caption with its text row for ApplyTexts. Several captions share a row and so
    // get the same text.
    auto caption = [this](const char* name, int row) {
        QLabel* l = NamedLabel(name, Fra4);
        mainRowLabels_.append({l, row});
        return l;
    };
    Lblnom4 = NamedLabel("Lblnom4", Fra4);
    QFont bold = Lblnom4->font();
    bold.setBold(true);
    Lblnom4->setFont(bold);
    RtfForm4 = DisplayBox("RtfForm4", Fra4);
    RtfSkat = DisplayBox("RtfSkat", Fra4);
    RtfSion = DisplayBox("RtfSion", Fra4);
    LblNomkat = NamedLabel("LblNomkat", Fra4);
    LblNomAn = NamedLabel("LblNomAn", Fra4);
    RtFFormm = DisplayBox("RtFFormm", Fra4);
    RtfGleichM = DisplayBox("RtfGleichM", Fra4);
    Label30 = NamedLabel("Label30", Fra4);
    Label30->setWordWrap(true);

    // Columns 0 and 2 hold the cation's and the anion's captions, and columns 1 and 3 their
    // values. The two value columns stretch equally, and the full-width rows span all four
    // columns.
    auto* grid = new QGridLayout(Fra4);
    grid->setVerticalSpacing(6);
    grid->addWidget(caption("Label52", 62), 0, 0);
    grid->addWidget(Lblnom4, 0, 1, 1, 3);
    grid->addWidget(caption("Label51", 99), 1, 0);
    grid->addWidget(RtfForm4, 1, 1, 1, 3);
    QLabel* cation = caption("Label50", 102);
    QLabel* anion = caption("Label46", 103);
    cation->setFont(bold);
    anion->setFont(bold);
    grid->addWidget(cation, 2, 0, 1, 2);
    grid->addWidget(anion, 2, 2, 1, 2);
    grid->addWidget(caption("Label45", 99), 3, 0);
    grid->addWidget(RtfSkat, 3, 1);
    grid->addWidget(caption("Label44", 99), 3, 2);
    grid->addWidget(RtfSion, 3, 3);
    grid->addWidget(caption("Label39", 62), 4, 0);
    grid->addWidget(LblNomkat, 4, 1);
    grid->addWidget(caption("Label37", 62), 4, 2);
    grid->addWidget(LblNomAn, 4, 3);
    grid->addWidget(caption("Label31", 108), 5, 0);
    grid->addWidget(RtFFormm, 5, 1, 1, 3);
    grid->addWidget(caption("Label33", 109), 6, 0, 1, 4);
    grid->addWidget(RtfGleichM, 7, 0, 1, 4);
    grid->addWidget(Label30, 8, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Fra4);
    layout->addStretch(1);
    return page;
}

QWidget* FrmSel::BuildHardPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("HardPage"));
    FraGl = NamedFrame("FraGl", page);
    RtfGlM = DisplayBox("RtfGlM", FraGl);
    auto* gl = new QVBoxLayout(FraGl);
    gl->addWidget(RtfGlM);
    // Fra5 is created before BuildFra5 is called, and BuildFra5 builds its controls. It gets the
    // page's spare height below the equation frame.
    Fra5 = NamedFrame("Fra5", page);
    BuildFra5();
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FraGl);
    layout->addWidget(Fra5, 1);
    return page;
}

void FrmSel::ApplyTexts() {
    const AppState& s = state();
    // Frame1's title comes from another text table than the rest of the captions.
    Frame1->setTitle(TextTable(QStringLiteral("FrmElmData")).text(s, 65));
    FraSy->setTitle(MainText(s, 58));
    FraBohr->setTitle(MainText(s, 78));
    FraLewis->setTitle(MainText(s, 77));
    Fra4->setTitle(MainText(s, 96));
    FraGl->setTitle(MainText(s, 110));
    Fra5->setTitle(MainText(s, 111));
    Label11->setText(MainText(s, 79));
    Label38->setText(MainText(s, 80));
    LblKfarw->setText(MainText(s, 81));
    LblLfarw->setText(MainText(s, 82));
    LblMfarw->setText(MainText(s, 83));
    LblNFarw->setText(MainText(s, 84));
    // The accent of the "e" is part of the arrow's text.
    lblFeil->setText(QStringLiteral("é   ---->"));
    Label12->setText(QStringLiteral("é   ---->"));
    // This covers every caption registered while the pages were built, so ApplyTexts must run
    // after all three Build*Page calls.
    for (const auto& [label, row] : mainRowLabels_)
        label->setText(MainText(s, row));
    // The two Bohr pictures share a title, so " 1" and " 2" tell them apart for screen readers.
    PicM[0]->setAccessibleName(MainText(s, 78) + QStringLiteral(" 1"));
    PicM[1]->setAccessibleName(MainText(s, 78) + QStringLiteral(" 2"));
}

// Every frame keeps its size when hidden (NamedFrame), so hiding them all leaves the page layout
// and the window size unchanged.
void FrmSel::HideFrames() {
    for (QWidget* w :
         std::initializer_list<QWidget*>{FraSy, FraBohr, FraLewis, Fra4, FraGl, Fra5, Frame1})
        w->hide();
}

void FrmSel::ShowQuestion() {
    LblFro->setText(exercise_.Question());
    Frame1->show();
}

// Level 0 shows the easy page and level 2 the hard page; any other index, for example 1 or 3,
// shows the salt page.
void FrmSel::ShowPageOfLevel() {
    const int level = state().LevelIndex;
    pages_->setCurrentWidget(level == 0 ? easyPage_ : level == 2 ? hardPage_ : saltPage_);
}

void FrmSel::StartTest() {
    // LevelAvailable is static and depends only on the index.
    if (!LevelAvailable(state().LevelIndex)) {
        // Refused before anything of a test changes: the counters and the
        // window stay as they were.
        services().host.showMessage(
            ByLanguage(state(), QStringLiteral("Diese Stufe gibt es in diesem Modul noch nicht."),
                       QStringLiteral("Ce niveau n'existe pas encore dans ce module."),
                       QStringLiteral("This level does not exist in this topic yet.")),
            MainText(state(), 59), MessageIcon::Warning);
        return;
    }
    // InitMain: Next is shown whatever the number of exercises.
    cmdSuite()->show();
    // The exercise state is initialised and the session status shown before the first draw, so the
    // first dialog opens with current counters.
    exercise_.InitMain();
    ShowSessionStatus();
    DrawIonExercise();
}

void FrmSel::RunExercise() {
    DrawIonExercise();
}

void FrmSel::DrawIonExercise() {
    // exercise_ draws first, so the record and the question are ready before a page is shown and a
    // dialog reads them.
    exercise_.DrawIonExercise();
    HideFrames();
    ShowPageOfLevel();
    switch (state().LevelIndex) {
    case 0:
        RunNuclideDialog();
        break;
    case 2:
        RunFormationEquationDialog();
        break;
    default:
        // Levels other than 0 and 2 have a single step. With only one exercise, Next is hidden
        // before the dialog opens.
        if (state().ExerciseTotal == 1)
            cmdSuite()->hide();
        RunSaltIonsDialog();
        // After the last exercise of a single-step level, the score line is added and Next
        // disappears, so the test ends here.
        if (exercise_.IsLastExercise()) {
            AddScoreLine();
            cmdSuite()->hide();
        }
        break;
    }
}

void FrmSel::NextClicked() {
    // SecondStep runs the second part of an easy or hard exercise. After that step of the last
    // exercise the score line is added and Next hidden. Any other level runs no dialog here, but
    // the check for the last exercise still happens.
    switch (exercise_.Next()) {
    case IonExercise::NextStep::SecondStep:
        if (state().LevelIndex == 0)
            RunSecondEasyStep();
        else if (state().LevelIndex == 2)
            RunElectronExchangeDialogs();
        if (exercise_.IsLastExercise()) {
            AddScoreLine();
            cmdSuite()->hide();
        }
        break;
    case IonExercise::NextStep::NewExercise:
        DrawIonExercise();
        break;
    case IonExercise::NextStep::Nothing:
        break;
    }
}

void FrmSel::RunNuclideDialog() {
    // The dialog lives on the stack and exec blocks. The handler is connected before exec, so it
    // fires while the dialog is still open.
    FrmSelInput1 input(state(), services(), exercise_, this);
    WatchAnswerDialog(&input);
    connect(&input, &AnswerDialog::Judged, this, [this] {
        // FraSy is filled from the record that DrawIonExercise has just drawn. repaint paints the
        // window at once, so the solution shows behind the modal dialog.
        const IonExerciseRecord& r = exercise_.record();
        LblS->setText(r.AtomSymbol);
        LBLA->setText(QString::number(r.AtomA));
        LblZ->setText(QString::number(r.AtomZ));
        LblAelek->setText(exercise_.ElectronsToDistribute());
        FraSy->show();
        repaint();
    });
    // The status and the task are shown before exec, so they are visible while the dialog is open.
    ShowSessionStatus();
    ShowQuestion();
    input.exec();
}

void FrmSel::RunSecondEasyStep() {
    // FrmSelInput2 writes into FrmSelInput3, so both exist before the first
    // one opens.
    FrmSelInput3 shells(state(), services(), exercise_, this);
    {
        // The inner scope destroys kind before shells opens. kind receives &shells, which is
        // declared earlier and outlives it.
        FrmSelInput2 kind(state(), services(), exercise_, &shells, this);
        WatchAnswerDialog(&kind);
        connect(&kind, &AnswerDialog::Judged, this, [this] {
            FraBohr->hide();
            FraLewis->show();
            repaint();
        });
        kind.exec();
    }
    // Called between the two dialogs, after kind has closed and before shells is prepared.
    TestCycle::ClearSkipErrors(state());

    shells.Prepare();
    WatchAnswerDialog(&shells);
    // Capturing shells by reference works because the handler runs only during shells.exec(). When
    // shells is destroyed at the end of the function, Qt drops the connection.
    connect(&shells, &AnswerDialog::Judged, this, [this, &shells] {
        const ShellModelSolution s = exercise_.ShellSolution();
        // Copies the pictures from the dialog. The dialog's atom and ion Lewis pictures are each
        // shown twice: in FraLewis (Pic1) and under the Bohr models (Pic1Atom, Pic1Ion).
        PicM[0]->ShowPictureOf(*shells.PicB[0]);
        PicM[1]->ShowPictureOf(*shells.PicB[1]);
        Pic1[0]->ShowPictureOf(*shells.Pic1[0]);
        Pic1Atom->ShowPictureOf(*shells.Pic1[0]);
        Pic1[1]->ShowPictureOf(*shells.Pic1[1]);
        Pic1Ion->ShowPictureOf(*shells.Pic1[1]);
        // legendVisible 0 to 2 control the L, M and N legend entries; the K entry is always shown.
        LblLfarw->setVisible(s.legendVisible[0]);
        LblMfarw->setVisible(s.legendVisible[1]);
        LblNFarw->setVisible(s.legendVisible[2]);
        LblKfarw->show();
        // Index 0 fills the Bohr frame's charges and arrow, index 1 the Lewis frame's. Sign and
        // exchanged text are the same for both.
        for (int i = 0; i < 2; ++i) {
            LblLK[i]->setText(s.nucleusCharge[i]);
            LblLH[i]->setText(s.shellCharge[i]);
            LblLA[i]->setText(s.particleCharge[i]);
            Lblplusminus[i]->setText(s.sign);
            LblAE[i]->setText(s.exchanged);
        }
        Lbleq2->setText(shells.HalfEquationText());
        LblNion->setText(s.ionLine);
        lblIonla->setText(s.ionCharge);
        LblIon2->setText(s.ionCharge);
        FraBohr->show();
        FraLewis->show();
        repaint();
    });
    shells.exec();
}
