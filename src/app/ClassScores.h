#pragma once

#include "app/ModuleEntry.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The class overview's reader: the score lines of many pupils, from the Scores
// files of many data folders (one per machine, account or USB stick), merged
// per pupil and module. It only reads: no file is written, locked or changed.
namespace ClassScores {

// One finished test, read from one score line.
struct Test {
    QString pupil; // as written in the line, blanks trimmed
    ModuleEntry module = ModuleEntry::Elements;
    int correct = 0;
    int checked = 0; // correct answers + errors; 0 when nothing was checked
    int exercises = 0;
    int level = 0; // 0 easy, 1 middle, 2 hard, 3 max
    QDate date;
    // Where it was read: the file's number in the reading order, the block's
    // number in its file and the line's number in the file, so tests of one
    // day keep a fixed order.
    int file = 0;
    int block = 0;
    int line = 0;
    // How many tests with these same values were read (the same pupil, module,
    // day, result, number of exercises and level); file and line are those of
    // the newest of them.
    int count = 1;

    // The test's result in percent, rounded half up; none when nothing was
    // checked.
    std::optional<int> percent() const;
    // True when this test is newer than other: a later date; on the same day
    // in one file, a block further down (a save writes the block it changed
    // at the end of the file, so a test in another language or module saved
    // later stands below), and within a block the line above (a block lists
    // the newest first). Between two files of the same day, which cannot say
    // which was written later, the file read first counts as newer.
    bool isNewerThan(const Test& other) const;
};

enum class ProblemKind {
    Unreadable,     // the file or place cannot be read
    NoScoreBlock,   // a file without any score block: not a Scores file
    NotScoreLine,   // a line inside a block that is not a score line
    NothingFound,   // a folder holding no Scores file of a data folder
    TooLarge,       // a file far larger than any Scores file: not read
    MoreLines,      // more lines of a file that are not score lines (count)
    NotHistoryLine, // a line of an item history that does not read
};

struct Problem {
    QString path;
    ProblemKind kind = ProblemKind::Unreadable;
    int line = 0;  // numbered from 1; 0 when no single line is meant
    int count = 0; // MoreLines: how many

    bool operator==(const Problem&) const = default;
};

// The problem in the language langIndex: the path, the line and the reason.
QString ProblemText(const Problem& problem, int langIndex);

// The values that make two tests the same test read twice.
struct TestKey {
    QString pupil;
    int module = 0;
    qint64 day = 0;
    int correct = 0;
    int checked = 0;
    int exercises = 0;
    int level = 0;

    bool operator==(const TestKey&) const = default;
};
size_t qHash(const TestKey& key, size_t seed = 0);

// What a reading found.
struct ClassData {
    QList<Test> tests; // each distinct test once, with its count
    // The pupils' names the data folders' Options files hold, each pupil
    // once: a pupil who has started Zolvek but finished no test yet.
    QStringList names;
    QSet<QString> nameKeys; // PupilKey of each of names
    QList<Problem> problems;
    int filesRead = 0;
    bool cancelled = false;
    // Where each distinct test stands in tests: memory grows with the
    // different results read, not with the length of the files.
    QHash<TestKey, qsizetype> index;
};

// Scores files larger than this are reported and not read: a data folder's
// file holds 21 blocks of at most 100 lines, some hundred kilobytes.
inline constexpr qint64 ScoresFileSizeMax = qint64(256) * 1024 * 1024;
// The lines of a file that are not score lines each reported; the rest are
// counted in one more problem.
inline constexpr int LineProblemsPerFile = 20;

// Lets a reading in the background show its progress and stop early.
struct ReadObserver {
    std::function<bool()> cancelled;                   // asked between files
    std::function<void(int done, int total)> progress; // total 0 while searching
};

// The Scores files of the places, each once, in a fixed order. A place is a
// Scores file, or a folder: its own Scores file (a pupil's data folder, even
// renamed) and every Scores file in a folder named "Zolvek data" anywhere
// below it. Links are not followed, and folders whose names begin with a
// dot (snapshots, trash) are not searched.
// The Options files of the data folders found go to optionsFiles.
QStringList FindScoresFiles(const QStringList& places, QList<Problem>& problems,
                            const std::function<bool()>& cancelled = {},
                            QStringList* optionsFiles = nullptr);

// Adds the pupils' names of a data folder's Options file to data.names: the
// name of each module's record, as a score line would hold it. The names a
// new data folder holds ("Niemand", "Personne", "Nobody") are nobody's. A
// missing file is no problem; one that cannot be read is reported.
void ReadOptionsNames(const QString& path, ClassData& data);

// Reads one Scores file into data, line by line. A FIFO, a device or a folder
// in its place is reported unreadable without being opened; a file over
// ScoresFileSizeMax is reported and not read.
void ReadScoresFile(const QString& path, ClassData& data);

// Adds a test read from a file to data: counted with an equal test read
// before, or kept as a new one.
void AddTest(ClassData& data, Test test);

// Finds and reads every Scores file of the places.
ClassData ReadClass(const QStringList& places, const ReadObserver& observer = {});

// One score line read; none when the line is not a score line.
std::optional<Test> ParseScoreLine(const QString& line);

// A date as the three languages write it in a score line: dd.mm.yyyy,
// dd/mm/yyyy, yyyy-mm-dd, also with one-digit days and months and two-digit
// years (years 00 to 69 are 2000 to 2069, 70 to 99 are 1970 to 1999). Where
// both numbers could be the day, the first one is.
QDate ReadDate(const QString& text);

// The level index (0 to 3) of a level name in any of the three languages;
// none for another text.
std::optional<int> ReadLevel(const QString& text);

// The result of one pupil in one module.
struct ModuleResult {
    ModuleEntry module = ModuleEntry::Elements;
    int tests = 0;
    int exercises = 0;
    std::optional<int> averagePercent; // 100 * all correct / all checked
    long long correct = 0;             // all correct answers
    long long checked = 0;             // all answers checked
    std::optional<int> bestPercent;
    std::optional<int> lastPercent;
    int lastLevel = 0;
    QDate lastDate;
};

struct PupilResult {
    // As written in the pupil's newest test (of the filter's, else of all),
    // or in their Options when they have none.
    QString name;
    QList<ModuleResult> modules; // in the order of the table of contents
    QList<Test> tests;           // every test the filter accepts, oldest first
    bool anyTest = false;        // false: no test at all, whatever the filter

    // The pupil's result in a module; null when they have none there.
    const ModuleResult* result(ModuleEntry module) const;
};

// Which tests count.
struct Filter {
    QDate from;                        // null: no lower limit
    QDate to;                          // null: no upper limit
    std::optional<ModuleEntry> module; // none: every module

    bool accepts(const Test& test) const;
};

// The key under which a pupil's tests are merged: blanks trimmed, case ignored.
QString PupilKey(const QString& name);

// Every pupil of the tests and of names, sorted by ComparePupilNames; their
// results those of the tests that pass the filter. A pupil without such a
// test is listed with no module.
QList<PupilResult> Summarise(const QList<Test>& tests, const Filter& filter = {},
                             const QStringList& names = {});

// The order of pupils' names as a person sorts them: letters first, ignoring
// accents and case ("Élodie" before "Zoë", "anna" beside "Anna"), then accents
// and case, then the exact spelling (blanks included). Below zero when a
// comes first.
int ComparePupilNames(const QString& a, const QString& b);

// The class's figures in one module, from the pupils with a test there.
struct ClassAverage {
    ModuleEntry module = ModuleEntry::Elements;
    int pupils = 0;                     // pupils with a test in the module
    double tests = 0;                   // mean per pupil
    double exercises = 0;               // mean per pupil
    std::optional<int> pooledPercent;   // 100 * the class's correct / checked
    std::optional<int> meanBestPercent; // mean of the pupils' best results
    std::optional<int> meanLastPercent; // mean of the pupils' last results
};

// The class averages of the modules in which any pupil has a test, in the
// order of the table of contents. Percentages are rounded half up.
QList<ClassAverage> ClassAverages(const QList<PupilResult>& pupils);

// The exercise modules in the order of the table of contents.
const QList<ModuleEntry>& ModulesInMenuOrder();

} // namespace ClassScores
