#pragma once

#include "modules/formulas/FormulaLevelSet.h"

#include <QString>
#include <QStringList>

#include <vector>

// The level editor's logic: which cations and anions are marked in the two
// symbol grids, which level is being edited, and building a level from the
// marks. It knows no widgets; the editor draws what it holds.
class FormulaLevelMarks {
public:
    enum class Grid { Cations, Anions };

    // The grids: 5 columns of 50 pixels, 9 rows of 30 pixels.
    static constexpr int Columns = 5;
    static constexpr int Rows = 9;
    static constexpr int CellWidth = 50;
    static constexpr int CellHeight = 30;
    // At least this many symbols of a grid stay marked.
    static constexpr int MarkFloor = 3;

    FormulaLevelMarks();

    static const QStringList& Symbols(Grid grid);
    // The symbol index under a point of a grid (pixels); -1 outside the list.
    static int IndexAt(Grid grid, int x, int y);

    bool IsMarked(Grid grid, int index) const;
    int MarkedCount(Grid grid) const;

    // The level whose label is blue: the one built.
    int selectedLevel() const { return selectedLevel_; }
    void setSelectedLevel(int level);

    // Clears every mark, then marks the components of every record of the
    // level's working list.
    void MarkLevel(const FormulaLevelSet& lists, int level);

    // Marks an unmarked symbol; unmarks a marked one only while more than
    // MarkFloor symbols of its grid are marked. Returns whether it changed.
    bool Toggle(Grid grid, int index);

    // Builds the selected level: with at least one cation and one anion
    // marked, its working list becomes every compound of the pool (the four
    // built-in tables) whose two components are marked, cation by cation in
    // grid order, each formula once, hydrates only withHydrates. Returns
    // whether the list was rebuilt.
    bool BuildLevel(FormulaLevelSet& lists, bool withHydrates);

    // The formulas of the level built last (LstBuild).
    const QStringList& built() const { return built_; }

    // All compounds of the built-in tables, level 0 first (LstAllLevelsData).
    static const QStringList& Pool();

private:
    std::vector<bool>& flags(Grid grid) { return grid == Grid::Cations ? cations_ : anions_; }
    const std::vector<bool>& flags(Grid grid) const {
        return grid == Grid::Cations ? cations_ : anions_;
    }

    std::vector<bool> cations_;
    std::vector<bool> anions_;
    int selectedLevel_ = 1;
    QStringList built_;
};
