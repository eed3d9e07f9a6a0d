#pragma once

#include "modules/formulas/FormulaEditorMemory.h"
#include "modules/formulas/FormulaExercise.h"
#include "ui/ModuleWindow.h"

#include <QImage>

#include <memory>

class ForLevelEditor;
class QGroupBox;
class QLabel;
class RichTextBox;

// The chemical formulas module window: the question, then the six steps of
// the solution by exchanging the valences.
class FormulasWindow : public ModuleWindow {
    Q_OBJECT
public:
    // memory: the working level set and the level editor's marks, kept by the
    // application between module windows; without one they live as long as
    // this window.
    FormulasWindow(AppState& state, Services& services, QWidget* parent = nullptr,
                   std::shared_ptr<FormulaEditorMemory> memory = nullptr);
    ~FormulasWindow() override;

    const FormulaExercise& exercise() const { return exercise_; }
    FormulaEditorMemory& memory() const { return *memory_; }
    // The picture of the crossing arrows at its drawing size.
    const QImage& arrowsImage() const { return arrows_; }

    // Pic1's drawing size in pixels.
    static constexpr int ArrowsWidth = 128;
    static constexpr int ArrowsHeight = 18;
    // Draws the arrows for the symbols A and B as shown (pixel coordinates).
    static QImage DrawArrows(const QString& symbolA, const QString& symbolB, qreal scale = 1);

protected:
    void RunExercise() override;
    void LevelDefClicked() override;
    QStringList PracticeLevelItems() const override;
    QString PracticeFieldName(int field) const override;

private:
    void BuildSolutionPanel();
    void ShowSolution(const FormulaSolution& solution);

    std::shared_ptr<FormulaEditorMemory> memory_;
    FormulaExercise exercise_;
    ForLevelEditor* editor_ = nullptr;
    QImage arrows_;

    // Controls; their objectNames are the system names (Frame1 holds the
    // solution, Pic1 the crossing arrows).
    QGroupBox* fraFro_ = nullptr;
    QLabel* lblFro_ = nullptr;
    QGroupBox* solutionFrame_ = nullptr;
    RichTextBox* firstSymbol_ = nullptr;
    RichTextBox* secondSymbol_ = nullptr;
    QLabel* lblV_[6] = {}; // LblV1 .. LblV6
    QLabel* crossingArrows_ = nullptr;
    RichTextBox* rtfFormel_ = nullptr;
    QLabel* lblAusnahme_ = nullptr;
    QLabel* lblNumm_ = nullptr;
};
