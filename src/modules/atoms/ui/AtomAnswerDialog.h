#pragma once

#include "modules/atoms/AtomExercise.h"
#include "ui/AnswerDialog.h"

#include <QList>

#include <vector>

class QLabel;

// What the three answer dialogs of the atomic structure module share: the
// rows of their boxes, the answer read from them, the OK button and the
// place in the middle of the screen.
class AtomAnswerDialog : public AnswerDialog {
    Q_OBJECT
public:
    AtomAnswerDialog(AppState& state, Services& services, const AtomExercise& exercise,
                     QWidget* parent = nullptr);

    AtomAnswer Answer() const;

protected:
    // The box of a field; null where this dialog has none.
    QWidget* Box(AtomField field) const { return FieldBox(static_cast<int>(field)); }

    // Judges the entries; the base walks the items.
    virtual JudgedItems Check(const AtomAnswer& answer) const = 0;

    // The rows of the boxes: a number box takes a signed four-digit number,
    // the symbol box a symbol with a two-digit charge.
    static FieldRow NumberRow(AtomField field, const char* name);
    static FieldRow SymbolRow();
    // The nine boxes of particles, masses and charges, in the order the pupil
    // fills them.
    static std::vector<FieldRow> ParticleRows();
    // The nine boxes laid out in three rows with their captions.
    QWidget* ParticleGrid();
    // Their captions in the same order.
    QList<QLabel*> ParticleCaptions() const;
    // The framed task sentence above the boxes (LblFro).
    QLabel* PromptLabel();
    // A caption that names its box (accessible name and buddy).
    QLabel* Caption(const char* name, const QString& text, QWidget* buddy, QWidget* parent);

    // Gives every caption an accelerator letter of its own (after "&Ok");
    // OK follows the box of the last field in the tab order.
    void FinishKeyboard(const QList<QLabel*>& captions, AtomField lastField);

    const AtomExercise& exercise() const { return exercise_; }

    void showEvent(QShowEvent* event) override;

private:
    const AtomExercise& exercise_;
    bool placed_ = false;
};

// Chooses accelerators: each caption gets the first of its letters not yet
// taken (reserved letters are taken from the start); a caption without a
// free letter gets none. Captions are returned with "&" before that letter.
QStringList WithMnemonics(const QStringList& captions, const QString& reserved);
