#pragma once

#include "app/AppState.h"
#include "modules/ions/IonLookups.h"

#include <QFont>
#include <QRect>
#include <QString>

class IonPicture;
class QLabel;
class QLineEdit;
class QWidget;
class RichTextBox;

// Small pieces the answer dialogs of the salt and electron-exchange steps
// share.

QLabel* IonLabel(const char* name, QWidget* parent);
// A box that only repeats another box's rendering.
RichTextBox* IonMirrorBox(const char* name, QWidget* parent, int width);

// A caption with its accelerator on the first letter, buddy of the box.
void SetCaption(QLabel* label, const QString& text, QWidget* buddy);

// A text equal to "1" is replaced by the empty text: a coefficient of one is
// written as nothing.
void ClearOnes(QLineEdit* box);
void ClearOnes(RichTextBox* box);

// A Lewis picture with its charge written outside the box at its upper
// right, as an exponent; the label's text (blanks as wide as the symbol,
// then the charge) ends at the label's right edge.
struct ChargedPicture {
    QWidget* widget = nullptr; // the two together, for layouts
    IonPicture* picture = nullptr;
    QLabel* charge = nullptr;
};
ChargedPicture MakeChargedPicture(const QString& pictureName, const char* chargeName,
                                  QWidget* parent);

// A Lewis picture with a small box above its right edge for the charge; the
// box (an answer field of the dialog) moves into the picture's corner.
struct BoxedPicture {
    QWidget* widget = nullptr;
    IonPicture* picture = nullptr;
};
BoxedPicture MakeBoxedPicture(const QString& pictureName, QLineEdit* box, QWidget* parent);

// Blanks as wide as the symbol, then the charge.
QString ChargeAfterSymbol(const QString& symbol, const QString& charge);

// Courier New at a size, for texts whose blanks line up with a picture.
QFont FixedFont(qreal pointSize, bool bold = false);
