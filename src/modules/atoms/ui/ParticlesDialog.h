#pragma once

#include "modules/atoms/ui/AtomAnswerDialog.h"

class NuclideView;
class QGroupBox;

// The second step of levels easy and middle: with the nuclide symbol in
// view, the numbers of particles and the masses and charges of nucleus,
// shell and atom.
class ParticlesDialog : public AtomAnswerDialog {
    Q_OBJECT
public:
    ParticlesDialog(AppState& state, Services& services, const AtomExercise& exercise,
                    QWidget* parent = nullptr);

protected:
    JudgedItems Check(const AtomAnswer& answer) const override;

private:
    QGroupBox* symbolFrame_ = nullptr; // Frame1
    NuclideView* symbol_ = nullptr;
};
