/*
 * Builds the hard level's Lewis-symbol electron exchange dialog and turns its widgets into an
 * ExchangeAnswer for CheckElectronExchange. Four count scroll bars drive ten Lewis pictures: each
 * bar's valueChanged calls DrawBar, which redraws every picture PicturesOfBar lists for that bar.
 * The two ion charge boxes copy their text into the charge labels beside the later ion pictures.
 * BarOf and Field turn a judged field number into a bar index or a widget. FieldArea, FieldAreas
 * and ApplyCorrection use them to place messages and write corrections back, and a bar correction
 * redraws its pictures through the same signal.
 */
#include "modules/ions/ui/FrmSelInt.h"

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

// Fixed widths in pixels: the electron boxes, the factors and coefficients, the ion names and the
// noble-gas configuration boxes.
constexpr int ElectronBoxWidth = 44;
constexpr int FactorWidth = 34;
constexpr int NameWidth = 170;
constexpr int ConfigurationWidth = 110;

// Scroll bar b (VScroll1 .. VScroll4) draws into these pictures.
QList<int> PicturesOfBar(int bar) {
    // Bars and pictures keep one parity: bars 0 and 2 feed only even pictures, and bars 1 and 3
    // only odd ones. This matches the metal/non-metal choice in DrawBar and PrintSymbols. The bar
    // must be 0 to 3, and nothing checks it.
    static const QList<int> pictures[4] = {{0, 4}, {1, 5}, {2, 6, 8}, {3, 7, 9}};
    return pictures[bar];
}

// A Lewis bar counts by its distance from the top. It has range 0 to 8 and starts at value 8, so
// DrawBar shows 8 - 8 = 0 until the bar moves, and value 5 shows 3. Single and page steps of 1
// make each click or key change the count by exactly one.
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

FrmSelInt::FrmSelInt(AppState& state, Services& services, const ExchangeTask& task,
                     const QString& question, QWidget* parent)
    : AnswerDialog(state, services, parent), task_(task) {
    setObjectName(QStringLiteral("FrmSelInt"));

    LblFro = IonLabel("LblFro", this);
    LblFro->setWordWrap(true);
    auto* area = new QFrame(this);
    area->setObjectName(QStringLiteral("ExchangeArea"));
    area->setFrameShape(QFrame::StyledPanel);

    // The initial setValue(8) runs before the bars are connected to DrawBar, so no redraw reaches
    // a picture that is still null.
    for (int b = 0; b < 4; ++b)
        bars_[b] = LewisBar(QStringLiteral("VScroll%1").arg(b + 1), area);
    Txtpluse = IonLineEdit("Txtpluse", area, ElectronBoxWidth);
    Txtminuse = IonLineEdit("Txtminuse", area, ElectronBoxWidth);
    Label4 = Arrow("Label4", area);
    Label1 = Arrow("Label1", area);
    auto pictureName = [](int i) { return QStringLiteral("Pic1_%1").arg(i); };
    // Pictures 0, 1, 4 and 5 are the atoms and carry no charge. Pictures 2 and 3 come with an
    // editable charge box, and 8, 9, 6 and 7 with a charge label that those boxes fill.
    for (int i : {0, 1, 4, 5}) {
        pic1_[i] = IonPicture::LewisBox(area);
        pic1_[i]->setObjectName(pictureName(i));
    }
    const BoxedPicture cation = MakeBoxedPicture(pictureName(2), "TxtLadM", area);
    const BoxedPicture anion = MakeBoxedPicture(pictureName(3), "TxtLadNM", area);
    pic1_[2] = cation.picture;
    TxtLadM = cation.box;
    pic1_[3] = anion.picture;
    TxtLadNM = anion.box;
    TxtMfact = IonLineEdit("TxtMfact", area, FactorWidth);
    TxtNMfact = IonLineEdit("TxtNMfact", area, FactorWidth);
    Label7 = IonLabel("Label7", area);
    Label9 = IonLabel("Label9", area);
    Label11 = IonLabel("Label11", area);
    Label11->setWordWrap(true);
    const ChargedPicture cation2 = MakeChargedPicture(pictureName(8), "Lbllad2p", area);
    const ChargedPicture anion2 = MakeChargedPicture(pictureName(9), "LblLad2m", area);
    pic1_[8] = cation2.picture;
    Lbllad2p = cation2.charge;
    pic1_[9] = anion2.picture;
    LblLad2m = anion2.charge;
    TxtKatnom = IonLineEdit("TxtKatnom", area, NameWidth);
    TxtEKkat = IonLineEdit("TxtEKkat", area, ConfigurationWidth);
    TxtAninom = IonLineEdit("TxtAninom", area, NameWidth);
    TxtEkani = IonLineEdit("TxtEkani", area, ConfigurationWidth);

    // Each coefficient is limited to three characters.
    static constexpr const char* CoefficientNames[4] = {"TxtK1", "Txtk2", "Txtk3", "Txtk4"};
    for (int i = 0; i < 4; ++i) {
        coefficients_[i] = IonLineEdit(CoefficientNames[i], area, FactorWidth);
        coefficients_[i]->setMaxLength(3);
    }
    Label2 = IonLabel("Label2", area);
    Label2->setText(QStringLiteral("+"));
    Label3 = IonLabel("Label3", area);
    Label3->setText(QStringLiteral("-->"));
    Label10 = IonLabel("Label10", area);
    Label10->setText(QStringLiteral("+"));
    const ChargedPicture cations = MakeChargedPicture(pictureName(6), "Lbllad3p", area);
    const ChargedPicture anions = MakeChargedPicture(pictureName(7), "Lbllad3m", area);
    pic1_[6] = cations.picture;
    Lbllad3p = cations.charge;
    pic1_[7] = anions.picture;
    Lbllad3m = anions.charge;

    Label8 = IonLabel("Label8", this);
    RtfFeinheit = IonFormulaBox("RtfFeinheit", this, 220);
    CmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setDefault(true);
    CmdOk->setAutoDefault(true);

    // The half-equations: atom, electrons, arrow, ion with its charge, the
    // factor behind a line, then the ion again with its name and noble gas.
    auto* grid = new QGridLayout(area);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(10);
    grid->addWidget(Label7, 0, 9, Qt::AlignBottom);
    grid->addWidget(Label9, 0, 10, Qt::AlignBottom);
    grid->addWidget(Label11, 0, 11, Qt::AlignBottom);
    // One grid row per half-equation: row 1 takes the metal (bars 0 and 2) and row 2 the non-metal
    // (bars 1 and 3), so their columns line up.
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
    const HalfLine lines[2] = {{0, pic1_[0], Txtpluse, Label4, 2, cation.widget, TxtMfact,
                                cation2.widget, TxtKatnom, TxtEKkat},
                               {1, pic1_[1], Txtminuse, Label1, 3, anion.widget, TxtNMfact,
                                anion2.widget, TxtAninom, TxtEkani}};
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
    // Column 8 stays empty with a minimum width, which keeps the factor apart from the repeated
    // ion. Row 0 holds the headings over columns 9 to 11, row 3 a rule across all twelve columns,
    // and row 4 the global equation.
    grid->setColumnMinimumWidth(8, 18);
    grid->addWidget(Line(QFrame::HLine, area), 3, 0, 1, 12);
    auto* global = new QHBoxLayout;
    global->setSpacing(6);
    global->addWidget(coefficients_[0]);
    global->addWidget(pic1_[4], 0, Qt::AlignBottom);
    global->addWidget(Label2);
    global->addWidget(coefficients_[1]);
    global->addWidget(pic1_[5], 0, Qt::AlignBottom);
    global->addWidget(Label3);
    global->addWidget(coefficients_[2]);
    global->addWidget(cations.widget, 0, Qt::AlignBottom);
    global->addWidget(Label10);
    global->addWidget(coefficients_[3]);
    global->addWidget(anions.widget, 0, Qt::AlignBottom);
    global->addStretch(1);
    grid->addLayout(global, 4, 0, 1, 12);

    auto* formula = new QHBoxLayout;
    formula->addWidget(Label8);
    formula->addWidget(RtfFeinheit);
    formula->addStretch(1);
    formula->addWidget(CmdOk);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(10);
    layout->addWidget(LblFro);
    layout->addWidget(area);
    layout->addLayout(formula);
    // SetFixedSize pins the dialog to its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // From here on, every setValue on a bar, including the one in ApplyCorrection, redraws that
    // bar's pictures.
    for (int b = 0; b < 4; ++b)
        connect(bars_[b], &QScrollBar::valueChanged, this, [this, b](int v) { DrawBar(b, v); });
    // On every keystroke the cation's charge is shown again beside pictures 8 and 6, and the
    // anion's beside 9 and 7, joined to the element symbol by ChargeAfterSymbol.
    connect(TxtLadM, &QLineEdit::textChanged, this, [this](const QString& text) {
        Lbllad2p->setText(ChargeAfterSymbol(task_.metal, text));
        Lbllad3p->setText(ChargeAfterSymbol(task_.metal, text));
    });
    connect(TxtLadNM, &QLineEdit::textChanged, this, [this](const QString& text) {
        LblLad2m->setText(ChargeAfterSymbol(task_.nonMetal, text));
        Lbllad3m->setText(ChargeAfterSymbol(task_.nonMetal, text));
    });
    ClearOnes(TxtMfact);
    ClearOnes(TxtNMfact);
    for (QLineEdit* box : coefficients_)
        ClearOnes(box);

    setWindowTitle(IonText(state, 14));
    LblFro->setText(question);
    // The question label wraps, so it is given at least the exchange area's preferred width.
    LblFro->setMinimumWidth(area->sizeHint().width());
    Label7->setText(IonText(state, 17));
    Label9->setText(IonText(state, 12));
    Label11->setText(IonText(state, 20));
    SetCaption(Label8, IonText(state, 18), RtfFeinheit);

    // Names for assistive technology, from the module's own texts.
    const QString lewis = IonText(state, 13) + QStringLiteral(": ");
    bars_[0]->setAccessibleName(lewis + task.metal);
    bars_[1]->setAccessibleName(lewis + task.nonMetal);
    bars_[2]->setAccessibleName(lewis + task.metalIon);
    bars_[3]->setAccessibleName(lewis + task.nonMetalIon);
    const QString metalLine = IonText(state, 119) + QStringLiteral(": ");
    const QString nonMetalLine = IonText(state, 126) + QStringLiteral(": ");
    // Text 30 is reused without its colons as the prefix for the charge boxes' names.
    QString charge = IonText(state, 30);
    charge.remove(u':');
    Txtpluse->setAccessibleName(metalLine + QStringLiteral("- n é"));
    Txtminuse->setAccessibleName(nonMetalLine + QStringLiteral("+ n é"));
    TxtLadM->setAccessibleName(charge + QStringLiteral(" ") + task.metal);
    TxtLadNM->setAccessibleName(charge + QStringLiteral(" ") + task.nonMetal);
    TxtMfact->setAccessibleName(metalLine + QStringLiteral("•"));
    TxtNMfact->setAccessibleName(nonMetalLine + QStringLiteral("•"));
    TxtKatnom->setAccessibleName(task.metalIon + QStringLiteral(": ") + IonText(state, 12));
    TxtEKkat->setAccessibleName(task.metalIon + QStringLiteral(": ") + IonText(state, 20));
    TxtAninom->setAccessibleName(task.nonMetalIon + QStringLiteral(": ") + IonText(state, 12));
    TxtEkani->setAccessibleName(task.nonMetalIon + QStringLiteral(": ") + IonText(state, 20));
    for (int i = 0; i < 4; ++i)
        coefficients_[i]->setAccessibleName(IonText(state, 129) + QStringLiteral(" %1").arg(i + 1));

    // The keyboard walks the answers in the order they are judged.
    const QList<QWidget*> order = {
        bars_[0],         Txtpluse,         bars_[2],         TxtLadM,     TxtMfact,
        TxtKatnom,        TxtEKkat,         bars_[1],         Txtminuse,   bars_[3],
        TxtLadNM,         TxtNMfact,        TxtAninom,        TxtEkani,    coefficients_[0],
        coefficients_[1], coefficients_[2], coefficients_[3], RtfFeinheit, CmdOk};
    // Each widget is chained to the next, giving one tab path from the metal atom's bar to Ok.
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);

    // The verdict is stored in verdict_ before judging, so the caller can still read the corrected
    // answer and ionic formula through verdict() after the dialog closes.
    SetOkButton(CmdOk, [this] {
        verdict_ = CheckElectronExchange(this->state(), task_, Answer());
        JudgeAndClose(verdict_.items);
    });
    // Focus starts on the first widget of the tab path.
    bars_[0]->setFocus();
    adjustSize();
    CentreOnScreen(*this);
}

// Ten is the size of pic1_. Index parity picks the element as in DrawBar, so picture 8 gets the
// metal's symbol and picture 9 the non-metal's.
void FrmSelInt::PrintSymbols() {
    for (int i = 0; i < 10; ++i)
        pic1_[i]->PrintSymbol(i % 2 == 0 ? task_.metal : task_.nonMetal);
}

// Bars 0 and 2 belong to the metal, 1 and 3 to the non-metal. Each listed picture gets the count 8
// minus the value: VScroll3 at value 7 shows a count of 1 in pictures 2, 6 and 8.
void FrmSelInt::DrawBar(int bar, int value) {
    const QString& symbol = bar % 2 == 0 ? task_.metal : task_.nonMetal;
    for (int i : PicturesOfBar(bar))
        pic1_[i]->ShowLewisSymbol(8 - value, symbol);
}

// Bars enter the answer as raw values, not as the 8 - value count that is drawn. Fields are read
// in the same order as the tab path.
ExchangeAnswer FrmSelInt::Answer() const {
    ExchangeAnswer a;
    a.metalAtomBar = bars_[0]->value();
    a.released = Txtpluse->text();
    a.cationBar = bars_[2]->value();
    a.cationCharge = TxtLadM->text();
    a.metalFactor = TxtMfact->text();
    a.cationName = TxtKatnom->text();
    a.cationNobleGas = TxtEKkat->text();
    a.nonMetalAtomBar = bars_[1]->value();
    a.accepted = Txtminuse->text();
    a.anionBar = bars_[3]->value();
    a.anionCharge = TxtLadNM->text();
    a.nonMetalFactor = TxtNMfact->text();
    a.anionName = TxtAninom->text();
    a.anionNobleGas = TxtEkani->text();
    for (int i = 0; i < 4; ++i)
        a.coefficients.at(i) = coefficients_[i]->text();
    a.ionicFormula = RtfFeinheit->plainText();
    return a;
}

// Maps a judged field number to bar index 0 to 3, or to -1 for any field that is not a bar.
int FrmSelInt::BarOf(int field) const {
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

// Returns nullptr for the bars, which BarOf handles, and for any unknown field.
QWidget* FrmSelInt::Field(int field) const {
    switch (static_cast<ExchangeField>(field)) {
    case ExchangeField::Txtpluse:
        return Txtpluse;
    case ExchangeField::TxtLadM:
        return TxtLadM;
    case ExchangeField::TxtMfact:
        return TxtMfact;
    case ExchangeField::TxtKatnom:
        return TxtKatnom;
    case ExchangeField::TxtEKkat:
        return TxtEKkat;
    case ExchangeField::Txtminuse:
        return Txtminuse;
    case ExchangeField::TxtLadNM:
        return TxtLadNM;
    case ExchangeField::TxtNMfact:
        return TxtNMfact;
    case ExchangeField::TxtAninom:
        return TxtAninom;
    case ExchangeField::TxtEkani:
        return TxtEkani;
    case ExchangeField::TxtK1:
        return coefficients_[0];
    case ExchangeField::Txtk2:
        return coefficients_[1];
    case ExchangeField::Txtk3:
        return coefficients_[2];
    case ExchangeField::Txtk4:
        return coefficients_[3];
    case ExchangeField::RtfFeinheit:
        return RtfFeinheit;
    default:
        return nullptr;
    }
}

QRect FrmSelInt::FieldArea(int field) const {
    const int bar = BarOf(field);
    // An answer drawn into several pictures: its message goes under the
    // first of them.
    if (bar >= 0)
        return AreaIn(this, pic1_[PicturesOfBar(bar).first()]);
    // A text field places its message at its own widget.
    return AreaIn(this, Field(field));
}

// A bar yields one rectangle per picture it draws into, so VScroll3 gives three, for pictures 2, 6
// and 8. Any other field gives its single area.
QList<QRect> FrmSelInt::FieldAreas(int field) const {
    const int bar = BarOf(field);
    if (bar < 0)
        return {FieldArea(field)};
    QList<QRect> areas;
    for (int i : PicturesOfBar(bar))
        areas.append(AreaIn(this, pic1_[i]));
    return areas;
}

void FrmSelInt::ApplyCorrection(const JudgedItem& item) {
    const int bar = BarOf(item.field);
    if (bar >= 0) {
        // The correction text is a bar value. toInt yields 0 for text that is not a number, and
        // setValue keeps the value within 0 to 8. The resulting valueChanged redraws the pictures
        // through DrawBar.
        bars_[bar]->setValue(item.correctionText.toInt());
        return;
    }
    QWidget* w = Field(item.field);
    // The formula box is tried before QLineEdit. A field with no widget fails both casts and is
    // left unchanged.
    if (auto* rich = qobject_cast<RichTextBox*>(w))
        rich->setFormulaText(item.correctionText);
    else if (auto* box = qobject_cast<QLineEdit*>(w))
        box->setText(item.correctionText);
}
