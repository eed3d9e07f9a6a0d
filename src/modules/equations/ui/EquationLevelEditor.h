#pragma once

#include "app/AppState.h"
#include "app/Services.h"
#include "modules/equations/EquationLevelEditorMemory.h"
#include "modules/equations/EquationLevelFileKind.h"
#include "modules/equations/EquationLevelSet.h"

#include <QDialog>
#include <QString>

#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;

// The level editor of an equation module: ErnLevelEditor (balancing, "*.ern")
// or EqnLevelEditor (setting up, "*.eqn"), one implementation configured by
// its EquationLevelFileKind. The module window creates it once and keeps it, so the
// set shown survives closing the editor; only Apply and Default change what
// the exercises use.
class EquationLevelEditor : public QDialog {
    Q_OBJECT
public:
    // memory: where the shown set is kept between module windows; without one
    // the editor starts from the built-in set.
    EquationLevelEditor(const EquationLevelFileKind& kind, AppState& state, Services& services,
                        QWidget* parent = nullptr, EquationLevelEditorMemory* memory = nullptr);

    // Captions in the current language, the window title included (the
    // module's level menu calls this before showing the editor).
    void ApplyCaptions();

    // The built-in set, nothing excluded.
    void Init();
    // Colours the level shared by the current and all selected rows and
    // shows the counts.
    void RefreshInfo();
    // Moves the selected rows to the level (4 = excluded).
    void ChangeLevel(int newLevel);
    // Replaces the shown set by a level file; a file that does not fit is
    // refused with a message and changes nothing.
    bool LoadData(const QString& path);
    bool SaveData(const QString& path);

    const EquationLevelSet& levelSet() const { return set_; }
    const EquationLevelFileKind& kind() const { return kind_; }

private:
    void FillList();
    void ShowLevelMenu(const QPoint& pos);
    void LoadClicked();
    void SaveClicked();
    void DefaultClicked();
    void ApplyClicked();
    QString ActiveFilePath() const;
    QList<int> SelectedRows() const;

    const EquationLevelFileKind& kind_;
    AppState& state_;
    Services& services_;
    EquationLevelSet set_;
    QString lastFileName_; // the name last chosen in a file dialog
    bool placed_ = false;
    EquationLevelEditorMemory* memory_ = nullptr;

    QListWidget* lstAll_ = nullptr;
    QGroupBox* frmLevel_ = nullptr;
    std::array<QLabel*, EquationLevelSet::LevelCount> lblLevel_{};
    std::array<QLabel*, EquationLevelSet::LevelCount> lblAnzahl_{};
    QPushButton* cmdLoad_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
    QPushButton* cmdDefault_ = nullptr;
    QPushButton* cmdApply_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QMenu* mnulevel_ = nullptr;
    std::array<QAction*, EquationLevelSet::LevelCount> mnulevelItems_{};

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};
