/*
 * Runs the easy level's question of whether the drawn element is a metal or a non-metal. The
 * constructor lays out the atom's mass number and atomic number beside its symbol, with two radio
 * options to the right and a bold line under them, fills every text from the exercise, and fixes
 * the dialog's size once. Any toggle that turns an option on goes through Choose, which writes
 * that option's line and, when a BohrModelsDialog was given, passes it the option's sign and
 * half-equation. OK judges Selected() with the exercise's CheckKind and closes. The exercise is
 * held by reference, so it must outlive the dialog.
 */
#include "modules/ions/ui/MetalOrNonMetalDialog.h"
#include "modules/ions/IonRows.h"

#include "modules/ions/ui/BohrModelsDialog.h"
#include "modules/ions/ui/IonDialogParts.h"
#include "ui/WindowPlacement.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

MetalOrNonMetalDialog::MetalOrNonMetalDialog(AppState& state, Services& services,
                                             const IonExercise& exercise, BohrModelsDialog* shells,
                                             QWidget* parent)
    : AnswerDialog(state, services, parent), exercise_(exercise), shells_(shells) {
    setObjectName(QStringLiteral("FrmSelInput2"));

    kindFrame_ = new QGroupBox(this);
    kindFrame_->setObjectName(QStringLiteral("Fra1"));
    // Makes a label inside the frame under the given object name, so every caption of the frame
    // shares one parent.
    auto label = [this](const char* name) {
        auto* l = new QLabel(kindFrame_);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    massNumber_ = label("LBLA");
    atomicNumber_ = label("LblZ");
    symbol_ = label("LblS");
    for (QLabel* l : {massNumber_, atomicNumber_})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont symbolFont = FixedFont(22);
    symbolFont.setBold(true);
    symbol_->setFont(symbolFont);
    metal_ = new QRadioButton(kindFrame_);
    metal_->setObjectName(QStringLiteral("Option1"));
    nonMetal_ = new QRadioButton(kindFrame_);
    nonMetal_->setObjectName(QStringLiteral("Option2"));
    kindLine_ = label("LblE");
    QFont bold = kindLine_->font();
    bold.setBold(true);
    kindLine_->setFont(bold);
    // A hidden line still holds its space, so the frame keeps its height either way.
    QSizePolicy keep = kindLine_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    kindLine_->setSizePolicy(keep);

    auto* nuclide = new QGridLayout;
    nuclide->setHorizontalSpacing(2);
    nuclide->addWidget(massNumber_, 0, 0);
    nuclide->addWidget(atomicNumber_, 1, 0);
    // The symbol spans both rows of column 1, with the mass number above the atomic number to its
    // left, as in nuclide notation.
    nuclide->addWidget(symbol_, 0, 1, 2, 1);
    auto* options = new QVBoxLayout;
    options->addWidget(metal_);
    options->addWidget(nonMetal_);
    auto* row = new QHBoxLayout;
    row->addLayout(nuclide);
    row->addSpacing(24);
    row->addLayout(options, 1);
    auto* frame = new QVBoxLayout(kindFrame_);
    frame->addLayout(row);
    frame->addWidget(kindLine_);

    // Selected() is read when OK is pressed; with no option chosen it passes -1.
    AddOkButton([this] { JudgeAndClose(exercise_.CheckKind(Selected())); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->addWidget(kindFrame_);
    layout->addLayout(CentredOkRow());
    // The dialog takes the layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    const IonExerciseRecord& r = exercise.record();
    massNumber_->setText(QString::number(r.AtomA));
    atomicNumber_->setText(QString::number(r.AtomZ));
    symbol_->setText(r.AtomSymbol);
    setWindowTitle(exercise.R(IonRow::MetalOrNonMetal));
    kindFrame_->setTitle(exercise.R(IonRow::FormationOfA));
    metal_->setText(exercise.R(IonRow::MetalReleasesElectrons));
    nonMetal_->setText(exercise.R(IonRow::NonMetalAccepts));
    // The longest line the label can show sets its width, so the dialog
    // keeps its size when an option is chosen.
    kindLine_->setMinimumWidth(
        std::max(
            kindLine_->fontMetrics().horizontalAdvance(exercise.R(IonRow::NonMetalAtom)),
            kindLine_->fontMetrics().horizontalAdvance(exercise.R(IonRow::MetalAtomNECation))) +
        4);

    // Chosen by mouse, Space or the arrow keys alike.
    connect(metal_, &QRadioButton::toggled, this, [this](bool on) {
        // toggled fires for the option switched off as well, so only the one turning on runs
        // Choose, once per change.
        if (on)
            Choose(0);
    });
    connect(nonMetal_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Choose(1);
    });
    setTabOrder(metal_, nonMetal_);
    setTabOrder(nonMetal_, okButton());
    // Checking one option clears the other and runs its choice.
    RegisterOptions(static_cast<int>(IonField::Kind), kindFrame_, {metal_, nonMetal_});
    // The size is settled before centring, so the dialog is centred at its final size.
    metal_->setFocus();
    adjustSize();
    CentreOnScreen(*this);
}

int MetalOrNonMetalDialog::Selected() const {
    return metal_->isChecked() ? 0 : nonMetal_->isChecked() ? 1 : -1;
}

void MetalOrNonMetalDialog::Choose(int option) {
    // The option index goes unchanged to KindLine, Sign and HalfEquation: 0 for metal, 1 for
    // non-metal. Without a BohrModelsDialog only the line changes.
    kindLine_->setText(exercise_.KindLine(option));
    if (shells_ != nullptr)
        shells_->SetKind(exercise_.Sign(option), exercise_.HalfEquation(option));
}
