#include "modules/ions/ui/SaltIonsDialog.h"

#include "app/TextTable.h"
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

SaltIonsDialog::SaltIonsDialog(AppState& state, Services& services, const SaltTask& task,
                               const QString& question, QWidget* parent)
    : AnswerDialog(state, services, parent), task_(task) {
    setObjectName(QStringLiteral("FrmSelIn3put1"));

    question_ = IonLabel("LblFro", this);
    question_->setWordWrap(true);
    question_->setMinimumWidth(560);
    formulaCaption_ = IonLabel("Label1", this);
    saltFormula_ = IonFormulaBox("RtfNom", this, FormulaBoxWidth);
    cationHeading_ = IonLabel("Label2", this);
    cationCaption_ = IonLabel("Label3", this);
    cation_ = IonFormulaBox("RtfSka", this, IonBoxWidth);
    cationNameCaption_ = IonLabel("Label5", this);
    cationName_ = IonLineEdit("TxtNka", this, NameBoxWidth);
    anionHeading_ = IonLabel("Label6", this);
    anionCaption_ = IonLabel("Label7", this);
    anion_ = IonFormulaBox("RtfSan", this, IonBoxWidth);
    anionNameCaption_ = IonLabel("Label9", this);
    anionName_ = IonLineEdit("TxtNan", this, NameBoxWidth);
    ionicFormulaCaption_ = IonLabel("Label10", this);
    ionicFormula_ = IonFormulaBox("RtfIonF", this, FormulaBoxWidth);
    dissociationCaption_ = IonLabel("Label11", this);
    ionicFormulaCopy_ = IonMirrorBox("RtFFormm", this, FormulaBoxWidth);
    arrow_ = IonLabel("Label12", this);
    arrow_->setText(QStringLiteral("-->"));
    cationCoefficient_ = IonLineEdit("TxtKoeff1", this, CoefficientWidth);
    cationCoefficient_->setMaxLength(3);
    cationCopy_ = IonMirrorBox("RtfF1", this, IonBoxWidth - 40);
    plus_ = IonLabel("Label13", this);
    plus_->setText(QStringLiteral("+"));
    anionCoefficient_ = IonLineEdit("TxtKoeff2", this, CoefficientWidth);
    anionCoefficient_->setMaxLength(3);
    anionCopy_ = IonMirrorBox("RtfF2", this, IonBoxWidth - 40);
    AddOkButton([this] { JudgeAndClose(SaltExercise(this->state(), task_).Check(Answer())); });
    for (QLabel* heading : {cationHeading_, anionHeading_}) {
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        heading->setWordWrap(true);
    }

    // The equation line repeats the ions and the ionic formula as typed.
    connect(cation_, &QTextEdit::textChanged, this,
            [this] { cationCopy_->setFormulaText(cation_->plainText()); });
    connect(anion_, &QTextEdit::textChanged, this,
            [this] { anionCopy_->setFormulaText(anion_->plainText()); });
    connect(ionicFormula_, &QTextEdit::textChanged, this,
            [this] { ionicFormulaCopy_->setFormulaText(ionicFormula_->plainText()); });
    ClearOnes(cationCoefficient_);
    ClearOnes(anionCoefficient_);
    const std::pair<SaltField, QWidget*> fields[] = {{SaltField::RtfNom, saltFormula_},
                                                     {SaltField::RtfSka, cation_},
                                                     {SaltField::TxtNka, cationName_},
                                                     {SaltField::RtfSan, anion_},
                                                     {SaltField::TxtNan, anionName_},
                                                     {SaltField::RtfIonF, ionicFormula_},
                                                     {SaltField::TxtKoeff1, cationCoefficient_},
                                                     {SaltField::TxtKoeff2, anionCoefficient_}};
    for (const auto& [field, box] : fields)
        Register(static_cast<int>(field), box);

    auto* formula = new QHBoxLayout;
    formula->addWidget(formulaCaption_);
    formula->addWidget(saltFormula_);
    formula->addStretch(1);

    auto* ions = new QGridLayout;
    ions->setHorizontalSpacing(8);
    ions->addWidget(cationHeading_, 0, 0, 1, 2);
    ions->addWidget(cationCaption_, 1, 0);
    ions->addWidget(cation_, 1, 1, Qt::AlignLeft);
    ions->addWidget(cationNameCaption_, 2, 0);
    ions->addWidget(cationName_, 2, 1);
    ions->setColumnMinimumWidth(2, 24);
    ions->addWidget(anionHeading_, 0, 3, 1, 2);
    ions->addWidget(anionCaption_, 1, 3);
    ions->addWidget(anion_, 1, 4, Qt::AlignLeft);
    ions->addWidget(anionNameCaption_, 2, 3);
    ions->addWidget(anionName_, 2, 4);

    auto* ionic = new QHBoxLayout;
    ionic->addWidget(ionicFormulaCaption_);
    ionic->addWidget(ionicFormula_);
    ionic->addStretch(1);

    auto* equation = new QHBoxLayout;
    equation->addWidget(ionicFormulaCopy_);
    equation->addWidget(arrow_);
    equation->addWidget(cationCoefficient_);
    equation->addWidget(cationCopy_);
    equation->addWidget(plus_);
    equation->addWidget(anionCoefficient_);
    equation->addWidget(anionCopy_);
    equation->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(10);
    layout->addWidget(question_);
    layout->addLayout(formula);
    layout->addLayout(ions);
    layout->addLayout(ionic);
    layout->addWidget(dissociationCaption_);
    layout->addLayout(equation);
    layout->addSpacing(6);
    layout->addLayout(CentredOkRow());
    layout->setSizeConstraint(QLayout::SetFixedSize);

    const bool max = state.LevelIndex == 3;
    setWindowTitle(IonText(state, 26));
    question_->setText(question);
    SetCaption(formulaCaption_, IonText(state, 27), saltFormula_);
    cationHeading_->setText(IonText(state, max ? 32 : 28));
    anionHeading_->setText(IonText(state, max ? 33 : 31));
    SetCaption(cationCaption_, IonText(state, 22) + PunctuationMark(state, u':'), cation_);
    SetCaption(anionCaption_, IonText(state, 22) + PunctuationMark(state, u':'), anion_);
    SetCaption(cationNameCaption_, IonText(state, 12) + PunctuationMark(state, u':'), cationName_);
    SetCaption(anionNameCaption_, IonText(state, 12) + PunctuationMark(state, u':'), anionName_);
    SetCaption(ionicFormulaCaption_, IonText(state, 34), ionicFormula_);
    SetCaption(dissociationCaption_, IonText(state, 35), cationCoefficient_);
    // The two boxes of a column share a caption; the heading tells them apart.
    cation_->setAccessibleName(cationHeading_->text() + " " + IonText(state, 22));
    cationName_->setAccessibleName(cationHeading_->text() + " " + IonText(state, 12));
    anion_->setAccessibleName(anionHeading_->text() + " " + IonText(state, 22));
    anionName_->setAccessibleName(anionHeading_->text() + " " + IonText(state, 12));
    // The coefficients are named by the start of their messages: "The
    // coefficient of the cation is", "... of the anion is".
    cationCoefficient_->setAccessibleName(IonText(state, 103).trimmed());
    anionCoefficient_->setAccessibleName(IonText(state, 105).trimmed());

    setTabOrder(saltFormula_, cation_);
    setTabOrder(cation_, cationName_);
    setTabOrder(cationName_, anion_);
    setTabOrder(anion_, anionName_);
    setTabOrder(anionName_, ionicFormula_);
    setTabOrder(ionicFormula_, cationCoefficient_);
    setTabOrder(cationCoefficient_, anionCoefficient_);
    setTabOrder(anionCoefficient_, okButton());

    saltFormula_->setFocus();
    adjustSize();
    CentreOnScreen(*this);
}

SaltAnswer SaltIonsDialog::Answer() const {
    SaltAnswer a;
    a.formula = saltFormula_->plainText();
    a.cation = cation_->plainText();
    a.cationName = cationName_->text();
    a.anion = anion_->plainText();
    a.anionName = anionName_->text();
    a.ionicFormula = ionicFormula_->plainText();
    a.cationCoeff = cationCoefficient_->text();
    a.anionCoeff = anionCoefficient_->text();
    return a;
}
