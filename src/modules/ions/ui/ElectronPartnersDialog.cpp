/*
 * Builds the first interpretation dialog of the hard level, which asks for the symbols of the
 * metal and the non-metal atom in two line boxes. On OK it reads both boxes into a SymbolAnswer
 * and judges it.
 */
#include "modules/ions/ui/ElectronPartnersDialog.h"
#include "modules/ions/IonRows.h"

#include "modules/ions/ui/IonDialogParts.h"
#include "ui/WindowPlacement.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ElectronPartnersDialog::ElectronPartnersDialog(AppState& state, Services& services,
                                               const ExchangeTask& task, QWidget* parent)
    : AnswerDialog(state, services, parent), task_(task) {
    setObjectName(QStringLiteral("FrmSelInt1"));
    metalCaption_ = IonLabel("Label1", this);
    nonMetalCaption_ = IonLabel("Label2", this);
    // The declaration order decides the keyboard order: metal, then non-metal, then the OK button
    // added below.
    DeclareFields({
        {static_cast<int>(SymbolField::Metal), "TxtM", BoxKind::Line, 60, 3},
        {static_cast<int>(SymbolField::NonMetal), "TxtNM", BoxKind::Line, 60, 3},
    });
    QWidget* const metal = FieldBox(static_cast<int>(SymbolField::Metal));
    QWidget* const nonMetal = FieldBox(static_cast<int>(SymbolField::NonMetal));
    // A fresh ElectronExchange is made for each check, since this dialog only checks the symbols
    // and keeps no result of its own.
    AddOkButton(
        [this] { JudgeAndClose(ElectronExchange(this->state(), task_).CheckSymbols(Answer())); });

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->addWidget(metalCaption_, 0, 0);
    grid->addWidget(metal, 0, 1);
    grid->addWidget(nonMetalCaption_, 1, 0);
    grid->addWidget(nonMetal, 1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(12);
    layout->addLayout(grid);
    layout->addLayout(CentredOkRow());
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setWindowTitle(IonText(state, IonRow::Interpretation));
    SetCaption(metalCaption_, IonText(state, IonRow::SymbolOfTheAtom), metal);
    SetCaption(nonMetalCaption_, IonText(state, IonRow::SymbolOfTheAtomThat), nonMetal);
    // Places the OK button after the last symbol box in the keyboard order.
    setTabOrder(nonMetal, okButton());

    metal->setFocus();
    adjustSize();
    CentreOnScreen(*this);
}

SymbolAnswer ElectronPartnersDialog::Answer() const {
    return ReadFields<SymbolAnswer>();
}
