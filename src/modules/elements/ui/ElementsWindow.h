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
class ElementsWindow : public ModuleWindow {
    Q_OBJECT
public:
    // editorMemory: the level editor's grid, kept by the application between
    // module windows; without one it lives as long as this window.
    ElementsWindow(AppState& state, Services& services, QWidget* parent = nullptr,
                   std::shared_ptr<ElementEditorMemory> editorMemory = nullptr);
    ~ElementsWindow() override;

    const ElementExercise& exercise() const { return exercise_; }
    // The picture shown in PicTp (drawing coordinates, enlarged).
    const QImage& locationImage() const { return location_; }

protected:
    void RunExercise() override;
    void LevelDefClicked() override;
    QStringList PracticeLevelItems() const override;
    QString PracticeFieldName(int field) const override;

private:
    void HideSolution();
    void ShowSolution();

    ElementLevelSet active_; // the editor's LstBuildLevel / LstBuildAll
    ElementExercise exercise_;
    ElmLevelEditor* editor_ = nullptr; // a child: stays loaded with the window
    std::shared_ptr<ElementEditorMemory> editorMemory_;
    QImage location_;

    // Controls; their objectNames are the system names (Frame1 holds the
    // sample picture, Frame2 the place in the table).
    QGroupBox* fraFro_ = nullptr;
    QLabel* lblFro_ = nullptr;
    QGroupBox* franom_ = nullptr;
    QLabel* lblA_ = nullptr;
    QLabel* lblZ_ = nullptr;
    QLabel* lblSymbol_ = nullptr;
    QLabel* lblName_ = nullptr;
    QGroupBox* locationFrame_ = nullptr;
    QLabel* picTp_ = nullptr;
    QGroupBox* fraeig_ = nullptr;
    QLabel* lblMNHM_ = nullptr;
    QLabel* lblAgg_ = nullptr;
    QLabel* lblPeriode_ = nullptr;
    QLabel* lblGrp_ = nullptr;
    QLabel* lblRad_ = nullptr;
    QGroupBox* sampleFrame_ = nullptr;
    QLabel* imgElem_ = nullptr;
};
