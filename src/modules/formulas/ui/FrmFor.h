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
class FrmFor : public ModuleWindow {
    Q_OBJECT
public:
    // memory: the working level set and the level editor's marks, kept by the
    // application between module windows; without one they live as long as
    // this window.
    FrmFor(AppState& state, Services& services, QWidget* parent = nullptr,
           std::shared_ptr<FormulaEditorMemory> memory = nullptr);
    ~FrmFor() override;

    const FormulaExercise& exercise() const { return exercise_; }
    FormulaEditorMemory& memory() const { return *memory_; }
    // The level editor once it was opened.
    ForLevelEditor* levelEditor() const { return editor_; }
    // The picture of the crossing arrows at its drawing size.
    const QImage& arrowsImage() const { return arrows_; }

    // Pic1's drawing size in pixels.
    static constexpr int ArrowsWidth = 128;
    static constexpr int ArrowsHeight = 18;
    // Draws the arrows for the symbols A and B as shown (pixel coordinates).
    static QImage DrawArrows(const QString& symbolA, const QString& symbolB, qreal scale = 1);

    QGroupBox* FraFro = nullptr;
    QLabel* LblFro = nullptr;
    QGroupBox* Frame1 = nullptr;
    RichTextBox* RtfS1 = nullptr;
    RichTextBox* RtfS2 = nullptr;
    QLabel* LblV[6] = {}; // LblV1 .. LblV6
    QLabel* Pic1 = nullptr;
    RichTextBox* RtfFormel = nullptr;
    QLabel* LblAusnahme = nullptr;
    QLabel* LbLNumm = nullptr;

protected:
    void RunExercise() override;
    void LevelDefClicked() override;

private:
    void BuildSolutionPanel();
    void ShowSolution(const FormulaSolution& solution);

    std::shared_ptr<FormulaEditorMemory> memory_;
    FormulaExercise exercise_;
    ForLevelEditor* editor_ = nullptr;
    QImage arrows_;
};
