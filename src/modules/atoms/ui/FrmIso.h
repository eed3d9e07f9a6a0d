#pragma once

#include "modules/atoms/AtomExercise.h"
#include "ui/ModuleWindow.h"

class AtomPicture;
class NuclideView;
class QGroupBox;
class QLabel;
class RaisedSignCount;

// The atomic structure module window: the problem, then the worked solution
// in two parts: the nuclide symbol with the particle's name, and the
// particles, masses, charges and a picture of the atom. At levels easy and
// middle an exercise has two steps (symbol, then particles) that CmdSuite
// walks; at levels hard and max one dialog asks for everything.
class FrmIso : public ModuleWindow {
    Q_OBJECT
public:
    FrmIso(AppState& state, Services& services, QWidget* parent = nullptr);
    ~FrmIso() override;

    const AtomExercise& exercise() const { return exercise_; }
    // 0 while the second step of a two-step exercise is due, 1 when the
    // exercise is complete.
    int AtomExerciseState() const { return atomExerciseState_; }

    void StartAtomTest();
    void DrawAtomExercise();
    void NextAtomStep();
    void ShowAtomSymbol();
    void ShowAtomParticles();

    QGroupBox* Frame1 = nullptr;
    QLabel* LblFro = nullptr;
    QGroupBox* FraSy = nullptr;
    NuclideView* nuclide = nullptr; // LblS, LblC, LBLA, LblZ
    QLabel* LblnomA = nullptr;
    QLabel* Label3 = nullptr;
    QGroupBox* FraEl = nullptr;
    QLabel* LblP = nullptr;
    QLabel* LblE = nullptr;
    QLabel* LbLN = nullptr;
    QGroupBox* FraMa = nullptr;
    QLabel* LblMK = nullptr;
    QLabel* LbLMH = nullptr;
    QLabel* LblMA = nullptr;
    QGroupBox* Frala = nullptr;
    QLabel* LblLK = nullptr;
    QLabel* LblLH = nullptr;
    QLabel* LblLA = nullptr;
    QGroupBox* Frapict = nullptr;
    AtomPicture* Image1 = nullptr;
    RaisedSignCount* electrons = nullptr; // Lblele, Lblelee
    RaisedSignCount* protons = nullptr;   // Lblpro, Lblproe
    RaisedSignCount* neutrons = nullptr;  // Lblneu, Lblneue
    QLabel* Lblcomm1 = nullptr;

protected:
    void RunExercise() override { DrawAtomExercise(); }
    void StartTest() override { StartAtomTest(); }
    void NextClicked() override { NextAtomStep(); }

private:
    void HideFrames();

    AtomExercise exercise_;
    int atomExerciseState_ = 0;
};
