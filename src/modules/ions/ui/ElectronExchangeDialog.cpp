/*
 * Builds the hard level's electron-exchange dialog and keeps its Lewis pictures in step with what
 * the pupil enters. The constructor first declares every answer box through DeclareFields. Only
 * then does it build the pictures, captions and grid around those boxes, because every lookup
 * through Box, Line or Bar needs that declaration to have run. Moving one of the four counters
 * redraws the Lewis symbol in each picture that PicturesOfBar gives it, and typing a charge copies
 * it beside the repeated ions. OK reads all fields into an ExchangeAnswer and judges it with the
 * member exchange_, which keeps the outcome of that check for the caller.
 */
#include "modules/ions/ui/ElectronExchangeDialog.h"
#include "modules/ions/IonRows.h"

#include "app/TextTable.h"
#include "modules/ions/ui/IonDialogParts.h"
#include "modules/ions/ui/IonDrawings.h"
#include "ui/CountScrollBar.h"
#include "ui/RichTextBox.h"
#include "ui/WindowPlacement.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Widths handed to the FieldRow entries below, shared by boxes of the same kind so the metal and
// non-metal lines line up column by column.
constexpr int ElectronBoxWidth = 44;
constexpr int FactorWidth = 34;
constexpr int NameWidth = 170;
constexpr int ConfigurationWidth = 110;
constexpr int ChargeWidth = 34;

// The fields of the scroll bars VScroll1 .. VScroll4.
constexpr ExchangeField BarFields[4] = {ExchangeField::MetalAtomLewis,
                                        ExchangeField::NonMetalAtomLewis,
                                        ExchangeField::CationLewis, ExchangeField::AnionLewis};
// Ordered metal, non-metal, cation, anion. The global equation lays its boxes out in this order,
// and the accessible names below index the same order.
constexpr ExchangeField CoefficientFields[4] = {
    ExchangeField::MetalCoefficient, ExchangeField::NonMetalCoefficient,
    ExchangeField::CationCoefficient, ExchangeField::AnionCoefficient};

// Scroll bar b (VScroll1 .. VScroll4) draws into these pictures.
QList<int> PicturesOfBar(int bar) {
    // Indexed by bar 0 to 3. Even bars (metal atom, cation) only list even pictures and odd bars
    // only odd ones, which matches the metal/non-metal choice in DrawBar and PrintSymbols. For
    // example, bar 2 redraws pictures 2, 6 and 8.
    static const QList<int> pictures[4] = {{0, 4}, {1, 5}, {2, 6, 8}, {3, 7, 9}};
    return pictures[bar];
}

// The arrow that follows the electron box in a half-equation, set in a fixed-width font.
QLabel* Arrow(const char* name, QWidget* parent) {
    QLabel* label = IonLabel(name, parent);
    label->setText(QStringLiteral("é  -->"));
    label->setFont(FixedFont(10));
    return label;
}

// A sunken separator: a vertical one before each factor box and a horizontal one above the global
// equation.
QFrame* Rule(QFrame::Shape shape, QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

ElectronExchangeDialog::ElectronExchangeDialog(AppState& state, Services& services,
                                               const ExchangeTask& task, const QString& question,
                                               QWidget* parent)
    : AnswerDialog(state, services, parent), task_(task), exchange_(state, task) {
    setObjectName(QStringLiteral("FrmSelInt"));

    question_ = IonLabel("LblFro", this);
    question_->setWordWrap(true);
    auto* area = new QFrame(this);
    area->setObjectName(QStringLiteral("ExchangeArea"));
    area->setFrameShape(QFrame::StyledPanel);

    // Each ExchangeField doubles as the integer field id that AnswerDialog works with. The lambdas
    // only shorten the rows: counters get kind Counter, plain boxes kind Line with a width.
    const auto field = [](ExchangeField f) { return static_cast<int>(f); };
    const auto bar = [&field](ExchangeField f, const char* name) {
        return FieldRow{field(f), name, BoxKind::Counter, 0, 8};
    };
    const auto line = [&field](ExchangeField f, const char* name, int width) {
        return FieldRow{field(f), name, BoxKind::Line, width};
    };
    // In the order they are judged, which the keyboard follows.
    DeclareFields({
        bar(ExchangeField::MetalAtomLewis, "VScroll1"),
        line(ExchangeField::Released, "Txtpluse", ElectronBoxWidth),
        bar(ExchangeField::CationLewis, "VScroll3"),
        {field(ExchangeField::CationCharge), "TxtLadM", BoxKind::Line, ChargeWidth, 4},
        line(ExchangeField::MetalFactor, "TxtMfact", FactorWidth),
        line(ExchangeField::CationName, "TxtKatnom", NameWidth),
        line(ExchangeField::CationNobleGas, "TxtEKkat", ConfigurationWidth),
        bar(ExchangeField::NonMetalAtomLewis, "VScroll2"),
        line(ExchangeField::Accepted, "Txtminuse", ElectronBoxWidth),
        bar(ExchangeField::AnionLewis, "VScroll4"),
        {field(ExchangeField::AnionCharge), "TxtLadNM", BoxKind::Line, ChargeWidth, 4},
        line(ExchangeField::NonMetalFactor, "TxtNMfact", FactorWidth),
        line(ExchangeField::AnionName, "TxtAninom", NameWidth),
        line(ExchangeField::AnionNobleGas, "TxtEkani", ConfigurationWidth),
        {field(ExchangeField::MetalCoefficient), "TxtK1", BoxKind::Line, FactorWidth, 3},
        {field(ExchangeField::NonMetalCoefficient), "Txtk2", BoxKind::Line, FactorWidth, 3},
        {field(ExchangeField::CationCoefficient), "Txtk3", BoxKind::Line, FactorWidth, 3},
        {field(ExchangeField::AnionCoefficient), "Txtk4", BoxKind::Line, FactorWidth, 3},
        {field(ExchangeField::IonicFormula), "RtfFeinheit", BoxKind::Formula, 220},
    });
    // Only possible after DeclareFields, since Bar looks the counters up among the declared boxes.
    for (int b = 0; b < 4; ++b)
        Bar(b)->setFixedHeight(36);
    metalArrow_ = Arrow("Label4", area);
    nonMetalArrow_ = Arrow("Label1", area);
    auto pictureName = [](int i) { return QStringLiteral("Pic1_%1").arg(i); };
    // Pictures 0, 1, 4 and 5 are the plain atoms. Pictures 2 and 3 come framed with their charge
    // box, and 6 to 9 with a charge label, so all ten slots are filled before PrintSymbols or
    // DrawBar index them.
    for (int i : {0, 1, 4, 5}) {
        lewisPictures_[i] = IonPicture::LewisBox(area);
        lewisPictures_[i]->setObjectName(pictureName(i));
    }
    // Takes the already declared charge box, so it too depends on DeclareFields having run.
    const BoxedPicture cation =
        MakeBoxedPicture(pictureName(2), Line(ExchangeField::CationCharge), area);
    const BoxedPicture anion =
        MakeBoxedPicture(pictureName(3), Line(ExchangeField::AnionCharge), area);
    lewisPictures_[2] = cation.picture;
    lewisPictures_[3] = anion.picture;
    factorHeading_ = IonLabel("Label7", area);
    nameHeading_ = IonLabel("Label9", area);
    nobleGasHeading_ = IonLabel("Label11", area);
    nobleGasHeading_->setWordWrap(true);
    // The ions again with their charges as typed: beside their names (8, 9)
    // and in the global equation (6, 7).
    const auto charged = [this, &pictureName, area](int i, const char* chargeName,
                                                    QLabel*& charge) {
        const ChargedPicture p = MakeChargedPicture(pictureName(i), chargeName, area);
        lewisPictures_[i] = p.picture;
        charge = p.charge;
        return p.widget;
    };
    QWidget* const cation2 = charged(8, "Lbllad2p", cationChargeShown_);
    QWidget* const anion2 = charged(9, "LblLad2m", anionChargeShown_);

    plus_ = IonLabel("Label2", area);
    plus_->setText(QStringLiteral("+"));
    arrow_ = IonLabel("Label3", area);
    arrow_->setText(QStringLiteral("-->"));
    secondPlus_ = IonLabel("Label10", area);
    secondPlus_->setText(QStringLiteral("+"));
    QWidget* const cations = charged(6, "Lbllad3p", cationsChargeShown_);
    QWidget* const anions = charged(7, "Lbllad3m", anionsChargeShown_);

    ionicFormulaCaption_ = IonLabel("Label8", this);
    QWidget* const ionicFormula = Box(ExchangeField::IonicFormula);
    // Judging goes through the member exchange_ rather than a temporary, so exchange() afterwards
    // reports this check.
    AddOkButton([this] { JudgeAndClose(exchange_.Check(Answer())); });

    // The half-equations: atom, electrons, arrow, ion with its charge, the
    // factor behind a line, then the ion again with its name and noble gas.
    auto* grid = new QGridLayout(area);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(10);
    // Row 0 holds only the headings, placed over columns 9 to 11, where each line repeats the ion,
    // its name and its noble gas.
    grid->addWidget(factorHeading_, 0, 9, Qt::AlignBottom);
    grid->addWidget(nameHeading_, 0, 10, Qt::AlignBottom);
    grid->addWidget(nobleGasHeading_, 0, 11, Qt::AlignBottom);
    struct HalfLine {
        int bar;
        QWidget* atom;
        ExchangeField electrons;
        QLabel* arrow;
        int ionBar;
        QWidget* ion;
        ExchangeField factor;
        QWidget* ionAgain;
        ExchangeField name;
        ExchangeField noble;
    };
    const HalfLine lines[2] = {{0, lewisPictures_[0], ExchangeField::Released, metalArrow_, 2,
                                cation.widget, ExchangeField::MetalFactor, cation2,
                                ExchangeField::CationName, ExchangeField::CationNobleGas},
                               {1, lewisPictures_[1], ExchangeField::Accepted, nonMetalArrow_, 3,
                                anion.widget, ExchangeField::NonMetalFactor, anion2,
                                ExchangeField::AnionName, ExchangeField::AnionNobleGas}};
    for (int r = 0; r < 2; ++r) {
        const HalfLine& l = lines[r];
        // Grid row 1 is the metal line and row 2 the non-metal line. Column 8 stays empty and only
        // gets a minimum width, as a gap between the factor and the repeated ion.
        const int row = r + 1;
        grid->addWidget(Bar(l.bar), row, 0);
        grid->addWidget(l.atom, row, 1, Qt::AlignBottom);
        grid->addWidget(Box(l.electrons), row, 2);
        grid->addWidget(l.arrow, row, 3);
        grid->addWidget(Bar(l.ionBar), row, 4);
        grid->addWidget(l.ion, row, 5, Qt::AlignBottom);
        grid->addWidget(Rule(QFrame::VLine, area), row, 6);
        grid->addWidget(Box(l.factor), row, 7);
        grid->addWidget(l.ionAgain, row, 9, Qt::AlignBottom);
        grid->addWidget(Box(l.name), row, 10);
        grid->addWidget(Box(l.noble), row, 11);
    }
    grid->setColumnMinimumWidth(8, 18);
    // Row 3 is the rule spanning all twelve columns, and row 4 the global equation under it.
    grid->addWidget(Rule(QFrame::HLine, area), 3, 0, 1, 12);
    auto* global = new QHBoxLayout;
    global->setSpacing(6);
    global->addWidget(Box(CoefficientFields[0]));
    global->addWidget(lewisPictures_[4], 0, Qt::AlignBottom);
    global->addWidget(plus_);
    global->addWidget(Box(CoefficientFields[1]));
    global->addWidget(lewisPictures_[5], 0, Qt::AlignBottom);
    global->addWidget(arrow_);
    global->addWidget(Box(CoefficientFields[2]));
    global->addWidget(cations, 0, Qt::AlignBottom);
    global->addWidget(secondPlus_);
    global->addWidget(Box(CoefficientFields[3]));
    global->addWidget(anions, 0, Qt::AlignBottom);
    global->addStretch(1);
    grid->addLayout(global, 4, 0, 1, 12);

    auto* formula = new QHBoxLayout;
    formula->addWidget(ionicFormulaCaption_);
    formula->addWidget(ionicFormula);
    formula->addStretch(1);
    formula->addWidget(okButton());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(10);
    layout->addWidget(question_);
    layout->addWidget(area);
    layout->addLayout(formula);
    // Fixed size: the dialog takes its layout's size hint and cannot be resized, so the grid's
    // spacing decides its final size.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The counter's count, 8 minus the raw value as the header states, is passed rather than the
    // value itself, so the pictures always show the Lewis count.
    for (int b = 0; b < 4; ++b)
        connect(Bar(b), &QScrollBar::valueChanged, this,
                [this, b] { DrawBar(b, Bar(b)->count()); });
    // Each typed charge is shown right away on both copies of its ion, the one beside the name and
    // the one in the global equation, with no check while typing.
    connect(Line(ExchangeField::CationCharge), &QLineEdit::textChanged, this,
            [this](const QString& text) {
                cationChargeShown_->setText(ChargeAfterSymbol(task_.metal, text));
                cationsChargeShown_->setText(ChargeAfterSymbol(task_.metal, text));
            });
    connect(Line(ExchangeField::AnionCharge), &QLineEdit::textChanged, this,
            [this](const QString& text) {
                anionChargeShown_->setText(ChargeAfterSymbol(task_.nonMetal, text));
                anionsChargeShown_->setText(ChargeAfterSymbol(task_.nonMetal, text));
            });
    ClearOnes(Line(ExchangeField::MetalFactor));
    ClearOnes(Line(ExchangeField::NonMetalFactor));
    for (ExchangeField coefficient : CoefficientFields)
        ClearOnes(Line(coefficient));

    setWindowTitle(IonText(state, IonRow::Interpretation));
    question_->setText(question);
    // A word-wrapped label asks for little width, so the question is held to the exchange area's
    // width and wraps to match it.
    question_->setMinimumWidth(area->sizeHint().width());
    factorHeading_->setText(IonText(state, IonRow::Ion));
    nameHeading_->setText(IonText(state, IonRow::Name));
    nobleGasHeading_->setText(IonText(state, IonRow::NobleGasConfiguration));
    SetCaption(ionicFormulaCaption_, IonText(state, IonRow::IonicFormula), ionicFormula);

    // Names for assistive technology, from the module's own texts. They say
    // what the screen shows (the element's symbol, the arrow), never the
    // charges or counts the pupil is asked for.
    const QString colon = PunctuationMark(state, u':') + u' ';
    const QString lewis = IonText(state, IonRow::LewisEquation) + colon;
    const QString arrow = QStringLiteral("é --> ");
    Bar(0)->setAccessibleName(lewis + task.metal);
    Bar(1)->setAccessibleName(lewis + task.nonMetal);
    // The ion counters carry the same symbol as the atom counters. The arrow prefix tells the ion
    // counters apart when read aloud.
    Bar(2)->setAccessibleName(lewis + arrow + task.metal);
    Bar(3)->setAccessibleName(lewis + arrow + task.nonMetal);
    const QString metalLine = IonText(state, IonRow::HalfEquationOf) + colon;
    const QString nonMetalLine = IonText(state, IonRow::HalfEquationOfThe) + colon;
    // Names are built only from the module's texts, the symbols and fixed signs, in line with the
    // rule above that the requested values are never spoken.
    const QString charge = WithoutColon(IonText(state, IonRow::Charge));
    const QString name = colon + IonText(state, IonRow::Name);
    const QString configuration = colon + IonText(state, IonRow::NobleGasConfiguration);
    const std::pair<ExchangeField, QString> names[] = {
        {ExchangeField::Released, metalLine + QStringLiteral("- n é")},
        {ExchangeField::Accepted, nonMetalLine + QStringLiteral("+ n é")},
        {ExchangeField::CationCharge, charge + QStringLiteral(" ") + task.metal},
        {ExchangeField::AnionCharge, charge + QStringLiteral(" ") + task.nonMetal},
        {ExchangeField::MetalFactor, metalLine + QStringLiteral("•")},
        {ExchangeField::NonMetalFactor, nonMetalLine + QStringLiteral("•")},
        {ExchangeField::CationName, task.metal + name},
        {ExchangeField::CationNobleGas, task.metal + configuration},
        {ExchangeField::AnionName, task.nonMetal + name},
        {ExchangeField::AnionNobleGas, task.nonMetal + configuration}};
    for (const auto& [f, text] : names)
        Box(f)->setAccessibleName(text);
    // The coefficients of the global equation, named by the start of their
    // messages: metal, non-metal, cation, anion.
    static constexpr int CoefficientRows[4] = {106, 109, 103, 105};
    for (int i = 0; i < 4; ++i)
        Box(CoefficientFields[i])->setAccessibleName(IonText(state, CoefficientRows[i]).trimmed());
    // Adds the OK button after the last declared field in the keyboard order.
    setTabOrder(ionicFormula, okButton());

    // A Lewis bar's answer is drawn into its pictures: each gets a frame.
    for (int b = 0; b < 4; ++b) {
        QList<QWidget*> pictures;
        // Uses the same mapping as DrawBar, so the frame marks exactly the pictures that the
        // counter redraws.
        for (int i : PicturesOfBar(b))
            pictures.append(lewisPictures_[i]);
        RegisterShownIn(field(BarFields[b]), Bar(b), pictures);
    }
    Bar(0)->setFocus();
    // The size is fixed before centring, so the dialog is centred at its final size.
    adjustSize();
    CentreOnScreen(*this);
}

void ElectronExchangeDialog::PrintSymbols() {
    // Relies on the constructor having filled all ten picture slots. The parity gives the metal
    // symbol to even pictures and the non-metal symbol to odd ones.
    for (int i = 0; i < 10; ++i)
        lewisPictures_[i]->PrintSymbol(i % 2 == 0 ? task_.metal : task_.nonMetal);
}

void ElectronExchangeDialog::DrawBar(int bar, int count) {
    const QString& symbol = bar % 2 == 0 ? task_.metal : task_.nonMetal;
    for (int i : PicturesOfBar(bar))
        lewisPictures_[i]->ShowLewisSymbol(count, symbol);
}

ExchangeAnswer ElectronExchangeDialog::Answer() const {
    return ReadFields<ExchangeAnswer>();
}

// The cast holds only for fields declared with BoxKind::Line, which every ExchangeField passed
// here is.
QLineEdit* ElectronExchangeDialog::Line(ExchangeField field) const {
    return static_cast<QLineEdit*>(Box(field));
}

// The cast holds because the four BarFields are the fields declared as BoxKind::Counter.
CountScrollBar* ElectronExchangeDialog::Bar(int bar) const {
    return static_cast<CountScrollBar*>(Box(BarFields[bar]));
}
