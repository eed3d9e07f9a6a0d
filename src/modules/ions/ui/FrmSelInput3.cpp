/*
 * Builds the easy level's shell-model dialog: Bohr models of the atom (column 0) and of the ion
 * (column 1), each with four shell counters and charge boxes, plus the exchanged electrons, the
 * noble gas and a Lewis equation with two more counters. Each counter is a scroll bar read
 * backwards: the count shown and judged is its maximum minus its value. The constructor only
 * builds and wires widgets. Prepare fills the texts, resets the counters and sizes the dialog, and
 * SetKind supplies the sign and half-equation. Answer feeds CheckShellModel, and the field methods
 * map IonField numbers back to widgets.
 */
#include "modules/ions/ui/FrmSelInput3.h"

#include "app/NumberText.h"
#include "app/TextTable.h"
#include "modules/ions/ui/IonDrawings.h"
#include "ui/CountScrollBar.h"
#include "ui/WindowPlacement.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// These are the shell capacities, K to N, that this dialog allows. Each count is ShellMaximum[s]
// minus the bar value, so an L bar at 3 means 8 − 3 = 5 electrons.
constexpr int ShellMaximum[4] = {2, 8, 8, 8};
constexpr const char* ShellLetters[4] = {"K", "L", "M", "N"};
constexpr const char* BarNames[4] = {"VScEk", "VScEl", "VScEm", "VScEn"};
constexpr const char* CountNames[4] = {"LblEk", "LblEl", "LblEm", "LblEn"};
// This is the capacity of each Lewis counter, read the same inverted way.
constexpr int LewisMaximum = 8;

QLabel* NamedLabel(const QString& name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    return l;
}

QLineEdit* NamedBox(const QString& name, QWidget* parent, int width) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFixedWidth(width);
    return box;
}

// A counter starts at its maximum value, which reads as zero electrons. Page and single steps of 1
// make each click or key press add or remove exactly one.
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

// Builds an object name with an index suffix: Indexed("TxtLK", 1) gives "TxtLK_1".
QString Indexed(const char* name, int i) {
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i);
}

} // namespace

FrmSelInput3::FrmSelInput3(AppState& state, Services& services, const IonExercise& exercise,
                           QWidget* parent)
    : AnswerDialog(state, services, parent), exercise_(exercise) {
    setObjectName(QStringLiteral("FrmSelInput3"));

    // Top: heading, nuclide symbol, electrons to distribute, half-equation.
    LabelF = NamedLabel(QStringLiteral("LabelF"), this);
    QFont bold = LabelF->font();
    bold.setBold(true);
    LabelF->setFont(bold);
    LBLA = NamedLabel(QStringLiteral("LBLA"), this);
    LblZ = NamedLabel(QStringLiteral("LblZ"), this);
    LblS = NamedLabel(QStringLiteral("LblS"), this);
    for (QLabel* l : {LBLA, LblZ})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont symbolFont(QStringLiteral("Courier New"));
    symbolFont.setStyleHint(QFont::TypeWriter);
    symbolFont.setPointSize(20);
    symbolFont.setBold(true);
    LblS->setFont(symbolFont);
    LblAelek = NamedLabel(QStringLiteral("LblAelek"), this);
    LblEq = NamedLabel(QStringLiteral("LblEq"), this);
    LblEq->setFont(bold);
    auto* nuclide = new QGridLayout;
    nuclide->setHorizontalSpacing(2);
    nuclide->setVerticalSpacing(0);
    nuclide->addWidget(LBLA, 0, 0);
    nuclide->addWidget(LblZ, 1, 0);
    nuclide->addWidget(LblS, 0, 1, 2, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(LabelF);
    top->addSpacing(12);
    top->addLayout(nuclide);
    top->addSpacing(12);
    top->addWidget(LblAelek, 1);

    // Middle: the two columns with the exchange between them.
    Lblplusminus[0] = NamedLabel(Indexed("Lblplusminus", 0), this);
    Lblplusminus[1] = NamedLabel(Indexed("Lblplusminus", 1), this);
    TxtElek[0] = NamedBox(Indexed("TxtElek", 0), this, 40);
    TxtElek[1] = NamedBox(Indexed("TxtElek", 1), this, 40);
    QFont arrowFont(QStringLiteral("Courier New"));
    arrowFont.setStyleHint(QFont::TypeWriter);
    arrowFont.setPointSize(10);
    arrowFont.setBold(true);
    auto* label1 = NamedLabel(QStringLiteral("Label1"), this);
    auto* label20 = NamedLabel(QStringLiteral("Label20"), this);
    for (QLabel* l : {Lblplusminus[0], Lblplusminus[1], label1, label20}) {
        l->setFont(arrowFont);
        // Only the two arrow labels get fixed text; the two sign labels stay empty until SetKind
        // fills them.
        l->setText(l == label1 || l == label20 ? QStringLiteral("é    ------>") : QString());
    }
    // The sign labels reserve the width of a plus sign, so the row does not shift when SetKind
    // writes the sign.
    for (QLabel* l : Lblplusminus)
        l->setMinimumWidth(QFontMetrics(arrowFont).horizontalAdvance(QStringLiteral("+")) + 2);
    auto* exchange = new QHBoxLayout;
    exchange->setSpacing(4);
    exchange->addWidget(Lblplusminus[0]);
    exchange->addWidget(TxtElek[0]);
    exchange->addWidget(label1);
    auto* middle = new QHBoxLayout;
    // BuildColumn fills shellBars_, shellCounts_, picB_ and the charge boxes of its column. Both
    // calls must therefore come before the connections and the tab order below, which use those
    // members.
    middle->addWidget(BuildColumn(0));
    middle->addSpacing(6);
    middle->addLayout(exchange);
    middle->addSpacing(6);
    middle->addWidget(BuildColumn(1));

    Label18 = NamedLabel(QStringLiteral("Label18"), this);
    TxTEG = NamedBox(QStringLiteral("TxTEG"), this, 140);
    Label18->setBuddy(TxTEG);
    auto* noble = new QHBoxLayout;
    noble->addStretch(1);
    noble->addWidget(Label18);
    noble->addWidget(TxTEG);

    // Bottom: the Lewis equation.
    Label21 = NamedLabel(QStringLiteral("Label21"), this);
    Label21->setFont(bold);
    for (int i = 0; i < 2; ++i) {
        // The Lewis counters are 40 pixels high and start at LewisMaximum, which reads as zero
        // dots.
        VScLS[i] = CounterBar(Indexed("VScLS", i), LewisMaximum, 40, this);
        pic1_[i] = IonPicture::LewisBox(this);
        pic1_[i]->setObjectName(Indexed("Pic1", i));
    }
    // The ion charge box is small, limited to four characters, and sits at the top beside the
    // ion's Lewis picture.
    TxtLion = NamedBox(QStringLiteral("TxtLion"), this, 34);
    TxtLion->setMaxLength(4);
    QFont small = TxtLion->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    TxtLion->setFont(small);
    Label19 = NamedLabel(QStringLiteral("Label19"), this);
    TxtNion = NamedBox(QStringLiteral("TxtNion"), this, 190);
    Label19->setBuddy(TxtNion);
    auto* lion = new QVBoxLayout;
    lion->setContentsMargins(0, 0, 0, 0);
    lion->addWidget(TxtLion);
    lion->addStretch(1);
    auto* lewis = new QHBoxLayout;
    lewis->setSpacing(4);
    lewis->addWidget(Label21);
    lewis->addSpacing(8);
    lewis->addWidget(VScLS[0]);
    lewis->addWidget(pic1_[0]);
    lewis->addWidget(Lblplusminus[1]);
    lewis->addWidget(TxtElek[1]);
    lewis->addWidget(label20);
    lewis->addWidget(VScLS[1]);
    lewis->addWidget(pic1_[1]);
    lewis->addLayout(lion);
    lewis->addStretch(1);
    lewis->addWidget(Label19);
    lewis->addWidget(TxtNion);

    CmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setDefault(true);
    CmdOk->setAutoDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CmdOk);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 10, 14, 12);
    layout->setSpacing(8);
    layout->addLayout(top);
    layout->addWidget(LblEq);
    layout->addLayout(middle);
    layout->addLayout(noble);
    layout->addLayout(lewis);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Every change of a counter redraws its picture, whoever made it.
    for (int c = 0; c < 2; ++c) {
        for (int s = 0; s < 4; ++s) {
            // c and s are captured by value, so each of the eight handlers updates its own count
            // label. For example, an M bar moved to 6 shows 8 − 6 = 2.
            connect(shellBars_[c][s], &QScrollBar::valueChanged, this, [this, c, s](int value) {
                shellCounts_[c][s]->setText(QString::number(ShellMaximum[s] - value));
                // The bar's own value counts downwards; a screen reader tells
                // the electrons instead.
                shellBars_[c][s]->setAccessibleDescription(shellCounts_[c][s]->text());
                DrawShellModel(c);
            });
        }
        // The Lewis picture redraws with the atom symbol and a count of LewisMaximum minus the
        // value, for user moves and corrections alike.
        connect(VScLS[c], &QScrollBar::valueChanged, this, [this, c](int value) {
            VScLS[c]->setAccessibleDescription(QString::number(LewisMaximum - value));
            pic1_[c]->ShowLewisSymbol(LewisMaximum - value, exercise_.record().AtomSymbol);
        });
        // Each electron box copies its number into the other one through MirrorElectrons.
        connect(TxtElek[c], &QLineEdit::textChanged, this, [this, c] { MirrorElectrons(c); });
    }

    // Keyboard order follows the judging order.
    QList<QWidget*> order;
    // The order is column 0's four bars, then TxtElek[0], then column 1's bars, then the nucleus
    // and atom charge boxes of both columns. TxtLH is left out because it takes no focus.
    for (int c = 0; c < 2; ++c) {
        for (QScrollBar* bar : shellBars_[c])
            order.append(bar);
        if (c == 0)
            order.append(TxtElek[0]);
    }
    for (int c = 0; c < 2; ++c) {
        order.append(TxtLK[c]);
        order.append(TxtLA[c]);
    }
    order << TxTEG << VScLS[0] << TxtElek[1] << VScLS[1] << TxtLion << TxtNion << CmdOk;
    // Each widget is chained to the next one, ending at Ok.
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order.at(i), order.at(i + 1));

    // Ok hands Answer to exercise_.CheckShellModel and lets JudgeAndClose act on the judgement.
    SetOkButton(CmdOk, [this] { JudgeAndClose(exercise_.CheckShellModel(Answer())); });
}

QWidget* FrmSelInput3::BuildColumn(int c) {
    auto* column = new QWidget(this);
    // Everything in the column is a child of this column widget, so its geometry is relative to
    // the column; Area maps it into the dialog.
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
        // Each shell letter takes its text colour from ShellColour(s), shown on a black
        // background.
        letter->setStyleSheet(
            QStringLiteral("QLabel { background: black; color: %1; font-weight: bold; }")
                .arg(ShellColour(s).name()));
        shellBars_[c][s] =
            CounterBar(Indexed(BarNames[s], c), ShellMaximum[s], picB_[c]->height() - 36, column);
        shellCounts_[c][s] = NamedLabel(Indexed(CountNames[s], c), column);
        shellCounts_[c][s]->setAlignment(Qt::AlignCenter);
        // The label starts at 0, matching the bar's initial maximum value.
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
    TxtLK[c] = NamedBox(Indexed("TxtLK", c), column, 50);
    TxtLH[c] = NamedBox(Indexed("TxtLH", c), column, 50);
    TxtLA[c] = NamedBox(Indexed("TxtLA", c), column, 50);
    // The shell's charge follows the shells: shown, not typed.
    TxtLH[c]->setReadOnly(true);
    TxtLH[c]->setFocusPolicy(Qt::NoFocus);
    // Only the typed nucleus and atom charge boxes get buddies; the shell charge label gets no &
    // in Prepare.
    nucleusLabels_[c]->setBuddy(TxtLK[c]);
    atomLabels_[c]->setBuddy(TxtLA[c]);
    auto* charges = new QGridLayout;
    charges->setVerticalSpacing(3);
    charges->addWidget(nucleusLabels_[c], 0, 0);
    charges->addWidget(TxtLK[c], 0, 1);
    charges->addWidget(shellLabels_[c], 1, 0);
    charges->addWidget(TxtLH[c], 1, 1);
    charges->addWidget(atomLabels_[c], 2, 0);
    charges->addWidget(TxtLA[c], 2, 1);
    charges->setColumnStretch(2, 1);

    auto* model = new QHBoxLayout;
    // The picture sits at the top left, with the letter, bar and count grid to its right and the
    // three charge rows below.
    model->addWidget(picB_[c], 0, Qt::AlignTop);
    model->addLayout(bars);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(headings_[c]);
    layout->addLayout(model);
    layout->addLayout(charges);
    return column;
}

// Prepare must run after construction and before the dialog is shown, since it resets both columns
// and the Lewis counters and fills every text. setValue does not signal when the value is already
// at its maximum. For that reason the count texts, the descriptions, the Lewis symbols and both
// Bohr models are reset explicitly here rather than through valueChanged.
void FrmSelInput3::Prepare() {
    const IonExerciseRecord& r = exercise_.record();
    for (int c = 0; c < 2; ++c) {
        for (int s = 0; s < 4; ++s) {
            shellCounts_[c][s]->setText(QStringLiteral("0"));
            shellBars_[c][s]->setValue(ShellMaximum[s]);
            shellBars_[c][s]->setAccessibleDescription(QStringLiteral("0"));
        }
        VScLS[c]->setValue(LewisMaximum);
        VScLS[c]->setAccessibleDescription(QStringLiteral("0"));
        pic1_[c]->PrintSymbol(r.AtomSymbol);
    }
    DrawShellModel(0);
    DrawShellModel(1);

    LBLA->setText(QString::number(r.AtomA));
    LblZ->setText(QString::number(r.AtomZ));
    LblS->setText(r.AtomSymbol);
    LblAelek->setText(exercise_.ElectronsToDistribute());

    const IonExercise& e = exercise_;
    setWindowTitle(e.R(4));
    LabelF->setText(e.R(5));
    // LabelF is fixed to its text's width plus one pixel, so the top row's stretch goes to
    // LblAelek.
    LabelF->setFixedWidth(LabelF->fontMetrics().horizontalAdvance(e.R(5)) + 1);
    headings_[0]->setText(e.R(6));
    headings_[1]->setText(e.R(7));
    for (int c = 0; c < 2; ++c) {
        nucleusLabels_[c]->setText(QStringLiteral("&") + e.R(8));
        shellLabels_[c]->setText(e.R(9));
        atomLabels_[c]->setText(QStringLiteral("&") + e.R(10));
        // column names the atom or the ion and is appended to the accessible names in this column,
        // because both columns use the same captions.
        const QString column = c == 0 ? e.R(54) : e.R(65);
        for (int s = 0; s < 4; ++s)
            shellBars_[c][s]->setAccessibleName(MainText(state(), 81 + s) + QStringLiteral(" – ") +
                                                column);
        // The atom's and the ion's charges ask the same; the column tells
        // them apart, as it does for the shells.
        const auto charge = [&column](QString caption) {
            // Trailing colons and spaces are stripped before the column name is appended. For
            // example, a caption "Charge: " becomes "Charge – " followed by the column name.
            while (caption.endsWith(QLatin1Char(':')) || caption.endsWith(QLatin1Char(' ')))
                caption.chop(1);
            return caption + QStringLiteral(" – ") + column;
        };
        TxtLK[c]->setAccessibleName(charge(e.R(8)));
        TxtLH[c]->setAccessibleName(charge(e.R(9)));
        TxtLA[c]->setAccessibleName(charge(e.R(10)));
        // The two Lewis counters share one caption and are told apart by a trailing 1 or 2.
        VScLS[c]->setAccessibleName(e.R(13) +
                                    (c == 0 ? QStringLiteral(" 1") : QStringLiteral(" 2")));
        // The pictures follow the counters; they carry the names of their
        // column and describe what they draw.
        picB_[c]->setAccessibleName(column);
        pic1_[c]->setAccessibleName(VScLS[c]->accessibleName());
        // The electrons given or taken, in the Bohr model and in the Lewis
        // equation; the half-equation tells which way.
        TxtElek[c]->setAccessibleName(c == 0 ? e.R(61) : e.R(13));
    }
    Label18->setText(QStringLiteral("&") + e.R(11) + QStringLiteral(":"));
    TxTEG->setAccessibleName(e.R(11));
    Label21->setText(e.R(13) + QStringLiteral(":"));
    Label19->setText(QStringLiteral("&") + e.R(12) + QStringLiteral(":"));
    TxtNion->setAccessibleName(e.R(85));
    TxtLion->setAccessibleName(e.R(74));
    // Focus starts on the atom's K counter, the first widget in the tab order.
    shellBars_[0][0]->setFocus();
    adjustSize();
    CentreOnScreen(*this);
}

void FrmSelInput3::SetKind(const QString& sign, const QString& halfEquation) {
    // Both sign labels show the same sign, and both electron boxes take the half-equation as their
    // description for screen readers.
    Lblplusminus[0]->setText(sign);
    Lblplusminus[1]->setText(sign);
    LblEq->setText(halfEquation);
    for (QLineEdit* box : TxtElek)
        box->setAccessibleDescription(halfEquation);
}

// Returns whatever SetKind last wrote, which is empty until SetKind has run.
QString FrmSelInput3::HalfEquationText() const {
    return LblEq->text();
}

// Reads column c's bars as counts: bar values {0, 3, 8, 8} give {2, 5, 0, 0}.
std::array<int, 4> FrmSelInput3::Counts(int c) const {
    std::array<int, 4> counts{};
    for (int s = 0; s < 4; ++s)
        counts[s] = ShellMaximum[s] - shellBars_[c][s]->value();
    return counts;
}

void FrmSelInput3::DrawShellModel(int c) {
    const std::array<int, 4> counts = Counts(c);
    // The shell charge box is recomputed from the counts on every change, which is why it is
    // read-only.
    TxtLH[c]->setText(ShellChargeText(counts));
    picB_[c]->ShowBohrModel(counts[0], counts[1], counts[2], counts[3]);
}

void FrmSelInput3::MirrorElectrons(int from) {
    // Setting the other box's text emits textChanged again; this flag stops that nested call from
    // mirroring back.
    if (mirroring_)
        return;
    mirroring_ = true;
    // Both boxes show the same whole number; what is no number shows 0.
    const QString value = QString::number(RoundHalfEven(NumberValue(TxtElek[from]->text())));
    // The box being typed into is rewritten too when its text differs from the rounded number, so
    // after each edit both boxes hold the same text.
    for (QLineEdit* box : TxtElek) {
        if (box->text() != value)
            box->setText(value);
    }
    mirroring_ = false;
}

ShellModelAnswer FrmSelInput3::Answer() const {
    ShellModelAnswer a;
    a.shells = {Counts(0), Counts(1)};
    // Only the first electron box is read, because mirroring keeps the second one equal.
    a.electronsExchanged = TxtElek[0]->text();
    a.nucleusCharge = {TxtLK[0]->text(), TxtLK[1]->text()};
    a.particleCharge = {TxtLA[0]->text(), TxtLA[1]->text()};
    a.nobleGas = TxTEG->text();
    // The Lewis counts use the same inversion as the shells.
    a.lewisCounts = {LewisMaximum - VScLS[0]->value(), LewisMaximum - VScLS[1]->value()};
    a.ionCharge = TxtLion->text();
    a.ionName = TxtNion->text();
    return a;
}

QRect FrmSelInput3::Area(const QWidget* w) const {
    // mapTo needs this dialog to be an ancestor of w. The result is in dialog coordinates, also
    // for widgets inside a column.
    return QRect(w->mapTo(this, QPoint(0, 0)), w->size());
}

QScrollBar* FrmSelInput3::ShellBar(IonField field, int* shell, int* column) const {
    // The table position [c][s] gives the column and shell of each shell count field, and either
    // out pointer may be null. Any other field returns null without touching them.
    static constexpr IonField Fields[2][4] = {
        {IonField::LblEk0, IonField::LblEl0, IonField::LblEm0, IonField::LblEn0},
        {IonField::LblEk1, IonField::LblEl1, IonField::LblEm1, IonField::LblEn1}};
    for (int c = 0; c < 2; ++c) {
        for (int s = 0; s < 4; ++s) {
            if (Fields[c][s] != field)
                continue;
            if (shell != nullptr)
                *shell = s;
            if (column != nullptr)
                *column = c;
            return shellBars_[c][s];
        }
    }
    return nullptr;
}

QRect FrmSelInput3::FieldArea(int field) const {
    const auto f = static_cast<IonField>(field);
    int shell = 0;
    int column = 0;
    if (const QScrollBar* bar = ShellBar(f, &shell, &column))
        return Area(bar).united(Area(shellCounts_[column][shell]));
    switch (f) {
    case IonField::TxtElek0:
        return Area(TxtElek[0]);
    case IonField::TxtLK0:
        return Area(TxtLK[0]);
    case IonField::TxtLA0:
        return Area(TxtLA[0]);
    case IonField::TxtLK1:
        return Area(TxtLK[1]);
    case IonField::TxtLA1:
        return Area(TxtLA[1]);
    case IonField::TxTEG:
        return Area(TxTEG);
    case IonField::Pic1Atom:
        return Area(VScLS[0]).united(Area(pic1_[0]));
    case IonField::Pic1Ion:
        return Area(VScLS[1]).united(Area(pic1_[1]));
    case IonField::TxtLion:
        return Area(TxtLion);
    case IonField::TxtNion:
        return Area(TxtNion);
    default:
        // Any other field gives an empty rectangle.
        return {};
    }
}

QList<QRect> FrmSelInput3::FieldAreas(int field) const {
    // The exchanged electrons appear in two boxes, so that field marks both; every other field has
    // a single area.
    if (static_cast<IonField>(field) == IonField::TxtElek0)
        return {Area(TxtElek[0]), Area(TxtElek[1])};
    return {FieldArea(field)};
}

void FrmSelInput3::ApplyCorrection(const JudgedItem& item) {
    const auto f = static_cast<IonField>(item.field);
    // The correction text is read as an integer for the counters, while text fields take it
    // unchanged. For an L-shell correction of 5, the bar gets 8 − 5 = 3.
    const int count = IntegerValue(item.correctionText);
    int shell = 0;
    if (QScrollBar* bar = ShellBar(f, &shell)) {
        // Setting the bar updates its count and redraws the model.
        bar->setValue(ShellMaximum[shell] - count);
        return;
    }
    switch (f) {
    case IonField::TxtElek0:
        // Both electron boxes are set. The first set already triggers MirrorElectrons if the text
        // changes.
        TxtElek[0]->setText(item.correctionText);
        TxtElek[1]->setText(item.correctionText);
        break;
    case IonField::TxtLK0:
        TxtLK[0]->setText(item.correctionText);
        break;
    case IonField::TxtLA0:
        TxtLA[0]->setText(item.correctionText);
        break;
    case IonField::TxtLK1:
        TxtLK[1]->setText(item.correctionText);
        break;
    case IonField::TxtLA1:
        TxtLA[1]->setText(item.correctionText);
        break;
    case IonField::TxTEG:
        TxTEG->setText(item.correctionText);
        break;
    case IonField::Pic1Atom:
        // Lewis corrections go through the bar, so its handler redraws the picture.
        VScLS[0]->setValue(LewisMaximum - count);
        break;
    case IonField::Pic1Ion:
        VScLS[1]->setValue(LewisMaximum - count);
        break;
    case IonField::TxtLion:
        TxtLion->setText(item.correctionText);
        break;
    case IonField::TxtNion:
        TxtNion->setText(item.correctionText);
        break;
    // An unknown field changes nothing.
    default:
        break;
    }
}
