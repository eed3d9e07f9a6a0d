#pragma once

#include "modules/atoms/ui/AtomAnswerDialog.h"

class QFrame;
class QLabel;

// The first step of levels easy and middle: the symbol with atomic and mass
// number laid out like a nuclide symbol, and at level middle the charge hint
// and the name.
class NuclideSymbolDialog : public AtomAnswerDialog {
    Q_OBJECT
public:
    NuclideSymbolDialog(AppState& state, Services& services, const AtomExercise& exercise,
                        QWidget* parent = nullptr);

protected:
    JudgedItems Check(const AtomAnswer& answer) const override;

private:
    // Captions and frame; the answer boxes are the dialog's fields (AtomField).
    QLabel* lblFro_ = nullptr;
    QLabel* lbllad_ = nullptr;
    QFrame* shape_ = nullptr;         // the frame around the nuclide layout
    QLabel* massCaption_ = nullptr;   // Label3
    QLabel* numberCaption_ = nullptr; // Label2
    QLabel* symbolCaption_ = nullptr; // Label1
    QLabel* nameCaption_ = nullptr;   // Label4
};
