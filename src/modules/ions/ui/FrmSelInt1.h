#pragma once

#include "modules/ions/ElectronExchange.h"
#include "ui/AnswerDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Level hard, second step, first dialog: the symbols of the atom that
// releases electrons and of the atom that accepts them.
class FrmSelInt1 : public AnswerDialog {
    Q_OBJECT
public:
    FrmSelInt1(AppState& state, Services& services, const ExchangeTask& task,
               QWidget* parent = nullptr);

    SymbolAnswer Answer() const;

protected:
    QRect FieldArea(int field) const override;
    void ApplyCorrection(const JudgedItem& item) override;

private:
    QLineEdit* Box(int field) const;

    ExchangeTask task_;
    QLabel* Label1 = nullptr;
    QLineEdit* TxtM = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* TxtNM = nullptr;
    QPushButton* CmdOk = nullptr;
};
