#pragma once

#include "app/AppState.h"

#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;
class RichTextBox;

// Small pieces the answer dialogs of the salt and electron-exchange steps
// share.

// Row n of the module's text table in the current language.
QString IonText(const AppState& state, int row);

QLabel* IonLabel(const char* name, QWidget* parent);
QLineEdit* IonLineEdit(const char* name, QWidget* parent, int width);
// A box the pupil types a formula or an ion into, rendered as typed.
RichTextBox* IonFormulaBox(const char* name, QWidget* parent, int width);
// A box that only repeats another box's rendering.
RichTextBox* IonMirrorBox(const char* name, QWidget* parent, int width);

// A caption with its accelerator on the first letter, buddy of the box.
void SetCaption(QLabel* label, const QString& text, QWidget* buddy);

// A text equal to "1" is replaced by the empty text: a coefficient of one is
// written as nothing.
void ClearOnes(QLineEdit* box);
void ClearOnes(RichTextBox* box);

// The area of a control in the coordinates of a dialog that contains it.
QRect AreaIn(const QWidget* dialog, const QWidget* control);
