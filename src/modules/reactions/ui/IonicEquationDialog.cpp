/*
 * Builds a dialog in which the pupil clicks the particles of the exercise's species and types a
 * simplification factor, while a read-only box shows the simplified equation that the exercise
 * derives from the current picks and factor. picked_ holds one flag per species and is the state
 * everything shares: clicks, the space bar and corrections all change it through Pick, and each
 * change is followed by WriteSimplifiedEquation. OK hands picked_ and the factor text to the
 * exercise for judging. It applies the corrections of wrongly chosen particles, walks every judged
 * item and finishes the answer; after that judged_ blocks any further pick.
 */
#include "modules/reactions/ui/IonicEquationDialog.h"
#include "modules/reactions/ReactionRows.h"

#include "app/TextTable.h"
#include "modules/reactions/ui/SpeciesBox.h"
#include "ui/FormUnits.h"
#include "ui/RichTextBox.h"
#include "ui/WindowPlacement.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace {

// Pixels, like RowHeight; RowTop and MinWidth are form units and go through Px.
constexpr int Margin = 12;
constexpr int RowTop = 450; // form units: top of the species boxes before the offset
constexpr int RowHeight = 28;
constexpr int MinWidth = 5500; // form units

// Converts the form units of the constants above into pixels.
int Px(int twips) {
    return TwipsToPixels(twips);
}

// Returns the pixel offset from the top of the document to the baseline of its first line, or 0
// when there is no laid-out line; asking for the size first makes the layout exist, so the line
// metrics are filled in.
int FirstBaseline(RichTextBox& box) {
    QTextDocument* document = box.document();
    (void)document->size(); // lays the document out
    const QTextLayout* layout = document->firstBlock().layout();
    if (layout == nullptr || layout->lineCount() == 0)
        return 0;
    return qRound(layout->lineAt(0).y() + layout->lineAt(0).ascent());
}

} // namespace

IonicEquationDialog::IonicEquationDialog(AppState& state, Services& services,
                                         const ReactionExercise& exercise, QWidget* parent)
    : AnswerDialog(state, services, parent), exercise_(exercise), species_(exercise.species()) {
    setObjectName(QStringLiteral("FrmTipInput4"));
    setWindowTitle(exercise_.Text(ReactionRow::SimplifiedIonicEquation));
    // One flag per species, none picked at the start; Pick bounds its index by this same count.
    picked_.assign(species_.size(), false);

    heading_ = new QLabel(exercise_.Text(ReactionRow::ClickOnTheFormulas), this);
    heading_->setObjectName(QStringLiteral("Label2"));
    speciesPanel_ = new QFrame(this);
    speciesPanel_->setObjectName(QStringLiteral("Shape1"));
    speciesPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    // The row starts at RowTop, or lower when the heading is taller, so the boxes never overlap
    // it.
    const int rowTop = std::max(Px(RowTop), Margin + heading_->sizeHint().height() + 10);
    int x = Margin + 8;
    QWidget* previous = nullptr;
    // Each of the eight slots gets a box and a sign, so boxes_ and signs_ hold no null, but only
    // the first speciesCount() are placed and shown.
    for (int k = 0; k < static_cast<int>(boxes_.size()); ++k) {
        auto* box = new SpeciesBox(this);
        box->setObjectName(QStringLiteral("RtfM%1").arg(k));
        boxes_.at(static_cast<size_t>(k)) = box;
        auto* sign = new QLabel(this);
        sign->setObjectName(QStringLiteral("LblP%1").arg(k));
        sign->setAlignment(Qt::AlignCenter);
        signs_.at(static_cast<size_t>(k)) = sign;
        if (k >= speciesCount()) {
            box->hide();
            sign->hide();
            continue;
        }
        const Species& s = species_.at(static_cast<size_t>(k));
        const QString text = s.Text();
        box->setFormulaText(text);
        // The side is what the arrow between the boxes shows on the screen.
        box->setAccessibleName(MainText(state, s.IsProduct() ? 8 : 7) +
                               PunctuationMark(state, u':') + u' ' + text);
        // A box is at least Px(105 per character plus 105) wide, e.g. Px(420) for a
        // three-character text, or wider when the rendered text needs more; x then moves on to the
        // next slot.
        const int width = std::max(Px(105 * static_cast<int>(text.size()) + 105),
                                   static_cast<int>(box->document()->idealWidth()) + 6);
        box->setGeometry(x, rowTop, width, RowHeight);
        x += width;
        // k is captured by value, so each box toggles only its own species.
        connect(box, &SpeciesBox::clicked, this, [this, k] { ToggleSpecies(k); });
        // From the keyboard the focus stays, so the next particle is one Tab away.
        connect(box, &SpeciesBox::spacePressed, this, [this, k] {
            if (judged_)
                return;
            Pick(k, !picked_.at(static_cast<size_t>(k)));
            WriteSimplifiedEquation();
        });
        if (previous != nullptr)
            setTabOrder(previous, box);
        previous = box;
        // "+" between the particles of a side, "->" between the sides.
        if (k + 1 < speciesCount()) {
            // The arrow goes only where a reactant is followed by a product; every other gap gets
            // a plus, and the last box has no sign.
            const bool arrow =
                !s.IsProduct() && species_.at(static_cast<size_t>(k + 1)).IsProduct();
            sign->setText(arrow ? QStringLiteral("->") : QStringLiteral("+"));
            const int signWidth = sign->sizeHint().width() + 10;
            sign->setGeometry(x, rowTop, signWidth, RowHeight);
            x += signWidth;
        } else {
            sign->hide();
        }
    }
    // Right edge of the row plus 8 pixels; it sets the least width of the dialog.
    const int rowRight = x + 8;
    // Counts and charges sit off the line; the boxes are lined up on the
    // baseline of their text, whatever the font makes of them.
    int baseline = 0;
    for (int k = 0; k < speciesCount(); ++k)
        baseline = std::max(baseline, FirstBaseline(*boxes_.at(static_cast<size_t>(k))));
    // Each box moves down by how far its baseline lies above the deepest one: with baselines of 14
    // and 17 pixels, the first box drops 3 pixels and the second stays.
    for (int k = 0; k < speciesCount(); ++k) {
        SpeciesBox* box = boxes_.at(static_cast<size_t>(k));
        box->move(box->x(), rowTop + baseline - FirstBaseline(*box));
    }

    resultCaption_ = new QLabel(exercise_.Text(ReactionRow::Result), this);
    resultCaption_->setObjectName(QStringLiteral("Label3"));
    result_ = new RichTextBox(this);
    result_->setObjectName(QStringLiteral("RtfSM"));
    result_->setReadOnly(true);
    result_->setFocusPolicy(Qt::NoFocus);
    result_->setAccessibleName(resultCaption_->text());
    factorCaption_ = new QLabel(exercise_.Text(ReactionRow::SimplificationFactor), this);
    factorCaption_->setObjectName(QStringLiteral("Label1"));
    factor_ = new QLineEdit(QStringLiteral("1"), this);
    factor_->setObjectName(QStringLiteral("Text1"));
    factor_->setMaxLength(4);
    factor_->setAlignment(Qt::AlignRight);
    factorCaption_->setBuddy(factor_);
    factor_->setAccessibleName(factorCaption_->text());
    // OK judges through CheckSimplifiedEquation.
    QPushButton* ok = AddOkButton([this] { CheckSimplifiedEquation(); });

    // The dialog is as wide as the widest of MinWidth, the species row and the heading, each with
    // its margins.
    const int width =
        std::max({Px(MinWidth), rowRight + Margin, heading_->sizeHint().width() + 2 * Margin});
    heading_->setGeometry(Margin, Margin, width - 2 * Margin, heading_->sizeHint().height());
    speciesPanel_->setGeometry(Margin, rowTop - 8, width - 2 * Margin, RowHeight + Px(45) + 16);
    const int resultLabelTop = speciesPanel_->geometry().bottom() + 10;
    resultCaption_->setGeometry(Margin, resultLabelTop, width - 2 * Margin,
                                resultCaption_->sizeHint().height());
    const int resultTop = resultLabelTop + resultCaption_->sizeHint().height() + 2;
    result_->setGeometry(Margin, resultTop, width - 2 * Margin, RowHeight + 4);
    const int factorTop = resultTop + RowHeight + 16;
    const QSize okSize(std::max(Px(1215), ok->sizeHint().width()), Px(375));
    factorCaption_->setGeometry(Margin, factorTop + 3, factorCaption_->sizeHint().width(),
                                okSize.height() - 6);
    factor_->setGeometry(Margin + factorCaption_->sizeHint().width() + 8, factorTop, 44,
                         okSize.height());
    ok->setGeometry(width - Margin - okSize.width(), factorTop, okSize.width(), okSize.height());
    // Tab runs from the last shown species box to the factor and then to OK.
    if (previous != nullptr)
        setTabOrder(previous, factor_);
    setTabOrder(factor_, ok);
    setFixedSize(width, factorTop + okSize.height() + Margin);

    connect(factor_, &QLineEdit::textChanged, this, &IonicEquationDialog::FactorChanged);
    // The factor is registered under FactorField and each species under its index, which is how
    // ApplyCorrection tells the two kinds of field apart.
    Register(FactorField, factor_);
    for (int k = 0; k < speciesCount(); ++k)
        Register(k, boxes_.at(static_cast<size_t>(k)));
    // Fills the result for the starting state: nothing picked and a factor of 1.
    WriteSimplifiedEquation();
    CentreOnScreen(*this);
    if (speciesCount() > 0)
        boxes_.front()->setFocus();
}

void IonicEquationDialog::CheckSimplifiedEquation() {
    // A second press while the dialog waits to close counts nothing again.
    if (judged_)
        return;
    judged_ = true;
    // judged_ is already set here, so neither a second OK nor a click or space on a box can change
    // the answer while the items are walked.
    for (const JudgedItem& item : exercise_.CheckSimplifiedEquation(picked_, factor_->text())) {
        // A particle chosen wrongly takes its right colour first; then its
        // frame and message explain it.
        if (!item.right && item.field != FactorField)
            ApplyCorrection(item);
        WalkItem(item);
    }
    FinishAnswer();
}

// Indices out of range are ignored; the flag and the box colour are set together so they agree.
void IonicEquationDialog::Pick(int k, bool picked) {
    if (k < 0 || k >= speciesCount())
        return;
    picked_.at(static_cast<size_t>(k)) = picked;
    boxes_.at(static_cast<size_t>(k))->setPicked(picked);
}

// Unlike the space bar, a click moves the focus to OK.
void IonicEquationDialog::ToggleSpecies(int k) {
    if (k < 0 || k >= speciesCount() || judged_)
        return;
    Pick(k, !picked_.at(static_cast<size_t>(k)));
    WriteSimplifiedEquation();
    okButton()->setFocus();
}

QString IonicEquationDialog::SimplifiedEquation() const {
    return result_->plainText();
}

void IonicEquationDialog::WriteSimplifiedEquation() {
    result_->setFormulaText(exercise_.SimplifiedEquation(picked_, factor_->text()));
}

void IonicEquationDialog::FactorChanged() {
    // When FactorBoxReplacement offers other text, setting it raises textChanged again and that
    // second call writes the result; this call returns so the result is not written twice.
    if (const auto replacement = FactorBoxReplacement(factor_->text())) {
        factor_->setText(*replacement); // comes back here once, then stays
        return;
    }
    WriteSimplifiedEquation();
}

// correctionOption 1 picks the particle, any other value unpicks it. For the factor, setText also
// runs FactorChanged, so the result is written there as well as below.
void IonicEquationDialog::ApplyCorrection(const JudgedItem& item) {
    if (item.field == FactorField) {
        factor_->setText(item.correctionText);
    } else {
        Pick(item.field, item.correctionOption == 1);
    }
    WriteSimplifiedEquation();
}
