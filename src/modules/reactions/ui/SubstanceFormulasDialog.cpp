/*
 * Collects the pupil's formula for each substance of the word equation in up to four rows, each
 * row a caption and a formula box. The constructor makes the framed panel, the bold heading, the
 * four boxes as the dialog's declared fields, and one caption buddied to each box. Prepare must
 * then set the texts, show only the rows the exercise has, lay everything out and place the dialog
 * before it is shown. OK reads every box into a SubstanceAnswer, has the exercise check it and
 * hands the verdict to JudgeAndClose.
 */
#include "modules/reactions/ui/SubstanceFormulasDialog.h"
#include "modules/reactions/ReactionRows.h"

#include "ui/FormUnits.h"
#include "ui/RichTextBox.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int ShapeLeft = 120; // form units
constexpr int RowTop = 540;
constexpr int RowStep = 405;
constexpr int RowHeight = 375;
constexpr int BoxRight = 3615;
constexpr int MinBoxWidth = 110; // pixels: room for a formula of ten characters
constexpr int BottomGap = 10;    // pixels below OK

int Px(int twips) {
    return TwipsToPixels(twips);
}

} // namespace

SubstanceFormulasDialog::SubstanceFormulasDialog(AppState& state, Services& services,
                                                 const ReactionExercise& exercise, QWidget* parent)
    : AnswerDialog(state, services, parent), exercise_(exercise) {
    setObjectName(QStringLiteral("FrmTipInput2"));
    panel_ = new QFrame(this);
    panel_->setObjectName(QStringLiteral("Shape1"));
    panel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("Label1"));
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    // Placed and sized by Prepare.
    DeclareFields({
        {static_cast<int>(SubstanceField::First), "RtfChem0", BoxKind::Formula, 0},
        {static_cast<int>(SubstanceField::Second), "RtfChem1", BoxKind::Formula, 0},
        {static_cast<int>(SubstanceField::Third), "RtfChem2", BoxKind::Formula, 0},
        {static_cast<int>(SubstanceField::Fourth), "RtfChem3", BoxKind::Formula, 0},
    });
    // Each caption is the buddy of the box in the same row, so its accelerator focuses that box;
    // the four captions are made once here and only given new text by Prepare.
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("LblNom%1").arg(i));
        label->setBuddy(FieldBox(i));
        labels_.at(static_cast<size_t>(i)) = label;
    }
    AddOkButton([this] { JudgeAndClose(exercise_.CheckTipFormulas(Answer())); });
    // Puts OK right after the fourth box in the tab chain.
    setTabOrder(FieldBox(static_cast<int>(SubstanceField::Fourth)), okButton());
}

void SubstanceFormulasDialog::Prepare(int top) {
    setWindowTitle(exercise_.Text(ReactionRow::InputOfTheFormulas));
    heading_->setText(exercise_.Text(ReactionRow::ChemicalFormulas));
    const QStringList labels = exercise_.FormulaLabels();
    // Labels beyond the fourth are ignored. labels.value(i) yields an empty string past the list's
    // end, so unused rows get an empty caption and accessible name.
    rows_ = std::min(static_cast<int>(labels.size()), 4);

    int labelWidth = 0;
    for (int i = 0; i < 4; ++i) {
        QLabel* label = labels_.at(static_cast<size_t>(i));
        label->setText(labels.value(i));
        // The caption column fits the widest label: 105 form units per character plus 105 more, or
        // its measured width plus 6 pixels, whichever is larger; a four-letter label needs at
        // least Px(525).
        labelWidth = std::max({labelWidth, Px(105 * static_cast<int>(labels.value(i).size()) + 105),
                               label->sizeHint().width() + 6});
    }
    const int left = Px(ShapeLeft) + 8;
    const int boxLeft = left + labelWidth;
    // Boxes end at Px(BoxRight) unless long captions push their left edge so far right that less
    // than MinBoxWidth would remain; then the dialog widens to keep 110 pixels of box.
    const int boxRight = std::max(Px(BoxRight), boxLeft + MinBoxWidth);
    for (int i = 0; i < 4; ++i) {
        const bool shown = i < rows_;
        QLabel* label = labels_.at(static_cast<size_t>(i));
        auto* box = static_cast<RichTextBox*>(FieldBox(i));
        // Row i starts at RowTop + i × RowStep form units: 540, 945, 1350 and 1755 for the four
        // rows.
        const int y = Px(RowTop + i * RowStep);
        label->setGeometry(left, y, labelWidth, Px(RowHeight));
        box->setGeometry(boxLeft, y, boxRight - boxLeft, Px(RowHeight));
        // Every Prepare starts from empty boxes, so no earlier answer carries over.
        box->clear();
        box->setAccessibleName(labels.value(i));
        label->setVisible(shown);
        // A hidden row is empty and never judged.
        box->setVisible(shown);
    }
    // The right margin equals the left one (ShapeLeft plus 8 pixels), so the panel and the heading
    // sit symmetrically.
    const int width = boxRight + Px(ShapeLeft) + 8;
    // The panel is taller only when all four rows are shown.
    const int shapeHeight = Px(rows_ == 4 ? 2175 : 1720);
    panel_->setGeometry(Px(ShapeLeft), Px(ShapeLeft), width - 2 * Px(ShapeLeft), shapeHeight);
    heading_->setGeometry(left, Px(ShapeLeft) + 6, width - 2 * left, heading_->sizeHint().height());
    QPushButton* ok = okButton();
    const QSize okSize(std::max(Px(1215), ok->sizeHint().width()), Px(375));
    // OK sits 90 form units below the panel, flush with the panel's right edge; the dialog's
    // height then adds BottomGap below it.
    const int okTop = Px(ShapeLeft) + shapeHeight + Px(90);
    ok->setGeometry(width - Px(ShapeLeft) - okSize.width(), okTop, okSize.width(), okSize.height());
    setFixedSize(width, okTop + okSize.height() + BottomGap);

    // Falls back to the primary screen while the dialog has none. With no screen at all, the area
    // is the dialog's own width, which puts its left edge at 0.
    const QScreen* s = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    const QRect area = s != nullptr ? s->availableGeometry() : QRect(0, 0, width, height());
    move(area.left() + (area.width() - width) / 2, top);
    FieldBox(static_cast<int>(SubstanceField::First))->setFocus();
}

SubstanceAnswer SubstanceFormulasDialog::Answer() const {
    return ReadFields<SubstanceAnswer>();
}
