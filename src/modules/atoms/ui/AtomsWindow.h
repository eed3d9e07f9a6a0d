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
class AtomsWindow : public ModuleWindow {
    Q_OBJECT
public:
    AtomsWindow(AppState& state, Services& services, QWidget* parent = nullptr);
    ~AtomsWindow() override;

    const AtomExercise& exercise() const { return exercise_; }

    void StartAtomTest();
    void DrawAtomExercise();
    void NextAtomStep();
    void ShowAtomSymbol();
    void ShowAtomParticles();

protected:
    void RunExercise() override { DrawAtomExercise(); }
    void StartTest() override { StartAtomTest(); }
    void NextClicked() override { NextAtomStep(); }
    QStringList PracticeLevelItems() const override;
    QString PracticeFieldName(int field) const override;

private:
    void HideFrames();

    AtomExercise exercise_;

    // Controls; their objectNames are the system names (Frame1 holds the
    // question, Label3 the kind of particle, Image1 the atom picture).
    QGroupBox* questionFrame_ = nullptr;
    QLabel* lblFro_ = nullptr;
    QGroupBox* fraSy_ = nullptr;
    NuclideView* nuclide_ = nullptr; // LblS, LblC, LBLA, LblZ
    QLabel* lblnomA_ = nullptr;
    QLabel* kindLabel_ = nullptr;
    QGroupBox* fraEl_ = nullptr;
    QLabel* lblP_ = nullptr;
    QLabel* lblE_ = nullptr;
    QLabel* lblN_ = nullptr;
    QGroupBox* fraMa_ = nullptr;
    QLabel* lblMK_ = nullptr;
    QLabel* lblMH_ = nullptr;
    QLabel* lblMA_ = nullptr;
    QGroupBox* frala_ = nullptr;
    QLabel* lblLK_ = nullptr;
    QLabel* lblLH_ = nullptr;
    QLabel* lblLA_ = nullptr;
    QGroupBox* frapict_ = nullptr;
    AtomPicture* atomPicture_ = nullptr;
    RaisedSignCount* electrons_ = nullptr; // Lblele, Lblelee
    RaisedSignCount* protons_ = nullptr;   // Lblpro, Lblproe
    RaisedSignCount* neutrons_ = nullptr;  // Lblneu, Lblneue
    QLabel* pictureComment_ = nullptr;
};
