/*
 * Keeps one mark per symbol of the cation and anion tables, turns a point in a grid into a symbol
 * index, and builds a level from the marks. MarkLevel sets the marks from a level's working list,
 * and Toggle changes one mark while keeping the floor. BuildLevel filters the pool of built-in
 * compounds through both sets of marks and writes the result into the selected level of the
 * FormulaLevelSet it is given. The two flag vectors are sized once from the symbol tables, and
 * every index check relies on those sizes.
 */
#include "modules/formulas/FormulaLevelMarks.h"

#include "modules/formulas/CompoundRecord.h"

#include <QSet>

#include <algorithm>

// Both grids start with no mark. Each vector has exactly one flag per symbol, so a flag's index is
// the symbol's index in its table.
FormulaLevelMarks::FormulaLevelMarks()
    : cations_(static_cast<size_t>(FormulaData::CationSymbols().size()), false),
      anions_(static_cast<size_t>(FormulaData::AnionSymbols().size()), false) {}

const QStringList& FormulaLevelMarks::Symbols(Grid grid) {
    return grid == Grid::Cations ? FormulaData::CationSymbols() : FormulaData::AnionSymbols();
}

const QStringList& FormulaLevelMarks::Pool() {
    // Built once, on the first call. The tables are joined level by level without removing
    // duplicates; BuildLevel's seen set drops the repeats.
    static const QStringList pool = [] {
        QStringList all;
        for (int level = 0; level < FormulaData::LevelCount; ++level)
            all += FormulaData::BuiltInTable(level);
        return all;
    }();
    return pool;
}

int FormulaLevelMarks::IndexAt(Grid grid, int x, int y) {
    // Example: x = 120, y = 65 gives column 2, row 2 and index 5 * 2 + 2 = 12. Points outside the
    // 250 by 270 pixel area, and cells past the end of the symbol list, give -1.
    if (x < 0 || y < 0 || x >= Columns * CellWidth || y >= Rows * CellHeight)
        return -1;
    const int index = Columns * (y / CellHeight) + x / CellWidth;
    return index < Symbols(grid).size() ? index : -1;
}

bool FormulaLevelMarks::IsMarked(Grid grid, int index) const {
    const std::vector<bool>& f = flags(grid);
    // An index outside the vector reads as unmarked instead of indexing past the end.
    return index >= 0 && static_cast<size_t>(index) < f.size() && f[static_cast<size_t>(index)];
}

int FormulaLevelMarks::MarkedCount(Grid grid) const {
    const std::vector<bool>& f = flags(grid);
    return static_cast<int>(std::count(f.begin(), f.end(), true));
}

void FormulaLevelMarks::setSelectedLevel(int level) {
    // A level out of range is clamped to the first or last level, so callers should read
    // selectedLevel() back.
    selectedLevel_ = std::clamp(level, 0, FormulaLevelSet::LevelCount - 1);
}

void FormulaLevelMarks::MarkLevel(const FormulaLevelSet& lists, int level) {
    std::fill(cations_.begin(), cations_.end(), false);
    std::fill(anions_.begin(), anions_.end(), false);
    // A symbol that is not in its table leaves no mark. Several records with the same component
    // set the same flag. built_ and the selected level are left as they were.
    for (const QString& line : lists.list(level)) {
        const CompoundRecord record = CompoundRecord::FromText(line);
        const qsizetype cation = FormulaData::CationSymbols().indexOf(record.Symbol1);
        if (cation >= 0)
            cations_[static_cast<size_t>(cation)] = true;
        const qsizetype anion = FormulaData::AnionSymbols().indexOf(record.Symbol2);
        if (anion >= 0)
            anions_[static_cast<size_t>(anion)] = true;
    }
}

bool FormulaLevelMarks::Toggle(Grid grid, int index) {
    std::vector<bool>& f = flags(grid);
    if (index < 0 || static_cast<size_t>(index) >= f.size())
        return false;
    if (!f[static_cast<size_t>(index)]) {
        f[static_cast<size_t>(index)] = true;
        return true;
    }
    // With exactly MarkFloor symbols marked, unmarking is refused; with one more, it goes through.
    // If MarkLevel left fewer than MarkFloor marked, no marked symbol of that grid can be
    // unmarked.
    if (MarkedCount(grid) <= MarkFloor)
        return false;
    f[static_cast<size_t>(index)] = false;
    return true;
}

bool FormulaLevelMarks::BuildLevel(FormulaLevelSet& lists, bool withHydrates) {
    // With no mark in either grid, lists and built_ stay untouched.
    if (MarkedCount(Grid::Cations) == 0 || MarkedCount(Grid::Anions) == 0)
        return false;
    const QStringList& cations = FormulaData::CationSymbols();
    const QStringList& anions = FormulaData::AnionSymbols();
    QStringList formulas;
    QStringList records;
    QSet<QString> seen;
    // The outer loop over the cations in grid order sets the order of the built list; within one
    // cation, pool order holds.
    for (qsizetype c = 0; c < cations.size(); ++c) {
        if (!cations_[static_cast<size_t>(c)])
            continue;
        for (const QString& line : Pool()) {
            const CompoundRecord record = CompoundRecord::FromText(line);
            if (record.Symbol1 != cations.at(c))
                continue;
            const qsizetype a = anions.indexOf(record.Symbol2);
            // The seen set is keyed by formula, so a compound that appears in several built-in
            // tables is kept once, with the line from the lowest level.
            if (a < 0 || !anions_[static_cast<size_t>(a)] || seen.contains(record.Formula))
                continue;
            // A hydrate is recognised only by its formula's ending, written either with a space or
            // with a dot before H2O.
            const bool hydrate = record.Formula.endsWith(QLatin1String(" H2O")) ||
                                 record.Formula.endsWith(QLatin1String(".H2O"));
            if (hydrate && !withHydrates)
                continue;
            seen.insert(record.Formula);
            formulas.append(record.Formula);
            records.append(line);
        }
    }
    // A build that matches no compound still replaces the level with an empty list and returns
    // true.
    built_ = formulas;
    lists.setList(selectedLevel_, records);
    return true;
}
