#pragma once

#include "app/AppState.h"
#include "app/Services.h"

#include <QString>

#include <functional>

class AnswerDialog;
class InterpretationPanel;
class IonExercise;
class QGroupBox;
class QLabel;
class RichTextBox;
class QWidget;

// The solution frames of levels middle, max and hard that the window builds
// and these steps fill.
struct SaltFrames {
    // Fra4: the ions of a salt.
    QGroupBox* ionsFrame = nullptr;
    QLabel* saltName = nullptr;          // Lblnom4
    RichTextBox* saltFormula = nullptr;  // RtfForm4
    RichTextBox* cation = nullptr;       // RtfSkat
    RichTextBox* anion = nullptr;        // RtfSion
    QLabel* cationName = nullptr;        // LblNomkat
    QLabel* anionName = nullptr;         // LblNomAn
    RichTextBox* ionicFormula = nullptr; // RtFFormm
    RichTextBox* dissociation = nullptr; // RtfGleichM
    QLabel* saltHint = nullptr;          // Label30
    // FraGl: the formation equation.
    QGroupBox* formationFrame = nullptr;
    RichTextBox* formationEquation = nullptr; // RtfGlM
    // Fra5: the electronic interpretation; its content is built here.
    QGroupBox* interpretationFrame = nullptr;
};

// What the steps need of the window they run in.
class SaltStepsWindow {
public:
    // The drawn exercise.
    virtual const IonExercise& DrawnExercise() const = 0;
    // The parent of the dialogs; repainted after every answer.
    virtual QWidget& DialogParent() = 0;
    // The window's status labels follow the dialog's counting, and the item
    // history its verdicts under the names fieldName gives.
    using FieldNamer = std::function<QString(int field)>;
    virtual void FollowCounts(AnswerDialog* dialog, FieldNamer fieldName) = 0;
    // After a step: the session's status and the task again.
    virtual void ShowStatus() = 0;
    virtual void ShowTask() = 0;

protected:
    ~SaltStepsWindow() = default;
};

// The steps of levels middle, max and hard of the ions window: the salt's
// ions dialog (levels middle and max, solution in Fra4), the formation
// equation (level hard, FraGl) and after Next the electron exchange
// (ElectronPartnersDialog, then ElectronExchangeDialog; Fra5).
class SaltLevelSteps {
public:
    // Builds the content of frames.interpretationFrame.
    SaltLevelSteps(SaltStepsWindow& window, AppState& state, Services& services,
                   const SaltFrames& frames);

    void RunSaltIonsDialog();          // SaltIonsDialog; fills Fra4
    void RunFormationEquationDialog(); // FormationEquationDialog; fills FraGl
    void
    RunElectronExchangeDialogs(); // ElectronPartnersDialog, then ElectronExchangeDialog; fill Fra5

    // The content of Fra5.
    InterpretationPanel* interpretation() const { return interpretation_; }

private:
    SaltStepsWindow& window_;
    AppState& state_;
    Services& services_;
    SaltFrames frames_;
    InterpretationPanel* interpretation_ = nullptr;
};
