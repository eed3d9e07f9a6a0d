#pragma once

#include "app/AppState.h"
#include "app/Services.h"
#include "modules/formulas/FormulaEditorMemory.h"
#include "ui/LevelCountFrame.h"

#include <QDialog>
#include <QImage>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class GridCanvas;

// The formula level editor: a teacher marks cations and anions, builds the
// selected level from every built-in compound of marked components, saves
// and loads level sets, applies one as the default set or goes back to the
// built-in tables. Everything it changes lives in the memory it is given, so
// it can be closed and opened again.
class ForLevelEditor : public QDialog {
    Q_OBJECT
public:
    ForLevelEditor(AppState& state, Services& services, FormulaEditorMemory& memory,
                   QWidget* parent = nullptr);

    // Captions from the application text table.
    void ApplyTexts();

    void SelectLevel(int level);
    void ToggleSymbol(FormulaLevelMarks::Grid grid, int index);
    void BuildLevel();
    void LoadClicked();
    void SaveClicked();
    void ApplyClicked();
    void ResetDefaultClicked();
    void OkClicked();

    // A grid picture at its drawing size (DrawSymbolGrids).
    QImage GridImage(FormulaLevelMarks::Grid grid, qreal scale = 1) const;

    static constexpr int GridWidth = 251;
    static constexpr int GridHeight = 271;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void DrawSymbolGrids();
    void ShowCounts();
    void ColourLevels();
    bool Write(const QString& path);

    AppState& state_;
    Services& services_;
    FormulaEditorMemory& memory_;
    bool placed_ = false;
    QPushButton* okButton_ = nullptr;
    GridCanvas* cationGrid_ = nullptr;
    GridCanvas* anionGrid_ = nullptr;
    QLabel* cationsLabel_ = nullptr;
    QLabel* anionsLabel_ = nullptr;
    LevelCountFrame* levelFrame_ = nullptr;
    QCheckBox* waterBox_ = nullptr;
    QLabel* waterLabel_ = nullptr;
    QPushButton* buildButton_ = nullptr;
    QListWidget* buildList_ = nullptr;
    QPushButton* loadButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* defaultButton_ = nullptr;
    QPushButton* applyButton_ = nullptr;
};
