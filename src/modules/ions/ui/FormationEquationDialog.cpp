/*
 * Builds the dialog for the balanced formation equation: three coefficient boxes and three formula
 * boxes laid out in one line as "k metal + k non-metal -> k salt", under a header. The boxes are
 * declared as the dialog's fields, so Answer reads them all into a FormationAnswer, and FieldBox
 * looks each one up by the int it was declared with. On Ok, a FormationExercise built from the
 * stored equation checks the answer, and JudgeAndClose ends the dialog. ApplyCorrection writes a
 * judged field's correction text back into its box.
 */
#include "modules/ions/ui/FormationEquationDialog.h"
#include "modules/ions/IonRows.h"

#include "modules/ions/ui/IonDialogParts.h"
#include "ui/RichTextBox.h"
#include "ui/WindowPlacement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int CoefficientWidth = 34;
constexpr int FormulaWidth = 86;

} // namespace

FormationEquationDialog::FormationEquationDialog(AppState& state, Services& services,
                                                 const FormationTerms& equation, QWidget* parent)
    : AnswerDialog(state, services, parent), equation_(equation) {
    setObjectName(QStringLiteral("FrmSelInglch"));

    // Turns a FormationField into the int id that DeclareFields and FieldBox expect.
    const auto field = [](FormationField f) { return static_cast<int>(f); };
    DeclareFields({
        {field(FormationField::MetalCoefficient), "RtfK1", BoxKind::Text, CoefficientWidth},
        {field(FormationField::Metal), "RtfF1", BoxKind::Formula, FormulaWidth},
        {field(FormationField::NonMetalCoefficient), "RtfK2", BoxKind::Text, CoefficientWidth},
        {field(FormationField::NonMetal), "RtfF2", BoxKind::Formula, FormulaWidth},
        {field(FormationField::SaltCoefficient), "RtfK3", BoxKind::Text, CoefficientWidth},
        {field(FormationField::Salt), "RtFF3", BoxKind::Formula, FormulaWidth},
    });
    // FieldBox looks boxes up by that int id, and every declared box is a RichTextBox, so the
    // static cast matches the kinds declared above.
    const auto box = [this](int i) { return static_cast<RichTextBox*>(FieldBox(i)); };
    // Ids 0, 2 and 4 are taken as the three coefficient boxes; the line below places them before
    // the metal, the non-metal and the salt.
    for (int i : {0, 2, 4})
        ClearOnes(box(i));
    header_ = IonLabel("Label3", this);
    // The header's blanks set its words over the boxes.
    header_->setFont(FixedFont(10));
    plus_ = IonLabel("Label1", this);
    plus_->setText(QStringLiteral("+"));
    arrow_ = IonLabel("Label2", this);
    arrow_->setText(QStringLiteral("->"));
    AddOkButton(
        [this] { JudgeAndClose(FormationExercise(this->state(), equation_).Check(Answer())); });

    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    line->addWidget(box(0));
    line->addWidget(box(1));
    line->addWidget(plus_);
    line->addWidget(box(2));
    line->addWidget(box(3));
    line->addWidget(arrow_);
    line->addWidget(box(4));
    line->addWidget(box(5));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(6);
    layout->addWidget(header_);
    layout->addLayout(line);
    layout->addSpacing(10);
    layout->addLayout(CentredOkRow());
    // The dialog takes its size from the layout and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setWindowTitle(IonText(state, IonRow::OverallEquation));
    header_->setText(IonText(state, IonRow::MetalNonMetal));
    // The header's mnemonic sends focus to the first coefficient box.
    header_->setBuddy(box(0));
    // Each box is named by the start of its message: "The coefficient of the
    // metal is", "The chemical formula of the metal is", ...
    static constexpr int Messages[6] = {106, 108, 109, 111, 112, 114};
    // Each message is trimmed, so surrounding spaces do not become part of the accessible name.
    for (int i = 0; i < 6; ++i)
        box(i)->setAccessibleName(IonText(state, Messages[i]).trimmed());
    // Ok comes after the last formula box in the tab order, so Tab leaves the equation line for
    // the button.
    setTabOrder(box(5), okButton());

    box(0)->setFocus();
    adjustSize();
    CentreOnScreen(*this);
}

// The field values come back in the order in which DeclareFields declared them.
FormationAnswer FormationEquationDialog::Answer() const {
    return ReadFields<FormationAnswer>();
}

// A field id that does not belong to a RichTextBox gives null from the cast, so its correction is
// skipped.
void FormationEquationDialog::ApplyCorrection(const JudgedItem& item) {
    // The coefficients too are written as formula text.
    if (auto* box = qobject_cast<RichTextBox*>(FieldBox(item.field)))
        box->setFormulaText(item.correctionText);
}
