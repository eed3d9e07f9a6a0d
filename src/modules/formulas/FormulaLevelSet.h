#pragma once

#include "app/FileMessages.h"
#include "modules/formulas/CompoundRecord.h"
#include "modules/formulas/FormulaData.h"

#include <QString>
#include <QStringList>

#include <array>

// The working level set of the formulas module: one list of compound records
// per level (LstBuildAll). Exercises of level L are drawn from list L only;
// the level editor builds, loads and resets the lists.
class FormulaLevelSet {
public:
    static constexpr int LevelCount = FormulaData::LevelCount;

    // Starts as a copy of the built-in tables.
    FormulaLevelSet();

    // Every list becomes a copy of the built-in table of its level again.
    void ResetWorkingLists();

    // The records of a level as stored; an empty list for a level out of range.
    const QStringList& list(int level) const;
    void setList(int level, QStringList records);
    int count(int level) const { return static_cast<int>(list(level).size()); }

    // Refills every empty list with the built-in table of its level.
    void RefillEmptyLevels();

    bool operator==(const FormulaLevelSet&) const = default;

private:
    std::array<QStringList, LevelCount> lists_;
};

// "*.for" level-set files: "ForData", then per level a count line and that
// many compound records, every line ended by CR LF, Windows-1252.
namespace FormulaLevelFile {

enum class ReadStatus {
    Ok,
    CannotOpen,
    // The first line is not exactly "ForData".
    WrongHeader,
    // A count that is not a number, fewer lines than the counts announce, or
    // a line that is not a compound record of the built-in tables' shape.
    Malformed,
};

// "DefaultBuildData.for" in the data folder: the set the exercise reads.
QString DefaultPath(const QString& dataFolder);

// The one reading of a level-set file, for the editor and the exercise: reads
// a file into set; set changes only when the whole file fits. For a Malformed
// file, fault (when given) names the first line that fails: a count line that
// is not a number or announces more records than follow, or a record. A
// built-in record in the form it had before the tables were corrected is
// taken as it stands now; mended (when given) counts them.
ReadStatus ReadLevelSetFile(const QString& path, FormulaLevelSet& set, FaultyLine* fault = nullptr,
                            int* mended = nullptr);

// Refills the empty levels of set with their built-in tables, then writes
// it, replacing the file. False when the file could not be written (the old
// file is then left as it was).
bool WriteLevelSetFile(const QString& path, FormulaLevelSet& set);

// Whether a line is a compound record the exercise can ask: the built-in
// tables' shape of nine fields (a missing trailing comma is forgiven), a
// formula, three names, two symbols of the component name table, two valences
// (a digit 1 to 8 or a Roman numeral I to VI) and an order flag "0" or "1";
// the formula is the one the solution builds from the symbols and valences
// (FormulaFollowsFromValences), and no field holds a control character or a
// byte Windows-1252 does not define.
bool IsCompoundRecord(const QString& line);

// Whether the record's formula is the one the solution's steps build: each
// component takes the other's valence, both numbers are simplified, a count of
// 1 is left out and an atom group with a count goes in brackets ("Al2(SO4)3");
// a hydrate may follow (".5 H2O", ".H2O"), and an exception to the ordering
// rules may write the second component first ("H2Se").
bool FormulaFollowsFromValences(const CompoundRecord& record);

} // namespace FormulaLevelFile
