/*
 * Keeps a table of answer fields keyed by number, each a box with extra or separate areas and
 * option buttons, filled by Register, RegisterShownIn, RegisterOptions or DeclareFields, which
 * also builds and owns its boxes. FieldText and ReadFieldList read answers from that table.
 * JudgeAndClose passes judged items to WalkItem, which counts, signals, frames, explains and
 * corrects, then FinishAnswer closes after a pause. Frames live in marks_, painted by a
 * mouse-transparent overlay child, and the OK button's event filter decides whether corrections
 * show.
 */
#include "ui/AnswerDialog.h"

#include "app/NumberText.h"
#include "ui/Accelerators.h"
#include "ui/CountScrollBar.h"
#include "ui/RichTextBox.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>

namespace {

// The red frames, drawn above every control of the dialog.
class MarkOverlay : public QWidget {
public:
    // Holds a reference to the dialog's marks_, so each update() paints the current list without
    // copying; as the dialog's child the overlay cannot outlive it.
    MarkOverlay(QWidget* parent, const QList<QRect>& marks) : QWidget(parent), marks_(marks) {
        setObjectName(QStringLiteral("AnswerMarks"));
        // Clicks pass through to the controls beneath, and with no system background only the
        // frames cover them.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (marks_.isEmpty())
            return;
        QPainter painter(this);
        painter.setPen(QPen(Qt::red, 3));
        painter.setBrush(Qt::NoBrush);
        for (const QRect& r : marks_)
            painter.drawRect(r);
    }

private:
    const QList<QRect>& marks_;
};

} // namespace

AnswerDialog::AnswerDialog(AppState& state, Services& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state),
      services_(services) {
    setModal(true);
    // Created before any field, so widgets made later stack above it until resizeEvent or AddMarks
    // raises it again.
    overlay_ = new MarkOverlay(this, marks_);
    overlay_->setGeometry(rect());
}

// Left empty so Escape and the close box do nothing; only accept() in FinishAnswer closes the
// dialog.
void AnswerDialog::reject() {
    // Every answer is judged exactly once: OK is the only way out.
}

void AnswerDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    overlay_->setGeometry(rect());
    overlay_->raise();
}

QPushButton* AnswerDialog::AddOkButton(std::function<void()> onOk, const OkButtonSetup& setup) {
    okButton_ = new QPushButton(QStringLiteral("&OK"), this);
    okButton_->setObjectName(QString::fromLatin1(setup.objectName));
    okButton_->setDefault(setup.isDefault);
    okButton_->setAutoDefault(true);
    onOk_ = std::move(onOk);
    rightButtonSilent_ = setup.rightButtonSilent;
    // Lets eventFilter see presses on OK before the button does, for the right-button and keyboard
    // rules.
    okButton_->installEventFilter(this);
    connect(okButton_, &QPushButton::clicked, this, [this] {
        if (onOk_)
            onOk_();
    });
    return okButton_;
}

QHBoxLayout* AnswerDialog::CentredOkRow() {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(okButton_);
    row->addStretch(1);
    return row;
}

void AnswerDialog::Register(int field, QWidget* box, const QList<QWidget*>& extraAreas) {
    // QHash::insert replaces an existing entry for field, so registering again drops its earlier
    // areas and options.
    fields_.insert(field, {box, extraAreas, false, {}});
}

void AnswerDialog::DeclareFields(const std::vector<FieldRow>& rows) {
    // Carries the last widget across rows so the tab order runs through every box and option in
    // row order.
    QWidget* previous = nullptr;
    for (const FieldRow& row : rows) {
        QWidget* const frame = row.frame != nullptr ? row.frame : this;
        if (row.kind == BoxKind::Options) {
            QList<QAbstractButton*> options;
            // One option button per maxLength: with maxLength 3 and objectName "OptLevel" this
            // makes OptLevel0 to OptLevel2 in frame, which also becomes the field's framed area.
            for (int i = 0; i < row.maxLength; ++i) {
                auto* option = new QRadioButton(frame);
                option->setObjectName(QString::fromLatin1(row.objectName) + QString::number(i));
                if (row.width > 0)
                    option->setFixedWidth(row.width);
                if (previous != nullptr)
                    setTabOrder(previous, option);
                previous = option;
                options.append(option);
                declared_.append(option);
            }
            RegisterOptions(row.field, frame, options);
            continue;
        }
        QWidget* box = nullptr;
        if (row.kind == BoxKind::Line) {
            auto* line = new QLineEdit(frame);
            line->setMaxLength(row.maxLength);
            box = line;
        } else if (row.kind == BoxKind::Counter) {
            auto* counter = new CountScrollBar(frame);
            counter->setRange(0, row.maxLength);
            counter->setSingleStep(1);
            counter->setPageStep(1);
            counter->setCount(0);
            // A counter is an answer: it takes the keyboard like any box.
            counter->setFocusPolicy(Qt::StrongFocus);
            box = counter;
        } else {
            auto* rich = new RichTextBox(frame);
            if (row.kind == BoxKind::Formula)
                rich->setRendering(RichTextBox::Rendering::Formula);
            box = rich;
        }
        box->setObjectName(QString::fromLatin1(row.objectName) +
                           (row.number >= 0 ? QString::number(row.number) : QString()));
        declared_.append(box);
        int width = row.width;
        // With width 8 and a sample whose advance is 40 pixels in the box's font, width becomes
        // 48.
        if (row.widthSample != nullptr)
            width +=
                QFontMetrics(box->font()).horizontalAdvance(QString::fromLatin1(row.widthSample));
        if (width > 0 && row.widthRule == WidthRule::AtLeast)
            box->setMinimumWidth(width);
        else if (width > 0)
            box->setFixedWidth(width);
        Register(row.field, box);
        // Boxes declared anew while the dialog is shown are shown with it.
        if (isVisible())
            box->show();
        if (previous != nullptr)
            setTabOrder(previous, box);
        previous = box;
    }
}

void AnswerDialog::RepeatRow(std::vector<FieldRow>& rows, const FieldRow& row, int count,
                             int firstNumber) {
    for (int i = 0; i < count; ++i) {
        FieldRow repeated = row;
        // For field 4, count 3 and firstNumber 1, the rows get fields 4, 5, 6 and numbers 1, 2, 3.
        repeated.field = row.field + i;
        repeated.number = firstNumber + i;
        rows.push_back(repeated);
    }
}

QStringList AnswerDialog::ReadFieldList(int count) const {
    QStringList texts;
    for (int field = 0; field < count; ++field)
        texts.append(FieldText(field));
    return texts;
}

QString AnswerDialog::FieldText(int field) const {
    const auto it = fields_.constFind(field);
    // Options come before the box: the answer is the index of the first checked option, or empty
    // when none is checked.
    if (it != fields_.cend() && !it->options.isEmpty()) {
        for (int i = 0; i < it->options.size(); ++i)
            if (it->options.at(i)->isChecked())
                return QString::number(i);
        return {};
    }
    // A missing field gives a null box, every qobject_cast then yields null and the text is empty.
    const QWidget* box = FieldBox(field);
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (const auto* rich = qobject_cast<const RichTextBox*>(box))
        return rich->plainText();
    if (const auto* counter = qobject_cast<const CountScrollBar*>(box))
        return QString::number(counter->count());
    return {};
}

void AnswerDialog::RegisterShownIn(int field, QWidget* box, const QList<QWidget*>& places) {
    // placesApart keeps the places in extraAreas as separate frames; box itself gets no frame of
    // its own.
    fields_.insert(field, {box, places, true, {}});
}

void AnswerDialog::RegisterOptions(int field, QWidget* area,
                                   const QList<QAbstractButton*>& options) {
    fields_.insert(field, {area, {}, false, options});
}

void AnswerDialog::RemoveFields() {
    // Clears the table first so no entry points at a deleted box; widgets registered through
    // Register but not made here are forgotten, not deleted.
    fields_.clear();
    for (QWidget* box : std::as_const(declared_))
        delete box;
    declared_.clear();
}

void AnswerDialog::ClearAnswers() {
    for (const Field& f : std::as_const(fields_)) {
        for (QAbstractButton* option : f.options) {
            // An exclusive option cannot be cleared by itself.
            const bool exclusive = option->autoExclusive();
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(exclusive);
        }
        if (auto* line = qobject_cast<QLineEdit*>(f.box))
            line->clear();
        else if (auto* rich = qobject_cast<RichTextBox*>(f.box))
            rich->clear();
        else if (auto* counter = qobject_cast<CountScrollBar*>(f.box))
            counter->setCount(0);
    }
}

QAbstractButton* AnswerDialog::FieldOption(int field, int option) const {
    const auto it = fields_.constFind(field);
    if (it == fields_.cend() || option < 0 || option >= it->options.size())
        return nullptr;
    return it->options.at(option);
}

void AnswerDialog::SetFieldAreas(int field, const QList<QWidget*>& areas) {
    const auto it = fields_.find(field);
    if (it == fields_.end() || areas.isEmpty())
        return;
    // The first widget becomes the framed box and the rest extra areas merged with it; an empty
    // list or unknown field changes nothing, and the options stay for FieldText and
    // ApplyCorrection.
    it->box = areas.first();
    it->extraAreas = areas.mid(1);
    it->placesApart = false;
}

QWidget* AnswerDialog::FieldBox(int field) const {
    const auto it = fields_.constFind(field);
    return it == fields_.cend() ? nullptr : it->box;
}

QRect AnswerDialog::AreaOf(const QWidget* widget) const {
    // mapTo needs widget to sit inside the dialog.
    return {widget->mapTo(this, QPoint(0, 0)), widget->size()};
}

QList<QRect> AnswerDialog::FieldAreas(int field) const {
    const auto it = fields_.constFind(field);
    if (it == fields_.cend())
        return {};
    // Here extraAreas holds the places from RegisterShownIn, and the box's own area is left out.
    if (it->placesApart) {
        QList<QRect> areas;
        for (const QWidget* place : it->extraAreas)
            areas.append(AreaOf(place));
        return areas;
    }
    QRect area = AreaOf(it->box);
    // Box (10,20) 100x20 and extra (115,20) 30x20 unite into (10,20) 135x20.
    for (const QWidget* extra : it->extraAreas)
        area = area.united(AreaOf(extra));
    return {area};
}

QRect AnswerDialog::FieldArea(int field) const {
    const QList<QRect> areas = FieldAreas(field);
    return areas.isEmpty() ? QRect() : areas.first();
}

void AnswerDialog::ApplyCorrection(const JudgedItem& item) {
    const auto it = fields_.constFind(item.field);
    if (it == fields_.cend())
        return;
    if (!it->options.isEmpty()) {
        // An option a hand-made level file put out of range checks nothing.
        if (item.correctionOption >= 0 && item.correctionOption < it->options.size())
            it->options.at(item.correctionOption)->setChecked(true);
        return;
    }
    QWidget* box = it->box;
    if (auto* rich = qobject_cast<RichTextBox*>(box)) {
        if (rich->rendering() == RichTextBox::Rendering::None)
            rich->setPlainText(item.correctionText);
        else
            rich->setFormulaText(item.correctionText);
    } else if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->setText(item.correctionText);
    } else if (auto* counter = qobject_cast<CountScrollBar*>(box)) {
        counter->setCount(IntegerValue(item.correctionText));
    }
}

bool AnswerDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == okButton_ && okButton_ != nullptr && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Only dialogs with rightButtonSilent change showCorrections on a mouse press: off for the
        // right button, on for any other.
        if (rightButtonSilent_)
            showCorrections_ = mouse->button() != Qt::RightButton;
        if (mouse->button() != Qt::LeftButton && rightButtonSilent_) {
            // Only the left button clicks a push button; any other press runs OK itself.
            if (onOk_)
                onOk_();
            // Returning true eats the press, so the button never sees it; a left press goes on to
            // the button and its clicked signal.
            return true;
        }
    }
    if (watched == okButton_ && okButton_ != nullptr && event->type() == QEvent::KeyPress) {
        // The keyboard shows every correction.
        showCorrections_ = true;
    }
    return QDialog::eventFilter(watched, event);
}

void AnswerDialog::BeginAnswer() {
    answered_ = false;
    showCorrections_ = true;
    ClearMarks();
}

void AnswerDialog::ClearMarks() {
    marks_.clear();
    overlay_->update();
}

void AnswerDialog::AddMark(const QRect& area) {
    AddMarks({area});
}

void AnswerDialog::AddMarks(const QList<QRect>& areas) {
    // std::all_of is true for an empty list too, so an empty or all-null list keeps the earlier
    // frames instead of clearing them.
    if (std::all_of(areas.begin(), areas.end(), [](const QRect& r) { return r.isNull(); }))
        return;
    if (!keepMarks_)
        marks_.clear();
    for (const QRect& area : areas) {
        if (area.isNull())
            continue;
        // Area (10,20) 100x20 has right 109 and bottom 39, so the stored frame runs from (7,17) to
        // (111,41).
        const QRect frame(QPoint(area.left() - 3, area.top() - 3),
                          QPoint(area.right() + 2, area.bottom() + 2));
        if (!marks_.contains(frame))
            marks_.append(frame);
    }
    // Raised again so boxes made after the overlay, by DeclareFields for example, do not cover the
    // frames.
    overlay_->raise();
    overlay_->update();
}

int AnswerDialog::MessageTopBelow(const QRect& area) const {
    // The row just below area in global coordinates plus 40: bottom 39 on a dialog at global y 200
    // gives 280.
    return mapToGlobal(QPoint(0, area.bottom() + 1)).y() + 40;
}

int AnswerDialog::ScreenMiddle() const {
    const QScreen* s = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    return s != nullptr ? s->geometry().height() / 2 : 0;
}

void AnswerDialog::Message(bool skipButton, bool approving, int top, const QString& text,
                           const QString& title) {
    // Only the message is skipped here; WalkItem still frames and corrects.
    if (state_.SkipErrors)
        return;
    services_.host.showRtfMessage(skipButton, approving, top, text, title);
}

void AnswerDialog::WalkItem(const JudgedItem& item) {
    CountJudgedItem(state_, item);
    emit ItemJudged(item.field, item.right);
    if (!item.right && showCorrections_) {
        if (item.marked)
            AddMarks(FieldAreas(item.field));
        if (!item.message.isEmpty()) {
            const int top = item.messageAtScreenMiddle ? ScreenMiddle()
                                                       : MessageTopBelow(FieldArea(item.field));
            Message(item.skipButton, false, top, item.message, item.title);
        }
    }
    // Applied when the item asks for it and is wrong or carries a correction text or option; a
    // right item with neither keeps what the pupil entered.
    if (item.applyCorrection &&
        (!item.right || !item.correctionText.isEmpty() || item.correctionOption >= 0))
        ApplyCorrection(item);
    emit CountsChanged();
}

void AnswerDialog::WalkItems(const JudgedItems& items) {
    for (const JudgedItem& item : items)
        WalkItem(item);
}

void AnswerDialog::FinishAnswer() {
    AnswerWalked();
    // repaint() paints at once, so the frames and corrections are on screen during the pause that
    // follows.
    repaint();
    emit Judged();
    services_.pause.pause(1);
    accept();
}

void AnswerDialog::JudgeAndClose(const JudgedItems& items) {
    // A second press while the dialog waits to close must not count again.
    if (answered_)
        return;
    // Set before walking, so a press arriving during the pause returns above; BeginAnswer resets
    // it.
    answered_ = true;
    WalkItems(items);
    FinishAnswer();
}

bool AnswerDialog::event(QEvent* event) {
    // Runs on every Show before the base class handles it, so captions changed between showings
    // are spread again.
    if (event->type() == QEvent::Show)
        SpreadAccelerators(this);
    return QDialog::event(event);
}
