#include "modules/ions/ui/BohrModelsDialog.h"
#include "modules/ions/IonRows.h"

#include "app/NumberText.h"
#include "app/TextTable.h"
#include "modules/ions/ui/IonDrawings.h"
#include "ui/CountScrollBar.h"
#include "ui/NamedWidgets.h"
#include "ui/WindowPlacement.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr int ShellMaximum[4] = {2, 8, 8, 8};
constexpr const char* ShellLetters[4] = {"K", "L", "M", "N"};
constexpr const char* BarNames[4] = {"VScEk", "VScEl", "VScEm", "VScEn"};
constexpr const char* CountNames[4] = {"LblEk", "LblEl", "LblEm", "LblEn"};
constexpr int LewisMaximum = 8;

QLineEdit* NamedBox(const QString& name, QWidget* parent, int width) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFixedWidth(width);
    return box;
}

QScrollBar* CounterBar(const QString& name, int maximum, int height, QWidget* parent) {
    auto* bar = new CountScrollBar(parent);
    bar->setObjectName(name);
    bar->setRange(0, maximum);
    bar->setPageStep(1);
    bar->setSingleStep(1);
    bar->setValue(maximum);
    bar->setFixedHeight(height);
    // The counters are answers: they take the keyboard like any box.
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

QString Indexed(const char* name, int i) {
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i);
}

} // namespace

BohrModelsDialog::BohrModelsDialog(AppState& state, Services& services, const IonExercise& exercise,
                                   QWidget* parent)
    : AnswerDialog(state, services, parent), exercise_(exercise) {
    setObjectName(QStringLiteral("FrmSelInput3"));

    // Top: heading, nuclide symbol, electrons to distribute, half-equation.
    heading_ = NamedLabel(QStringLiteral("LabelF"), this);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    massNumber_ = NamedLabel(QStringLiteral("LBLA"), this);
    atomicNumber_ = NamedLabel(QStringLiteral("LblZ"), this);
    symbol_ = NamedLabel(QStringLiteral("LblS"), this);
    for (QLabel* l : {massNumber_, atomicNumber_})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont symbolFont(QStringLiteral("Courier New"));
    symbolFont.setStyleHint(QFont::TypeWriter);
    symbolFont.setPointSize(20);
    symbolFont.setBold(true);
    symbol_->setFont(symbolFont);
    electronsToDistribute_ = NamedLabel(QStringLiteral("LblAelek"), this);
    halfEquation_ = NamedLabel(QStringLiteral("LblEq"), this);
    halfEquation_->setFont(bold);
    auto* nuclide = new QGridLayout;
    nuclide->setHorizontalSpacing(2);
    nuclide->setVerticalSpacing(0);
    nuclide->addWidget(massNumber_, 0, 0);
    nuclide->addWidget(atomicNumber_, 1, 0);
    nuclide->addWidget(symbol_, 0, 1, 2, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(heading_);
    top->addSpacing(12);
    top->addLayout(nuclide);
    top->addSpacing(12);
    top->addWidget(electronsToDistribute_, 1);

    // Middle: the two columns with the exchange between them.
    signs_[0] = NamedLabel(Indexed("Lblplusminus", 0), this);
    signs_[1] = NamedLabel(Indexed("Lblplusminus", 1), this);
    electrons_[0] = NamedBox(Indexed("TxtElek", 0), this, 40);
    electrons_[1] = NamedBox(Indexed("TxtElek", 1), this, 40);
    QFont arrowFont(QStringLiteral("Courier New"));
    arrowFont.setStyleHint(QFont::TypeWriter);
    arrowFont.setPointSize(10);
    arrowFont.setBold(true);
    auto* label1 = NamedLabel(QStringLiteral("Label1"), this);
    auto* label20 = NamedLabel(QStringLiteral("Label20"), this);
    for (QLabel* l : {signs_[0], signs_[1], label1, label20}) {
        l->setFont(arrowFont);
        l->setText(l == label1 || l == label20 ? QStringLiteral("é    ------>") : QString());
    }
    for (QLabel* l : signs_)
        l->setMinimumWidth(QFontMetrics(arrowFont).horizontalAdvance(QStringLiteral("+")) + 2);
    auto* exchange = new QHBoxLayout;
    exchange->setSpacing(4);
    exchange->addWidget(signs_[0]);
    exchange->addWidget(electrons_[0]);
    exchange->addWidget(label1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(BuildColumn(0));
    middle->addSpacing(6);
    middle->addLayout(exchange);
    middle->addSpacing(6);
    middle->addWidget(BuildColumn(1));

    nobleGasCaption_ = NamedLabel(QStringLiteral("Label18"), this);
    nobleGas_ = NamedBox(QStringLiteral("TxTEG"), this, 140);
    nobleGasCaption_->setBuddy(nobleGas_);
    auto* noble = new QHBoxLayout;
    noble->addStretch(1);
    noble->addWidget(nobleGasCaption_);
    noble->addWidget(nobleGas_);

    // Bottom: the Lewis equation.
    lewisCaption_ = NamedLabel(QStringLiteral("Label21"), this);
    lewisCaption_->setFont(bold);
    for (int i = 0; i < 2; ++i) {
        lewisBars_[i] = CounterBar(Indexed("VScLS", i), LewisMaximum, 40, this);
        lewisPictures_[i] = IonPicture::LewisBox(this);
        lewisPictures_[i]->setObjectName(Indexed("Pic1", i));
    }
    ionCharge_ = NamedBox(QStringLiteral("TxtLion"), this, 34);
    ionCharge_->setMaxLength(4);
    QFont small = ionCharge_->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    ionCharge_->setFont(small);
    ionNameCaption_ = NamedLabel(QStringLiteral("Label19"), this);
    ionName_ = NamedBox(QStringLiteral("TxtNion"), this, 190);
    ionNameCaption_->setBuddy(ionName_);
    auto* lion = new QVBoxLayout;
    lion->setContentsMargins(0, 0, 0, 0);
    lion->addWidget(ionCharge_);
    lion->addStretch(1);
    auto* lewis = new QHBoxLayout;
    lewis->setSpacing(4);
    lewis->addWidget(lewisCaption_);
    lewis->addSpacing(8);
    lewis->addWidget(lewisBars_[0]);
    lewis->addWidget(lewisPictures_[0]);
    lewis->addWidget(signs_[1]);
    lewis->addWidget(electrons_[1]);
    lewis->addWidget(label20);
    lewis->addWidget(lewisBars_[1]);
    lewis->addWidget(lewisPictures_[1]);
    lewis->addLayout(lion);
    lewis->addStretch(1);
    lewis->addWidget(ionNameCaption_);
    lewis->addWidget(ionName_);

    AddOkButton([this] { JudgeAndClose(exercise_.CheckShellModel(Answer())); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 10, 14, 12);
    layout->setSpacing(8);
    layout->addLayout(top);
    layout->addWidget(halfEquation_);
    layout->addLayout(middle);
    layout->addLayout(noble);
    layout->addLayout(lewis);
    layout->addLayout(CentredOkRow());
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Every change of a counter redraws its picture, whoever made it.
    for (int c = 0; c < 2; ++c) {
        for (int s = 0; s < 4; ++s) {
            connect(shellBars_[c][s], &QScrollBar::valueChanged, this, [this, c, s](int value) {
                shellCounts_[c][s]->setText(QString::number(ShellMaximum[s] - value));
                // The bar's own value counts downwards; a screen reader tells
                // the electrons instead.
                shellBars_[c][s]->setAccessibleDescription(shellCounts_[c][s]->text());
                DrawShellModel(c);
            });
        }
        connect(lewisBars_[c], &QScrollBar::valueChanged, this, [this, c](int value) {
            lewisBars_[c]->setAccessibleDescription(QString::number(LewisMaximum - value));
            lewisPictures_[c]->ShowLewisSymbol(LewisMaximum - value, exercise_.record().AtomSymbol);
        });
        connect(electrons_[c], &QLineEdit::textChanged, this, [this, c] { MirrorElectrons(c); });
    }

    // Keyboard order follows the judging order.
    QList<QWidget*> order;
    for (int c = 0; c < 2; ++c) {
        for (QScrollBar* bar : shellBars_[c])
            order.append(bar);
        if (c == 0)
            order.append(electrons_[0]);
    }
    for (int c = 0; c < 2; ++c) {
        order.append(nucleusCharges_[c]);
        order.append(particleCharges_[c]);
    }
    order << nobleGas_ << lewisBars_[0] << electrons_[1] << lewisBars_[1] << ionCharge_ << ionName_
          << okButton();
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order.at(i), order.at(i + 1));

    // A shell counter is framed with its count; a Lewis counter with its
    // picture; the electrons exchanged show in both of their boxes.
    static constexpr IonField ShellFields[2][4] = {
        {IonField::LblEk0, IonField::LblEl0, IonField::LblEm0, IonField::LblEn0},
        {IonField::LblEk1, IonField::LblEl1, IonField::LblEm1, IonField::LblEn1}};
    for (int c = 0; c < 2; ++c)
        for (int s = 0; s < 4; ++s)
            Register(static_cast<int>(ShellFields[c][s]), shellBars_[c][s], {shellCounts_[c][s]});
    Register(static_cast<int>(IonField::Pic1Atom), lewisBars_[0], {lewisPictures_[0]});
    Register(static_cast<int>(IonField::Pic1Ion), lewisBars_[1], {lewisPictures_[1]});
    RegisterShownIn(static_cast<int>(IonField::TxtElek0), electrons_[0],
                    {electrons_[0], electrons_[1]});
    const std::pair<IonField, QWidget*> boxes[] = {
        {IonField::TxtLK0, nucleusCharges_[0]}, {IonField::TxtLA0, particleCharges_[0]},
        {IonField::TxtLK1, nucleusCharges_[1]}, {IonField::TxtLA1, particleCharges_[1]},
        {IonField::TxTEG, nobleGas_},           {IonField::TxtLion, ionCharge_},
        {IonField::TxtNion, ionName_}};
    for (const auto& [field, box] : boxes)
        Register(static_cast<int>(field), box);
}

QWidget* BohrModelsDialog::BuildColumn(int c) {
    auto* column = new QWidget(this);
    column->setObjectName(c == 0 ? QStringLiteral("AtomColumn") : QStringLiteral("IonColumn"));
    headings_[c] =
        NamedLabel(c == 0 ? QStringLiteral("Label2") : QStringLiteral("Label11"), column);
    QFont bold = headings_[c]->font();
    bold.setBold(true);
    headings_[c]->setFont(bold);

    picB_[c] = IonPicture::BohrBox(column);
    picB_[c]->setObjectName(Indexed("PicB", c));
    auto* bars = new QGridLayout;
    bars->setHorizontalSpacing(3);
    bars->setVerticalSpacing(2);
    for (int s = 0; s < 4; ++s) {
        QLabel* letter = NamedLabel(
            QStringLiteral("Shell%1_%2").arg(QLatin1String(ShellLetters[s])).arg(c), column);
        letter->setText(QString::fromLatin1(ShellLetters[s]));
        letter->setAlignment(Qt::AlignCenter);
        letter->setStyleSheet(
            QStringLiteral("QLabel { background: black; color: %1; font-weight: bold; }")
                .arg(ShellColour(s).name()));
        shellBars_[c][s] =
            CounterBar(Indexed(BarNames[s], c), ShellMaximum[s], picB_[c]->height() - 36, column);
        shellCounts_[c][s] = NamedLabel(Indexed(CountNames[s], c), column);
        shellCounts_[c][s]->setAlignment(Qt::AlignCenter);
        shellCounts_[c][s]->setText(QStringLiteral("0"));
        shellCounts_[c][s]->setMinimumWidth(16);
        bars->addWidget(letter, 0, s);
        bars->addWidget(shellBars_[c][s], 1, s, Qt::AlignHCenter);
        bars->addWidget(shellCounts_[c][s], 2, s);
    }

    const char* nucleus = c == 0 ? "Label12" : "Label15";
    const char* shell = c == 0 ? "Label13" : "Label16";
    const char* atom = c == 0 ? "Label14" : "Label17";
    nucleusLabels_[c] = NamedLabel(QString::fromLatin1(nucleus), column);
    shellLabels_[c] = NamedLabel(QString::fromLatin1(shell), column);
    atomLabels_[c] = NamedLabel(QString::fromLatin1(atom), column);
    nucleusCharges_[c] = NamedBox(Indexed("TxtLK", c), column, 50);
    shellCharges_[c] = NamedBox(Indexed("TxtLH", c), column, 50);
    particleCharges_[c] = NamedBox(Indexed("TxtLA", c), column, 50);
    // The shell's charge follows the shells: shown, not typed.
    shellCharges_[c]->setReadOnly(true);
    shellCharges_[c]->setFocusPolicy(Qt::NoFocus);
    nucleusLabels_[c]->setBuddy(nucleusCharges_[c]);
    atomLabels_[c]->setBuddy(particleCharges_[c]);
    auto* charges = new QGridLayout;
    charges->setVerticalSpacing(3);
    charges->addWidget(nucleusLabels_[c], 0, 0);
    charges->addWidget(nucleusCharges_[c], 0, 1);
    charges->addWidget(shellLabels_[c], 1, 0);
    charges->addWidget(shellCharges_[c], 1, 1);
    charges->addWidget(atomLabels_[c], 2, 0);
    charges->addWidget(particleCharges_[c], 2, 1);
    charges->setColumnStretch(2, 1);

    auto* model = new QHBoxLayout;
    model->addWidget(picB_[c], 0, Qt::AlignTop);
    model->addLayout(bars);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(headings_[c]);
    layout->addLayout(model);
    layout->addLayout(charges);
    return column;
}

void BohrModelsDialog::Prepare() {
    const IonExerciseRecord& r = exercise_.record();
    for (int c = 0; c < 2; ++c) {
        for (int s = 0; s < 4; ++s) {
            shellCounts_[c][s]->setText(QStringLiteral("0"));
            shellBars_[c][s]->setValue(ShellMaximum[s]);
            shellBars_[c][s]->setAccessibleDescription(QStringLiteral("0"));
        }
        lewisBars_[c]->setValue(LewisMaximum);
        lewisBars_[c]->setAccessibleDescription(QStringLiteral("0"));
        lewisPictures_[c]->PrintSymbol(r.AtomSymbol);
    }
    DrawShellModel(0);
    DrawShellModel(1);

    massNumber_->setText(QString::number(r.AtomA));
    atomicNumber_->setText(QString::number(r.AtomZ));
    symbol_->setText(r.AtomSymbol);
    electronsToDistribute_->setText(exercise_.ElectronsToDistribute());

    const IonExercise& e = exercise_;
    setWindowTitle(e.R(IonRow::BohrModel));
    heading_->setText(e.R(IonRow::BohrModelAnd));
    heading_->setFixedWidth(heading_->fontMetrics().horizontalAdvance(e.R(IonRow::BohrModelAnd)) +
                            1);
    headings_[0]->setText(e.R(IonRow::ShellModelEShell));
    headings_[1]->setText(e.R(IonRow::ShellModelHeadingOfTheIon));
    for (int c = 0; c < 2; ++c) {
        nucleusLabels_[c]->setText(QStringLiteral("&") + e.R(IonRow::ChargeOfTheNucleus));
        shellLabels_[c]->setText(e.R(IonRow::ChargeOfTheShell));
        atomLabels_[c]->setText(QStringLiteral("&") + e.R(IonRow::ChargeOfTheAtom));
        const QString column =
            c == 0 ? e.R(IonRow::BohrModelOfThe) : e.R(IonRow::BohrModelOfTheIon);
        for (int s = 0; s < 4; ++s)
            shellBars_[c][s]->setAccessibleName(MainText(state(), 81 + s) + QStringLiteral(" – ") +
                                                column);
        // The atom's and the ion's charges ask the same; the column tells
        // them apart, as it does for the shells.
        const auto charge = [&column](QString caption) {
            return WithoutColon(caption) + QStringLiteral(" – ") + column;
        };
        nucleusCharges_[c]->setAccessibleName(charge(e.R(IonRow::ChargeOfTheNucleus)));
        shellCharges_[c]->setAccessibleName(charge(e.R(IonRow::ChargeOfTheShell)));
        particleCharges_[c]->setAccessibleName(charge(e.R(IonRow::ChargeOfTheAtom)));
        // The atom's symbol left of the arrow, again right of it.
        lewisBars_[c]->setAccessibleName(
            e.R(IonRow::LewisEquation) + PunctuationMark(state(), u':') + u' ' +
            (c == 0 ? QString() : QStringLiteral("é --> ")) + r.AtomSymbol);
        // The pictures follow the counters; they carry the names of their
        // column and describe what they draw.
        picB_[c]->setAccessibleName(column);
        lewisPictures_[c]->setAccessibleName(lewisBars_[c]->accessibleName());
        // The electrons given or taken, in the Bohr model and in the Lewis
        // equation; the half-equation tells which way.
        electrons_[c]->setAccessibleName(c == 0 ? e.R(IonRow::BohrModelOfTheAtom)
                                                : e.R(IonRow::LewisEquation));
    }
    nobleGasCaption_->setText(QStringLiteral("&") + e.R(IonRow::ElectronConfiguration) +
                              PunctuationMark(state(), u':'));
    nobleGas_->setAccessibleName(e.R(IonRow::ElectronConfiguration));
    lewisCaption_->setText(e.R(IonRow::LewisEquation) + PunctuationMark(state(), u':'));
    ionNameCaption_->setText(QStringLiteral("&") + e.R(IonRow::Name) +
                             PunctuationMark(state(), u':'));
    ionName_->setAccessibleName(e.R(IonRow::NameOfTheIon));
    ionCharge_->setAccessibleName(e.R(IonRow::ChargesOfTheIon));
    shellBars_[0][0]->setFocus();
    adjustSize();
    CentreOnScreen(*this);
}

void BohrModelsDialog::SetKind(const QString& sign, const QString& halfEquation) {
    signs_[0]->setText(sign);
    signs_[1]->setText(sign);
    halfEquation_->setText(halfEquation);
    for (QLineEdit* box : electrons_)
        box->setAccessibleDescription(halfEquation);
}

QString BohrModelsDialog::HalfEquationText() const {
    return halfEquation_->text();
}

std::array<int, 4> BohrModelsDialog::Counts(int c) const {
    std::array<int, 4> counts{};
    for (int s = 0; s < 4; ++s)
        counts[s] = ShellMaximum[s] - shellBars_[c][s]->value();
    return counts;
}

void BohrModelsDialog::DrawShellModel(int c) {
    const std::array<int, 4> counts = Counts(c);
    shellCharges_[c]->setText(ShellChargeText(counts));
    picB_[c]->ShowBohrModel(counts[0], counts[1], counts[2], counts[3]);
}

void BohrModelsDialog::MirrorElectrons(int from) {
    if (mirroring_)
        return;
    mirroring_ = true;
    // Both boxes show the same whole number; what is no number shows 0.
    const QString value = QString::number(RoundHalfEven(NumberValue(electrons_[from]->text())));
    for (QLineEdit* box : electrons_) {
        if (box->text() != value)
            box->setText(value);
    }
    mirroring_ = false;
}

ShellModelAnswer BohrModelsDialog::Answer() const {
    ShellModelAnswer a;
    a.shells = {Counts(0), Counts(1)};
    a.electronsExchanged = electrons_[0]->text();
    a.nucleusCharge = {nucleusCharges_[0]->text(), nucleusCharges_[1]->text()};
    a.particleCharge = {particleCharges_[0]->text(), particleCharges_[1]->text()};
    a.nobleGas = nobleGas_->text();
    a.lewisCounts = {LewisMaximum - lewisBars_[0]->value(), LewisMaximum - lewisBars_[1]->value()};
    a.ionCharge = ionCharge_->text();
    a.ionName = ionName_->text();
    return a;
}
