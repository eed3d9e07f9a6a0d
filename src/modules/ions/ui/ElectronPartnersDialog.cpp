#include "modules/ions/ui/ElectronPartnersDialog.h"
#include "modules/ions/IonRows.h"

#include "modules/ions/ui/IonDialogParts.h"
#include "ui/WindowPlacement.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ElectronPartnersDialog::ElectronPartnersDialog(AppState& state, Services& services,
                                               const ExchangeTask& task, QWidget* parent)
    : AnswerDialog(state, services, parent), task_(task) {
    setObjectName(QStringLiteral("FrmSelInt1"));
    metalCaption_ = IonLabel("Label1", this);
    nonMetalCaption_ = IonLabel("Label2", this);
    metal_ = IonLineEdit("TxtM", this, 60);
    nonMetal_ = IonLineEdit("TxtNM", this, 60);
    metal_->setMaxLength(3);
    nonMetal_->setMaxLength(3);
    AddOkButton(
        [this] { JudgeAndClose(ElectronExchange(this->state(), task_).CheckSymbols(Answer())); });

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->addWidget(metalCaption_, 0, 0);
    grid->addWidget(metal_, 0, 1);
    grid->addWidget(nonMetalCaption_, 1, 0);
    grid->addWidget(nonMetal_, 1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(12);
    layout->addLayout(grid);
    layout->addLayout(CentredOkRow());
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setWindowTitle(IonText(state, IonRow::Interpretation));
    SetCaption(metalCaption_, IonText(state, IonRow::SymbolOfTheAtom), metal_);
    SetCaption(nonMetalCaption_, IonText(state, IonRow::SymbolOfTheAtomThat), nonMetal_);
    setTabOrder(metal_, nonMetal_);
    setTabOrder(nonMetal_, okButton());
    Register(static_cast<int>(SymbolField::TxtM), metal_);
    Register(static_cast<int>(SymbolField::TxtNM), nonMetal_);

    metal_->setFocus();
    adjustSize();
    CentreOnScreen(*this);
}

SymbolAnswer ElectronPartnersDialog::Answer() const {
    return {metal_->text(), nonMetal_->text()};
}
