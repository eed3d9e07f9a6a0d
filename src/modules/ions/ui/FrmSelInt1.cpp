/*
 * Builds a small dialog with two three-character boxes, TxtM and TxtNM, for an ExchangeTask and
 * judges them with CheckExchangeSymbols when Ok is pressed. Box maps a SymbolField number to its
 * box. FieldArea and ApplyCorrection use Box to place messages and write corrections back.
 */
#include "modules/ions/ui/FrmSelInt1.h"

#include "modules/ions/ui/IonDialogParts.h"
#include "ui/WindowPlacement.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FrmSelInt1::FrmSelInt1(AppState& state, Services& services, const ExchangeTask& task,
                       QWidget* parent)
    : AnswerDialog(state, services, parent), task_(task) {
    setObjectName(QStringLiteral("FrmSelInt1"));
    Label1 = IonLabel("Label1", this);
    Label2 = IonLabel("Label2", this);
    TxtM = IonLineEdit("TxtM", this, 60);
    TxtNM = IonLineEdit("TxtNM", this, 60);
    // Each answer is at most three characters long.
    TxtM->setMaxLength(3);
    TxtNM->setMaxLength(3);
    CmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setDefault(true);
    CmdOk->setAutoDefault(true);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(TxtM, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(TxtNM, 1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CmdOk);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(12);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setWindowTitle(IonText(state, 14));
    SetCaption(Label1, IonText(state, 15), TxtM);
    SetCaption(Label2, IonText(state, 16), TxtNM);
    setTabOrder(TxtM, TxtNM);
    setTabOrder(TxtNM, CmdOk);

    // Ok reads both boxes into a SymbolAnswer, checks it against the task and passes the judged
    // items to JudgeAndClose.
    SetOkButton(CmdOk,
                [this] { JudgeAndClose(CheckExchangeSymbols(this->state(), task_, Answer())); });
    TxtM->setFocus();
    adjustSize();
    CentreOnScreen(*this);
}

SymbolAnswer FrmSelInt1::Answer() const {
    return {TxtM->text(), TxtNM->text()};
}

// The switch has no default, so a number outside SymbolField reaches the final return and yields
// nullptr.
QLineEdit* FrmSelInt1::Box(int field) const {
    switch (static_cast<SymbolField>(field)) {
    case SymbolField::TxtM:
        return TxtM;
    case SymbolField::TxtNM:
        return TxtNM;
    }
    return nullptr;
}

QRect FrmSelInt1::FieldArea(int field) const {
    return AreaIn(this, Box(field));
}

// A field without a box is skipped instead of being dereferenced.
void FrmSelInt1::ApplyCorrection(const JudgedItem& item) {
    if (QLineEdit* box = Box(item.field))
        box->setText(item.correctionText);
}
