#pragma once

#include "modules/equations/EquationLevelEditorMemory.h"
#include "modules/equations/SetupExercise.h"
#include "ui/ModuleWindow.h"

#include <array>
#include <memory>

class EquationLevelEditor;
class CoefficientDialog;
class QGroupBox;
class QLabel;
class QPushButton;
class RichTextBox;

// The setting-up module: a reaction in words, then with each Next one step
// in its own dialog (sort the substances, write their formulas, balance the
// equation), and after each step what the pupil has reached so far: the
// names, the names with their formulas, the balanced equation.
class EquationSetupWindow : public ModuleWindow {
    Q_OBJECT
public:
    // editorMemory: the level editor's set, kept by the application between
    // module windows; without one it lives as long as this window.
    EquationSetupWindow(AppState& state, Services& services, QWidget* parent = nullptr,
                        std::shared_ptr<EquationLevelEditorMemory> editorMemory = nullptr);
    ~EquationSetupWindow() override;

    const SetupExercise& exercise() const { return exercise_; }

protected:
    void StartTest() override;
    void NextClicked() override;
    void RunExercise() override { DrawSetupExercise(); }
    void LevelDefClicked() override;
    // Each step's dialog names its fields where the window watches it.
    QStringList PracticeLevelItems() const override;

private:
    // DrawSetupExercise: a new exercise drawn and its sentence shown.
    void DrawSetupExercise();
    // The drawn exercise on the window: earlier steps cleared, the level
    // file's refusal reported, the task sentence shown.
    void PresentExercise();
    void RunStep(SetupExercise::Step step);
    void SortStep();
    void FormulaStep();
    void BalanceStep();
    // Screen top of the step dialogs: 45 pixels below the task frame.
    int DialogTop() const;
    void ClearBoxes();
    void FocusNext();

    SetupExercise exercise_;
    CoefficientDialog* input_ = nullptr;    // created once, kept
    EquationLevelEditor* editor_ = nullptr; // created on first use, kept
    std::shared_ptr<EquationLevelEditorMemory> editorMemory_;
    QGroupBox* taskFrame_ = nullptr;
    QLabel* lblFro_ = nullptr;
    QGroupBox* fraedukt_ = nullptr;
    QGroupBox* fraprodukt_ = nullptr;
    std::array<RichTextBox*, 4> rtfEduct_{};
    std::array<RichTextBox*, 4> rtfProduct_{};
    QGroupBox* fraeqn_ = nullptr;
    RichTextBox* rtfEquation_ = nullptr;
    QPushButton* enterSink_ = nullptr;
};
