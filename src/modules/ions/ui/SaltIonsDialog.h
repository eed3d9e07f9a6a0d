#pragma once

#include "modules/ions/SaltExercise.h"
#include "ui/AnswerDialog.h"

class QLabel;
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
    QWidget* Box(SaltField field) const { return FieldBox(static_cast<int>(field)); }

    SaltTask task_;
    // Captions and the equation line's copies; the answer boxes are the
    // dialog's fields (SaltField).
    QLabel* question_ = nullptr;
    QLabel* formulaCaption_ = nullptr;
    QLabel* cationHeading_ = nullptr;
    QLabel* cationCaption_ = nullptr;
    QLabel* cationNameCaption_ = nullptr;
    QLabel* anionHeading_ = nullptr;
    QLabel* anionCaption_ = nullptr;
    QLabel* anionNameCaption_ = nullptr;
    QLabel* ionicFormulaCaption_ = nullptr;
    QLabel* dissociationCaption_ = nullptr;
    RichTextBox* ionicFormulaCopy_ = nullptr;
    QLabel* arrow_ = nullptr;
    RichTextBox* cationCopy_ = nullptr;
    QLabel* plus_ = nullptr;
    RichTextBox* anionCopy_ = nullptr;
};
