/*
 * Builds and shows a fixed-size about dialog: the program's icon beside a bold heading, the
 * version text and four more rows of the main text table, with a centred OK button below. The
 * title is main row 16 + rowOffset, so an offset of 98 reads row 114. ShowAboutBox runs the box
 * modally on the stack, centred on the screen.
 */
#include "ui/AboutBox.h"
#include "app/MainRows.h"

#include "ui/DecorativePicture.h"
#include "ui/ProgramIcon.h"

#include "app/TextTable.h"
#include "ui/NamedWidgets.h"
#include "ui/WindowPlacement.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* SelectableLabel(const QString& name, const QString& text, QWidget* parent) {
    QLabel* label = NamedLabel(name, parent, text);
    // The texts can be selected and copied with the mouse, but not edited.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

AboutBox::AboutBox(const AppState& state, int rowOffset, const QString& heading, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("FrmApropos"));
    setWindowTitle(MainText(state, 16 + rowOffset));

    auto* image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setPixmap(ProgramIcon().pixmap(QSize(72, 72), devicePixelRatioF()));
    image1->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    MarkDecorative(image1);

    auto* lbl1 = SelectableLabel(QStringLiteral("Lbl1"), heading, this);
    QFont headingFont = lbl1->font();
    headingFont.setBold(true);
    // A heading of 10 points grows to 13.5 points.
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.35);
    lbl1->setFont(headingFont);
    lbl1->setWordWrap(true);

    auto* version =
        SelectableLabel(QStringLiteral("Lblversion"), MainText(state, MainRow::Version1201), this);

    auto* texts = new QVBoxLayout;
    texts->addWidget(lbl1);
    texts->addWidget(version);
    texts->addSpacing(10);
    // Rows 21 to 24 go to the labels Lbl5 to Lbl8, pair by pair.
    const int contactRows[] = {21, 22, 23, 24};
    const char* contactNames[] = {"Lbl5", "Lbl6", "Lbl7", "Lbl8"};
    for (int i = 0; i < 4; ++i)
        texts->addWidget(SelectableLabel(QString::fromLatin1(contactNames[i]),
                                         MainText(state, contactRows[i]), this));
    texts->addStretch(1);

    auto* top = new QHBoxLayout;
    top->addWidget(image1, 0, Qt::AlignTop);
    top->addSpacing(14);
    top->addLayout(texts, 1);

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("CmdOk"));
    // As the default button, OK answers Enter.
    ok->setDefault(true);
    ok->setMinimumWidth(90);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->addLayout(top);
    layout->addSpacing(12);
    layout->addLayout(buttons);
    // SetFixedSize makes the box take its layout's size hint, and the box cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(360);
}

void ShowAboutBox(const AppState& state, int rowOffset, const QString& heading, QWidget* parent) {
    AboutBox box(state, rowOffset, heading, parent);
    CentreOnScreen(box);
    box.exec();
}
