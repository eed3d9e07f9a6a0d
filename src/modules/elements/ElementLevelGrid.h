#pragma once

#include "modules/elements/ElementLevelSet.h"

#include <QString>

#include <array>

// The element level editor's state: the level (0 easy .. 3 max) of the element
// in every cell of the 15 x 7 grid, and the level being edited. Cells 103 to
// 105 hold no element.
class ElementLevelGrid {
public:
    static constexpr int Columns = 15;
    static constexpr int Rows = 7;
    static constexpr int CellCount = Columns * Rows; // 105
    static constexpr int ElementCells = 103;
    static constexpr int CellSize = 30;
    // Easy can shrink to this many elements but no further.
    static constexpr int MinimumEasy = 10;

    ElementLevelGrid();

    // The symbol shown in a cell, empty for the cells without an element.
    static QString Symbol(int cell);
    // The cell of a symbol, -1 when it has none.
    static int CellOf(const QString& symbol);
    // The cell under a point of the grid picture, -1 outside the grid.
    static int CellAt(double x, double y);

    int level(int cell) const;
    int currentLevel() const { return current_; }
    void setCurrentLevel(int level);

    // Every element's level from a level set; elements the set does not list
    // stay at their present level.
    void SetFromLevelSet(const ElementLevelSet& set);

    enum class ClickResult { Nothing, Added, BackToMax };
    // A click on a cell: adds the element to the level being edited, or takes
    // it back to max; refused while easy holds MinimumEasy or fewer elements.
    ClickResult Click(int cell);

    // Number of elements available at level k (cells whose level <= k).
    int Count(int k) const;

    // The level set the grid stands for: records of level 0 first, then
    // 1, 2, 3, each in grid order; the cumulative counts as plain numbers.
    ElementLevelSet Build() const;

private:
    std::array<int, CellCount + 1> levels_{}; // never set counts as easy
    int current_ = 0;
};
