#pragma once

#include "modules/ions/SaltExercise.h"
#include "ui/AnswerDialog.h"

class QLabel;
class QLineEdit;
class RichTextBox;

// Levels middle and max: the formula of the drawn salt, its two ions with
// their names, its ionic formula and the coefficients of its dissociation.
// The equation line repeats what is typed above it; only its two
// coefficients are typed there, and a coefficient of one is written as
// nothing.
class SaltIonsDialog : public AnswerDialog {
    Q_OBJECT
public:
    // question: the task sentence of the drawn salt.
    SaltIonsDialog(AppState& state, Services& services, const SaltTask& task,
                   const QString& question, QWidget* parent = nullptr);

    SaltAnswer Answer() const;

private:
    SaltTask task_;
    QLabel* question_ = nullptr;
    QLabel* formulaCaption_ = nullptr;
    RichTextBox* saltFormula_ = nullptr;
    QLabel* cationHeading_ = nullptr;
    QLabel* cationCaption_ = nullptr;
    RichTextBox* cation_ = nullptr;
    QLabel* cationNameCaption_ = nullptr;
    QLineEdit* cationName_ = nullptr;
    QLabel* anionHeading_ = nullptr;
    QLabel* anionCaption_ = nullptr;
    RichTextBox* anion_ = nullptr;
    QLabel* anionNameCaption_ = nullptr;
    QLineEdit* anionName_ = nullptr;
    QLabel* ionicFormulaCaption_ = nullptr;
    RichTextBox* ionicFormula_ = nullptr;
    QLabel* dissociationCaption_ = nullptr;
    RichTextBox* ionicFormulaCopy_ = nullptr;
    QLabel* arrow_ = nullptr;
    QLineEdit* cationCoefficient_ = nullptr;
    RichTextBox* cationCopy_ = nullptr;
    QLabel* plus_ = nullptr;
    QLineEdit* anionCoefficient_ = nullptr;
    RichTextBox* anionCopy_ = nullptr;
};
