#pragma once

#include "modules/ions/ElectronExchange.h"
#include "ui/AnswerDialog.h"

class QLabel;
class QLineEdit;

// Level hard, second step, first dialog: the symbols of the atom that
// releases electrons and of the atom that accepts them.
class ElectronPartnersDialog : public AnswerDialog {
    Q_OBJECT
public:
    ElectronPartnersDialog(AppState& state, Services& services, const ExchangeTask& task,
                           QWidget* parent = nullptr);

    SymbolAnswer Answer() const;

private:
    ExchangeTask task_;
    QLabel* metalCaption_ = nullptr;
    QLineEdit* metal_ = nullptr;
    QLabel* nonMetalCaption_ = nullptr;
    QLineEdit* nonMetal_ = nullptr;
};
