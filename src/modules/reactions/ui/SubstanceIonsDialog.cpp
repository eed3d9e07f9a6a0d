/*
 * Builds a fixed grid in which the pupil writes, for each substance row, the count and the symbol
 * of its cations and of its anions. A read-only formula box captions each row, and three heads
 * label the columns. The IonGridRows × IonColumnCount answer boxes are declared as fields in
 * row-major order through IonField, with counts as text and particles as formulas. Everything is
 * laid out once in the constructor in fixed pixels, so the exercise must already be drawn when the
 * dialog is made. OK gathers the boxes into an IonFormationAnswer for CheckIonFormation, and
 * ApplyCorrection writes a judged correction back into one box, or into a whole row for a
 * row-level item.
 */
#include "modules/reactions/ui/SubstanceIonsDialog.h"
#include "modules/reactions/ReactionRows.h"

#include "ui/FormUnits.h"
#include "ui/RichTextBox.h"
#include "ui/WindowPlacement.h"

#include <QByteArray>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace {

constexpr int Margin = 12;
constexpr int RowHeight = 25;
constexpr int RowStep = 32;
constexpr int CountWidth = 44;
constexpr int ParticleWidth = 84;
constexpr int Gap = 6;

// The four boxes of a row: their objectNames and widths.
constexpr const char* BoxNames[IonColumnCount] = {"RtfKK", "RtfKf", "RtfAK", "RtfAf"};
// Widths follow the column order: cation count, cation, anion count, anion.
constexpr int BoxWidths[IonColumnCount] = {CountWidth, ParticleWidth, CountWidth, ParticleWidth};

} // namespace

SubstanceIonsDialog::SubstanceIonsDialog(AppState& state, Services& services,
                                         const ReactionExercise& exercise, QWidget* parent)
    : AnswerDialog(state, services, parent), exercise_(exercise) {
    setObjectName(QStringLiteral("FrmTipInput3"));
    setWindowTitle(exercise_.Text(ReactionRow::IonicEquation));
    heading_ = new QLabel(exercise_.Text(ReactionRow::FormationOfIons), this);
    heading_->setObjectName(QStringLiteral("Label4"));
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    for (int h = 0; h < 3; ++h) {
        // Three column heads, taken from consecutive rows of the exercise's texts.
        auto* head = new QLabel(exercise_.Text(17 + h), this);
        head->setObjectName(QStringLiteral("Label%1").arg(h + 1));
        heads_.at(static_cast<size_t>(h)) = head;
    }

    // The formula column is as wide as its longest caption.
    int formulaWidth = heads_[0]->sizeHint().width();
    for (int j = 0; j < IonGridRows; ++j) {
        auto* f = new RichTextBox(this);
        f->setObjectName(QStringLiteral("RtfF%1").arg(j));
        // Caption boxes only display a formula: no focus, no frame, no selection, and a
        // transparent viewport so the dialog's background shows through.
        f->setReadOnly(true);
        f->setFrameStyle(QFrame::NoFrame);
        f->setFocusPolicy(Qt::NoFocus);
        f->setTextInteractionFlags(Qt::NoTextInteraction);
        f->viewport()->setAutoFillBackground(false);
        f->setFormulaText(exercise_.IonRowCaption(j));
        formulas_.at(static_cast<size_t>(j)) = f;
        // Measures the laid-out formula and adds both frame edges plus 4 pixels of slack, so no
        // caption is wrapped or clipped.
        formulaWidth = std::max(formulaWidth, static_cast<int>(f->document()->idealWidth()) +
                                                  2 * f->frameWidth() + 4);
    }

    // The boxes row by row, in the order the pupil fills them; placed below.
    std::array<QByteArray, IonBoxCount> names;
    // The object names stay in names for the whole constructor because each FieldRow holds only a
    // pointer to their bytes; a temporary would leave that pointer dangling before DeclareFields
    // reads it.
    std::vector<FieldRow> rows;
    for (int j = 0; j < IonGridRows; ++j) {
        for (int c = 0; c < IonColumnCount; ++c) {
            const int field = IonField(j, c);
            names.at(static_cast<size_t>(field)) = BoxNames[c] + QByteArray::number(j);
            const bool particle = c == CationColumn || c == AnionColumn;
            rows.push_back({field, names.at(static_cast<size_t>(field)).constData(),
                            particle ? BoxKind::Formula : BoxKind::Text, 0});
        }
    }
    DeclareFields(rows);

    const int headTop = Margin + heading_->sizeHint().height() + 8;
    const int firstRow = headTop + heads_[0]->sizeHint().height() + 4;
    const int boxesLeft = Margin + formulaWidth + Gap;
    int right = 0;
    for (int j = 0; j < IonGridRows; ++j) {
        // Rows are RowStep = 32 pixels apart and RowHeight = 25 tall, leaving 7 pixels between
        // them.
        const int y = firstRow + j * RowStep;
        formulas_.at(static_cast<size_t>(j))->setGeometry(Margin, y, formulaWidth, RowHeight);
        int x = boxesLeft;
        for (int c = 0; c < IonColumnCount; ++c) {
            RichTextBox* box = Box(j, c);
            box->setGeometry(x, y, BoxWidths[c], RowHeight);
            // Said as the messages say it: "The coefficient for the cation of HCl".
            box->setAccessibleName(exercise_.Text(22 + c) +
                                   exercise_.equation().Formulas.at(static_cast<size_t>(j)));
            x += BoxWidths[c] + Gap;
        }
        // A row's boxes span 44 + 84 + 44 + 84 plus three gaps of 6, so right = boxesLeft + 274.
        right = x - Gap;
    }
    heads_[0]->move(Margin, headTop);
    heads_[1]->move(boxesLeft, headTop);
    // The third head starts over the anion count box at boxesLeft + 44 + 84 + two gaps = boxesLeft
    // + 140; the second head sits over the cation count box.
    heads_[2]->move(boxesLeft + CountWidth + ParticleWidth + 2 * Gap, headTop);
    heading_->setGeometry(Margin, Margin, heading_->sizeHint().width() + 1,
                          heading_->sizeHint().height());

    QPushButton* ok = AddOkButton([this] { JudgeAndClose(exercise_.CheckIonFormation(Answer())); });
    const QSize okSize(std::max(TwipsToPixels(1215), ok->sizeHint().width()), TwipsToPixels(375));
    // The dialog is as wide as the box grid or the heading, whichever reaches further, plus the
    // margin.
    const int width = std::max(right, heading_->geometry().right()) + Margin;
    // OK goes 8 pixels below the point four row steps under the first row.
    const int okTop = firstRow + 4 * RowStep + 8;
    ok->setGeometry(width - Margin - okSize.width(), okTop, okSize.width(), okSize.height());
    setTabOrder(Box(3, AnionColumn), ok);
    // A substance that forms no ions is answered by its whole row.
    for (int row = 0; row < IonGridRows; ++row)
        Register(IonRowField(row), Box(row, CationCountColumn), {Box(row, AnionColumn)});
    setFixedSize(width, okTop + okSize.height() + Margin);
    CentreOnScreen(*this);
    Box(0, CationCountColumn)->setFocus();
}

RichTextBox* SubstanceIonsDialog::Box(int row, int column) const {
    return static_cast<RichTextBox*>(FieldBox(IonField(row, column)));
}

IonFormationAnswer SubstanceIonsDialog::Answer() const {
    return ReadFields<IonFormationAnswer>();
}

// Row-level items use the field numbers from IonRowField(0) up to but not including
// IonRowField(IonGridRows), and their offset from IonRowField(0) is the row: IonRowField(0) + 2
// writes the correction into all four boxes of row 2.
void SubstanceIonsDialog::ApplyCorrection(const JudgedItem& item) {
    // Counts and particles alike are written as formula text; a row without
    // ions gets its mark in each of its four boxes.
    if (item.field >= IonRowField(0) && item.field < IonRowField(IonGridRows)) {
        for (int c = 0; c < IonColumnCount; ++c)
            Box(item.field - IonRowField(0), c)->setFormulaText(item.correctionText);
    } else if (auto* box = qobject_cast<RichTextBox*>(FieldBox(item.field))) {
        box->setFormulaText(item.correctionText);
    }
}
