#pragma once

#include "modules/ions/IonExercise.h"
#include "ui/AnswerDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Level easy, first dialog: symbol, atomic number, mass number and number of
// electrons of an atom of the drawn element, laid out like a nuclide symbol.
class FrmSelInput1 : public AnswerDialog {
    Q_OBJECT
public:
    FrmSelInput1(AppState& state, Services& services, const IonExercise& exercise,
                 QWidget* parent = nullptr);

    NuclideAnswer Answer() const;

protected:
    QRect FieldArea(int field) const override;
    void ApplyCorrection(const JudgedItem& item) override;

private:
    QLineEdit* Box(int field) const;

    const IonExercise& exercise_;
    QLabel* LblFro = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* TxtMasz = nullptr;
    QLineEdit* TxtSymb = nullptr;
    QLineEdit* TxtOrdz = nullptr;
    QLineEdit* TxtElek = nullptr;
    QPushButton* CmdOk = nullptr;
};
