#pragma once

#include "modules/ions/IonExercise.h"
#include "ui/ModuleWindow.h"

#include <array>

class InterpretationPanel;
class IonPicture;
class QGroupBox;
class QLabel;
class QStackedWidget;
class RichTextBox;

// The ions and ionic bonding module window. Its frames lie over one another:
// each level shows its own page of solution frames under the task (Frame1),
// and the window keeps one size for every level.
//
// Level easy runs FrmSelInput1 when the exercise is drawn and FrmSelInput2
// and FrmSelInput3 after Next; their solutions fill FraSy, FraBohr and
// FraLewis. Levels middle and max run FrmSelIn3put1 (solution in Fra4), level
// hard FrmSelInglch (FraGl) and after Next FrmSelInt1 and FrmSelInt (Fra5).
// The dialogs of those three levels are opened from the hooks below, which
// live in FrmSelLevelSteps.cpp.
class FrmSel : public ModuleWindow {
    Q_OBJECT
public:
    FrmSel(AppState& state, Services& services, QWidget* parent = nullptr);
    ~FrmSel() override;

    IonExercise& exercise() { return exercise_; }
    const IonExercise& exercise() const { return exercise_; }

    // Whether a level's dialogs exist in this build (levels the window cannot
    // run are refused when a test starts).
    static bool LevelAvailable(int levelIndex);

    // Frame1: the task.
    QGroupBox* Frame1 = nullptr;
    QLabel* LblFro = nullptr;

    // FraSy: the nuclide symbol of the element.
    QGroupBox* FraSy = nullptr;
    QLabel* LBLA = nullptr;
    QLabel* LblS = nullptr;
    QLabel* LblZ = nullptr;
    QLabel* LblAelek = nullptr;

    // FraBohr: the Bohr models of atom and ion with their charges.
    QGroupBox* FraBohr = nullptr;
    std::array<IonPicture*, 2> PicM{};
    QLabel* LblIon2 = nullptr;
    std::array<QLabel*, 2> Lblplusminus{}; // 0 in FraBohr, 1 in FraLewis
    std::array<QLabel*, 2> LblAE{};
    QLabel* lblFeil = nullptr;
    QLabel* Label11 = nullptr; // legend: electrons
    QLabel* Label38 = nullptr; // legend: nucleus
    QLabel* LblKfarw = nullptr;
    QLabel* LblLfarw = nullptr;
    QLabel* LblMfarw = nullptr;
    QLabel* LblNFarw = nullptr;
    QLabel* Lbleq2 = nullptr;
    std::array<QLabel*, 2> LblLK{};
    std::array<QLabel*, 2> LblLH{};
    std::array<QLabel*, 2> LblLA{};
    IonPicture* Pic1Atom = nullptr; // Pic1(11)
    IonPicture* Pic1Ion = nullptr;  // Pic1(12)

    // FraLewis: the Lewis equation of the ion's formation.
    QGroupBox* FraLewis = nullptr;
    std::array<IonPicture*, 2> Pic1{}; // Pic1(0) atom, Pic1(1) ion
    QLabel* Label12 = nullptr;
    QLabel* lblIonla = nullptr;
    QLabel* LblNion = nullptr;

    // Fra4: the ions of a salt.
    QGroupBox* Fra4 = nullptr;
    QLabel* Lblnom4 = nullptr;
    RichTextBox* RtfForm4 = nullptr;
    RichTextBox* RtfSkat = nullptr;
    RichTextBox* RtfSion = nullptr;
    QLabel* LblNomkat = nullptr;
    QLabel* LblNomAn = nullptr;
    RichTextBox* RtFFormm = nullptr;
    RichTextBox* RtfGleichM = nullptr;
    QLabel* Label30 = nullptr;

    // FraGl: the formation equation.
    QGroupBox* FraGl = nullptr;
    RichTextBox* RtfGlM = nullptr;

    // Fra5: the electronic interpretation; its controls are built by
    // BuildFra5().
    QGroupBox* Fra5 = nullptr;

    // Hides every solution frame and the task (the start of a draw).
    void HideFrames();
    // Shows the task of the drawn exercise in Frame1.
    void ShowQuestion();

protected:
    void StartTest() override;
    void NextClicked() override;
    void RunExercise() override;

private:
    void BuildPages();
    QWidget* BuildEasyPage();
    QWidget* BuildSaltPage();
    QWidget* BuildHardPage();
    void ApplyTexts();
    void ShowPageOfLevel();

    void DrawIonExercise();
    void RunNuclideDialog();
    void RunSecondEasyStep();

    // The hooks of levels middle, max and hard (FrmSelLevelSteps.cpp).
    void BuildFra5();
    void RunSaltIonsDialog();          // FrmSelIn3put1; fills Fra4
    void RunFormationEquationDialog(); // FrmSelInglch; fills FraGl
    void RunElectronExchangeDialogs(); // FrmSelInt1, then FrmSelInt; fill Fra5

    IonExercise exercise_;
    // The content of Fra5.
    InterpretationPanel* interpretation_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QWidget* easyPage_ = nullptr;
    QWidget* saltPage_ = nullptr;
    QWidget* hardPage_ = nullptr;
    // Captions set once per window.
    QList<std::pair<QLabel*, int>> mainRowLabels_;
};
