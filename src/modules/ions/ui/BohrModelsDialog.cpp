/*
 * Builds the dialog where the pupil sets the atom's and the ion's Bohr models with one counter per
 * shell. The pupil also enters the nucleus and particle charges, the electrons exchanged and the
 * noble gas reached, and builds the Lewis equation with the ion's charge and name. The constructor
 * declares the answer fields in judging order, lays out the widgets, connects each counter to the
 * picture it drives, and registers the widgets that show each field. Prepare resets the counters
 * and fills in the current exercise's texts before a showing, and SetKind supplies the sign and
 * half-equation. OK reads every field through Answer and passes it to the exercise's
 * CheckShellModel.
 */
#include "modules/ions/ui/BohrModelsDialog.h"
#include "modules/ions/IonRows.h"

#include "app/NumberText.h"
#include "app/TextTable.h"
#include "modules/ions/ui/IonDialogParts.h"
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

// The most electrons each shell counter can set: 2 for K and 8 for L, M and N.
constexpr int ShellMaximum[4] = {2, 8, 8, 8};
constexpr const char* ShellLetters[4] = {"K", "L", "M", "N"};
// Object names of the count labels under the shell counters, suffixed with the column through
// Indexed.
constexpr const char* CountNames[4] = {"LblEk", "LblEl", "LblEm", "LblEn"};
constexpr int LewisMaximum = 8;
// The boxes take text of any length.
constexpr int AnyLength = 32767;

// [column][shell], column 0 the atom, 1 the ion.
constexpr IonField ShellFields[2][4] = {
    {IonField::AtomShellK, IonField::AtomShellL, IonField::AtomShellM, IonField::AtomShellN},
    {IonField::IonShellK, IonField::IonShellL, IonField::IonShellM, IonField::IonShellN}};
// Like ShellFields, these are indexed by column: 0 the atom, 1 the ion.
constexpr IonField LewisFields[2] = {IonField::AtomLewis, IonField::IonLewis};
constexpr IonField NucleusFields[2] = {IonField::AtomNucleusCharge, IonField::IonNucleusCharge};
constexpr IonField ParticleFields[2] = {IonField::AtomCharge, IonField::IonParticleCharge};

// Creates a line edit that is not a declared answer field, such as the Lewis equation's electron
// box and the shell charge boxes.
QLineEdit* NamedBox(const QString& name, QWidget* parent, int width) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFixedWidth(width);
    return box;
}

// Indexed("PicB", 1) gives "PicB_1".
QString Indexed(const char* name, int i) {
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i);
}

} // namespace

BohrModelsDialog::BohrModelsDialog(AppState& state, Services& services, const IonExercise& exercise,
                                   QWidget* parent)
    : AnswerDialog(state, services, parent), exercise_(exercise) {
    setObjectName(QStringLiteral("FrmSelInput3"));
    const auto field = [](IonField f) { return static_cast<int>(f); };
    // A counter runs from 0 to its maximum and has no width.
    const auto counter = [&field](IonField f, const char* name, int maximum) {
        return FieldRow{field(f), name, BoxKind::Counter, 0, maximum};
    };
    // A line box gets a fixed width and takes AnyLength characters. Only the ion charge box is
    // declared without these helpers: 34 pixels wide, at most 4 characters.
    const auto box = [&field](IonField f, const char* name, int width) {
        return FieldRow{field(f), name, BoxKind::Line, width, AnyLength};
    };
    // In the order they are judged, which the keyboard follows.
    DeclareFields({
        counter(IonField::AtomShellK, "VScEk_0", ShellMaximum[0]),
        counter(IonField::AtomShellL, "VScEl_0", ShellMaximum[1]),
        counter(IonField::AtomShellM, "VScEm_0", ShellMaximum[2]),
        counter(IonField::AtomShellN, "VScEn_0", ShellMaximum[3]),
        box(IonField::Exchanged, "TxtElek_0", 40),
        counter(IonField::IonShellK, "VScEk_1", ShellMaximum[0]),
        counter(IonField::IonShellL, "VScEl_1", ShellMaximum[1]),
        counter(IonField::IonShellM, "VScEm_1", ShellMaximum[2]),
        counter(IonField::IonShellN, "VScEn_1", ShellMaximum[3]),
        box(IonField::AtomNucleusCharge, "TxtLK_0", 50),
        box(IonField::AtomCharge, "TxtLA_0", 50),
        box(IonField::IonNucleusCharge, "TxtLK_1", 50),
        box(IonField::IonParticleCharge, "TxtLA_1", 50),
        box(IonField::NobleGas, "TxTEG", 140),
        counter(IonField::AtomLewis, "VScLS_0", LewisMaximum),
        counter(IonField::IonLewis, "VScLS_1", LewisMaximum),
        {field(IonField::IonCharge), "TxtLion", BoxKind::Line, 34, 4},
        box(IonField::IonName, "TxtNion", 190),
    });

    // Top: heading, nuclide symbol, electrons to distribute, half-equation.
    heading_ = NamedLabel(QStringLiteral("LabelF"), this);
    // This bold font is reused for the half-equation and the Lewis caption.
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    massNumber_ = NamedLabel(QStringLiteral("LBLA"), this);
    atomicNumber_ = NamedLabel(QStringLiteral("LblZ"), this);
    symbol_ = NamedLabel(QStringLiteral("LblS"), this);
    // Mass number above and atomic number below, both right-aligned against the symbol, which
    // spans both rows of the nuclide grid.
    for (QLabel* l : {massNumber_, atomicNumber_})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont symbolFont = FixedFont(20);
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
    // The first electron box is the declared Exchanged field. The second, in the Lewis equation,
    // is a plain box that only mirrors it.
    electrons_[0] = Line(IonField::Exchanged);
    electrons_[1] = NamedBox(Indexed("TxtElek", 1), this, 40);
    QFont arrowFont = FixedFont(10);
    arrowFont.setBold(true);
    auto* label1 = NamedLabel(QStringLiteral("Label1"), this);
    auto* label20 = NamedLabel(QStringLiteral("Label20"), this);
    // The two arrow labels get fixed text, while the sign labels stay empty until SetKind fills
    // them.
    for (QLabel* l : {signs_[0], signs_[1], label1, label20}) {
        l->setFont(arrowFont);
        l->setText(l == label1 || l == label20 ? QStringLiteral("é    ------>") : QString());
    }
    // Each sign label keeps at least the width of a "+" while empty, so setting the sign later
    // does not shift the layout.
    for (QLabel* l : signs_)
        l->setMinimumWidth(QFontMetrics(arrowFont).horizontalAdvance(QStringLiteral("+")) + 2);
    auto* exchange = new QHBoxLayout;
    exchange->setSpacing(4);
    exchange->addWidget(signs_[0]);
    exchange->addWidget(electrons_[0]);
    exchange->addWidget(label1);
    auto* middle = new QHBoxLayout;
    // Each column holds one Bohr picture, its shell counters and its charge boxes, all fetched
    // through Box and ShellBar.
    middle->addWidget(BuildColumn(0));
    middle->addSpacing(6);
    middle->addLayout(exchange);
    middle->addSpacing(6);
    middle->addWidget(BuildColumn(1));

    nobleGasCaption_ = NamedLabel(QStringLiteral("Label18"), this);
    // With a buddy, the caption's "&" shortcut set in Prepare moves focus to the noble-gas box.
    nobleGasCaption_->setBuddy(Box(IonField::NobleGas));
    auto* noble = new QHBoxLayout;
    noble->addStretch(1);
    noble->addWidget(nobleGasCaption_);
    noble->addWidget(Box(IonField::NobleGas));

    // Bottom: the Lewis equation.
    lewisCaption_ = NamedLabel(QStringLiteral("Label21"), this);
    lewisCaption_->setFont(bold);
    for (int i = 0; i < 2; ++i) {
        // Both Lewis counters are 40 pixels high, and each gets a Lewis picture beside it.
        LewisBar(i)->setFixedHeight(40);
        lewisPictures_[i] = IonPicture::LewisBox(this);
        lewisPictures_[i]->setObjectName(Indexed("Pic1", i));
    }
    QWidget* const ionCharge = Box(IonField::IonCharge);
    QFont small = ionCharge->font();
    // The ion charge box uses 85 % of its default font size.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    ionCharge->setFont(small);
    ionNameCaption_ = NamedLabel(QStringLiteral("Label19"), this);
    ionNameCaption_->setBuddy(Box(IonField::IonName));
    // The charge box sits at the top of its own column, with stretch below it.
    auto* lion = new QVBoxLayout;
    lion->setContentsMargins(0, 0, 0, 0);
    lion->addWidget(ionCharge);
    lion->addStretch(1);
    auto* lewis = new QHBoxLayout;
    lewis->setSpacing(4);
    lewis->addWidget(lewisCaption_);
    lewis->addSpacing(8);
    lewis->addWidget(LewisBar(0));
    lewis->addWidget(lewisPictures_[0]);
    lewis->addWidget(signs_[1]);
    lewis->addWidget(electrons_[1]);
    lewis->addWidget(label20);
    lewis->addWidget(LewisBar(1));
    lewis->addWidget(lewisPictures_[1]);
    lewis->addLayout(lion);
    lewis->addStretch(1);
    lewis->addWidget(ionNameCaption_);
    lewis->addWidget(Box(IonField::IonName));

    // OK judges the whole answer with the exercise's CheckShellModel and then closes the dialog.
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
    // With SetFixedSize the dialog keeps its layout's size hint, so the user cannot resize it and
    // it follows changes of its texts.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Every change of a counter redraws its picture, whoever made it.
    for (int c = 0; c < 2; ++c) {
        for (int s = 0; s < 4; ++s) {
            // A shell bar's value counts downwards: value v stands for ShellMaximum − v electrons,
            // so the L bar at 5 shows 3. DrawShellModel then updates the shell charge as well as
            // the picture.
            connect(ShellBar(c, s), &QScrollBar::valueChanged, this, [this, c, s](int value) {
                shellCounts_[c][s]->setText(QString::number(ShellMaximum[s] - value));
                // The bar's own value counts downwards; a screen reader tells
                // the electrons instead.
                ShellBar(c, s)->setAccessibleDescription(shellCounts_[c][s]->text());
                DrawShellModel(c);
            });
        }
        connect(LewisBar(c), &QScrollBar::valueChanged, this, [this, c](int value) {
            LewisBar(c)->setAccessibleDescription(QString::number(LewisMaximum - value));
            // The Lewis picture takes the same downward-counted electrons and the atom's symbol
            // from the exercise record.
            lewisPictures_[c]->ShowLewisSymbol(LewisMaximum - value, exercise_.record().AtomSymbol);
        });
        // Typing in either electron box copies its number into the other.
        connect(electrons_[c], &QLineEdit::textChanged, this, [this, c] { MirrorElectrons(c); });
    }

    // The Lewis equation repeats the electrons exchanged between its
    // counters.
    setTabOrder(LewisBar(0), electrons_[1]);
    // The keyboard order ends by going from the ion name box to OK.
    setTabOrder(Box(IonField::IonName), okButton());

    // A shell counter is framed with its count; a Lewis counter with its
    // picture; the electrons exchanged show in both of their boxes.
    for (int c = 0; c < 2; ++c) {
        for (int s = 0; s < 4; ++s)
            Register(field(ShellFields[c][s]), ShellBar(c, s), {shellCounts_[c][s]});
        Register(field(LewisFields[c]), LewisBar(c), {lewisPictures_[c]});
    }
    // Only electrons_[0] supplies the answer's value, but both boxes are listed as showing it.
    RegisterShownIn(field(IonField::Exchanged), electrons_[0], {electrons_[0], electrons_[1]});
}

QWidget* BohrModelsDialog::BuildColumn(int c) {
    auto* column = new QWidget(this);
    // Column 0 is the atom and column 1 the ion; the object names and labels below follow that
    // choice.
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
        // The counters are 36 pixels shorter than the Bohr picture, which leaves room for the
        // letter row above and the count row below.
        ShellBar(c, s)->setFixedHeight(picB_[c]->height() - 36);
        shellCounts_[c][s] = NamedLabel(Indexed(CountNames[s], c), column);
        shellCounts_[c][s]->setAlignment(Qt::AlignCenter);
        // The count starts at "0", and the counter's valueChanged handler replaces it later.
        shellCounts_[c][s]->setText(QStringLiteral("0"));
        shellCounts_[c][s]->setMinimumWidth(16);
        bars->addWidget(letter, 0, s);
        bars->addWidget(ShellBar(c, s), 1, s, Qt::AlignHCenter);
        bars->addWidget(shellCounts_[c][s], 2, s);
    }

    const char* nucleus = c == 0 ? "Label12" : "Label15";
    const char* shell = c == 0 ? "Label13" : "Label16";
    const char* atom = c == 0 ? "Label14" : "Label17";
    nucleusLabels_[c] = NamedLabel(QString::fromLatin1(nucleus), column);
    shellLabels_[c] = NamedLabel(QString::fromLatin1(shell), column);
    atomLabels_[c] = NamedLabel(QString::fromLatin1(atom), column);
    QWidget* const nucleusCharge = Box(NucleusFields[c]);
    QWidget* const particleCharge = Box(ParticleFields[c]);
    shellCharges_[c] = NamedBox(Indexed("TxtLH", c), column, 50);
    // The shell charge is shown but not entered: it is read-only, skipped by focus and filled by
    // DrawShellModel.
    shellCharges_[c]->setReadOnly(true);
    shellCharges_[c]->setFocusPolicy(Qt::NoFocus);
    nucleusLabels_[c]->setBuddy(nucleusCharge);
    atomLabels_[c]->setBuddy(particleCharge);
    auto* charges = new QGridLayout;
    charges->setVerticalSpacing(3);
    charges->addWidget(nucleusLabels_[c], 0, 0);
    charges->addWidget(nucleusCharge, 0, 1);
    charges->addWidget(shellLabels_[c], 1, 0);
    charges->addWidget(shellCharges_[c], 1, 1);
    charges->addWidget(atomLabels_[c], 2, 0);
    charges->addWidget(particleCharge, 2, 1);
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
            // Labels and accessible descriptions are set directly, so they read 0 whether or not
            // setCount emits valueChanged.
            shellCounts_[c][s]->setText(QStringLiteral("0"));
            ShellBar(c, s)->setCount(0);
            ShellBar(c, s)->setAccessibleDescription(QStringLiteral("0"));
        }
        LewisBar(c)->setCount(0);
        LewisBar(c)->setAccessibleDescription(QStringLiteral("0"));
        // Both Lewis pictures start from the atom's symbol without marks.
        lewisPictures_[c]->PrintSymbol(r.AtomSymbol);
    }
    // Both models are redrawn from the zero counts, which also sets both shell charge boxes.
    DrawShellModel(0);
    DrawShellModel(1);

    massNumber_->setText(QString::number(r.AtomA));
    atomicNumber_->setText(QString::number(r.AtomZ));
    symbol_->setText(r.AtomSymbol);
    electronsToDistribute_->setText(exercise_.ElectronsToDistribute());

    const IonExercise& e = exercise_;
    setWindowTitle(e.R(IonRow::BohrModel));
    heading_->setText(e.R(IonRow::BohrModelAnd));
    // The heading is fixed at its text width plus one pixel, so the nuclide symbol follows right
    // after it.
    heading_->setFixedWidth(heading_->fontMetrics().horizontalAdvance(e.R(IonRow::BohrModelAnd)) +
                            1);
    headings_[0]->setText(e.R(IonRow::ShellModelEShell));
    headings_[1]->setText(e.R(IonRow::ShellModelHeadingOfTheIon));
    for (int c = 0; c < 2; ++c) {
        // The leading "&" makes the next letter the shortcut to the buddy box.
        nucleusLabels_[c]->setText(QStringLiteral("&") + e.R(IonRow::ChargeOfTheNucleus));
        shellLabels_[c]->setText(e.R(IonRow::ChargeOfTheShell));
        atomLabels_[c]->setText(QStringLiteral("&") + e.R(IonRow::ChargeOfTheAtom));
        const QString column =
            c == 0 ? e.R(IonRow::BohrModelOfThe) : e.R(IonRow::BohrModelOfTheIon);
        for (int s = 0; s < 4; ++s)
            ShellBar(c, s)->setAccessibleName(MainText(state(), 81 + s) + QStringLiteral(" – ") +
                                              column);
        // The atom's and the ion's charges ask the same; the column tells
        // them apart, as it does for the shells.
        const auto charge = [&column](QString caption) {
            return WithoutColon(caption) + QStringLiteral(" – ") + column;
        };
        Box(NucleusFields[c])->setAccessibleName(charge(e.R(IonRow::ChargeOfTheNucleus)));
        shellCharges_[c]->setAccessibleName(charge(e.R(IonRow::ChargeOfTheShell)));
        Box(ParticleFields[c])->setAccessibleName(charge(e.R(IonRow::ChargeOfTheAtom)));
        // The atom's symbol left of the arrow, again right of it.
        LewisBar(c)->setAccessibleName(e.R(IonRow::LewisEquation) + PunctuationMark(state(), u':') +
                                       u' ' + (c == 0 ? QString() : QStringLiteral("é --> ")) +
                                       r.AtomSymbol);
        // The pictures follow the counters; they carry the names of their
        // column and describe what they draw.
        picB_[c]->setAccessibleName(column);
        // Each Lewis picture takes the name just given to its counter.
        lewisPictures_[c]->setAccessibleName(LewisBar(c)->accessibleName());
        // The electrons given or taken, in the Bohr model and in the Lewis
        // equation; the half-equation tells which way.
        electrons_[c]->setAccessibleName(c == 0 ? e.R(IonRow::BohrModelOfTheAtom)
                                                : e.R(IonRow::LewisEquation));
    }
    nobleGasCaption_->setText(QStringLiteral("&") + e.R(IonRow::ElectronConfiguration) +
                              PunctuationMark(state(), u':'));
    Box(IonField::NobleGas)->setAccessibleName(e.R(IonRow::ElectronConfiguration));
    lewisCaption_->setText(e.R(IonRow::LewisEquation) + PunctuationMark(state(), u':'));
    ionNameCaption_->setText(QStringLiteral("&") + e.R(IonRow::Name) +
                             PunctuationMark(state(), u':'));
    Box(IonField::IonName)->setAccessibleName(e.R(IonRow::NameOfTheIon));
    Box(IonField::IonCharge)->setAccessibleName(e.R(IonRow::ChargesOfTheIon));
    // Focus starts on the atom's K counter. adjustSize refits the dialog to the new texts before
    // it is centred.
    ShellBar(0, 0)->setFocus();
    adjustSize();
    CentreOnScreen(*this);
}

void BohrModelsDialog::SetKind(const QString& sign, const QString& halfEquation) {
    signs_[0]->setText(sign);
    signs_[1]->setText(sign);
    halfEquation_->setText(halfEquation);
    // The half-equation also becomes the accessible description of both electron boxes.
    for (QLineEdit* box : electrons_)
        box->setAccessibleDescription(halfEquation);
}

QString BohrModelsDialog::HalfEquationText() const {
    return halfEquation_->text();
}

// Electrons per shell, K to N, of one column, as read from its counters.
std::array<int, 4> BohrModelsDialog::Counts(int c) const {
    std::array<int, 4> counts{};
    for (int s = 0; s < 4; ++s)
        counts[s] = ShellBar(c, s)->count();
    return counts;
}

void BohrModelsDialog::DrawShellModel(int c) {
    const std::array<int, 4> counts = Counts(c);
    // The shell charge text and the picture are both derived from the same counts.
    shellCharges_[c]->setText(ShellChargeText(counts));
    picB_[c]->ShowBohrModel(counts[0], counts[1], counts[2], counts[3]);
}

void BohrModelsDialog::MirrorElectrons(int from) {
    // Setting the other box's text fires textChanged again; the flag makes that nested call return
    // without writing back.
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

IonAnswer BohrModelsDialog::Answer() const {
    // Reads every declared field into an IonAnswer.
    return ReadFields<IonAnswer>();
}

QLineEdit* BohrModelsDialog::Line(IonField field) const {
    // The cast relies on the kinds declared in the constructor: Line fields are QLineEdits,
    // Counter fields CountScrollBars.
    return static_cast<QLineEdit*>(Box(field));
}

CountScrollBar* BohrModelsDialog::ShellBar(int column, int shell) const {
    return static_cast<CountScrollBar*>(Box(ShellFields[column][shell]));
}

CountScrollBar* BohrModelsDialog::LewisBar(int column) const {
    return static_cast<CountScrollBar*>(Box(LewisFields[column]));
}
