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

constexpr int ElectronBoxWidth = 44;
constexpr int FactorWidth = 34;
constexpr int NameWidth = 170;
constexpr int ConfigurationWidth = 110;

// Scroll bar b (VScroll1 .. VScroll4) draws into these pictures.
QList<int> PicturesOfBar(int bar) {
    static const QList<int> pictures[4] = {{0, 4}, {1, 5}, {2, 6, 8}, {3, 7, 9}};
    return pictures[bar];
}

QScrollBar* LewisBar(const QString& name, QWidget* parent) {
    auto* bar = new CountScrollBar(parent);
    bar->setObjectName(name);
    bar->setRange(0, 8);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setValue(8);
    bar->setFixedHeight(36);
    // The bars are answers: they take the keyboard like any box.
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

QLabel* Arrow(const char* name, QWidget* parent) {
    QLabel* label = IonLabel(name, parent);
    label->setText(QStringLiteral("é  -->"));
    label->setFont(FixedFont(10));
    return label;
}

QFrame* Line(QFrame::Shape shape, QWidget* parent) {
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

    for (int b = 0; b < 4; ++b)
        bars_[b] = LewisBar(QStringLiteral("VScroll%1").arg(b + 1), area);
    released_ = IonLineEdit("Txtpluse", area, ElectronBoxWidth);
    accepted_ = IonLineEdit("Txtminuse", area, ElectronBoxWidth);
    metalArrow_ = Arrow("Label4", area);
    nonMetalArrow_ = Arrow("Label1", area);
    auto pictureName = [](int i) { return QStringLiteral("Pic1_%1").arg(i); };
    for (int i : {0, 1, 4, 5}) {
        lewisPictures_[i] = IonPicture::LewisBox(area);
        lewisPictures_[i]->setObjectName(pictureName(i));
    }
    const BoxedPicture cation = MakeBoxedPicture(pictureName(2), "TxtLadM", area);
    const BoxedPicture anion = MakeBoxedPicture(pictureName(3), "TxtLadNM", area);
    lewisPictures_[2] = cation.picture;
    cationCharge_ = cation.box;
    lewisPictures_[3] = anion.picture;
    anionCharge_ = anion.box;
    metalFactor_ = IonLineEdit("TxtMfact", area, FactorWidth);
    nonMetalFactor_ = IonLineEdit("TxtNMfact", area, FactorWidth);
    factorHeading_ = IonLabel("Label7", area);
    nameHeading_ = IonLabel("Label9", area);
    nobleGasHeading_ = IonLabel("Label11", area);
    nobleGasHeading_->setWordWrap(true);
    const ChargedPicture cation2 = MakeChargedPicture(pictureName(8), "Lbllad2p", area);
    const ChargedPicture anion2 = MakeChargedPicture(pictureName(9), "LblLad2m", area);
    lewisPictures_[8] = cation2.picture;
    cationChargeShown_ = cation2.charge;
    lewisPictures_[9] = anion2.picture;
    anionChargeShown_ = anion2.charge;
    cationName_ = IonLineEdit("TxtKatnom", area, NameWidth);
    cationNobleGas_ = IonLineEdit("TxtEKkat", area, ConfigurationWidth);
    anionName_ = IonLineEdit("TxtAninom", area, NameWidth);
    anionNobleGas_ = IonLineEdit("TxtEkani", area, ConfigurationWidth);

    static constexpr const char* CoefficientNames[4] = {"TxtK1", "Txtk2", "Txtk3", "Txtk4"};
    for (int i = 0; i < 4; ++i) {
        coefficients_[i] = IonLineEdit(CoefficientNames[i], area, FactorWidth);
        coefficients_[i]->setMaxLength(3);
    }
    plus_ = IonLabel("Label2", area);
    plus_->setText(QStringLiteral("+"));
    arrow_ = IonLabel("Label3", area);
    arrow_->setText(QStringLiteral("-->"));
    secondPlus_ = IonLabel("Label10", area);
    secondPlus_->setText(QStringLiteral("+"));
    const ChargedPicture cations = MakeChargedPicture(pictureName(6), "Lbllad3p", area);
    const ChargedPicture anions = MakeChargedPicture(pictureName(7), "Lbllad3m", area);
    lewisPictures_[6] = cations.picture;
    cationsChargeShown_ = cations.charge;
    lewisPictures_[7] = anions.picture;
    anionsChargeShown_ = anions.charge;

    ionicFormulaCaption_ = IonLabel("Label8", this);
    ionicFormula_ = IonFormulaBox("RtfFeinheit", this, 220);
    AddOkButton([this] { JudgeAndClose(exchange_.Check(Answer())); });

    // The half-equations: atom, electrons, arrow, ion with its charge, the
    // factor behind a line, then the ion again with its name and noble gas.
    auto* grid = new QGridLayout(area);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(10);
    grid->addWidget(factorHeading_, 0, 9, Qt::AlignBottom);
    grid->addWidget(nameHeading_, 0, 10, Qt::AlignBottom);
    grid->addWidget(nobleGasHeading_, 0, 11, Qt::AlignBottom);
    struct HalfLine {
        int bar;
        QWidget* atom;
        QLineEdit* electrons;
        QLabel* arrow;
        int ionBar;
        QWidget* ion;
        QLineEdit* factor;
        QWidget* ionAgain;
        QLineEdit* name;
        QLineEdit* noble;
    };
    const HalfLine lines[2] = {{0, lewisPictures_[0], released_, metalArrow_, 2, cation.widget,
                                metalFactor_, cation2.widget, cationName_, cationNobleGas_},
                               {1, lewisPictures_[1], accepted_, nonMetalArrow_, 3, anion.widget,
                                nonMetalFactor_, anion2.widget, anionName_, anionNobleGas_}};
    for (int r = 0; r < 2; ++r) {
        const HalfLine& l = lines[r];
        const int row = r + 1;
        grid->addWidget(bars_[l.bar], row, 0);
        grid->addWidget(l.atom, row, 1, Qt::AlignBottom);
        grid->addWidget(l.electrons, row, 2);
        grid->addWidget(l.arrow, row, 3);
        grid->addWidget(bars_[l.ionBar], row, 4);
        grid->addWidget(l.ion, row, 5, Qt::AlignBottom);
        grid->addWidget(Line(QFrame::VLine, area), row, 6);
        grid->addWidget(l.factor, row, 7);
        grid->addWidget(l.ionAgain, row, 9, Qt::AlignBottom);
        grid->addWidget(l.name, row, 10);
        grid->addWidget(l.noble, row, 11);
    }
    grid->setColumnMinimumWidth(8, 18);
    grid->addWidget(Line(QFrame::HLine, area), 3, 0, 1, 12);
    auto* global = new QHBoxLayout;
    global->setSpacing(6);
    global->addWidget(coefficients_[0]);
    global->addWidget(lewisPictures_[4], 0, Qt::AlignBottom);
    global->addWidget(plus_);
    global->addWidget(coefficients_[1]);
    global->addWidget(lewisPictures_[5], 0, Qt::AlignBottom);
    global->addWidget(arrow_);
    global->addWidget(coefficients_[2]);
    global->addWidget(cations.widget, 0, Qt::AlignBottom);
    global->addWidget(secondPlus_);
    global->addWidget(coefficients_[3]);
    global->addWidget(anions.widget, 0, Qt::AlignBottom);
    global->addStretch(1);
    grid->addLayout(global, 4, 0, 1, 12);

    auto* formula = new QHBoxLayout;
    formula->addWidget(ionicFormulaCaption_);
    formula->addWidget(ionicFormula_);
    formula->addStretch(1);
    formula->addWidget(okButton());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(10);
    layout->addWidget(question_);
    layout->addWidget(area);
    layout->addLayout(formula);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    for (int b = 0; b < 4; ++b)
        connect(bars_[b], &QScrollBar::valueChanged, this, [this, b](int v) { DrawBar(b, v); });
    connect(cationCharge_, &QLineEdit::textChanged, this, [this](const QString& text) {
        cationChargeShown_->setText(ChargeAfterSymbol(task_.metal, text));
        cationsChargeShown_->setText(ChargeAfterSymbol(task_.metal, text));
    });
    connect(anionCharge_, &QLineEdit::textChanged, this, [this](const QString& text) {
        anionChargeShown_->setText(ChargeAfterSymbol(task_.nonMetal, text));
        anionsChargeShown_->setText(ChargeAfterSymbol(task_.nonMetal, text));
    });
    ClearOnes(metalFactor_);
    ClearOnes(nonMetalFactor_);
    for (QLineEdit* box : coefficients_)
        ClearOnes(box);

    setWindowTitle(IonText(state, IonRow::Interpretation));
    question_->setText(question);
    question_->setMinimumWidth(area->sizeHint().width());
    factorHeading_->setText(IonText(state, IonRow::Ion));
    nameHeading_->setText(IonText(state, IonRow::Name));
    nobleGasHeading_->setText(IonText(state, IonRow::NobleGasConfiguration));
    SetCaption(ionicFormulaCaption_, IonText(state, IonRow::IonicFormula), ionicFormula_);

    // Names for assistive technology, from the module's own texts. They say
    // what the screen shows (the element's symbol, the arrow), never the
    // charges or counts the pupil is asked for.
    const QString colon = PunctuationMark(state, u':') + u' ';
    const QString lewis = IonText(state, IonRow::LewisEquation) + colon;
    const QString arrow = QStringLiteral("é --> ");
    bars_[0]->setAccessibleName(lewis + task.metal);
    bars_[1]->setAccessibleName(lewis + task.nonMetal);
    bars_[2]->setAccessibleName(lewis + arrow + task.metal);
    bars_[3]->setAccessibleName(lewis + arrow + task.nonMetal);
    const QString metalLine = IonText(state, IonRow::HalfEquationOf) + colon;
    const QString nonMetalLine = IonText(state, IonRow::HalfEquationOfThe) + colon;
    const QString charge = WithoutColon(IonText(state, IonRow::Charge));
    released_->setAccessibleName(metalLine + QStringLiteral("- n é"));
    accepted_->setAccessibleName(nonMetalLine + QStringLiteral("+ n é"));
    cationCharge_->setAccessibleName(charge + QStringLiteral(" ") + task.metal);
    anionCharge_->setAccessibleName(charge + QStringLiteral(" ") + task.nonMetal);
    metalFactor_->setAccessibleName(metalLine + QStringLiteral("•"));
    nonMetalFactor_->setAccessibleName(nonMetalLine + QStringLiteral("•"));
    const QString name = colon + IonText(state, IonRow::Name);
    const QString configuration = colon + IonText(state, IonRow::NobleGasConfiguration);
    cationName_->setAccessibleName(task.metal + name);
    cationNobleGas_->setAccessibleName(task.metal + configuration);
    anionName_->setAccessibleName(task.nonMetal + name);
    anionNobleGas_->setAccessibleName(task.nonMetal + configuration);
    // The coefficients of the global equation, named by the start of their
    // messages: metal, non-metal, cation, anion.
    static constexpr int CoefficientRows[4] = {106, 109, 103, 105};
    for (int i = 0; i < 4; ++i)
        coefficients_[i]->setAccessibleName(IonText(state, CoefficientRows[i]).trimmed());

    // The keyboard walks the answers in the order they are judged.
    const QList<QWidget*> order = {
        bars_[0],         released_,        bars_[2],         cationCharge_,  metalFactor_,
        cationName_,      cationNobleGas_,  bars_[1],         accepted_,      bars_[3],
        anionCharge_,     nonMetalFactor_,  anionName_,       anionNobleGas_, coefficients_[0],
        coefficients_[1], coefficients_[2], coefficients_[3], ionicFormula_,  okButton()};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);

    // A Lewis bar's answer is drawn into its pictures: each gets a frame.
    const ExchangeField barFields[4] = {ExchangeField::VScroll1, ExchangeField::VScroll2,
                                        ExchangeField::VScroll3, ExchangeField::VScroll4};
    for (int b = 0; b < 4; ++b) {
        QList<QWidget*> pictures;
        for (int i : PicturesOfBar(b))
            pictures.append(lewisPictures_[i]);
        RegisterShownIn(static_cast<int>(barFields[b]), bars_[b], pictures);
    }
    const std::pair<ExchangeField, QWidget*> fields[] = {
        {ExchangeField::Txtpluse, released_},       {ExchangeField::TxtLadM, cationCharge_},
        {ExchangeField::TxtMfact, metalFactor_},    {ExchangeField::TxtKatnom, cationName_},
        {ExchangeField::TxtEKkat, cationNobleGas_}, {ExchangeField::Txtminuse, accepted_},
        {ExchangeField::TxtLadNM, anionCharge_},    {ExchangeField::TxtNMfact, nonMetalFactor_},
        {ExchangeField::TxtAninom, anionName_},     {ExchangeField::TxtEkani, anionNobleGas_},
        {ExchangeField::TxtK1, coefficients_[0]},   {ExchangeField::Txtk2, coefficients_[1]},
        {ExchangeField::Txtk3, coefficients_[2]},   {ExchangeField::Txtk4, coefficients_[3]},
        {ExchangeField::RtfFeinheit, ionicFormula_}};
    for (const auto& [field, box] : fields)
        Register(static_cast<int>(field), box);
    bars_[0]->setFocus();
    adjustSize();
    CentreOnScreen(*this);
}

void ElectronExchangeDialog::PrintSymbols() {
    for (int i = 0; i < 10; ++i)
        lewisPictures_[i]->PrintSymbol(i % 2 == 0 ? task_.metal : task_.nonMetal);
}

void ElectronExchangeDialog::DrawBar(int bar, int value) {
    const QString& symbol = bar % 2 == 0 ? task_.metal : task_.nonMetal;
    for (int i : PicturesOfBar(bar))
        lewisPictures_[i]->ShowLewisSymbol(8 - value, symbol);
}

ExchangeAnswer ElectronExchangeDialog::Answer() const {
    ExchangeAnswer a;
    a.metalAtomBar = bars_[0]->value();
    a.released = released_->text();
    a.cationBar = bars_[2]->value();
    a.cationCharge = cationCharge_->text();
    a.metalFactor = metalFactor_->text();
    a.cationName = cationName_->text();
    a.cationNobleGas = cationNobleGas_->text();
    a.nonMetalAtomBar = bars_[1]->value();
    a.accepted = accepted_->text();
    a.anionBar = bars_[3]->value();
    a.anionCharge = anionCharge_->text();
    a.nonMetalFactor = nonMetalFactor_->text();
    a.anionName = anionName_->text();
    a.anionNobleGas = anionNobleGas_->text();
    for (int i = 0; i < 4; ++i)
        a.coefficients.at(i) = coefficients_[i]->text();
    a.ionicFormula = ionicFormula_->plainText();
    return a;
}

int ElectronExchangeDialog::BarOf(int field) const {
    switch (static_cast<ExchangeField>(field)) {
    case ExchangeField::VScroll1:
        return 0;
    case ExchangeField::VScroll2:
        return 1;
    case ExchangeField::VScroll3:
        return 2;
    case ExchangeField::VScroll4:
        return 3;
    default:
        return -1;
    }
}

void ElectronExchangeDialog::ApplyCorrection(const JudgedItem& item) {
    // The judge corrects a Lewis bar by its position, not by its count.
    const int bar = BarOf(item.field);
    if (bar >= 0)
        bars_[bar]->setValue(item.correctionText.toInt());
    else
        AnswerDialog::ApplyCorrection(item);
}
