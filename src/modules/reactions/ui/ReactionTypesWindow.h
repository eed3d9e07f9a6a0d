#pragma once

#include "modules/reactions/ReactionExercise.h"
#include "ui/ModuleWindow.h"

class CoefficientDialog;
class QGroupBox;
class QLabel;
class QPushButton;
class RichTextBox;

// The reaction-types module: a reaction in words; its type, the formulas and
// the coefficients, and at level max the ions and the simplified ionic
// equation, each asked in its own dialog as Next walks the steps.
class ReactionTypesWindow : public ModuleWindow {
    Q_OBJECT
public:
    ReactionTypesWindow(AppState& state, Services& services, QWidget* parent = nullptr);
    ~ReactionTypesWindow() override;

    // Draws an exercise, shows it in words and asks for its type.
    void DrawTipExercise();
    // CmdSuite: the next step, or the next exercise.
    void NextTipStep();

    const ReactionExercise& exercise() const { return exercise_; }

protected:
    void RunExercise() override { DrawTipExercise(); }
    void StartTest() override;
    void NextClicked() override { NextTipStep(); }
    // Every dialog of an exercise names its fields where the window watches
    // it.
    QStringList PracticeLevelItems() const override;

private:
    void AskFormulasAndCoefficients();
    void AskIons();
    void AskSimplifiedEquation();
    void RunStep(TipStep step);
    void FocusNext();
    // Frames of the other levels take no room; those of the level keep theirs.
    void ArrangeFramesForLevel();
    // Screen top (pixels) for the answer dialogs: below the task frame.
    int DialogTop() const;
    void ApplyTexts();

    ReactionExercise exercise_;
    CoefficientDialog* input_ = nullptr; // created once, kept

    QGroupBox* taskFrame_ = nullptr;
    QLabel* lblFro_ = nullptr;
    QGroupBox* typeFrame_ = nullptr;
    QLabel* lblart_ = nullptr;
    QGroupBox* equationFrame_ = nullptr;
    RichTextBox* rtfEquation_ = nullptr;
    QGroupBox* ionicFrame_ = nullptr;
    QLabel* lblLvl3Tip_ = nullptr;
    RichTextBox* rtfEqtn_ = nullptr;
    RichTextBox* rtfEEqnIon_ = nullptr;
    RichTextBox* rtfEEqnIonS_ = nullptr;
    QPushButton* quietDefault_ = nullptr;
};
