#include "modules/atoms/ui/NuclideSymbolDialog.h"
#include "modules/atoms/AtomRows.h"

#include "app/TextTable.h"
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

NuclideSymbolDialog::NuclideSymbolDialog(AppState& state, Services& services,
                                         const AtomExercise& exercise, QWidget* parent)
    : AtomAnswerDialog(state, services, exercise, parent) {
    setObjectName(QStringLiteral("FrmIsoInput1"));
    setWindowTitle(AtomText(state, AtomRow::InputOfTheSymbol));
    const bool middle = state.LevelIndex == 1;

    lblFro_ = new QLabel(exercise.current().prompt, this);
    lblFro_->setObjectName(QStringLiteral("LblFro"));
    lblFro_->setFrameShape(QFrame::Box);
    lblFro_->setWordWrap(true);
    lblFro_->setMargin(4);
    lblFro_->setTextFormat(Qt::PlainText);

    shape_ = new QFrame(this);
    shape_->setObjectName(QStringLiteral("Shape1"));
    shape_->setFrameShape(QFrame::StyledPanel);
    shape_->setFixedHeight(TwipsToPixels(middle ? ShapeHeightMiddle : ShapeHeightEasy));

    txtMasz_ = NumberBox(AtomField::MassNumber, "TxtMasz", shape_);
    txtOrdz_ = NumberBox(AtomField::AtomicNumber, "TxtOrdz", shape_);
    rtfSymb_ = RichBox(AtomField::Symbol, "RtfSymb", shape_);
    rtfSymb_->setRendering(RichTextBox::Rendering::Formula);
    rtfSymb_->setFixedWidth(
        QFontMetrics(rtfSymb_->font()).horizontalAdvance(QStringLiteral("Mmm3+")) + 14);
    txtNom_ = new QLineEdit(shape_);
    txtNom_->setObjectName(QStringLiteral("TxtNom"));
    txtNom_->setMaxLength(40);
    txtNom_->setMinimumWidth(220);
    Register(AtomField::Name, txtNom_);

    massCaption_ =
        Caption("Label3", AtomText(state, AtomRow::MassNumber) + PunctuationMark(state, u':'),
                txtMasz_, shape_);
    numberCaption_ =
        Caption("Label2", AtomText(state, AtomRow::AtomicNumber) + PunctuationMark(state, u':'),
                txtOrdz_, shape_);
    symbolCaption_ = Caption("Label1", AtomText(state, AtomRow::Symbol), rtfSymb_, shape_);
    nameCaption_ = Caption("Label4", AtomText(state, AtomRow::Name) + PunctuationMark(state, u':'),
                           txtNom_, shape_);
    lbllad_ = new QLabel(AtomText(state, AtomRow::Charge), shape_);
    lbllad_->setObjectName(QStringLiteral("Lbllad"));

    // Mass number above left, atomic number below left, the symbol between
    // them on the right; the charge belongs above right of the symbol.
    auto* grid = new QGridLayout(shape_);
    grid->setContentsMargins(10, 6, 10, 6);
    grid->setVerticalSpacing(6);
    grid->addWidget(massCaption_, 0, 0, Qt::AlignRight);
    grid->addWidget(txtMasz_, 0, 1);
    grid->addWidget(numberCaption_, 1, 0, Qt::AlignRight);
    grid->addWidget(txtOrdz_, 1, 1);
    grid->addWidget(rtfSymb_, 0, 2, 2, 1, Qt::AlignVCenter);
    // The charge is written above right of the symbol: its caption sits
    // there, and the symbol's own caption moves lower down.
    grid->addWidget(lbllad_, 0, 3, Qt::AlignLeft | Qt::AlignTop);
    if (middle)
        grid->addWidget(symbolCaption_, 1, 3, Qt::AlignLeft | Qt::AlignBottom);
    else
        grid->addWidget(symbolCaption_, 0, 3, 2, 1, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(nameCaption_, 2, 0, Qt::AlignRight);
    grid->addWidget(txtNom_, 2, 1, 1, 3, Qt::AlignLeft);
    grid->setColumnStretch(4, 1);

    for (QWidget* w : std::initializer_list<QWidget*>{txtNom_, nameCaption_, lbllad_})
        w->setVisible(middle);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(8);
    layout->addWidget(lblFro_);
    layout->addWidget(shape_);
    layout->addWidget(okButton(), 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    QList<QLabel*> captions{symbolCaption_, numberCaption_, massCaption_};
    QList<QWidget*> order{rtfSymb_, txtOrdz_, txtMasz_};
    if (middle) {
        captions.append(nameCaption_);
        order.append(txtNom_);
    }
    FinishKeyboard(captions, order);
    lblFro_->setMinimumWidth(440);
    rtfSymb_->setFocus();
}

JudgedItems NuclideSymbolDialog::Check(const AtomAnswer& answer) const {
    return exercise().CheckSymbolStep(answer);
}
