#pragma once

#include "modules/ions/IonExercise.h"
#include "ui/AnswerDialog.h"

class FrmSelInput3;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// Level easy, second dialog: is the element a metal (it releases electrons)
// or a non-metal (it accepts electrons)? The choice also sets the signs and
// the generic half-equation of FrmSelInput3.
class FrmSelInput2 : public AnswerDialog {
    Q_OBJECT
public:
    FrmSelInput2(AppState& state, Services& services, const IonExercise& exercise,
                 FrmSelInput3* shells, QWidget* parent = nullptr);

    // 0 Option1 (metal), 1 Option2 (non-metal), -1 none.
    int Selected() const;

protected:
    QRect FieldArea(int field) const override;
    void ApplyCorrection(const JudgedItem& item) override;

private:
    void Choose(int option);

    const IonExercise& exercise_;
    FrmSelInput3* shells_;
    QGroupBox* Fra1 = nullptr;
    QLabel* LBLA = nullptr;
    QLabel* LblS = nullptr;
    QLabel* LblZ = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QLabel* LblE = nullptr;
    QPushButton* CmdOk = nullptr;
};
