#pragma once

#include "modules/ions/SaltExercise.h"
#include "ui/AnswerDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class RichTextBox;

// Levels middle and max: the formula of the drawn salt, its two ions with
// their names, its ionic formula and the coefficients of its dissociation.
// The equation line repeats what is typed above it; only its two
// coefficients are typed there, and a coefficient of one is written as
// nothing.
class FrmSelIn3put1 : public AnswerDialog {
    Q_OBJECT
public:
    // question: the task sentence of the drawn salt.
    FrmSelIn3put1(AppState& state, Services& services, const SaltTask& task,
                  const QString& question, QWidget* parent = nullptr);

    SaltAnswer Answer() const;

protected:
    QRect FieldArea(int field) const override;
    void ApplyCorrection(const JudgedItem& item) override;

private:
    QWidget* Field(int field) const;

    SaltTask task_;
    QLabel* LblFro = nullptr;
    QLabel* Label1 = nullptr;
    RichTextBox* RtfNom = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    RichTextBox* RtfSka = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* TxtNka = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    RichTextBox* RtfSan = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* TxtNan = nullptr;
    QLabel* Label10 = nullptr;
    RichTextBox* RtfIonF = nullptr;
    QLabel* Label11 = nullptr;
    RichTextBox* RtFFormm = nullptr;
    QLabel* Label12 = nullptr;
    QLineEdit* TxtKoeff1 = nullptr;
    RichTextBox* RtfF1 = nullptr;
    QLabel* Label13 = nullptr;
    QLineEdit* TxtKoeff2 = nullptr;
    RichTextBox* RtfF2 = nullptr;
    QPushButton* CmdOk = nullptr;
};
