#pragma once

#include "app/AppState.h"
#include "app/JudgedItem.h"
#include "app/Services.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QRect>
#include <QStringList>

#include <functional>
#include <vector>

class QAbstractButton;
class QHBoxLayout;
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
    // (it still counts and corrects). Only dialogs whose OK is
    // rightButtonSilent know the silent press.
    bool showCorrections() const { return showCorrections_; }
    void SetShowCorrections(bool show) { showCorrections_ = show; }

signals:
    // Every item as it is counted: its field and verdict (the item history
    // records them).
    void ItemJudged(int field, bool right);
    // After every counted item.
    void CountsChanged();
    // After the walk, before the pause: the module window redraws.
    void Judged();

protected:
    // ---- The answer fields -------------------------------------------------
    // A dialog registers each field it judges once. The red frame goes around
    // the field's box (mapped into the dialog) together with its extra areas
    // (the count beside a counter, the options beside a box); the correction
    // goes into the box by its kind: a line edit takes the text, a rich-text
    // box the text (rendered as a formula where the box renders formulas), a
    // counter the count. Registering a field again replaces it.
    void Register(int field, QWidget* box, const QList<QWidget*>& extraAreas = {});
    // A field whose answer shows in several places (drawn into several
    // pictures, repeated in a second box): each place gets a frame of its
    // own and the message goes below the first; the correction goes into box.
    void RegisterShownIn(int field, QWidget* box, const QList<QWidget*>& places);
    // A choice among option buttons: the frame goes around area, the
    // correction checks the option the item names (correctionOption).
    void RegisterOptions(int field, QWidget* area, const QList<QAbstractButton*>& options);
    // A dialog that declares its fields: one row per box, in the order the
    // pupil fills them. DeclareFields builds each box (a formula box renders
    // what is typed; a text box is a rich-text box that keeps it as typed; a
    // line box is plain text; a counter is a CountScrollBar that starts at
    // none and takes the keyboard; options are option buttons named by the
    // row's objectName and their number, made in the frame they are chosen
    // in, which is the field's area), names it, sets its width and length,
    // registers it and chains the tab order; the dialog only lays the boxes
    // out (FieldBox) and captions them. FieldText reads what a box holds (a
    // counter its count, options the number of the chosen one), ReadFields
    // the whole answer.
    enum class BoxKind { Formula, Text, Line, Counter, Options };
    // A box's width is fixed unless the row lets it grow from there.
    enum class WidthRule { Fixed, AtLeast };
    struct FieldRow {
        int field;
        const char* objectName;
        BoxKind kind;
        // Pixels, plus room for widthSample in the box's own font where given;
        // 0 keeps the box's own width.
        int width;
        // Characters of a line box; the highest count of a counter; the
        // number of options.
        int maxLength = 40;
        const char* widthSample = nullptr;
        WidthRule widthRule = WidthRule::Fixed;
        // The frame the box is placed in; the dialog itself where null.
        QWidget* frame = nullptr;
        // A box of a row repeated (RepeatRow): objectName is followed by
        // this number.
        int number = -1;
    };
    // The length of a line box that takes any text.
    static constexpr int AnyLength = 32767;
    void DeclareFields(const std::vector<FieldRow>& rows);
    // A field that repeats once per formula of an equation (its formula, its
    // coefficient) is declared by one row: it is appended count times, for
    // the fields row.field, row.field + 1, …, the boxes named by objectName
    // and their number from firstNumber on.
    static void RepeatRow(std::vector<FieldRow>& rows, const FieldRow& row, int count,
                          int firstNumber = 0);
    // What the boxes of the fields 0 to count - 1 hold (empty for a field
    // this dialog lacks): the answer of a dialog of repeated fields.
    QStringList ReadFieldList(int count) const;
    QString FieldText(int field) const;
    // Empties every box and clears every option, for a dialog kept between
    // exercises.
    void ClearAnswers();
    template <typename Answer> Answer ReadFields() const {
        Answer answer;
        for (std::size_t i = 0; i < answer.boxes.size(); ++i)
            answer.boxes[i] = FieldText(static_cast<int>(i));
        return answer;
    }
    // Forgets every field and deletes the boxes DeclareFields made for it,
    // for a dialog kept between tasks whose boxes follow the task.
    void RemoveFields();
    // The box of a field; null where this dialog has none. The options of a
    // field by their number.
    QWidget* FieldBox(int field) const;
    QAbstractButton* FieldOption(int field, int option) const;
    // Frames a field around these widgets instead (an option with a box
    // beside it and the other options, for example).
    void SetFieldAreas(int field, const QList<QWidget*>& areas);

    // The frames of a field in dialog coordinates: one around the box and its
    // extra areas, or one per place; none for a field this dialog lacks.
    QList<QRect> FieldAreas(int field) const;
    // The first of them; the message of the field goes below it.
    QRect FieldArea(int field) const;
    // Puts the correction of a wrong item into its field (see Register).
    // A dialog overrides it only for a correction that does more.
    virtual void ApplyCorrection(const JudgedItem& item);
    // After the last item, before the dialog repaints and pauses: what the
    // answer hands back to its window (the balanced equation, for example).
    virtual void AnswerWalked() {}

    // ---- The OK button -----------------------------------------------------
    // What sets one dialog's OK apart; most take the defaults.
    struct OkButtonSetup {
        const char* objectName = "CmdOk";
        // A right press judges without marks or messages, any other press
        // with them (see showCorrections).
        bool rightButtonSilent = false;
        // Enter anywhere in the dialog presses OK.
        bool isDefault = true;
    };
    // Makes the "&Ok" button that runs onOk; the dialog places it.
    QPushButton* AddOkButton(std::function<void()> onOk, const OkButtonSetup& setup);
    QPushButton* AddOkButton(std::function<void()> onOk) {
        return AddOkButton(std::move(onOk), {});
    }
    // A row holding OK in its middle, for a dialog built of layouts.
    QHBoxLayout* CentredOkRow();
    QPushButton* okButton() const { return okButton_; }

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
    // On showing, the captions' accelerators get a letter each.
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Field {
        QWidget* box = nullptr;
        QList<QWidget*> extraAreas;
        bool placesApart = false;
        QList<QAbstractButton*> options;
    };
    QRect AreaOf(const QWidget* widget) const;

    AppState& state_;
    Services& services_;
    QList<QRect> marks_;
    QWidget* overlay_ = nullptr;
    QHash<int, Field> fields_;
    // The boxes and options DeclareFields made.
    QList<QWidget*> declared_;
    QPushButton* okButton_ = nullptr;
    std::function<void()> onOk_;
    bool rightButtonSilent_ = false;
    bool showCorrections_ = true;
    bool keepMarks_ = false;
    bool answered_ = false;
};
