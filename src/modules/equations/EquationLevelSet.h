#pragma once

#include "app/FileMessages.h"
#include "modules/equations/EquationLevelFileKind.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// A level set as the level editor holds it: every equation of the set in list
// order (LstAll) and beside each its level (LstLevel), 0 easy ... 3 max,
// 4 excluded.
class EquationLevelSet {
public:
    static constexpr int LevelCount = 5;
    static constexpr int Excluded = 4;
    // The editor never lets a level fall below this many equations.
    static constexpr int MinimumPerLevel = 10;

    // The built-in set: levels 0 to 3 in order, nothing excluded.
    static EquationLevelSet BuiltIn(const EquationLevelFileKind& kind);

    int size() const { return static_cast<int>(equations_.size()); }
    const QStringList& equations() const { return equations_; }
    const QString& equation(int row) const { return equations_.at(row); }
    int level(int row) const { return levels_.at(row); }
    int count(int level) const { return counts_.at(static_cast<size_t>(level)); }

    // Moves the selected rows (any order; handled in list order) to newLevel.
    // A row is skipped when it already has that level, or when its level is
    // not the excluded group and holds MinimumPerLevel equations or fewer.
    // Returns the number of rows moved.
    int ChangeLevel(QList<int> selectedRows, int newLevel);

    // The level shared by the current row and every selected row, or -1
    // when there is no current row or the selection mixes levels.
    int CommonLevel(int currentRow, const QList<int>& selectedRows) const;

    // The level file: header, then for levels 0 to 4 a count line and that
    // level's equations in list order.
    QStringList ToLines(const QString& header) const;

    // How a level file is read. The editor takes whole lines, all five groups,
    // and refuses the file when one equation fails PrepareLevelEquation. An
    // exercise reads field by field (leading blanks dropped, up to the first
    // comma), only the groups of levels 0 to 3, and checks an equation when it
    // draws it.
    enum class Reading { Editor, Exercise };

    // The one reading of the equation modules' level files. No value when the
    // first line (field) is not the header, a count is not a non-negative
    // whole number, the file ends before the equations it announces, an
    // announced equation is blank or, for the editor, cannot be drawn. fault,
    // when given, names the first failing line (number 0 for a wrong header).
    static std::optional<EquationLevelSet> FromLines(const QStringList& lines,
                                                     const QString& header,
                                                     Reading reading = Reading::Editor,
                                                     FaultyLine* fault = nullptr);

    bool SaveData(const QString& path, const QString& header) const;
    // The editor's Load: FromLines of the file's lines (no value, and no line
    // named, when the file cannot be opened).
    static std::optional<EquationLevelSet> LoadData(const QString& path, const QString& header,
                                                    FaultyLine* fault = nullptr);

    void Append(const QString& equation, int level);

private:
    QStringList equations_;
    QList<int> levels_;
    std::array<int, LevelCount> counts_{};
};
