/*
 * Builds the hard level's first dialog: one row of six rich-text boxes for metal + non-metal ->
 * salt, under a fixed-pitch header. The boxes alternate between coefficient and formula. Answer
 * reads the row into a FormationAnswer. The Ok button passes that answer, with the stored
 * equation_, to CheckFormationEquation and hands the result to JudgeAndClose. FieldArea and
 * ApplyCorrection take the same field numbers 0 to 5 as the index into boxes_, which is also the
 * judging order.
 */
#include "modules/ions/ui/FrmSelInglch.h"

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

FrmSelInglch::FrmSelInglch(AppState& state, Services& services, const FormationTerms& equation,
                           QWidget* parent)
    : AnswerDialog(state, services, parent), equation_(equation) {
    setObjectName(QStringLiteral("FrmSelInglch"));

    // Even indices are coefficients (narrow, plain rendering, passed to ClearOnes) and odd ones
    // are formulas. Names must keep that alternation, and each index doubles as the field number
    // that Field accepts.
    static constexpr const char* Names[6] = {"RtfK1", "RtfF1", "RtfK2", "RtfF2", "RtfK3", "RtFF3"};
    for (int i = 0; i < 6; ++i) {
        const bool coefficient = i % 2 == 0;
        boxes_[i] = coefficient ? IonFormulaBox(Names[i], this, CoefficientWidth)
                                : IonFormulaBox(Names[i], this, FormulaWidth);
        if (coefficient) {
            boxes_[i]->setRendering(RichTextBox::Rendering::None);
            ClearOnes(boxes_[i]);
        }
    }
    Label3 = IonLabel("Label3", this);
    // The header's blanks set its words over the boxes.
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setPointSize(10);
    Label3->setFont(fixed);
    Label1 = IonLabel("Label1", this);
    Label1->setText(QStringLiteral("+"));
    Label2 = IonLabel("Label2", this);
    Label2->setText(QStringLiteral("->"));
    CmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setDefault(true);
    CmdOk->setAutoDefault(true);

    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    line->addWidget(boxes_[0]);
    line->addWidget(boxes_[1]);
    line->addWidget(Label1);
    line->addWidget(boxes_[2]);
    line->addWidget(boxes_[3]);
    line->addWidget(Label2);
    line->addWidget(boxes_[4]);
    line->addWidget(boxes_[5]);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CmdOk);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(6);
    layout->addWidget(Label3);
    layout->addLayout(line);
    layout->addSpacing(10);
    layout->addLayout(buttons);
    // The dialog takes the size of its layout and cannot be resized by the user; adjustSize below
    // applies it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setWindowTitle(IonText(state, 129));
    Label3->setText(IonText(state, 134));
    Label3->setBuddy(boxes_[0]);
    // Each box is named by the start of its message: "The coefficient of the
    // metal is", "The chemical formula of the metal is", ...
    static constexpr int Messages[6] = {106, 108, 109, 111, 112, 114};
    for (int i = 0; i < 6; ++i)
        boxes_[i]->setAccessibleName(IonText(state, Messages[i]).trimmed());
    // Tab runs along the row from left to right, then to Ok.
    for (int i = 0; i < 5; ++i)
        setTabOrder(boxes_[i], boxes_[i + 1]);
    setTabOrder(boxes_[5], CmdOk);

    SetOkButton(CmdOk,
                [this] { JudgeAndClose(CheckFormationEquation(this->state(), equation_, Answer())); });
    boxes_[0]->setFocus();
    adjustSize();
    CentreOnScreen(*this);
}

FormationAnswer FrmSelInglch::Answer() const {
    FormationAnswer a;
    // Pair i is boxes 2i and 2i+1. For i = 2 that is RtfK3 and RtFF3, the salt's coefficient and
    // formula.
    for (int i = 0; i < 3; ++i) {
        a.coefficients.at(i) = boxes_[2 * i]->plainText();
        a.formulas.at(i) = boxes_[2 * i + 1]->plainText();
    }
    return a;
}

RichTextBox* FrmSelInglch::Field(int field) const {
    // Any field outside 0 to 5 gives null. FieldArea hands that null to AreaIn, and
    // ApplyCorrection skips it.
    return field >= 0 && field < 6 ? boxes_[field] : nullptr;
}

QRect FrmSelInglch::FieldArea(int field) const {
    return AreaIn(this, Field(field));
}

void FrmSelInglch::ApplyCorrection(const JudgedItem& item) {
    // A correction is written as formula text, in coefficient boxes as well; a field without a box
    // changes nothing.
    if (RichTextBox* box = Field(item.field))
        box->setFormulaText(item.correctionText);
}
