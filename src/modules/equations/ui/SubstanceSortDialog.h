#pragma once

#include "modules/equations/SetupExercise.h"
#include "ui/AnswerDialog.h"

#include <QByteArray>

class QGroupBox;
class QListWidget;
class QPushButton;

// The sorting dialog: the substances of the reaction by name, shuffled, in
// LstAlles; the pupil drags each into LstEdukte (reagents) or LstProdukte
// (products), or moves the selected one with CmdEdukte / CmdProdukte from
// the keyboard. Every move is judged at once; OK turns each entry left into
// an error and puts it where it belongs. Built anew for every exercise.
class SubstanceSortDialog : public AnswerDialog {
    Q_OBJECT
public:
    SubstanceSortDialog(AppState& state, Services& services, const SetupExercise& exercise,
                        QWidget* parent = nullptr);

    // Centred horizontally, its top edge at `top` screen pixels (kept on the
    // screen).
    void PlaceAt(int top);

    // The selected entry of LstAlles dropped on a list; nothing without a
    // selection or once OK was pressed.
    void DropSelected(SortTarget target);

    // The drag data of LstAlles carries this mark; drops without it come
    // from somewhere else and are ignored.
    static QString DragFormat();
    QByteArray dragToken() const { return token_; }

protected:
    void ApplyCorrection(const JudgedItem& item) override;

private:
    QListWidget* ListOf(SortTarget target) const;
    void OkClicked();

    const SetupExercise& exercise_;
    QByteArray token_;
    QGroupBox* substancesFrame_ = nullptr; // all substances
    QGroupBox* reagentsFrame_ = nullptr;   // reagents
    QGroupBox* productsFrame_ = nullptr;   // products
    QListWidget* lstAlles_ = nullptr;
    QListWidget* lstEdukte_ = nullptr;
    QListWidget* lstProdukte_ = nullptr;
    QPushButton* cmdEdukte_ = nullptr;
    QPushButton* cmdProdukte_ = nullptr;
};
