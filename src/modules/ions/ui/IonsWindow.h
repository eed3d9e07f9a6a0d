#pragma once

#include "modules/ions/IonExercise.h"
#include "modules/ions/ui/SaltLevelSteps.h"
#include "ui/ModuleWindow.h"

#include <array>
#include <memory>

class IonPicture;
class QGroupBox;
class QLabel;
class QStackedWidget;
class RichTextBox;

// The ions and ionic bonding module window. Its frames lie over one another:
// each level shows its own page of solution frames under the task (Frame1),
// and the window keeps one size for every level.
//
// Level easy runs IonAtomDialog when the exercise is drawn and MetalOrNonMetalDialog
// and BohrModelsDialog after Next; their solutions fill FraSy, FraBohr and
// FraLewis. Levels middle and max run SaltIonsDialog (solution in Fra4), level
// hard FormationEquationDialog (FraGl) and after Next ElectronPartnersDialog and
// ElectronExchangeDialog (Fra5). SaltLevelSteps opens the dialogs of those three levels and fills
// their frames.
class IonsWindow : public ModuleWindow, private SaltStepsWindow {
    Q_OBJECT
public:
    IonsWindow(AppState& state, Services& services, QWidget* parent = nullptr);
    ~IonsWindow() override;

    IonExercise& exercise() { return exercise_; }
    const IonExercise& exercise() const { return exercise_; }

    // Whether a level's dialogs exist in this build (levels the window cannot
    // run are refused when a test starts).
    static bool LevelAvailable(int levelIndex);

    // Hides every solution frame and the task (the start of a draw).
    void HideFrames();
    // Shows the task of the drawn exercise in Frame1.
    void ShowQuestion();

protected:
    // The window is measured on its first showing with its frames holding
    // the longest texts any exercise of any level and language puts there
    // (IonsWindowLargest.cpp), so it keeps one size through every test.
    void showEvent(QShowEvent* event) override;
    void StartTest() override;
    void NextClicked() override;
    void RunExercise() override;
    // The atom-to-ion dialogs of level easy; the salt steps name the fields
    // of theirs.
    QStringList PracticeLevelItems() const override;
    QString PracticeFieldName(int field) const override;

private:
    // What the salt steps ask of the window.
    const IonExercise& DrawnExercise() const override { return exercise_; }
    QWidget& DialogParent() override { return *this; }
    void FollowCounts(AnswerDialog* dialog, SaltStepsWindow::FieldNamer fieldName) override {
        WatchAnswerDialog(dialog, std::move(fieldName));
    }
    void ShowStatus() override { ShowSessionStatus(); }
    void ShowTask() override { ShowQuestion(); }

    void BuildPages();
    QWidget* BuildEasyPage();
    QWidget* BuildSaltPage();
    QWidget* BuildHardPage();
    void ApplyTexts();
    void ShowPageOfLevel();

    void DrawIonExercise();
    void RunNuclideDialog();
    void RunSecondEasyStep();

    void FillLargestContent(bool fill);
    void ShowLargestPage();

    IonExercise exercise_;
    bool measured_ = false;
    // Levels middle, max and hard.
    std::unique_ptr<SaltLevelSteps> saltSteps_;
    QStackedWidget* pages_ = nullptr;
    QWidget* easyPage_ = nullptr;
    QWidget* saltPage_ = nullptr;
    QWidget* hardPage_ = nullptr;
    // Captions set once per window.
    QList<std::pair<QLabel*, int>> mainRowLabels_;

    // Controls; their objectNames are the system names ("Pic1_0" for
    // Pic1(0)).
    // Frame1: the task.
    QGroupBox* questionFrame_ = nullptr;
    QLabel* lblFro_ = nullptr;

    // FraSy: the nuclide symbol of the element.
    QGroupBox* fraSy_ = nullptr;
    QLabel* lblA_ = nullptr;
    QLabel* lblS_ = nullptr;
    QLabel* lblZ_ = nullptr;
    QLabel* lblAelek_ = nullptr;

    // FraBohr: the Bohr models of atom and ion with their charges.
    QGroupBox* fraBohr_ = nullptr;
    std::array<IonPicture*, 2> picM_{};
    QLabel* bohrIonCharge_ = nullptr;       // LblIon2
    std::array<QLabel*, 2> lblPlusMinus_{}; // 0 in FraBohr, 1 in FraLewis
    std::array<QLabel*, 2> lblAE_{};
    QLabel* lblFeil_ = nullptr;
    QLabel* electronLegend_ = nullptr; // legend: electrons
    QLabel* nucleusLegend_ = nullptr;  // legend: nucleus
    QLabel* lblKfarw_ = nullptr;
    QLabel* lblLfarw_ = nullptr;
    QLabel* lblMfarw_ = nullptr;
    QLabel* lblNFarw_ = nullptr;
    QLabel* bohrHalfEquation_ = nullptr; // Lbleq2
    std::array<QLabel*, 2> lblLK_{};
    std::array<QLabel*, 2> lblLH_{};
    std::array<QLabel*, 2> lblLA_{};
    IonPicture* pic1Atom_ = nullptr; // Pic1(11)
    IonPicture* pic1Ion_ = nullptr;  // Pic1(12)

    // FraLewis: the Lewis equation of the ion's formation.
    QGroupBox* fraLewis_ = nullptr;
    std::array<IonPicture*, 2> lewisPictures_{}; // Pic1(0) atom, Pic1(1) ion
    QLabel* lewisArrow_ = nullptr;               // Label12
    QLabel* lblIonla_ = nullptr;
    QLabel* lblNion_ = nullptr;

    // Fra4, FraGl and Fra5: the solution frames of levels middle, max and
    // hard, built here and filled by SaltLevelSteps.
    SaltFrames saltFrames_;
};
