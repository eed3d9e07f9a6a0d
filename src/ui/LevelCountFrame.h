#pragma once

#include <QGroupBox>
#include <QStringList>

#include <array>

struct AppState;
class ChoiceLabel;
class QGridLayout;
class QLabel;

// The level editors' frame of levels (FrmLevel): one option label per level
// (LblLevel0..3) with the count of its entries beside it (LblAnzahl0..3).
// The level being edited is blue and announced as chosen; a click, Space or
// Enter on a level label asks to choose it.
class LevelCountFrame : public QGroupBox {
    Q_OBJECT
public:
    // countsColoured: the counts take the colour of their level too.
    LevelCountFrame(QWidget* parent, bool countsColoured);

    // The frame's title and the level captions from the application texts.
    void ApplyTexts(const AppState& state);
    void ShowCounts(const QStringList& counts);
    void ShowChosen(int level);

    QWidget* levelLabel(int level) const;
    // Rows below the levels are the editor's own (the water option).
    QGridLayout* grid() const { return grid_; }

signals:
    void levelChosen(int level);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool countsColoured_;
    QGridLayout* grid_ = nullptr;
    std::array<ChoiceLabel*, 4> levels_{};
    std::array<QLabel*, 4> counts_{};
};
