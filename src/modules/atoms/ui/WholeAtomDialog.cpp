/*
 * Builds the answer dialog that asks for the whole atom. It takes the base dialog's particle rows,
 * adds four nuclide rows, and declares all of them at once. The mass and charge boxes take input,
 * while each given box is filled and locked with readable text. The atomic number, mass number,
 * symbol and name boxes go into a framed grid below the particle grid. Check hands the answer to
 * the exercise's CheckAll.
 */
#include "modules/atoms/ui/WholeAtomDialog.h"
#include "modules/atoms/AtomRows.h"

#include "app/TextTable.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

WholeAtomDialog::WholeAtomDialog(AppState& state, Services& services, const AtomExercise& exercise,
                                 QWidget* parent)
    : AtomAnswerDialog(state, services, exercise, parent) {
    setObjectName(QStringLiteral("FrmIsoInput3"));
    setWindowTitle(AtomText(state, AtomRow::DataInput));

    lblFro_ = PromptLabel();

    // The nuclide rows are appended after the particle rows, so the declaration order is particles
    // first, then atomic number, mass number, symbol and name. The name row is a text box with a
    // width of at least 240.
    std::vector<FieldRow> rows = ParticleRows();
    rows.insert(rows.end(), {NumberRow(AtomField::AtomicNumber, "TxtOrdz"),
                             NumberRow(AtomField::MassNumber, "TxtMasz"),
                             SymbolRow(),
                             {.field = static_cast<int>(AtomField::Name),
                              .objectName = "RtfNom",
                              .kind = BoxKind::Text,
                              .width = 240,
                              .widthRule = WidthRule::AtLeast}});
    // All boxes are looked up with Box only after this single declaration of every row.
    DeclareFields(rows);
    QWidget* const atomicNumber = Box(AtomField::AtomicNumber);
    QWidget* const massNumber = Box(AtomField::MassNumber);
    QWidget* const symbol = Box(AtomField::Symbol);
    QWidget* const name = Box(AtomField::Name);

    QWidget* boxes = ParticleGrid();

    // The given values are shown and locked; the other boxes take input.
    for (AtomField f : {AtomField::MassNucleus, AtomField::MassAtom, AtomField::ChargeNucleus,
                        AtomField::ChargeShell, AtomField::ChargeAtom})
        Box(f)->setEnabled(true);
    for (const AtomGivenBox& given : exercise.GivenBoxes()) {
        // The cast assumes that every given field is a line edit.
        auto* box = qobject_cast<QLineEdit*>(Box(given.field));
        box->setText(given.value);
        box->setEnabled(false);
        // A given value is there to be read: keep its text dark.
        QPalette palette = box->palette();
        // Copies the active text colour into the disabled group, so a locked box keeps dark text
        // instead of the greyed default.
        palette.setColor(QPalette::Disabled, QPalette::Text,
                         palette.color(QPalette::Active, QPalette::Text));
        box->setPalette(palette);
    }

    // The nuclide: mass number above left, atomic number below left, the
    // symbol to their right; the name below.
    auto* nuclide = new QFrame(this);
    nuclide->setObjectName(QStringLiteral("Shape1"));
    nuclide->setFrameShape(QFrame::StyledPanel);
    QLabel* massCaption =
        Caption("Label11", AtomText(state, AtomRow::MassNumber) + PunctuationMark(state, u':'),
                massNumber, nuclide);
    QLabel* numberCaption =
        Caption("Label12", AtomText(state, AtomRow::AtomicNumber) + PunctuationMark(state, u':'),
                atomicNumber, nuclide);
    QLabel* symbolCaption = Caption("Label13", AtomText(state, AtomRow::Symbol), symbol, nuclide);
    QLabel* nameCaption = Caption(
        "Label10", AtomText(state, AtomRow::Name) + PunctuationMark(state, u':'), name, nuclide);
    auto* nuclideGrid = new QGridLayout(nuclide);
    nuclideGrid->setContentsMargins(10, 6, 10, 6);
    nuclideGrid->setVerticalSpacing(6);
    nuclideGrid->addWidget(massCaption, 0, 0, Qt::AlignRight);
    nuclideGrid->addWidget(massNumber, 0, 1);
    nuclideGrid->addWidget(numberCaption, 1, 0, Qt::AlignRight);
    nuclideGrid->addWidget(atomicNumber, 1, 1);
    // The symbol spans rows 0 and 1 in column 2, with its caption in column 3. The name spans
    // columns 1 to 3. Column 4 takes up any extra width.
    nuclideGrid->addWidget(symbol, 0, 2, 2, 1, Qt::AlignVCenter);
    nuclideGrid->addWidget(symbolCaption, 0, 3, 2, 1, Qt::AlignLeft | Qt::AlignVCenter);
    nuclideGrid->addWidget(nameCaption, 2, 0, Qt::AlignRight);
    nuclideGrid->addWidget(name, 2, 1, 1, 3, Qt::AlignLeft);
    nuclideGrid->setColumnStretch(4, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    layout->addWidget(lblFro_);
    layout->addWidget(boxes);
    layout->addWidget(nuclide);
    layout->addWidget(okButton(), 0, Qt::AlignHCenter);
    // Fixes the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    QList<QLabel*> captions = ParticleCaptions();
    // The captions list runs in declaration order after the particle captions: atomic number, mass
    // number, symbol, name.
    captions << numberCaption << massCaption << symbolCaption << nameCaption;
    FinishKeyboard(captions, AtomField::Name);
    // Variant 2 starts in the protons box; any other variant starts in the electrons box.
    Box(exercise.AtomVariant() == 2 ? AtomField::Protons : AtomField::Electrons)->setFocus();
}

JudgedItems WholeAtomDialog::Check(const AtomAnswer& answer) const {
    return exercise().CheckAll(answer);
}
