/*
 * Builds a dialog that asks for four values of an atom (mass number, symbol, atomic number and
 * number of electrons), laid out like a nuclide symbol with the electron count to its right. The
 * fields are declared by IonField through AnswerDialog, and Answer reads them back as an
 * IonAnswer. The OK button judges that answer with the exercise's CheckNuclide and closes the
 * dialog. The texts come from the exercise after the layout is built, and the dialog then takes a
 * fixed size and centres itself on the screen.
 */
#include "modules/ions/ui/IonAtomDialog.h"
#include "modules/ions/IonRows.h"

#include "app/TextTable.h"
#include "modules/ions/ui/IonDialogParts.h"
#include "ui/WindowPlacement.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

IonAtomDialog::IonAtomDialog(AppState& state, Services& services, const IonExercise& exercise,
                             QWidget* parent)
    : AnswerDialog(state, services, parent), exercise_(exercise) {
    setObjectName(QStringLiteral("FrmSelInput1"));

    question_ = IonLabel("LblFro", this);
    question_->setWordWrap(true);
    symbolCaption_ = IonLabel("Label1", this);
    atomicNumberCaption_ = IonLabel("Label2", this);
    massNumberCaption_ = IonLabel("Label3", this);
    electronsCaption_ = IonLabel("Label4", this);
    const auto field = [](IonField f) { return static_cast<int>(f); };
    DeclareFields({
        {field(IonField::MassNumber), "TxtMasz", BoxKind::Line, 56, 5},
        {field(IonField::Symbol), "TxtSymb", BoxKind::Line, 64, 3},
        {field(IonField::AtomicNumber), "TxtOrdz", BoxKind::Line, 56, 5},
        {field(IonField::Electrons), "TxtElek", BoxKind::Line, 56, 5},
    });
    // The three number fields are declared as BoxKind::Line and are therefore cast to QLineEdit;
    // the symbol box is only used through QWidget and QFont.
    auto* const massNumber = static_cast<QLineEdit*>(Box(IonField::MassNumber));
    auto* const symbol = Box(IonField::Symbol);
    auto* const atomicNumber = static_cast<QLineEdit*>(Box(IonField::AtomicNumber));
    auto* const electrons = static_cast<QLineEdit*>(Box(IonField::Electrons));
    for (QLineEdit* number : {massNumber, atomicNumber, electrons})
        number->setAlignment(Qt::AlignRight);
    // The symbol shows at 1.8 times the box's font size and in bold: a 9 pt font becomes 16.2 pt.
    QFont big = symbol->font();
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    symbol->setFont(big);
    // The answer is read when OK is pressed, not when the dialog is built.
    AddOkButton([this] { JudgeAndClose(exercise_.CheckNuclide(Answer())); });

    // The nuclide symbol: mass number upper left, atomic number lower left,
    // the symbol between them and a little lower than the mass number.
    auto* nuclide = new QGridLayout;
    nuclide->setHorizontalSpacing(6);
    nuclide->addWidget(massNumberCaption_, 0, 0, Qt::AlignRight);
    nuclide->addWidget(massNumber, 0, 1);
    nuclide->addWidget(symbol, 0, 2, 2, 1, Qt::AlignVCenter);
    nuclide->addWidget(symbolCaption_, 0, 3, 2, 1, Qt::AlignVCenter);
    nuclide->addWidget(atomicNumberCaption_, 1, 0, Qt::AlignRight);
    nuclide->addWidget(atomicNumber, 1, 1);
    // Column 4 holds no widget: at least 24 pixels wide, it takes all the stretch and pushes the
    // electron caption and box to the right edge.
    nuclide->setColumnMinimumWidth(4, 24);
    nuclide->addWidget(electronsCaption_, 0, 5, 2, 1, Qt::AlignVCenter | Qt::AlignRight);
    nuclide->addWidget(electrons, 0, 6, 2, 1, Qt::AlignVCenter);
    nuclide->setColumnStretch(4, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(14);
    layout->addWidget(question_);
    layout->addLayout(nuclide);
    layout->addLayout(CentredOkRow());
    // With SetFixedSize the dialog follows the layout's size hint and cannot be resized by the
    // user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Tab moves from the electron box straight to OK.
    setTabOrder(electrons, okButton());

    setWindowTitle(exercise.R(IonRow::InputOfTheSymbol));
    question_->setText(exercise.NuclideInstruction());
    // The question wraps, so it needs a minimum width to wrap against once the dialog's size is
    // fixed.
    question_->setMinimumWidth(460);
    // The colon comes from the state's punctuation and is added to three captions; the symbol
    // caption has none.
    const QString colon = PunctuationMark(state, u':');
    SetCaption(symbolCaption_, exercise.R(IonRow::Symbol), symbol);
    SetCaption(atomicNumberCaption_, exercise.R(IonRow::AtomicNumber) + colon, atomicNumber);
    SetCaption(massNumberCaption_, exercise.R(IonRow::MassNumber) + colon, massNumber);
    SetCaption(electronsCaption_, exercise.R(IonRow::NumberOfElectrons) + colon, electrons);

    // adjustSize runs after all texts are set, so the size used for centring includes them.
    massNumber->setFocus();
    adjustSize();
    CentreOnScreen(*this);
}

IonAnswer IonAtomDialog::Answer() const {
    return ReadFields<IonAnswer>();
}
