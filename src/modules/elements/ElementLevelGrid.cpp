/*
 * Keeps the level of the element in each grid cell, plus the level being edited. Static helpers
 * map cells to symbols through the grid order and map picture points to cells. Click moves one
 * element between the current level and max. Count and Build turn the levels into a level set with
 * cumulative counts. The array is zero-initialised, so before SetFromLevelSet every element counts
 * as easy.
 */
#include "modules/elements/ElementLevelGrid.h"

#include "modules/elements/ElementData.h"
#include "modules/elements/ElementRecord.h"

#include <cmath>

ElementLevelGrid::ElementLevelGrid() = default;

QString ElementLevelGrid::Symbol(int cell) {
    const QStringList& grid = ElementData::GridOrder();
    return cell >= 0 && cell < grid.size() ? grid.at(cell) : QString();
}

int ElementLevelGrid::CellOf(const QString& symbol) {
    return static_cast<int>(ElementData::GridOrder().indexOf(symbol));
}

// Negative points are refused before division, because integer division truncates toward zero and
// would put -10 into column 0. For example, (44.6, 61) rounds to (45, 61), giving column 1, row 2
// and cell 31.
int ElementLevelGrid::CellAt(double x, double y) {
    const long long px = std::llround(x);
    const long long py = std::llround(y);
    if (px < 0 || py < 0)
        return -1;
    const long long column = px / CellSize;
    const long long row = py / CellSize;
    if (column >= Columns || row >= Rows)
        return -1;
    return static_cast<int>(row * Columns + column);
}

int ElementLevelGrid::level(int cell) const {
    // The upper bound of CellCount matches the array's CellCount + 1 entries.
    return cell >= 0 && cell <= CellCount ? levels_[cell] : 0;
}

void ElementLevelGrid::setCurrentLevel(int level) {
    // A level outside 0 to 3 is ignored, and the current level stays.
    if (level >= 0 && level <= 3)
        current_ = level;
}

void ElementLevelGrid::SetFromLevelSet(const ElementLevelSet& set) {
    for (int row = 0; row < set.records.size(); ++row) {
        const int cell = CellOf(RecordField(set.records.at(row), 1));
        if (cell >= 0)
            levels_[cell] = set.levelOfRow(row);
    }
}

ElementLevelGrid::ClickResult ElementLevelGrid::Click(int cell) {
    if (cell < 0 || cell >= ElementCells)
        return ClickResult::Nothing;
    // Every element is available at max; a click there must not quietly
    // take one out of a lower level the teacher cannot see.
    if (current_ == 3)
        return ClickResult::Nothing;
    // Easy is counted before any change. For example, with current level 1, a cell at 3 becomes 1
    // and returns Added, while a cell at 0 or 1 goes back to 3 only if easy holds more than ten.
    const int easy = Count(0);
    if (levels_[cell] > current_) {
        levels_[cell] = current_;
        return ClickResult::Added;
    }
    // Once easy holds ten or fewer elements, a click can only add an element, never take one back
    // to max.
    if (easy <= MinimumEasy)
        return ClickResult::Nothing;
    const bool changed = levels_[cell] != 3;
    levels_[cell] = 3;
    return changed ? ClickResult::BackToMax : ClickResult::Nothing;
}

int ElementLevelGrid::Count(int k) const {
    int n = 0;
    for (int c = 0; c < ElementCells; ++c)
        if (levels_[c] <= k)
            ++n;
    return n;
}

ElementLevelSet ElementLevelGrid::Build() const {
    ElementLevelSet set;
    const QStringList& all = ElementData::AllData();
    // Level by level, records are appended in cell order. A symbol with no row in the table is
    // skipped.
    for (int k = 0; k <= 3; ++k) {
        for (int c = 0; c < ElementCells; ++c) {
            if (levels_[c] != k)
                continue;
            const int row = ElementData::RowOfSymbol(Symbol(c));
            if (row >= 0)
                set.records.append(all.at(row));
        }
    }
    for (int k = 0; k <= 3; ++k)
        set.counts.append(QString::number(Count(k)));
    return set;
}
