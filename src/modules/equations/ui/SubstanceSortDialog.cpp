/*
 * Builds the dialog in which the pupil sorts shuffled substance names from one drag-only list into
 * two drop-only lists, or moves them with two buttons from the keyboard. Each drag carries this
 * dialog's own token under a private MIME format, and the target lists accept only data that
 * carries it. After a drop, the target list posts a deferred call to DropSelected. DropSelected
 * asks the exercise to judge the selected row and hands the result to WalkItem. ApplyCorrection,
 * the base dialog's hook for a judged item, moves the entry into the list its field names. OK
 * gathers what is left in LstAlles for JudgeLeftovers.
 */
#include "modules/equations/ui/SubstanceSortDialog.h"
#include "chem/EquationRows.h"

#include "app/TextTable.h"
#include "chem/EquationData.h"
#include "ui/WindowPlacement.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace {

// A fixed-pitch font is used for all three lists and for the width computed in the constructor, so
// every name fits the same number of 'M' advances.
QFont ListFont() {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSize(10);
    return font;
}

// LstAlles: hands out its selected entry with the dialog's mark.
class SourceList : public QListWidget {
public:
    // Single selection matters because DropSelected reads the current item. The copy action keeps
    // the entry in place when the drag ends, so only ApplyCorrection ever removes it.
    SourceList(QWidget* parent, QByteArray token) : QListWidget(parent), token_(token) {
        setDragEnabled(true);
        setDragDropMode(QAbstractItemView::DragOnly);
        setDefaultDropAction(Qt::CopyAction);
        setSelectionMode(QAbstractItemView::SingleSelection);
    }

protected:
    // The token is added beside Qt's standard item data. If the base class returns null, nothing
    // is added and the drag carries no token.
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override {
        QMimeData* data = QListWidget::mimeData(items);
        if (data != nullptr)
            data->setData(SubstanceSortDialog::DragFormat(), token_);
        return data;
    }

private:
    // Copied from the dialog at construction, so every list of one dialog compares against the
    // same bytes.
    QByteArray token_;
};

// LstEdukte / LstProdukte: take drops from LstAlles only; the dialog judges
// them once the drag has ended.
class TargetList : public QListWidget {
public:
    // NoSelection is used because entries here are only shown; a drop never selects or inserts
    // anything by itself.
    TargetList(QWidget* parent, QByteArray token, std::function<void()> dropped)
        : QListWidget(parent), token_(token), dropped_(std::move(dropped)) {
        setAcceptDrops(true);
        setDragDropMode(QAbstractItemView::DropOnly);
        setSelectionMode(QAbstractItemView::NoSelection);
    }

protected:
    // A drag counts only when its payload under DragFormat equals this dialog's token exactly.
    // Drags from another dialog (built at another address) or from other programs fail the test.
    bool FromLstAlles(const QMimeData* data) const {
        return data != nullptr && data->data(SubstanceSortDialog::DragFormat()) == token_;
    }
    // Entering and moving must both be accepted, or Qt shows the no-drop cursor and never delivers
    // the drop.
    void dragEnterEvent(QDragEnterEvent* event) override {
        if (FromLstAlles(event->mimeData())) {
            event->setDropAction(Qt::CopyAction);
            event->accept();
        } else {
            event->ignore();
        }
    }
    // Repeats the check on every move, so a foreign drag stays refused while it is over the list.
    void dragMoveEvent(QDragMoveEvent* event) override {
        if (FromLstAlles(event->mimeData())) {
            event->setDropAction(Qt::CopyAction);
            event->accept();
        } else {
            event->ignore();
        }
    }
    // QListWidget::dropEvent is not called, so the drop adds no item; what happens is left to the
    // dialog's callback.
    void dropEvent(QDropEvent* event) override {
        if (!FromLstAlles(event->mimeData())) {
            event->ignore();
            return;
        }
        // Copy, not move: with a move action the source view would remove its item when the drag
        // ends. The list is the timer's context, so the callback does not run if the list is
        // destroyed first.
        event->setDropAction(Qt::CopyAction);
        event->accept();
        // A message box must not open inside the drag's own event loop.
        QTimer::singleShot(0, this, dropped_);
    }

private:
    QByteArray token_;
    std::function<void()> dropped_;
};

// Adds the frame on both sides and a small margin to the font height per row. Example: font height
// 16, frame width 1, 4 rows gives 4*16+2+6 = 72 pixels.
int RowsHigh(const QListWidget* list, int rows) {
    const QFontMetrics m(list->font());
    return rows * m.height() + 2 * list->frameWidth() + 6;
}

} // namespace

// Only the dialog's own lists write and read this format; the token under it decides the match.
QString SubstanceSortDialog::DragFormat() {
    return QStringLiteral("application/x-zolvek-substance");
}

// The token is the dialog's address written as decimal digits, so two dialogs that exist at the
// same time carry different marks.
SubstanceSortDialog::SubstanceSortDialog(AppState& state, Services& services,
                                         const SetupExercise& exercise, QWidget* parent)
    : AnswerDialog(state, services, parent), exercise_(exercise),
      token_(QByteArray::number(reinterpret_cast<quintptr>(this))) {
    setObjectName(QStringLiteral("FrmEqnDragDrop"));
    const TextTable& texts = EquationData::Texts();

    substancesFrame_ =
        new QGroupBox(texts.text(state, EquationRow::ReactantsAndProductsFrame), this);
    substancesFrame_->setObjectName(QStringLiteral("Frame3"));
    lstAlles_ = new SourceList(substancesFrame_, token_);
    lstAlles_->setObjectName(QStringLiteral("LstAlles"));
    auto* frame3Layout = new QVBoxLayout(substancesFrame_);
    frame3Layout->addWidget(lstAlles_);

    reagentsFrame_ = new QGroupBox(texts.text(state, EquationRow::ReactantsFrame), this);
    reagentsFrame_->setObjectName(QStringLiteral("Frame1"));
    lstEdukte_ =
        new TargetList(reagentsFrame_, token_, [this] { DropSelected(SortTarget::Reagents); });
    lstEdukte_->setObjectName(QStringLiteral("LstEdukte"));
    (new QVBoxLayout(reagentsFrame_))->addWidget(lstEdukte_);

    productsFrame_ = new QGroupBox(texts.text(state, EquationRow::ProductsFrame), this);
    productsFrame_->setObjectName(QStringLiteral("Frame2"));
    lstProdukte_ =
        new TargetList(productsFrame_, token_, [this] { DropSelected(SortTarget::Products); });
    lstProdukte_->setObjectName(QStringLiteral("LstProdukte"));
    (new QVBoxLayout(productsFrame_))->addWidget(lstProdukte_);

    // The keyboard's way to sort: the selected entry to either list, judged
    // like a drop. The captions are the lists' own, with an accelerator.
    auto caption = [](const QString& text) {
        // Each caption gets a down arrow, and an ampersand marks the text's first character as the
        // accelerator.
        return QStringLiteral("\u2193 &") + WithoutColon(text);
    };
    cmdEdukte_ = new QPushButton(caption(texts.text(state, EquationRow::ReactantsFrame)), this);
    cmdEdukte_->setObjectName(QStringLiteral("CmdEdukte"));
    // Without autoDefault, focusing these buttons does not turn them into the dialog's default
    // button.
    cmdEdukte_->setAutoDefault(false);
    cmdProdukte_ = new QPushButton(caption(texts.text(state, EquationRow::ProductsFrame)), this);
    cmdProdukte_->setObjectName(QStringLiteral("CmdProdukte"));
    cmdProdukte_->setAutoDefault(false);
    connect(cmdEdukte_, &QPushButton::clicked, this,
            [this] { DropSelected(SortTarget::Reagents); });
    connect(cmdProdukte_, &QPushButton::clicked, this,
            [this] { DropSelected(SortTarget::Products); });

    // Enter in a list must not end the sorting: OK acts only when it has the
    // focus (or by its accelerator).
    AddOkButton([this] { OkClicked(); }, {.isDefault = false});

    // The cast gives the initializer list one element type; the three pointers have different
    // static types.
    for (QListWidget* list : {static_cast<QListWidget*>(lstAlles_), lstEdukte_, lstProdukte_}) {
        list->setFont(ListFont());
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }

    // Room for the longest name and for every substance.
    const QStringList names = exercise.ShuffledNames();
    // At least 16 characters of room, so short names do not shrink the lists to an unusable width.
    int longest = 16;
    for (const QString& name : names)
        longest = std::max(longest, static_cast<int>(name.size()));
    // Example: a longest name of 20 characters gives the advance of 22 'M's plus 12 pixels; in a
    // monospace font every character has that advance.
    const int listWidth =
        QFontMetrics(ListFont()).horizontalAdvance(QString(longest + 2, u'M')) + 12;
    // LstAlles spans both columns, so it is two list widths plus 30 for the gap and frames; it
    // shows 8 rows while the targets show 4.
    lstAlles_->setFixedSize(2 * listWidth + 30, RowsHigh(lstAlles_, 8));
    lstEdukte_->setFixedSize(listWidth, RowsHigh(lstEdukte_, 4));
    lstProdukte_->setFixedSize(listWidth, RowsHigh(lstProdukte_, 4));
    lstAlles_->addItems(names);
    // Selecting the first entry lets the buttons work at once. The guard skips an exercise with no
    // names.
    if (lstAlles_->count() > 0)
        lstAlles_->setCurrentRow(0);
    lstEdukte_->setAccessibleName(texts.text(state, EquationRow::ReactantsFrame));
    lstProdukte_->setAccessibleName(texts.text(state, EquationRow::ProductsFrame));
    lstAlles_->setAccessibleName(texts.text(state, EquationRow::ReactantsAndProductsFrame));

    auto* grid = new QGridLayout(this);
    grid->addWidget(substancesFrame_, 0, 0, 1, 2);
    grid->addWidget(cmdEdukte_, 1, 0, Qt::AlignHCenter);
    grid->addWidget(cmdProdukte_, 1, 1, Qt::AlignHCenter);
    grid->addWidget(reagentsFrame_, 2, 0);
    grid->addWidget(productsFrame_, 2, 1);
    // OK sits under the products list, bottom right.
    grid->addWidget(okButton(), 3, 1, Qt::AlignRight);
    // A drop is framed with the list it went to.
    Register(static_cast<int>(SortTarget::Reagents), reagentsFrame_);
    Register(static_cast<int>(SortTarget::Products), productsFrame_);
    // The dialog's size is fixed to what the layout needs; the lists already have fixed sizes.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // The chain runs from the source list through both buttons to OK; the target lists are left
    // out of it.
    setTabOrder(lstAlles_, cmdEdukte_);
    setTabOrder(cmdEdukte_, cmdProdukte_);
    setTabOrder(cmdProdukte_, okButton());
    lstAlles_->setFocus();
    setWindowTitle(texts.text(state, EquationRow::ReactantsAndProducts));
}

// adjustSize runs first so that height() and width() are final before the position is computed. If
// the widget has no screen, the primary screen is used, and if there is none, a 1024x768 area.
void SubstanceSortDialog::PlaceAt(int top) {
    adjustSize();
    const QScreen* s = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    const QRect area = s != nullptr ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    // Placed before it is shown, when the window system has not yet told
    // the frame around it.
    const QMargins frame = FrameOf(*this);
    // The lowest top edge that keeps the frame's bottom on screen. Example: area top 0 and height
    // 768, frame 30 on top and 8 below, dialog 400 high gives 330, so a requested top of 500
    // becomes 330.
    const int lowest = area.top() + area.height() - frame.top() - height() - frame.bottom();
    // std::clamp needs its low bound not above its high one. The max keeps that when the dialog is
    // taller than the area, which then pins it to the area's top.
    const int y = std::clamp(top, area.top(), std::max(area.top(), lowest));
    move(area.left() + (area.width() - width()) / 2, y);
}

// Any target other than Reagents maps to the products list.
QListWidget* SubstanceSortDialog::ListOf(SortTarget target) const {
    return target == SortTarget::Reagents ? lstEdukte_ : lstProdukte_;
}

// The answered() guard makes late drops and button presses after OK do nothing.
void SubstanceSortDialog::DropSelected(SortTarget target) {
    if (answered())
        return;
    // An item can be current without being selected, so both conditions are needed before a move
    // is judged.
    QListWidgetItem* entry = lstAlles_->currentItem();
    if (entry == nullptr || !entry->isSelected())
        return;
    // The row and the text both go to the exercise, so it can pair its correction with exactly
    // this entry.
    WalkItem(exercise_.JudgeDrop(lstAlles_->row(entry), entry->text(), target));
}

// A correction applies only while its row still holds the same text. A stale or out-of-range row
// is ignored rather than moving the wrong entry.
void SubstanceSortDialog::ApplyCorrection(const JudgedItem& item) {
    int row = item.correctionOption;
    if (row < 0 || row >= lstAlles_->count() || lstAlles_->item(row)->text() != item.correctionText)
        return;
    QListWidgetItem* entry = lstAlles_->takeItem(row);
    // item.field is read as a SortTarget, matching the ids given to Register in the constructor.
    ListOf(static_cast<SortTarget>(item.field))->addItem(entry);
    if (lstAlles_->count() > 0) {
        // Keeps the selection at the same position, or at the new last row. Example: 5 entries
        // with row 4 taken leaves 4, so row min(4, 3) = 3 is selected.
        row = std::min(row, lstAlles_->count() - 1);
        lstAlles_->setCurrentRow(row);
    }
}

// Names are gathered in their current list order; anything still in LstAlles is judged as left
// over.
void SubstanceSortDialog::OkClicked() {
    QStringList left;
    for (int r = 0; r < lstAlles_->count(); ++r)
        left.append(lstAlles_->item(r)->text());
    JudgeAndClose(exercise_.JudgeLeftovers(left));
}
