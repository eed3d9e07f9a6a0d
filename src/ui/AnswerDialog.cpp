#include "ui/AnswerDialog.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

// The red frames, drawn above every control of the dialog.
class MarkOverlay : public QWidget {
public:
    MarkOverlay(QWidget* parent, const QList<QRect>& marks) : QWidget(parent), marks_(marks) {
        setObjectName(QStringLiteral("AnswerMarks"));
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
    overlay_ = new MarkOverlay(this, marks_);
    overlay_->setGeometry(rect());
}

void AnswerDialog::reject() {
    // Every answer is judged exactly once: OK is the only way out.
}

void AnswerDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    overlay_->setGeometry(rect());
    overlay_->raise();
}

void AnswerDialog::SetOkButton(QPushButton* ok, std::function<void()> onOk,
                               bool rightButtonSilent) {
    ok_ = ok;
    onOk_ = std::move(onOk);
    rightButtonSilent_ = rightButtonSilent;
    ok_->installEventFilter(this);
    connect(ok_, &QPushButton::clicked, this, [this] {
        if (onOk_)
            onOk_();
    });
}

bool AnswerDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ok_ && ok_ != nullptr && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (rightButtonSilent_)
            showCorrections_ = mouse->button() != Qt::RightButton;
        if (mouse->button() != Qt::LeftButton && rightButtonSilent_) {
            // Only the left button clicks a push button; any other press runs OK itself.
            if (onOk_)
                onOk_();
            return true;
        }
    }
    if (watched == ok_ && ok_ != nullptr && event->type() == QEvent::KeyPress) {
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
    if (std::all_of(areas.begin(), areas.end(), [](const QRect& r) { return r.isNull(); }))
        return;
    if (!keepMarks_)
        marks_.clear();
    for (const QRect& area : areas) {
        if (area.isNull())
            continue;
        const QRect frame(QPoint(area.left() - 3, area.top() - 3),
                          QPoint(area.right() + 2, area.bottom() + 2));
        if (!marks_.contains(frame))
            marks_.append(frame);
    }
    overlay_->raise();
    overlay_->update();
}

int AnswerDialog::MessageTopBelow(const QRect& area) const {
    return mapToGlobal(QPoint(0, area.bottom() + 1)).y() + 40;
}

int AnswerDialog::ScreenMiddle() const {
    const QScreen* s = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    return s != nullptr ? s->geometry().height() / 2 : 0;
}

void AnswerDialog::Message(bool skipButton, bool approving, int top, const QString& text,
                           const QString& title) {
    if (state_.SkipErrors)
        return;
    services_.host.showRtfMessage(skipButton, approving, top, text, title);
}

void AnswerDialog::WalkItem(const JudgedItem& item) {
    CountJudgedItem(state_, item);
    if (!item.right && showCorrections_) {
        if (item.marked)
            AddMarks(FieldAreas(item.field));
        if (!item.message.isEmpty()) {
            const int top = item.messageAtScreenMiddle ? ScreenMiddle()
                                                       : MessageTopBelow(MessageAnchor(item.field));
            Message(item.skipButton, false, top, item.message, item.title);
        }
    }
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
    repaint();
    emit Judged();
    services_.pause.pause(1);
    accept();
}

void AnswerDialog::JudgeAndClose(const JudgedItems& items) {
    // A second press while the dialog waits to close must not count again.
    if (answered_)
        return;
    answered_ = true;
    WalkItems(items);
    FinishAnswer();
}
