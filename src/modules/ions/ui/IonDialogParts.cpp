#include "modules/ions/ui/IonDialogParts.h"

#include "app/TextTable.h"
#include "ui/RichTextBox.h"

#include <QLabel>
#include <QLineEdit>

QString IonText(const AppState& state, int row) {
    static const TextTable texts(QStringLiteral("FrmSelData"), QStringLiteral("Rtext"));
    return texts.text(state, row);
}

QLabel* IonLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QLineEdit* IonLineEdit(const char* name, QWidget* parent, int width) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFixedWidth(width);
    box->setMaxLength(40);
    return box;
}

RichTextBox* IonFormulaBox(const char* name, QWidget* parent, int width) {
    auto* box = new RichTextBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRendering(RichTextBox::Rendering::Formula);
    box->setFixedWidth(width);
    return box;
}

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
    label->setText(QStringLiteral("&") + shown);
    label->setBuddy(buddy);
    QString plain = text.trimmed();
    if (plain.endsWith(u':'))
        plain.chop(1);
    buddy->setAccessibleName(plain);
}

void ClearOnes(QLineEdit* box) {
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
        if (text == QStringLiteral("1"))
            box->clear();
    });
}

void ClearOnes(RichTextBox* box) {
    QObject::connect(box, &RichTextBox::edited, box, [box] {
        if (box->plainText() == QStringLiteral("1"))
            box->clear();
    });
}

QRect AreaIn(const QWidget* dialog, const QWidget* control) {
    if (control == nullptr)
        return {};
    return QRect(control->mapTo(dialog, QPoint(0, 0)), control->size());
}
