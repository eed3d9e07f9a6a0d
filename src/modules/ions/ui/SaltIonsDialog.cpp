/*
 * Runs the salt dialog of levels middle and max. The constructor declares eight answer fields,
 * each with an object name, a box kind and a width, then fetches the boxes back by field. It adds
 * captions and an equation line whose copies follow what is typed in the ion and ionic-formula
 * boxes, lays everything out, and sets the texts for the level in the state. OK builds a
 * SaltExercise over the stored task, checks Answer(), judges and closes. The task is kept as a
 * member of its own, while the question text is only shown.
 */
#include "modules/ions/ui/SaltIonsDialog.h"
#include "modules/ions/IonRows.h"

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

// Widths in pixels. Ion boxes are 150 wide, and their copies on the equation line are 40 narrower,
// so 110.
constexpr int IonBoxWidth = 150;
constexpr int NameBoxWidth = 230;
constexpr int FormulaBoxWidth = 230;
constexpr int IonCountWidth = 40;

} // namespace

SaltIonsDialog::SaltIonsDialog(AppState& state, Services& services, const SaltTask& task,
                               const QString& question, QWidget* parent)
    : AnswerDialog(state, services, parent), task_(task) {
    setObjectName(QStringLiteral("FrmSelIn3put1"));

    // Word wrap with a minimum width of 560 keeps a long task sentence from stretching the
    // fixed-size dialog sideways.
    question_ = IonLabel("LblFro", this);
    question_->setWordWrap(true);
    question_->setMinimumWidth(560);
    // Turns a SaltField into the int key that DeclareFields and FieldBox use.
    const auto field = [](SaltField f) { return static_cast<int>(f); };
    DeclareFields({
        {field(SaltField::Formula), "RtfNom", BoxKind::Formula, FormulaBoxWidth},
        {field(SaltField::Cation), "RtfSka", BoxKind::Formula, IonBoxWidth},
        {field(SaltField::CationName), "TxtNka", BoxKind::Line, NameBoxWidth},
        {field(SaltField::Anion), "RtfSan", BoxKind::Formula, IonBoxWidth},
        {field(SaltField::AnionName), "TxtNan", BoxKind::Line, NameBoxWidth},
        {field(SaltField::IonicFormula), "RtfIonF", BoxKind::Formula, FormulaBoxWidth},
        {field(SaltField::CationCoefficient), "TxtKoeff1", BoxKind::Line, IonCountWidth, 3},
        {field(SaltField::AnionCoefficient), "TxtKoeff2", BoxKind::Line, IonCountWidth, 3},
    });
    // Box returns a plain QWidget. Each cast below matches the BoxKind its field was declared
    // with: Formula fields are cast to RichTextBox, Line fields to QLineEdit.
    auto* const saltFormula = Box(SaltField::Formula);
    auto* const cation = static_cast<RichTextBox*>(Box(SaltField::Cation));
    auto* const cationName = Box(SaltField::CationName);
    auto* const anion = static_cast<RichTextBox*>(Box(SaltField::Anion));
    auto* const anionName = Box(SaltField::AnionName);
    auto* const ionicFormula = static_cast<RichTextBox*>(Box(SaltField::IonicFormula));
    auto* const cationCoefficient = static_cast<QLineEdit*>(Box(SaltField::CationCoefficient));
    auto* const anionCoefficient = static_cast<QLineEdit*>(Box(SaltField::AnionCoefficient));
    formulaCaption_ = IonLabel("Label1", this);
    cationHeading_ = IonLabel("Label2", this);
    cationCaption_ = IonLabel("Label3", this);
    cationNameCaption_ = IonLabel("Label5", this);
    anionHeading_ = IonLabel("Label6", this);
    anionCaption_ = IonLabel("Label7", this);
    anionNameCaption_ = IonLabel("Label9", this);
    ionicFormulaCaption_ = IonLabel("Label10", this);
    dissociationCaption_ = IonLabel("Label11", this);
    // The copies are separate boxes; the connections below keep them in step with the typed ones.
    ionicFormulaCopy_ = IonMirrorBox("RtFFormm", this, FormulaBoxWidth);
    arrow_ = IonLabel("Label12", this);
    arrow_->setText(QStringLiteral("-->"));
    cationCopy_ = IonMirrorBox("RtfF1", this, IonBoxWidth - 40);
    plus_ = IonLabel("Label13", this);
    plus_->setText(QStringLiteral("+"));
    anionCopy_ = IonMirrorBox("RtfF2", this, IonBoxWidth - 40);
    // The lambda does not capture the constructor's state argument, so it reads the dialog's own
    // state(). The SaltExercise is built anew at each click.
    AddOkButton([this] { JudgeAndClose(SaltExercise(this->state(), task_).Check(Answer())); });
    // The heading texts depend on the level, so they wrap rather than widen their column.
    for (QLabel* heading : {cationHeading_, anionHeading_}) {
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        heading->setWordWrap(true);
    }

    // The equation line repeats the ions and the ionic formula as typed.
    connect(cation, &QTextEdit::textChanged, this,
            [this, cation] { cationCopy_->setFormulaText(cation->plainText()); });
    // Each copy gets the source box's plain text again on every edit, so it shows the current
    // typing.
    connect(anion, &QTextEdit::textChanged, this,
            [this, anion] { anionCopy_->setFormulaText(anion->plainText()); });
    connect(ionicFormula, &QTextEdit::textChanged, this,
            [this, ionicFormula] { ionicFormulaCopy_->setFormulaText(ionicFormula->plainText()); });
    ClearOnes(cationCoefficient);
    ClearOnes(anionCoefficient);

    auto* formula = new QHBoxLayout;
    formula->addWidget(formulaCaption_);
    formula->addWidget(saltFormula);
    formula->addStretch(1);

    // The cation uses columns 0 and 1 and the anion columns 3 and 4. Column 2 stays empty, at
    // least 24 wide, as a gap between them. Each heading spans both columns of its side.
    auto* ions = new QGridLayout;
    ions->setHorizontalSpacing(8);
    ions->addWidget(cationHeading_, 0, 0, 1, 2);
    ions->addWidget(cationCaption_, 1, 0);
    ions->addWidget(cation, 1, 1, Qt::AlignLeft);
    ions->addWidget(cationNameCaption_, 2, 0);
    ions->addWidget(cationName, 2, 1);
    ions->setColumnMinimumWidth(2, 24);
    ions->addWidget(anionHeading_, 0, 3, 1, 2);
    ions->addWidget(anionCaption_, 1, 3);
    ions->addWidget(anion, 1, 4, Qt::AlignLeft);
    ions->addWidget(anionNameCaption_, 2, 3);
    ions->addWidget(anionName, 2, 4);

    auto* ionic = new QHBoxLayout;
    ionic->addWidget(ionicFormulaCaption_);
    ionic->addWidget(ionicFormula);
    ionic->addStretch(1);

    // Reads as ionic formula --> coefficient cation + coefficient anion. The two coefficient boxes
    // are the only fields on this line.
    auto* equation = new QHBoxLayout;
    equation->addWidget(ionicFormulaCopy_);
    equation->addWidget(arrow_);
    equation->addWidget(cationCoefficient);
    equation->addWidget(cationCopy_);
    equation->addWidget(plus_);
    equation->addWidget(anionCoefficient);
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

    // LevelIndex 3 picks the headings that speak of the atom; any other level gets the plain ion
    // headings.
    const bool max = state.LevelIndex == 3;
    setWindowTitle(IonText(state, IonRow::DataInput));
    question_->setText(question);
    SetCaption(formulaCaption_, IonText(state, IonRow::ChemicalFormulaOf), saltFormula);
    cationHeading_->setText(
        IonText(state, max ? IonRow::IonOfTheMetalAtom : IonRow::IonOfTheMetal));
    anionHeading_->setText(
        IonText(state, max ? IonRow::IonOfTheNonMetalAtom : IonRow::IonOfTheNonMetal));
    // The colon comes from PunctuationMark for the state's language, not from the text row.
    SetCaption(cationCaption_, IonText(state, IonRow::Symbol) + PunctuationMark(state, u':'),
               cation);
    SetCaption(anionCaption_, IonText(state, IonRow::Symbol) + PunctuationMark(state, u':'), anion);
    SetCaption(cationNameCaption_, IonText(state, IonRow::Name) + PunctuationMark(state, u':'),
               cationName);
    SetCaption(anionNameCaption_, IonText(state, IonRow::Name) + PunctuationMark(state, u':'),
               anionName);
    SetCaption(ionicFormulaCaption_, IonText(state, IonRow::IonicFormulaOf), ionicFormula);
    // The equation line's caption is tied to the cation coefficient, the first field typed on that
    // line.
    SetCaption(dissociationCaption_, IonText(state, IonRow::EquationSaltCation), cationCoefficient);
    // The two boxes of a column share a caption; the heading tells them apart.
    cation->setAccessibleName(cationHeading_->text() + " " + IonText(state, IonRow::Symbol));
    cationName->setAccessibleName(cationHeading_->text() + " " + IonText(state, IonRow::Name));
    anion->setAccessibleName(anionHeading_->text() + " " + IonText(state, IonRow::Symbol));
    anionName->setAccessibleName(anionHeading_->text() + " " + IonText(state, IonRow::Name));
    // The coefficients are named by the start of their messages: "The
    // coefficient of the cation is", "... of the anion is".
    cationCoefficient->setAccessibleName(IonText(state, IonRow::TheCoefficientOf).trimmed());
    // trimmed() drops the spaces around the start of the sentence before it is used as a name.
    anionCoefficient->setAccessibleName(IonText(state, IonRow::TheCoefficientOfThe).trimmed());

    // From the last coefficient, Tab moves on to OK.
    setTabOrder(anionCoefficient, okButton());

    // Typing starts at the salt formula, the first field of the dialog.
    saltFormula->setFocus();
    adjustSize();
    CentreOnScreen(*this);
}

SaltAnswer SaltIonsDialog::Answer() const {
    // Fills a SaltAnswer from the declared fields; OK passes it to the check.
    return ReadFields<SaltAnswer>();
}
