/*
 * Builds the salt-ions answer dialog. It shows the task and asks for the salt's formula, each
 * ion's formula and name, the ionic formula and two coefficients, then judges them on Ok. The
 * three mirror boxes of the equation line copy the ion boxes and the ionic-formula box as the user
 * types, so only the coefficients in that line are typed there. Answer reads the eight inputs.
 * Field maps a SaltField to its widget, and FieldArea and ApplyCorrection use that mapping to
 * locate or overwrite a judged field. Level index 3 switches both column headings to other text
 * rows.
 */
#include "modules/ions/ui/FrmSelIn3put1.h"

#include "modules/ions/ui/IonDialogParts.h"
#include "ui/RichTextBox.h"
#include "ui/WindowPlacement.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int IonBoxWidth = 150;
constexpr int NameBoxWidth = 230;
constexpr int FormulaBoxWidth = 230;
constexpr int CoefficientWidth = 40;

} // namespace

FrmSelIn3put1::FrmSelIn3put1(AppState& state, Services& services, const SaltTask& task,
                             const QString& question, QWidget* parent)
    : AnswerDialog(state, services, parent), task_(task) {
    setObjectName(QStringLiteral("FrmSelIn3put1"));

    LblFro = IonLabel("LblFro", this);
    LblFro->setWordWrap(true);
    // A minimum width of 560 px keeps a long task wrapped at a readable width rather than
    // squeezed.
    LblFro->setMinimumWidth(560);
    Label1 = IonLabel("Label1", this);
    RtfNom = IonFormulaBox("RtfNom", this, FormulaBoxWidth);
    Label2 = IonLabel("Label2", this);
    Label3 = IonLabel("Label3", this);
    RtfSka = IonFormulaBox("RtfSka", this, IonBoxWidth);
    Label5 = IonLabel("Label5", this);
    TxtNka = IonLineEdit("TxtNka", this, NameBoxWidth);
    Label6 = IonLabel("Label6", this);
    Label7 = IonLabel("Label7", this);
    RtfSan = IonFormulaBox("RtfSan", this, IonBoxWidth);
    Label9 = IonLabel("Label9", this);
    TxtNan = IonLineEdit("TxtNan", this, NameBoxWidth);
    Label10 = IonLabel("Label10", this);
    RtfIonF = IonFormulaBox("RtfIonF", this, FormulaBoxWidth);
    Label11 = IonLabel("Label11", this);
    RtFFormm = IonMirrorBox("RtFFormm", this, FormulaBoxWidth);
    Label12 = IonLabel("Label12", this);
    Label12->setText(QStringLiteral("-->"));
    TxtKoeff1 = IonLineEdit("TxtKoeff1", this, CoefficientWidth);
    // A coefficient accepts at most three characters.
    TxtKoeff1->setMaxLength(3);
    // The equation's ion mirrors are 40 px narrower than the ion boxes, so 110 px.
    RtfF1 = IonMirrorBox("RtfF1", this, IonBoxWidth - 40);
    Label13 = IonLabel("Label13", this);
    Label13->setText(QStringLiteral("+"));
    TxtKoeff2 = IonLineEdit("TxtKoeff2", this, CoefficientWidth);
    TxtKoeff2->setMaxLength(3);
    RtfF2 = IonMirrorBox("RtfF2", this, IonBoxWidth - 40);
    // Default and auto-default make Enter press Ok; "&Ok" gives it the Alt+O mnemonic.
    CmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setDefault(true);
    CmdOk->setAutoDefault(true);
    for (QLabel* heading : {Label2, Label6}) {
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        heading->setWordWrap(true);
    }

    // The equation line repeats the ions and the ionic formula as typed.
    connect(RtfSka, &QTextEdit::textChanged, this,
            [this] { RtfF1->setFormulaText(RtfSka->plainText()); });
    connect(RtfSan, &QTextEdit::textChanged, this,
            [this] { RtfF2->setFormulaText(RtfSan->plainText()); });
    connect(RtfIonF, &QTextEdit::textChanged, this,
            [this] { RtFFormm->setFormulaText(RtfIonF->plainText()); });
    ClearOnes(TxtKoeff1);
    ClearOnes(TxtKoeff2);

    auto* formula = new QHBoxLayout;
    formula->addWidget(Label1);
    formula->addWidget(RtfNom);
    formula->addStretch(1);

    auto* ions = new QGridLayout;
    ions->setHorizontalSpacing(8);
    ions->addWidget(Label2, 0, 0, 1, 2);
    ions->addWidget(Label3, 1, 0);
    ions->addWidget(RtfSka, 1, 1, Qt::AlignLeft);
    ions->addWidget(Label5, 2, 0);
    ions->addWidget(TxtNka, 2, 1);
    ions->setColumnMinimumWidth(2, 24);
    ions->addWidget(Label6, 0, 3, 1, 2);
    ions->addWidget(Label7, 1, 3);
    ions->addWidget(RtfSan, 1, 4, Qt::AlignLeft);
    ions->addWidget(Label9, 2, 3);
    ions->addWidget(TxtNan, 2, 4);

    auto* ionic = new QHBoxLayout;
    ionic->addWidget(Label10);
    ionic->addWidget(RtfIonF);
    ionic->addStretch(1);

    auto* equation = new QHBoxLayout;
    equation->addWidget(RtFFormm);
    equation->addWidget(Label12);
    equation->addWidget(TxtKoeff1);
    equation->addWidget(RtfF1);
    equation->addWidget(Label13);
    equation->addWidget(TxtKoeff2);
    equation->addWidget(RtfF2);
    equation->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CmdOk);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(10);
    layout->addWidget(LblFro);
    layout->addLayout(formula);
    layout->addLayout(ions);
    layout->addLayout(ionic);
    layout->addWidget(Label11);
    layout->addLayout(equation);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Only level index 3 takes the other heading rows; any other level uses the first pair of
    // rows.
    const bool max = state.LevelIndex == 3;
    setWindowTitle(IonText(state, 26));
    LblFro->setText(question);
    SetCaption(Label1, IonText(state, 27), RtfNom);
    Label2->setText(IonText(state, max ? 32 : 28));
    Label6->setText(IonText(state, max ? 33 : 31));
    // The cation and anion columns share their captions, with ":" appended to each text row.
    SetCaption(Label3, IonText(state, 22) + ":", RtfSka);
    SetCaption(Label7, IonText(state, 22) + ":", RtfSan);
    SetCaption(Label5, IonText(state, 12) + ":", TxtNka);
    SetCaption(Label9, IonText(state, 12) + ":", TxtNan);
    SetCaption(Label10, IonText(state, 34), RtfIonF);
    SetCaption(Label11, IonText(state, 35), TxtKoeff1);
    // The two boxes of a column share a caption; the heading tells them apart.
    RtfSka->setAccessibleName(Label2->text() + " " + IonText(state, 22));
    TxtNka->setAccessibleName(Label2->text() + " " + IonText(state, 12));
    RtfSan->setAccessibleName(Label6->text() + " " + IonText(state, 22));
    TxtNan->setAccessibleName(Label6->text() + " " + IonText(state, 12));
    // The coefficients share one caption and are told apart by " 1" and " 2".
    TxtKoeff1->setAccessibleName(IonText(state, 35) + " 1");
    TxtKoeff2->setAccessibleName(IonText(state, 35) + " 2");

    // Tab follows the order of the inputs: formula, cation, cation name, anion, anion name, ionic
    // formula, both coefficients, then Ok.
    setTabOrder(RtfNom, RtfSka);
    setTabOrder(RtfSka, TxtNka);
    setTabOrder(TxtNka, RtfSan);
    setTabOrder(RtfSan, TxtNan);
    setTabOrder(TxtNan, RtfIonF);
    setTabOrder(RtfIonF, TxtKoeff1);
    setTabOrder(TxtKoeff1, TxtKoeff2);
    setTabOrder(TxtKoeff2, CmdOk);

    // Each click reads a fresh Answer and checks it against the stored task with CheckSaltIons
    // before JudgeAndClose.
    SetOkButton(CmdOk, [this] { JudgeAndClose(CheckSaltIons(this->state(), task_, Answer())); });
    RtfNom->setFocus();
    adjustSize();
    CentreOnScreen(*this);
}

// Rich boxes are read as plain text and line edits as their text. Coefficients stay strings, so an
// empty box gives an empty string.
SaltAnswer FrmSelIn3put1::Answer() const {
    SaltAnswer a;
    a.formula = RtfNom->plainText();
    a.cation = RtfSka->plainText();
    a.cationName = TxtNka->text();
    a.anion = RtfSan->plainText();
    a.anionName = TxtNan->text();
    a.ionicFormula = RtfIonF->plainText();
    a.cationCoeff = TxtKoeff1->text();
    a.anionCoeff = TxtKoeff2->text();
    return a;
}

// A value outside the listed SaltField cases falls through to nullptr.
QWidget* FrmSelIn3put1::Field(int field) const {
    switch (static_cast<SaltField>(field)) {
    case SaltField::RtfNom:
        return RtfNom;
    case SaltField::RtfSka:
        return RtfSka;
    case SaltField::TxtNka:
        return TxtNka;
    case SaltField::RtfSan:
        return RtfSan;
    case SaltField::TxtNan:
        return TxtNan;
    case SaltField::RtfIonF:
        return RtfIonF;
    case SaltField::TxtKoeff1:
        return TxtKoeff1;
    case SaltField::TxtKoeff2:
        return TxtKoeff2;
    }
    return nullptr;
}

QRect FrmSelIn3put1::FieldArea(int field) const {
    return AreaIn(this, Field(field));
}

void FrmSelIn3put1::ApplyCorrection(const JudgedItem& item) {
    // The rich formula boxes get formula text and the line edits plain text. A nullptr from Field
    // matches neither cast, so that correction is skipped. A correction written into RtfSka,
    // RtfSan or RtfIonF also updates its mirror through textChanged.
    QWidget* w = Field(item.field);
    if (auto* rich = qobject_cast<RichTextBox*>(w))
        rich->setFormulaText(item.correctionText);
    else if (auto* box = qobject_cast<QLineEdit*>(w))
        box->setText(item.correctionText);
}
