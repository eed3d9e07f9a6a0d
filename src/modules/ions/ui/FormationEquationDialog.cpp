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

    static constexpr const char* Names[6] = {"RtfK1", "RtfF1", "RtfK2", "RtfF2", "RtfK3", "RtFF3"};
    for (int i = 0; i < 6; ++i) {
        const bool coefficient = i % 2 == 0;
        boxes_[i] = coefficient ? IonFormulaBox(Names[i], this, CoefficientWidth)
                                : IonFormulaBox(Names[i], this, FormulaWidth);
        if (coefficient) {
            boxes_[i]->setRendering(RichTextBox::Rendering::None);
            ClearOnes(boxes_[i]);
        }
        Register(i, boxes_[i]);
    }
    header_ = IonLabel("Label3", this);
    // The header's blanks set its words over the boxes.
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setPointSize(10);
    header_->setFont(fixed);
    plus_ = IonLabel("Label1", this);
    plus_->setText(QStringLiteral("+"));
    arrow_ = IonLabel("Label2", this);
    arrow_->setText(QStringLiteral("->"));
    AddOkButton(
        [this] { JudgeAndClose(FormationExercise(this->state(), equation_).Check(Answer())); });

    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    line->addWidget(boxes_[0]);
    line->addWidget(boxes_[1]);
    line->addWidget(plus_);
    line->addWidget(boxes_[2]);
    line->addWidget(boxes_[3]);
    line->addWidget(arrow_);
    line->addWidget(boxes_[4]);
    line->addWidget(boxes_[5]);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(6);
    layout->addWidget(header_);
    layout->addLayout(line);
    layout->addSpacing(10);
    layout->addLayout(CentredOkRow());
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setWindowTitle(IonText(state, IonRow::OverallEquation));
    header_->setText(IonText(state, IonRow::MetalNonMetal));
    header_->setBuddy(boxes_[0]);
    // Each box is named by the start of its message: "The coefficient of the
    // metal is", "The chemical formula of the metal is", ...
    static constexpr int Messages[6] = {106, 108, 109, 111, 112, 114};
    for (int i = 0; i < 6; ++i)
        boxes_[i]->setAccessibleName(IonText(state, Messages[i]).trimmed());
    for (int i = 0; i < 5; ++i)
        setTabOrder(boxes_[i], boxes_[i + 1]);
    setTabOrder(boxes_[5], okButton());

    boxes_[0]->setFocus();
    adjustSize();
    CentreOnScreen(*this);
}

FormationAnswer FormationEquationDialog::Answer() const {
    FormationAnswer a;
    for (int i = 0; i < 3; ++i) {
        a.coefficients.at(i) = boxes_[2 * i]->plainText();
        a.formulas.at(i) = boxes_[2 * i + 1]->plainText();
    }
    return a;
}

void FormationEquationDialog::ApplyCorrection(const JudgedItem& item) {
    // The coefficients too are written as formula text.
    if (auto* box = qobject_cast<RichTextBox*>(FieldBox(item.field)))
        box->setFormulaText(item.correctionText);
}
