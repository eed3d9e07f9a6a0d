/*
 * Symbol-step dialog built from declared fields: the question label, then a fixed-height frame
 * with mass number, atomic number and symbol laid out as a nuclide symbol, plus the charge hint
 * and a name line at level index 1. DeclareFields creates the answer boxes and Box fetches them by
 * AtomField for the grid. FinishKeyboard runs once every widget is placed, and Check passes the
 * answer to the exercise's symbol step.
 */
#include "modules/atoms/ui/NuclideSymbolDialog.h"
#include "modules/atoms/AtomRows.h"

#include "app/TextTable.h"
#include "ui/FormUnits.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Heights of the frame around the nuclide layout, in form units: the name
// row makes it taller at level middle.
constexpr int ShapeHeightEasy = 1140;
constexpr int ShapeHeightMiddle = 1575;

} // namespace

NuclideSymbolDialog::NuclideSymbolDialog(AppState& state, Services& services,
                                         const AtomExercise& exercise, QWidget* parent)
    : AtomAnswerDialog(state, services, exercise, parent) {
    setObjectName(QStringLiteral("FrmIsoInput1"));
    setWindowTitle(AtomText(state, AtomRow::InputOfTheSymbol));
    // Only level index 1 counts as middle here; every other index gets the shorter frame without
    // the name.
    const bool middle = state.LevelIndex == 1;

    lblFro_ = PromptLabel();

    shape_ = new QFrame(this);
    shape_->setObjectName(QStringLiteral("Shape1"));
    shape_->setFrameShape(QFrame::StyledPanel);
    shape_->setFixedHeight(TwipsToPixels(middle ? ShapeHeightMiddle : ShapeHeightEasy));

    // Declared in order symbol, atomic number, mass number, name, and the name is a line box at
    // least 220 px wide; the boxes must exist before Box is called below.
    DeclareFields({
        SymbolRow(),
        NumberRow(AtomField::AtomicNumber, "TxtOrdz"),
        NumberRow(AtomField::MassNumber, "TxtMasz"),
        {.field = static_cast<int>(AtomField::Name),
         .objectName = "TxtNom",
         .kind = BoxKind::Line,
         .width = 220,
         .widthRule = WidthRule::AtLeast},
    });
    QWidget* const symbol = Box(AtomField::Symbol);
    QWidget* const atomicNumber = Box(AtomField::AtomicNumber);
    QWidget* const massNumber = Box(AtomField::MassNumber);
    QWidget* const name = Box(AtomField::Name);

    // Every caption except the symbol's ends with the state's punctuation mark for a colon.
    massCaption_ =
        Caption("Label3", AtomText(state, AtomRow::MassNumber) + PunctuationMark(state, u':'),
                massNumber, shape_);
    numberCaption_ =
        Caption("Label2", AtomText(state, AtomRow::AtomicNumber) + PunctuationMark(state, u':'),
                atomicNumber, shape_);
    symbolCaption_ = Caption("Label1", AtomText(state, AtomRow::Symbol), symbol, shape_);
    nameCaption_ = Caption("Label4", AtomText(state, AtomRow::Name) + PunctuationMark(state, u':'),
                           name, shape_);
    lbllad_ = new QLabel(AtomText(state, AtomRow::Charge), shape_);
    lbllad_->setObjectName(QStringLiteral("Lbllad"));

    // Mass number above left, atomic number below left, the symbol between
    // them on the right; the charge belongs above right of the symbol.
    auto* grid = new QGridLayout(shape_);
    grid->setContentsMargins(10, 6, 10, 6);
    grid->setVerticalSpacing(6);
    grid->addWidget(massCaption_, 0, 0, Qt::AlignRight);
    grid->addWidget(massNumber, 0, 1);
    grid->addWidget(numberCaption_, 1, 0, Qt::AlignRight);
    grid->addWidget(atomicNumber, 1, 1);
    grid->addWidget(symbol, 0, 2, 2, 1, Qt::AlignVCenter);
    // The charge is written above right of the symbol: its caption sits
    // there, and the symbol's own caption moves lower down.
    grid->addWidget(lbllad_, 0, 3, Qt::AlignLeft | Qt::AlignTop);
    // At index 1 the charge caption fills the top right cell, so the symbol caption takes the
    // lower right; otherwise it spans both rows beside the symbol.
    if (middle)
        grid->addWidget(symbolCaption_, 1, 3, Qt::AlignLeft | Qt::AlignBottom);
    else
        grid->addWidget(symbolCaption_, 0, 3, 2, 1, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(nameCaption_, 2, 0, Qt::AlignRight);
    grid->addWidget(name, 2, 1, 1, 3, Qt::AlignLeft);
    grid->setColumnStretch(4, 1);

    // The name box, its caption and the charge hint are placed at every level but shown only at
    // index 1.
    for (QWidget* w : std::initializer_list<QWidget*>{name, nameCaption_, lbllad_})
        w->setVisible(middle);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(8);
    layout->addWidget(lblFro_);
    layout->addWidget(shape_);
    layout->addWidget(okButton(), 0, Qt::AlignHCenter);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    QList<QLabel*> captions{symbolCaption_, numberCaption_, massCaption_};
    if (middle)
        captions.append(nameCaption_);
    // The last field in the keyboard order matches the visible ones: the name at index 1, the mass
    // number otherwise.
    FinishKeyboard(captions, middle ? AtomField::Name : AtomField::MassNumber);
    lblFro_->setMinimumWidth(440);
    // Focus starts on the symbol, the first declared field.
    symbol->setFocus();
}

JudgedItems NuclideSymbolDialog::Check(const AtomAnswer& answer) const {
    return exercise().CheckSymbolStep(answer);
}
