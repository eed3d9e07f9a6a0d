#pragma once

#include "modules/ions/ElectronExchange.h"
#include "ui/AnswerDialog.h"

class QLabel;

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
    // Captions; the boxes are the dialog's fields (SymbolField).
    QLabel* metalCaption_ = nullptr;
    QLabel* nonMetalCaption_ = nullptr;
};
