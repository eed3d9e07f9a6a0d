/*
 * Builds the easy level's first dialog: four line edits arranged as a nuclide symbol, with the
 * electron count to its right, and labels filled from the exercise's texts. The Ok button collects
 * the four texts through Answer. It has exercise_.CheckNuclide judge them and lets JudgeAndClose
 * act on the result. FieldArea and ApplyCorrection both map IonField numbers to the same four
 * boxes through Box, so highlighting and correcting share one lookup.
 */
#include "modules/ions/ui/FrmSelInput1.h"

#include "ui/WindowPlacement.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A numeric answer box holds at most five characters and is right aligned. Its fixed width keeps
// the grid from shifting as digits are typed.
QLineEdit* NumberBox(const char* name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(5);
    box->setFixedWidth(56);
    box->setAlignment(Qt::AlignRight);
    return box;
}

} // namespace

FrmSelInput1::FrmSelInput1(AppState& state, Services& services, const IonExercise& exercise,
                           QWidget* parent)
    : AnswerDialog(state, services, parent), exercise_(exercise) {
    setObjectName(QStringLiteral("FrmSelInput1"));

    LblFro = new QLabel(this);
    LblFro->setObjectName(QStringLiteral("LblFro"));
    LblFro->setWordWrap(true);
    auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    Label1 = label("Label1");
    Label2 = label("Label2");
    Label3 = label("Label3");
    Label4 = label("Label4");
    TxtMasz = NumberBox("TxtMasz", this);
    TxtOrdz = NumberBox("TxtOrdz", this);
    TxtElek = NumberBox("TxtElek", this);
    TxtSymb = new QLineEdit(this);
    TxtSymb->setObjectName(QStringLiteral("TxtSymb"));
    TxtSymb->setMaxLength(3);
    TxtSymb->setFixedWidth(64);
    // The symbol box uses a bold font 1.8 times its default size, so it stands out between the
    // numbers as in a printed symbol.
    QFont big = TxtSymb->font();
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    TxtSymb->setFont(big);
    CmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setDefault(true);
    CmdOk->setAutoDefault(true);

    // The nuclide symbol: mass number upper left, atomic number lower left,
    // the symbol between them and a little lower than the mass number.
    auto* nuclide = new QGridLayout;
    nuclide->setHorizontalSpacing(6);
    nuclide->addWidget(Label3, 0, 0, Qt::AlignRight);
    nuclide->addWidget(TxtMasz, 0, 1);
    nuclide->addWidget(TxtSymb, 0, 2, 2, 1, Qt::AlignVCenter);
    nuclide->addWidget(Label1, 0, 3, 2, 1, Qt::AlignVCenter);
    nuclide->addWidget(Label2, 1, 0, Qt::AlignRight);
    nuclide->addWidget(TxtOrdz, 1, 1);
    // Column 4 is an empty stretching gap, at least 24 pixels wide, between the symbol and the
    // electron count.
    nuclide->setColumnMinimumWidth(4, 24);
    nuclide->addWidget(Label4, 0, 5, 2, 1, Qt::AlignVCenter | Qt::AlignRight);
    nuclide->addWidget(TxtElek, 0, 6, 2, 1, Qt::AlignVCenter);
    nuclide->setColumnStretch(4, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CmdOk);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(14);
    layout->addWidget(LblFro);
    layout->addLayout(nuclide);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The & put before each label text below makes a keyboard shortcut, and the buddy sends that
    // shortcut to the matching box.
    Label1->setBuddy(TxtSymb);
    Label2->setBuddy(TxtOrdz);
    Label3->setBuddy(TxtMasz);
    Label4->setBuddy(TxtElek);
    // Tab goes mass number, symbol, atomic number, electrons, Ok, which follows the symbol's
    // layout rather than the member order of Answer.
    setTabOrder(TxtMasz, TxtSymb);
    setTabOrder(TxtSymb, TxtOrdz);
    setTabOrder(TxtOrdz, TxtElek);
    setTabOrder(TxtElek, CmdOk);

    setWindowTitle(exercise.R(21));
    LblFro->setText(exercise.NuclideInstruction());
    LblFro->setMinimumWidth(460);
    Label1->setText(QStringLiteral("&") + exercise.R(22));
    Label2->setText(QStringLiteral("&") + exercise.R(23) + QStringLiteral(":"));
    Label3->setText(QStringLiteral("&") + exercise.R(24) + QStringLiteral(":"));
    Label4->setText(QStringLiteral("&") + exercise.R(25) + QStringLiteral(":"));
    TxtSymb->setAccessibleName(exercise.R(22));
    TxtOrdz->setAccessibleName(exercise.R(23));
    TxtMasz->setAccessibleName(exercise.R(24));
    TxtElek->setAccessibleName(exercise.R(25));

    SetOkButton(CmdOk, [this] { JudgeAndClose(exercise_.CheckNuclide(Answer())); });
    TxtMasz->setFocus();
    adjustSize();
    CentreOnScreen(*this);
}

NuclideAnswer FrmSelInput1::Answer() const {
    // The brace order follows NuclideAnswer's members: symbol, TxtOrdz, TxtMasz, TxtElek.
    return {TxtSymb->text(), TxtOrdz->text(), TxtMasz->text(), TxtElek->text()};
}

QLineEdit* FrmSelInput1::Box(int field) const {
    switch (static_cast<IonField>(field)) {
    case IonField::TxtSymb:
        return TxtSymb;
    case IonField::TxtOrdz:
        return TxtOrdz;
    case IonField::TxtMasz:
        return TxtMasz;
    case IonField::TxtElek:
        return TxtElek;
    default:
        return nullptr;
    }
}

QRect FrmSelInput1::FieldArea(int field) const {
    const QLineEdit* box = Box(field);
    // The boxes are children of the dialog itself, so geometry is already in dialog coordinates. A
    // field without a box gives an empty rectangle.
    return box == nullptr ? QRect() : box->geometry();
}

void FrmSelInput1::ApplyCorrection(const JudgedItem& item) {
    // A field outside the four boxes leaves the dialog unchanged.
    if (QLineEdit* box = Box(item.field))
        box->setText(item.correctionText);
}
