#pragma once

class IonsWindow;
class InterpretationPanel;
class QGroupBox;
class QLabel;
class RichTextBox;

// The solution frames of levels middle, max and hard that the window builds
// and these steps fill.
struct SaltFrames {
    // Fra4: the ions of a salt.
    QGroupBox* fra4 = nullptr;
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
    QGroupBox* fraGl = nullptr;
    RichTextBox* formationEquation = nullptr; // RtfGlM
    // Fra5: the electronic interpretation; its content is built here.
    QGroupBox* fra5 = nullptr;
};

// The steps of levels middle, max and hard of the ions window: the salt's
// ions dialog (levels middle and max, solution in Fra4), the formation
// equation (level hard, FraGl) and after Next the electron exchange
// (ElectronPartnersDialog, then ElectronExchangeDialog; Fra5).
class SaltLevelSteps {
public:
    // Builds the content of frames.fra5.
    SaltLevelSteps(IonsWindow& window, const SaltFrames& frames);

    void RunSaltIonsDialog();          // SaltIonsDialog; fills Fra4
    void RunFormationEquationDialog(); // FormationEquationDialog; fills FraGl
    void
    RunElectronExchangeDialogs(); // ElectronPartnersDialog, then ElectronExchangeDialog; fill Fra5

    // The content of Fra5.
    InterpretationPanel* interpretation() const { return interpretation_; }

private:
    IonsWindow& window_;
    SaltFrames frames_;
    InterpretationPanel* interpretation_ = nullptr;
};
