#pragma once

#include "chem/ParsedEquation.h"
#include "modules/equations/BalancingExercise.h"
#include "modules/equations/EquationLevelEditorMemory.h"
#include "ui/ModuleWindow.h"

#include <memory>

class EquationLevelEditor;
class CoefficientDialog;
class QGroupBox;
class QLabel;
class RichTextBox;

// The balancing module: a reaction in words, its equation without
// coefficients, and the coefficient dialog that judges the pupil's
// coefficients; afterwards the balanced equation.
class BalancingWindow : public ModuleWindow {
    Q_OBJECT
public:
    // editorMemory: the level editor's set, kept by the application between
    // module windows; without one it lives as long as this window.
    BalancingWindow(AppState& state, Services& services, QWidget* parent = nullptr,
                    std::shared_ptr<EquationLevelEditorMemory> editorMemory = nullptr);
    ~BalancingWindow() override;

    // One exercise: the level lists reloaded, an equation drawn and
    // described, its coefficients asked for and judged.
    void DrawBalancingExercise();

    const ParsedEquation& equation() const { return equation_; }

protected:
    void RunExercise() override { DrawBalancingExercise(); }
    void LevelDefClicked() override;
    QStringList PracticeLevelItems() const override;
    // The coefficient dialog's boxes.
    QString PracticeFieldName(int field) const override;

private:
    BalancingExercise exercise_;
    ParsedEquation equation_;
    CoefficientDialog* input_ = nullptr;    // created once, kept
    EquationLevelEditor* editor_ = nullptr; // created on first use, kept
    std::shared_ptr<EquationLevelEditorMemory> editorMemory_;
    QGroupBox* taskFrame_ = nullptr;
    QLabel* lblFro_ = nullptr;
    QGroupBox* equationFrame_ = nullptr;
    RichTextBox* rtfEquation_ = nullptr;
};
