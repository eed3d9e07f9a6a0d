/*
 * Particle-step dialog. A framed NuclideView shows the symbol solved in the first step, beside the
 * grid of particle, mass and charge boxes built by the base dialog. Check judges the answer
 * through the exercise's particle step.
 */
#include "modules/atoms/ui/ParticlesDialog.h"
#include "modules/atoms/AtomRows.h"

#include "app/TextTable.h"
#include "modules/atoms/ui/NuclideView.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ParticlesDialog::ParticlesDialog(AppState& state, Services& services, const AtomExercise& exercise,
                                 QWidget* parent)
    : AtomAnswerDialog(state, services, exercise, parent) {
    setObjectName(QStringLiteral("FrmIsoInput2"));
    setWindowTitle(AtomText(state, AtomRow::DataInput));

    symbolFrame_ =
        new QGroupBox(AtomText(state, AtomRow::Symbol) + PunctuationMark(state, u':'), this);
    symbolFrame_->setObjectName(QStringLiteral("Frame1"));
    symbol_ = new NuclideView(symbolFrame_);
    const AtomSymbolView view = exercise.SymbolView();
    symbol_->Show(view.symbol, view.chargeLabel, view.massNumber, view.atomicNumber);
    // The charge is hidden when the current particle's charge text is exactly "0".
    symbol_->SetChargeVisible(exercise.current().charge != u"0");
    auto* frameLayout = new QVBoxLayout(symbolFrame_);
    frameLayout->addWidget(symbol_, 0, Qt::AlignCenter);

    // The fields must be declared before ParticleGrid builds their boxes and before Box is called.
    DeclareFields(ParticleRows());
    QWidget* boxes = ParticleGrid();

    auto* top = new QHBoxLayout;
    top->setSpacing(14);
    top->addWidget(symbolFrame_);
    top->addWidget(boxes, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    layout->addLayout(top);
    layout->addWidget(okButton(), 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The keyboard order ends at the atom's charge, and focus starts on the protons box.
    FinishKeyboard(ParticleCaptions(), AtomField::ChargeAtom);
    Box(AtomField::Protons)->setFocus();
}

JudgedItems ParticlesDialog::Check(const AtomAnswer& answer) const {
    return exercise().CheckParticleStep(answer);
}
