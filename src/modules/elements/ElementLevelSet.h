#pragma once

#include "app/FileMessages.h"

#include <QString>
#include <QStringList>

// A level set of the periodic table module: the element records in level
// order and four cumulative counts (easy, middle, hard, max) as text. A test at
// level k draws from the first counts[k] records.
struct ElementLevelSet {
    QStringList counts;  // LstBuildLevel
    QStringList records; // LstBuildAll

    static ElementLevelSet BuiltIn();

    // How many records a draw at this level may choose from: the count as the
    // number parse reads it, never more than the records present and never
    // negative.
    int drawableCount(int levelIndex) const;

    // The level (0..3) of the record in this row: that of the first count
    // that exceeds the row; 3 when no count does.
    int levelOfRow(int row) const;

    void clear() {
        counts.clear();
        records.clear();
    }
    bool operator==(const ElementLevelSet&) const = default;
};

// The element level file (".elm"): "ElmData", the four counts, the 103 records.
namespace ElementLevelFile {

inline constexpr const char* Header = "ElmData";
inline constexpr const char* ActiveFileName = "DefaultBuildData.elm";

enum class ReadStatus {
    Ok,
    Unreadable,  // the file cannot be opened
    WrongHeader, // first field is not "ElmData"
    Incomplete,  // fewer than 4 + 103 lines after the header (the first missing
                 // line is named, with an empty text)
    BadCount,    // a count line is not a whole number
    BadEntry,    // a count outside 0..103 or a record unlike the built-in ones
};

struct ReadResult {
    ReadStatus status = ReadStatus::Unreadable;
    ElementLevelSet set; // filled when status is Ok
    FaultyLine fault;    // Incomplete, BadCount, BadEntry: the first failing line
    int mended = 0;      // records taken in their corrected form (ElementData::MendedRecord)
};

// Whether a record can stand in a level set: the built-in records' number of
// fields, a known symbol, every field the exercise judges equal to the
// built-in record of that symbol, and the picture index within the range the
// built-in table uses.
bool IsValidRecord(const QString& record);

// The one reading of an element level file, for the editor and the exercise:
// the header, then every count and record checked; the first line that fails
// refuses the whole file.
ReadResult Read(const QString& path);

// Writes the header, the counts and the records (Windows-1252, CR LF) in one
// atomic step; false when the file could not be written.
bool Write(const QString& path, const ElementLevelSet& set);

// The path of the active set in a data folder.
QString ActivePath(const QString& dataFolder);

// The file name a save dialog's choice stands for: a name longer than four
// characters ending in ".elm" is kept, any other gets ".elm" appended.
QString SaveName(const QString& chosen);

// The name a save dialog proposes from the last chosen one: kept when it is
// at least five characters long and ends in ".elm", else empty.
QString ProposedSaveName(const QString& lastChosen);

} // namespace ElementLevelFile
