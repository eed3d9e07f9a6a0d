/*
 * Helpers for the ion answer dialogs: named labels, read-only mirror boxes, captions with
 * accelerators, boxes that clear a lone "1", a fixed-width font, and two composites that join a
 * Lewis picture with a charge label or an answer box. The composites place their children by hand
 * inside a fixed-size container rather than through layouts, so their sizes come from the
 * picture's size hint and from font metrics.
 */
#include "modules/ions/ui/IonDialogParts.h"

#include "app/TextTable.h"
#include "modules/ions/ui/IonDrawings.h"
#include "ui/RichTextBox.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

QLabel* IonLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// Read-only and without focus, so Tab skips it; its width is fixed by the caller.
RichTextBox* IonMirrorBox(const char* name, QWidget* parent, int width) {
    auto* box = new RichTextBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setFixedWidth(width);
    return box;
}

void SetCaption(QLabel* label, const QString& text, QWidget* buddy) {
    // An "&" of the text itself must stay visible.
    QString shown = text;
    shown.replace(QStringLiteral("&"), QStringLiteral("&&"));
    // The leading "&" makes the first character the accelerator: "A & B" becomes "&A && B". The
    // buddy's accessible name is the trimmed text passed through WithoutColon.
    label->setText(QStringLiteral("&") + shown);
    label->setBuddy(buddy);
    buddy->setAccessibleName(WithoutColon(text.trimmed()));
}

void ClearOnes(QLineEdit* box) {
    // Runs on every change: only a text exactly equal to "1" clears the box, while "11" or " 1"
    // stay.
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
        if (text == QStringLiteral("1"))
            box->clear();
    });
}

void ClearOnes(RichTextBox* box) {
    // The same rule for a rich-text box, checked on its edited signal against the plain text.
    QObject::connect(box, &RichTextBox::edited, box, [box] {
        if (box->plainText() == QStringLiteral("1"))
            box->clear();
    });
}

QFont FixedFont(qreal pointSize, bool bold) {
    QFont font(QStringLiteral("Courier New"));
    // The TypeWriter hint lets another fixed-width font stand in where Courier New is missing.
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QString ChargeAfterSymbol(const QString& symbol, const QString& charge) {
    // One blank per UTF-16 unit of the symbol: ("Na", "+") gives two blanks followed by "+".
    return QString(symbol.size(), u' ') + charge;
}

ChargedPicture MakeChargedPicture(const QString& pictureName, const char* chargeName,
                                  QWidget* parent) {
    ChargedPicture p;
    p.widget = new QWidget(parent);
    p.picture = IonPicture::LewisBox(p.widget);
    p.picture->setObjectName(pictureName);
    p.charge = IonLabel(chargeName, p.widget);
    QFont font = FixedFont(9);
    font.setBold(true);
    p.charge->setFont(font);
    p.charge->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The charge stands right of the box, its foot at the height of the
    // letters' top, as an exponent. The label holds blanks before it, so it
    // reaches back over the picture and keeps its text at its right edge.
    const QFontMetrics metrics(font);
    const QSize box = p.picture->sizeHint();
    // The label starts at x = 0 and reaches across the picture, plus 2 pixels and the room of "3+"
    // in the bold 9 pt font. It ignores the mouse and is raised, so it draws over the picture
    // while clicks pass through to it.
    const int width = box.width() + 2 + metrics.horizontalAdvance(QStringLiteral("3+"));
    p.charge->setGeometry(0, 0, width, metrics.height());
    p.charge->setAlignment(Qt::AlignRight | Qt::AlignTop);
    p.charge->raise();
    p.widget->setFixedSize(width, box.height());
    return p;
}

BoxedPicture MakeBoxedPicture(const QString& pictureName, QLineEdit* box, QWidget* parent) {
    BoxedPicture p;
    p.widget = new QWidget(parent);
    p.picture = IonPicture::LewisBox(p.widget);
    p.picture->setObjectName(pictureName);
    const QSize size = p.picture->sizeHint();
    // The box is moved into the container. The picture is shifted down by half the box's height,
    // and the box sits 1 pixel right of the picture at the top. The container gives the box 35
    // pixels beyond the picture: with a 20-pixel box, the picture starts at y = 10 and the
    // container is 10 pixels taller than the picture.
    box->setParent(p.widget);
    const int boxHeight = box->sizeHint().height();
    p.picture->move(0, boxHeight / 2);
    box->move(size.width() + 1, 0);
    p.widget->setFixedSize(size.width() + 36, size.height() + boxHeight / 2);
    return p;
}
