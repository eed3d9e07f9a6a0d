#pragma once

#include "modules/elements/ElementEditorMemory.h"
#include "modules/elements/ElementExercise.h"
#include "modules/elements/ElementLevelSet.h"
#include "ui/ModuleWindow.h"

#include <memory>

class ElmLevelEditor;
class QGroupBox;
class QLabel;

// The periodic table module window: the task, then the solution of the last
// exercise (symbol and name, the element's place in the table, its
// properties and a sample picture).
class FrmElm : public ModuleWindow {
    Q_OBJECT
public:
    // editorMemory: the level editor's grid, kept by the application between
    // module windows; without one it lives as long as this window.
    FrmElm(AppState& state, Services& services, QWidget* parent = nullptr,
           std::shared_ptr<ElementEditorMemory> editorMemory = nullptr);
    ~FrmElm() override;

    const ElementExercise& exercise() const { return exercise_; }
    // The level editor once it was opened (it stays loaded).
    ElmLevelEditor* levelEditor() const { return editor_; }
    // The picture shown in PicTp (drawing coordinates, enlarged).
    const QImage& locationImage() const { return location_; }

    QGroupBox* FraFro = nullptr;
    QLabel* LblFro = nullptr;
    QGroupBox* Franom = nullptr;
    QLabel* LblA = nullptr;
    QLabel* LblZ = nullptr;
    QLabel* LblSymbol = nullptr;
    QLabel* LblName = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* PicTp = nullptr;
    QGroupBox* Fraeig = nullptr;
    QLabel* LblMNHM = nullptr;
    QLabel* LblAgg = nullptr;
    QLabel* LblPeriode = nullptr;
    QLabel* LblGrp = nullptr;
    QLabel* LblRad = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* ImgElem = nullptr;

protected:
    void RunExercise() override;
    void LevelDefClicked() override;

private:
    void HideSolution();
    void ShowSolution();

    ElementLevelSet active_; // the editor's LstBuildLevel / LstBuildAll
    ElementExercise exercise_;
    ElmLevelEditor* editor_ = nullptr; // a child: stays loaded with the window
    std::shared_ptr<ElementEditorMemory> editorMemory_;
    QImage location_;
};
