#pragma once

#include "app/AppState.h"
#include "app/Services.h"
#include "modules/elements/ElementEditorMemory.h"
#include "modules/elements/ElementLevelGrid.h"
#include "modules/elements/ElementLevelSet.h"
#include "ui/LevelCountFrame.h"

#include <QDialog>
#include <QImage>
#include <QLabel>

class QPushButton;

// The element level editor: a teacher clicks symbols into the level being
// edited, builds the level set and saves it, loads one, or makes it the set
// the exercise uses. It stays loaded; Ok only hides it.
class ElmLevelEditor : public QDialog {
    Q_OBJECT
public:
    // lists: the level set being edited, shared with the exercise, which
    // reloads the active set into it before every exercise. memory: where the
    // grid is kept between module windows; without one the editor starts from
    // the built-in set.
    ElmLevelEditor(AppState& state, Services& services, ElementLevelSet& lists,
                   QWidget* parent = nullptr, ElementEditorMemory* memory = nullptr);

    // Captions from the application text table.
    void ApplyTexts();

    // Fills the lists with the built-in set and the grid from it.
    void Init();
    void Build();
    void LoadData(const QString& file);
    bool SaveData(const QString& file);
    void SelectLevel(int level);
    void ClickCell(int cell);

    const ElementLevelGrid& grid() const { return grid_; }
    // The grid picture elementGrid_ at its drawing size.
    QImage GridImage(qreal scale = 1) const;

    static constexpr int GridWidth = 451;
    static constexpr int GridHeight = 211;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void LoadClicked();
    void SaveClicked();
    void ResetDefaultClicked();
    void ApplyClicked();
    void ShowCounts(const QStringList& counts);
    void ShowGridCounts();
    void ColourLevels();

    AppState& state_;
    Services& services_;
    ElementLevelSet& lists_;
    ElementLevelGrid grid_;
    QString lastChosen_;
    bool placed_ = false;
    ElementEditorMemory* memory_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QWidget* elementGrid_ = nullptr;
    LevelCountFrame* levelFrame_ = nullptr;
    QPushButton* buildButton_ = nullptr;
    QPushButton* loadButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* defaultButton_ = nullptr;
    QPushButton* applyButton_ = nullptr;
};
