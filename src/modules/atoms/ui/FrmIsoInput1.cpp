/*
 * Dialog for the symbol step at level indexes 0 and 1: the question on top, then a frame with mass
 * number, atomic number and symbol placed like a nuclide symbol, plus the charge hint and a name
 * box at index 1. The answer boxes are registered with the base dialog by AtomField, the keyboard
 * order is set after layout, and Check hands the answer to the exercise's symbol step.
 */
#include "modules/atoms/ui/FrmIsoInput1.h"

#include "ui/FormUnits.h"
#include "ui/RichTextBox.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Heights of the frame around the nuclide layout, in form units: the name
// row makes it taller at level middle.
constexpr int ShapeHeightEasy = 1140;
constexpr int ShapeHeightMiddle = 1575;

} // namespace

FrmIsoInput1::FrmIsoInput1(AppState& state, Services& services, const AtomExercise& exercise,
                           QWidget* parent)
    : AtomAnswerDialog(state, services, exercise, parent) {
    setObjectName(QStringLiteral("FrmIsoInput1"));
    setWindowTitle(AtomText(state, 11));
    // Only level index 1 adds the name row and the charge hint; every other index gets the shorter
    // frame.
    const bool middle = state.LevelIndex == 1;

    LblFro = new QLabel(exercise.current().prompt, this);
    LblFro->setObjectName(QStringLiteral("LblFro"));
    LblFro->setFrameShape(QFrame::Box);
    LblFro->setWordWrap(true);
    LblFro->setMargin(4);
    LblFro->setTextFormat(Qt::PlainText);

    shape_ = new QFrame(this);
    shape_->setObjectName(QStringLiteral("Shape1"));
    shape_->setFrameShape(QFrame::StyledPanel);
    // The frame's height is fixed from the level's constant, so typing never changes the dialog's
    // size.
    shape_->setFixedHeight(TwipsToPixels(middle ? ShapeHeightMiddle : ShapeHeightEasy));

    TxtMasz = NumberBox(AtomField::MassNumber, "TxtMasz", shape_);
    TxtOrdz = NumberBox(AtomField::AtomicNumber, "TxtOrdz", shape_);
    RtfSymb = RichBox(AtomField::Symbol, "RtfSymb", shape_);
    RtfSymb->setRendering(RichTextBox::Rendering::Formula);
    // Wide enough for the sample symbol with a charge, plus 14 px for the box's own frame.
    RtfSymb->setFixedWidth(
        QFontMetrics(RtfSymb->font()).horizontalAdvance(QStringLiteral("Mmm3+")) + 14);
    TxtNom = new QLineEdit(shape_);
    TxtNom->setObjectName(QStringLiteral("TxtNom"));
    // Names longer than 40 characters cannot be typed.
    TxtNom->setMaxLength(40);
    TxtNom->setMinimumWidth(220);
    Register(AtomField::Name, TxtNom);

    massCaption_ = Caption("Label3", AtomText(state, 14) + u':', TxtMasz, shape_);
    numberCaption_ = Caption("Label2", AtomText(state, 13) + u':', TxtOrdz, shape_);
    symbolCaption_ = Caption("Label1", AtomText(state, 1), RtfSymb, shape_);
    nameCaption_ = Caption("Label4", AtomText(state, 15) + u':', TxtNom, shape_);
    Lbllad = new QLabel(AtomText(state, 16), shape_);
    Lbllad->setObjectName(QStringLiteral("Lbllad"));

    // Mass number above left, atomic number below left, the symbol between
    // them on the right; the charge belongs above right of the symbol.
    auto* grid = new QGridLayout(shape_);
    grid->setContentsMargins(10, 6, 10, 6);
    grid->setVerticalSpacing(6);
    grid->addWidget(massCaption_, 0, 0, Qt::AlignRight);
    grid->addWidget(TxtMasz, 0, 1);
    grid->addWidget(numberCaption_, 1, 0, Qt::AlignRight);
    grid->addWidget(TxtOrdz, 1, 1);
    grid->addWidget(RtfSymb, 0, 2, 2, 1, Qt::AlignVCenter);
    // The charge is written above right of the symbol: its caption sits
    // there, and the symbol's own caption moves lower down.
    grid->addWidget(Lbllad, 0, 3, Qt::AlignLeft | Qt::AlignTop);
    // At index 1 the charge caption takes the top right cell, so the symbol caption moves to the
    // lower right; otherwise it spans both rows, centred beside the symbol.
    if (middle)
        grid->addWidget(symbolCaption_, 1, 3, Qt::AlignLeft | Qt::AlignBottom);
    else
        grid->addWidget(symbolCaption_, 0, 3, 2, 1, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(nameCaption_, 2, 0, Qt::AlignRight);
    grid->addWidget(TxtNom, 2, 1, 1, 3, Qt::AlignLeft);
    grid->setColumnStretch(4, 1);

    // These widgets are laid out at every level but shown only at index 1.
    for (QWidget* w : std::initializer_list<QWidget*>{TxtNom, nameCaption_, Lbllad})
        w->setVisible(middle);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(8);
    layout->addWidget(LblFro);
    layout->addWidget(shape_);
    layout->addWidget(CmdOk, 0, Qt::AlignHCenter);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Captions and fields go in matching order (symbol, atomic number, mass number, then name at
    // index 1), and FinishKeyboard receives both lists.
    QList<QLabel*> captions{symbolCaption_, numberCaption_, massCaption_};
    QList<QWidget*> order{RtfSymb, TxtOrdz, TxtMasz};
    if (middle) {
        captions.append(nameCaption_);
        order.append(TxtNom);
    }
    FinishKeyboard(captions, order);
    LblFro->setMinimumWidth(440);
    // Focus starts on the symbol, the first field in that order.
    RtfSymb->setFocus();
}

JudgedItems FrmIsoInput1::Check(const AtomAnswer& answer) const {
    return exercise().CheckSymbolStep(answer);
}
