#pragma once

#include "app/AppState.h"
#include "app/JudgedItem.h"
#include "app/Services.h"

#include <QDialog>
#include <QList>
#include <QRect>

#include <functional>

class QPushButton;

// The base of every answer dialog. The concrete dialog collects the pupil's
// entries, hands them to its exercise class and gives the judged items back
// to JudgeAndClose(); the base walks them in order:
//   - counts each item (CountJudgedItem) and signals CountsChanged, so the
//     module window refreshes its status labels;
//   - for a wrong item with corrections shown: the red frame around the
//     field (pen 3, from 3 pixels left of and above it to 2 pixels right of
//     and below it), and the message 40 pixels below the field unless
//     SkipErrors is set;
//   - applies the correction through ApplyCorrection();
// then hands its result back (AnswerWalked), repaints, signals Judged (the module window repaints),
// pauses one second and closes. The close box does not abandon an answer: OK is the only way out.
class AnswerDialog : public QDialog {
    Q_OBJECT
public:
    AnswerDialog(AppState& state, Services& services, QWidget* parent = nullptr);

    // The red frames drawn (dialog coordinates, rectangle of the pen's centre
    // line), for tests and for painting.
    const QList<QRect>& marks() const { return marks_; }

    // Whether wrong items are marked and explained. Set at the start and by
    // any press on OK but the right button; a right press judges silently
    // (it still counts and corrects). Only dialogs that call
    // SetOkButton(..., true) know the silent press.
    bool showCorrections() const { return showCorrections_; }
    void SetShowCorrections(bool show) { showCorrections_ = show; }

signals:
    // After every counted item.
    void CountsChanged();
    // After the walk, before the pause: the module window redraws.
    void Judged();

protected:
    // The area of a field in dialog coordinates; the red frame goes around it.
    virtual QRect FieldArea(int field) const = 0;
    // A field shown in several places (one answer drawn into several
    // pictures) gets a red frame around each of them; by default its area.
    virtual QList<QRect> FieldAreas(int field) const { return {FieldArea(field)}; }
    // Where the message of a field is placed below: by default its area.
    virtual QRect MessageAnchor(int field) const { return FieldArea(field); }
    // Puts the correction of a wrong item into its field.
    virtual void ApplyCorrection(const JudgedItem& item) = 0;
    // After the last item, before the dialog repaints and pauses: what the
    // answer hands back to its window (the balanced equation, for example).
    virtual void AnswerWalked() {}

    // Walks the items, then closes (see above). A second call while the
    // dialog waits to close does nothing.
    void JudgeAndClose(const JudgedItems& items);
    // The parts of JudgeAndClose, for dialogs that judge step by step (a drop
    // judged at once, for example).
    void WalkItem(const JudgedItem& item);
    void WalkItems(const JudgedItems& items);
    void FinishAnswer();
    bool answered() const { return answered_; }
    // For a dialog kept between exercises: ready for a new answer (no marks,
    // corrections shown, not yet answered).
    void BeginAnswer();

    // OK runs onOk. With rightButtonSilent, a right press on it judges
    // without marks or messages and any other press with them; a middle press
    // also runs OK (only the left button clicks a push button).
    void SetOkButton(QPushButton* ok, std::function<void()> onOk, bool rightButtonSilent = false);

    // Whether frames of earlier items stay when the next one is drawn; by
    // default each new frame replaces the one before (the dialog is redrawn).
    void SetKeepEarlierMarks(bool keep) { keepMarks_ = keep; }
    void ClearMarks();
    void AddMark(const QRect& fieldArea);
    // The frames of one item: together they replace the earlier frames.
    void AddMarks(const QList<QRect>& fieldAreas);

    // Shows a message through the host unless SkipErrors is set; top in
    // screen pixels.
    void Message(bool skipButton, bool approving, int top, const QString& text,
                 const QString& title);
    // Screen top for a message 40 pixels below a field area (dialog coordinates).
    int MessageTopBelow(const QRect& area) const;
    int ScreenMiddle() const;

    AppState& state() const { return state_; }
    Services& services() const { return services_; }

    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    AppState& state_;
    Services& services_;
    QList<QRect> marks_;
    QWidget* overlay_ = nullptr;
    QPushButton* ok_ = nullptr;
    std::function<void()> onOk_;
    bool rightButtonSilent_ = false;
    bool showCorrections_ = true;
    bool keepMarks_ = false;
    bool answered_ = false;
};
