#include "modules/ions/ui/IonAtomDialog.h"
#include "modules/ions/IonRows.h"

#include "app/TextTable.h"
#include "ui/WindowPlacement.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit* NumberBox(const char* name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(5);
    box->setFixedWidth(56);
    box->setAlignment(Qt::AlignRight);
    return box;
}

} // namespace

IonAtomDialog::IonAtomDialog(AppState& state, Services& services, const IonExercise& exercise,
                             QWidget* parent)
    : AnswerDialog(state, services, parent), exercise_(exercise) {
    setObjectName(QStringLiteral("FrmSelInput1"));

    question_ = new QLabel(this);
    question_->setObjectName(QStringLiteral("LblFro"));
    question_->setWordWrap(true);
    auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    symbolCaption_ = label("Label1");
    atomicNumberCaption_ = label("Label2");
    massNumberCaption_ = label("Label3");
    electronsCaption_ = label("Label4");
    massNumber_ = NumberBox("TxtMasz", this);
    atomicNumber_ = NumberBox("TxtOrdz", this);
    electrons_ = NumberBox("TxtElek", this);
    symbol_ = new QLineEdit(this);
    symbol_->setObjectName(QStringLiteral("TxtSymb"));
    symbol_->setMaxLength(3);
    symbol_->setFixedWidth(64);
    QFont big = symbol_->font();
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    symbol_->setFont(big);
    AddOkButton([this] { JudgeAndClose(exercise_.CheckNuclide(Answer())); });

    // The nuclide symbol: mass number upper left, atomic number lower left,
    // the symbol between them and a little lower than the mass number.
    auto* nuclide = new QGridLayout;
    nuclide->setHorizontalSpacing(6);
    nuclide->addWidget(massNumberCaption_, 0, 0, Qt::AlignRight);
    nuclide->addWidget(massNumber_, 0, 1);
    nuclide->addWidget(symbol_, 0, 2, 2, 1, Qt::AlignVCenter);
    nuclide->addWidget(symbolCaption_, 0, 3, 2, 1, Qt::AlignVCenter);
    nuclide->addWidget(atomicNumberCaption_, 1, 0, Qt::AlignRight);
    nuclide->addWidget(atomicNumber_, 1, 1);
    nuclide->setColumnMinimumWidth(4, 24);
    nuclide->addWidget(electronsCaption_, 0, 5, 2, 1, Qt::AlignVCenter | Qt::AlignRight);
    nuclide->addWidget(electrons_, 0, 6, 2, 1, Qt::AlignVCenter);
    nuclide->setColumnStretch(4, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(14);
    layout->addWidget(question_);
    layout->addLayout(nuclide);
    layout->addLayout(CentredOkRow());
    layout->setSizeConstraint(QLayout::SetFixedSize);

    symbolCaption_->setBuddy(symbol_);
    atomicNumberCaption_->setBuddy(atomicNumber_);
    massNumberCaption_->setBuddy(massNumber_);
    electronsCaption_->setBuddy(electrons_);
    setTabOrder(massNumber_, symbol_);
    setTabOrder(symbol_, atomicNumber_);
    setTabOrder(atomicNumber_, electrons_);
    setTabOrder(electrons_, okButton());
    Register(static_cast<int>(IonField::TxtSymb), symbol_);
    Register(static_cast<int>(IonField::TxtOrdz), atomicNumber_);
    Register(static_cast<int>(IonField::TxtMasz), massNumber_);
    Register(static_cast<int>(IonField::TxtElek), electrons_);

    setWindowTitle(exercise.R(IonRow::InputOfTheSymbol));
    question_->setText(exercise.NuclideInstruction());
    question_->setMinimumWidth(460);
    symbolCaption_->setText(QStringLiteral("&") + exercise.R(IonRow::Symbol));
    atomicNumberCaption_->setText(QStringLiteral("&") + exercise.R(IonRow::AtomicNumber) +
                                  PunctuationMark(state, u':'));
    massNumberCaption_->setText(QStringLiteral("&") + exercise.R(IonRow::MassNumber) +
                                PunctuationMark(state, u':'));
    electronsCaption_->setText(QStringLiteral("&") + exercise.R(IonRow::NumberOfElectrons) +
                               PunctuationMark(state, u':'));
    symbol_->setAccessibleName(exercise.R(IonRow::Symbol));
    atomicNumber_->setAccessibleName(exercise.R(IonRow::AtomicNumber));
    massNumber_->setAccessibleName(exercise.R(IonRow::MassNumber));
    electrons_->setAccessibleName(exercise.R(IonRow::NumberOfElectrons));

    massNumber_->setFocus();
    adjustSize();
    CentreOnScreen(*this);
}

NuclideAnswer IonAtomDialog::Answer() const {
    return {symbol_->text(), atomicNumber_->text(), massNumber_->text(), electrons_->text()};
}
