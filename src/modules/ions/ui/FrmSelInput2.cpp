/*
 * Builds the easy level's second dialog: a group box showing the drawn element's nuclide symbol
 * beside two radio buttons, with a bold kind line under them. Checking a button runs Choose.
 * Choose writes that option's kind line and, when a FrmSelInput3 was given, passes it the sign and
 * half-equation through SetKind. The Ok button judges Selected with exercise_.CheckKind. FieldArea
 * points at the whole group box for every field.
 */
#include "modules/ions/ui/FrmSelInput2.h"

#include "modules/ions/ui/FrmSelInput3.h"
#include "ui/WindowPlacement.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

FrmSelInput2::FrmSelInput2(AppState& state, Services& services, const IonExercise& exercise,
                           FrmSelInput3* shells, QWidget* parent)
    : AnswerDialog(state, services, parent), exercise_(exercise), shells_(shells) {
    setObjectName(QStringLiteral("FrmSelInput2"));

    Fra1 = new QGroupBox(this);
    Fra1->setObjectName(QStringLiteral("Fra1"));
    auto label = [this](const char* name) {
        auto* l = new QLabel(Fra1);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    LBLA = label("LBLA");
    LblZ = label("LblZ");
    LblS = label("LblS");
    for (QLabel* l : {LBLA, LblZ})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont symbolFont(QStringLiteral("Courier New"));
    symbolFont.setStyleHint(QFont::TypeWriter);
    symbolFont.setPointSize(22);
    symbolFont.setBold(true);
    LblS->setFont(symbolFont);
    Option1 = new QRadioButton(Fra1);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(Fra1);
    Option2->setObjectName(QStringLiteral("Option2"));
    LblE = label("LblE");
    QFont bold = LblE->font();
    bold.setBold(true);
    LblE->setFont(bold);
    // The kind line keeps its place in the layout even while hidden, so the frame does not change
    // height.
    QSizePolicy keep = LblE->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    LblE->setSizePolicy(keep);

    auto* nuclide = new QGridLayout;
    nuclide->setHorizontalSpacing(2);
    nuclide->addWidget(LBLA, 0, 0);
    nuclide->addWidget(LblZ, 1, 0);
    nuclide->addWidget(LblS, 0, 1, 2, 1);
    auto* options = new QVBoxLayout;
    options->addWidget(Option1);
    options->addWidget(Option2);
    auto* row = new QHBoxLayout;
    row->addLayout(nuclide);
    row->addSpacing(24);
    row->addLayout(options, 1);
    auto* frame = new QVBoxLayout(Fra1);
    frame->addLayout(row);
    frame->addWidget(LblE);

    CmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setDefault(true);
    CmdOk->setAutoDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CmdOk);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->addWidget(Fra1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    const IonExerciseRecord& r = exercise.record();
    LBLA->setText(QString::number(r.AtomA));
    LblZ->setText(QString::number(r.AtomZ));
    LblS->setText(r.AtomSymbol);
    setWindowTitle(exercise.R(0));
    Fra1->setTitle(exercise.R(1));
    Option1->setText(exercise.R(2));
    Option2->setText(exercise.R(3));
    // The longest line the label can show sets its width, so the dialog
    // keeps its size when an option is chosen.
    LblE->setMinimumWidth(std::max(LblE->fontMetrics().horizontalAdvance(exercise.R(44)),
                                   LblE->fontMetrics().horizontalAdvance(exercise.R(49))) +
                          4);

    // Chosen by mouse, Space or the arrow keys alike.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
        // toggled also fires with false for the button being cleared. Only the newly checked
        // button runs Choose, so each change of choice runs it once.
        if (on)
            Choose(0);
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Choose(1);
    });
    SetOkButton(CmdOk, [this] { JudgeAndClose(exercise_.CheckKind(Selected())); });
    setTabOrder(Option1, Option2);
    setTabOrder(Option2, CmdOk);
    Option1->setFocus();
    adjustSize();
    CentreOnScreen(*this);
}

int FrmSelInput2::Selected() const {
    // Nothing checks a button at construction, so until the user or a correction picks one, Ok
    // judges -1.
    return Option1->isChecked() ? 0 : Option2->isChecked() ? 1 : -1;
}

void FrmSelInput2::Choose(int option) {
    // shells_ may be null; then only the kind line is updated.
    LblE->setText(exercise_.KindLine(option));
    if (shells_ != nullptr)
        shells_->SetKind(exercise_.Sign(option), exercise_.HalfEquation(option));
}

QRect FrmSelInput2::FieldArea(int) const {
    // Every field number gives the group box's rectangle, in dialog coordinates because the box is
    // a direct child of the dialog.
    return Fra1->geometry();
}

// Any option other than 0 checks Option2. If that button is already checked, Qt emits no toggled
// signal, so Choose does not run again.
void FrmSelInput2::ApplyCorrection(const JudgedItem& item) {
    // Checking one option clears the other and runs its choice.
    (item.correctionOption == 0 ? Option1 : Option2)->setChecked(true);
}
