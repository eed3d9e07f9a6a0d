/*
 * Holds a level set as parallel lists: the equations, each row's level, and a count per level.
 * Append and ChangeLevel keep the three in step. ToLines and FromLines convert the set to and from
 * the level-file layout, and SaveData and LoadData wrap them in LineFile writes and reads.
 */
#include "modules/equations/EquationLevelSet.h"

#include "app/LineFile.h"
#include "modules/equations/LevelEquation.h"

#include <algorithm>

// Only levels below Excluded are filled, so the built-in set has no excluded rows.
EquationLevelSet EquationLevelSet::BuiltIn(const EquationLevelFileKind& kind) {
    EquationLevelSet set;
    for (int level = 0; level < Excluded; ++level)
        for (const QString& equation : kind.BuiltInList(level))
            set.Append(equation, level);
    return set;
}

void EquationLevelSet::Append(const QString& equation, int level) {
    equations_.append(equation);
    levels_.append(level);
    // The level must be 0..4; std::array::at throws for any other value.
    ++counts_.at(static_cast<size_t>(level));
}

int EquationLevelSet::ChangeLevel(QList<int> selectedRows, int newLevel) {
    if (newLevel < 0 || newLevel >= LevelCount)
        return 0;
    // Sorting and removing duplicates makes a row listed twice move and count only once, and makes
    // rows go in list order.
    std::sort(selectedRows.begin(), selectedRows.end());
    selectedRows.erase(std::unique(selectedRows.begin(), selectedRows.end()), selectedRows.end());
    int moved = 0;
    for (const int row : selectedRows) {
        if (row < 0 || row >= size())
            continue;
        const int old = levels_.at(row);
        if (old == newLevel)
            continue;
        // The excluded group has no minimum. Example: a level holds 11 equations and three of its
        // rows are selected. The first row moves and leaves 10, and the other two are skipped.
        if (old != Excluded && count(old) <= MinimumPerLevel)
            continue;
        levels_[row] = newLevel;
        ++counts_.at(static_cast<size_t>(newLevel));
        --counts_.at(static_cast<size_t>(old));
        ++moved;
    }
    return moved;
}

int EquationLevelSet::CommonLevel(int currentRow, const QList<int>& selectedRows) const {
    if (currentRow < 0 || currentRow >= size())
        return -1;
    const int v = levels_.at(currentRow);
    // Selected rows outside the list are ignored. An empty selection returns the current row's
    // level.
    for (const int row : selectedRows)
        if (row >= 0 && row < size() && levels_.at(row) != v)
            return -1;
    return v;
}

QStringList EquationLevelSet::ToLines(const QString& header) const {
    QStringList lines{header};
    // Rows are written level by level, in list order within each level. So a file read back gives
    // rows sorted by level, not in the editor's former order.
    for (int level = 0; level < LevelCount; ++level) {
        lines.append(QString::number(count(level)));
        for (int row = 0; row < size(); ++row)
            if (levels_.at(row) == level)
                lines.append(equations_.at(row));
    }
    return lines;
}

std::optional<EquationLevelSet> EquationLevelSet::FromLines(const QStringList& lines,
                                                            const QString& header, Reading reading,
                                                            FaultyLine* fault) {
    const bool byField = reading == Reading::Exercise;
    // For the exercise reading, each line is cut to its first field by LineFile::Item; the editor
    // uses whole lines.
    auto text = [&](qsizetype i) { return byField ? LineFile::Item(lines.at(i)) : lines.at(i); };
    auto refuse = [&](qsizetype index) -> std::optional<EquationLevelSet> {
        // The fault records a 1-based line number and the line's text, with lines.value giving an
        // empty text past the end.
        if (fault)
            *fault = {static_cast<int>(index) + 1, lines.value(index)};
        return std::nullopt;
    };
    if (fault)
        *fault = {};
    // A missing or wrong header returns before refuse is called, so fault stays cleared.
    if (lines.isEmpty() || text(0) != header)
        return std::nullopt;
    EquationLevelSet set;
    qsizetype next = 1;
    // The exercise reading stops after four groups, so the excluded group and anything after it
    // are never read.
    const int groups = byField ? Excluded : LevelCount;
    for (int level = 0; level < groups; ++level) {
        const qsizetype countLine = next;
        if (next >= lines.size() || !LineFile::IsIntegerItem(lines.at(next)))
            return refuse(countLine);
        const int n = LineFile::IntegerItem(lines.at(next++));
        if (n < 0 || n > lines.size() - next)
            return refuse(countLine);
        for (int k = 0; k < n; ++k, ++next) {
            const QString equation = text(next);
            // A blank equation is refused in both readings. Only the editor also requires
            // PrepareLevelEquation to accept it.
            if (equation.trimmed().isEmpty() ||
                (!byField && !PrepareLevelEquation(equation, 0).has_value()))
                return refuse(next);
            set.Append(equation, level);
        }
    }
    return set;
}

bool EquationLevelSet::SaveData(const QString& path, const QString& header) const {
    // The file keeps the layout of ToLines, so FromLines can read it back.
    return LineFile::WriteLines(path, ToLines(header));
}

std::optional<EquationLevelSet>
EquationLevelSet::LoadData(const QString& path, const QString& header, FaultyLine* fault) {
    // The fault is cleared first, so a file that cannot be read reports no line.
    if (fault)
        *fault = {};
    const auto lines = LineFile::ReadLines(path);
    if (!lines)
        return std::nullopt;
    return FromLines(*lines, header, Reading::Editor, fault);
}
