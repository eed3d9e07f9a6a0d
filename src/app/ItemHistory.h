#pragma once

#include "app/AppState.h"
#include "app/HistoryEvent.h"

#include <QByteArrayView>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The item history: for every pupil, module and level, how each item (the
// compound, element, equation, ion or reaction an exercise asked) went, and
// where it stands in the practice of mistakes. It lives in the data folder's
// file "History", which no other file and no score table depends on.
//
// The file: Windows-1252 text, CR LF, a header line, then one line per record,
// its fields separated by tabs (a player name holds no control character,
// and no item key holds a tab):
//   ZolvekHistory 1
//   T <pupil> <module> <level> <practice tests>
//   I <pupil> <module> <level> <item> <box> <entered> <tries> <wrong>
//     <last date> <last wrong date> <recent outcomes>
// The module is its key ("For"), the level 0 to 3, the item its key in the
// module's tables (a formula, a symbol, an equation), the same in every
// language, so a pupil who switches language keeps the history. Dates are
// yyyy-MM-dd (empty for none). The recent outcomes, newest first, are
// separated by ";", each the date, a blank and "ok" or the wrong fields
// joined by "+" (with "solution" when the solution was shown).
//
// Size: a record keeps the counts and dates the schedule and the reports
// need and the last RecentOutcomesMax outcomes, so it never grows with the
// number of tests (under 400 bytes for the longest equation key). The file
// holds one record per pupil, module, level and item asked, and a pupil's
// module and level keeps at most GroupItemsMax records: beyond that the
// record seen longest ago that is in no box is dropped.
//
// Saving works as for Scores: the changes of this process wait as
// HistoryEvents (AppState::Unsaved.history); a save locks the file, reads it
// as it is now, replays the events on it and writes it through the checked
// save, so nothing is lost on a full disk, a kill or a second Zolvek.
namespace ItemHistory {

QString FileName();
inline constexpr int RecentOutcomesMax = 5;
inline constexpr int GroupItemsMax = 2000;

// ---- The practice of mistakes: two Leitner boxes ---------------------------
//
// A wrong answer (a field wrong, or the solution shown) puts the item in box
// 1; a right answer moves it up one box; a right answer in box 2 means the
// item is learnt and leaves the boxes. Box 1 is due in every practice test.
// Box 2 is due in every second practice test counted from when the item got
// there: the pupil's practice tests of a module and level are numbered 1, 2,
// 3, ...; an item that enters box 2 notes the number of practice tests begun
// so far (entered, the current one included when it happens in a practice
// test). Practice test n then finds it due when n - entered is even and
// above 0: not in the next practice test, due in the one after, and (should
// that test be too short to ask it) again two later.
struct Schedule {
    int box = 0;     // 0: in no box (never wrong, or learnt), 1 or 2
    int entered = 0; // box 2: practice tests begun when it got there

    bool operator==(const Schedule&) const = default;
};

// The schedule after an answer; practiceTests: practice tests begun so far.
Schedule AfterAnswer(const Schedule& schedule, bool wrong, int practiceTests);

// Whether practice test number practiceTest asks the item.
bool IsDue(const Schedule& schedule, int practiceTest);

// ---- Records ---------------------------------------------------------------

struct ItemRecord {
    QString item;
    Schedule schedule;
    int tries = 0;
    int wrong = 0;
    QDate lastDate;
    QDate lastWrongDate;
    QList<ItemOutcome> recent; // newest first

    bool learnt() const { return schedule.box == 0 && wrong > 0; }
    bool operator==(const ItemRecord&) const = default;
};

// One pupil's history in one module and level.
struct Group {
    QString pupil; // as last written
    QString module;
    int level = 0;
    int practiceTests = 0;
    QHash<QString, ItemRecord> items;

    // The items due in practice test number practiceTest: box 1 first, then
    // box 2; within a box the one seen longest ago first, then by key. Only
    // those of offered (the items the level draws from; empty: any), and no
    // more than limit (a test asks no more).
    QStringList Due(int practiceTest, const QStringList& offered = {}, int limit = 1 << 30) const;
    // The items in a box: box 1 first, then box 2, each by key.
    QList<ItemRecord> InBoxes() const;
};

// Where a group is found: the pupil's name with blanks trimmed and case
// ignored (as the class overview merges pupils), the module key, the level.
QString GroupKey(const QString& pupil, const QString& module, int level);

class History {
public:
    const Group* find(const QString& pupil, const QString& module, int level) const;
    Group& group(const QString& pupil, const QString& module, int level);
    const QHash<QString, Group>& groups() const { return groups_; }
    // Keys of the groups in the order they were first met.
    const QStringList& order() const { return order_; }

    // One change: a practice test begun, or an exercise judged.
    void Apply(const HistoryEvent& event);

private:
    QHash<QString, Group> groups_;
    QStringList order_;
};

// A pupil's item of a module not learnt yet: in box 1 or 2.
struct WeakSpot {
    int level = 0;
    ItemRecord record;
    bool dueNext = false; // due in the pupil's next practice test at its level
};
// Every level of the module, level by level, box 1 first, then by item.
QList<WeakSpot> WeakSpots(const History& history, const QString& pupil, const QString& module);

// ---- The file ---------------------------------------------------------------

// The line a record is written as, and back.
QString HeaderLine();
QString GroupLine(const Group& group);
QString ItemLine(const Group& group, const ItemRecord& record);
QStringList Lines(const Group& group);

// A file read: the history and the lines that were skipped (numbered from 1).
struct ReadResult {
    History history;
    QList<int> damagedLines;
    bool unreadable = false; // something is there but cannot be read
};
ReadResult ReadLines(const QStringList& lines);
ReadResult Read(const QString& path);

// A quick reading of a whole file's item records for the class reports,
// without building records: every line checked as the reader checks it (a
// record seen twice is not told apart), each item record handed to take as
// views of the bytes, the damaged lines' numbers added to damagedLines.
struct ScannedRecord {
    QByteArrayView pupil; // Windows-1252
    QByteArrayView module;
    int level = 0;
    QByteArrayView item;
    QByteArrayView key;    // module, level and item with the tabs between
    QByteArrayView counts; // tries to last wrong date with the tabs between
    int tries = 0;
    int wrong = 0;
    QByteArrayView lastDate; // yyyy-MM-dd, "-" or empty
};
void ScanRecords(const QByteArray& bytes, const std::function<void(const ScannedRecord&)>& take,
                 QList<int>& damagedLines);

// The events of this process replayed on the data folder's file as it is
// now, under the lock, and written through the checked save. Returns false
// when it could not be written: the events then keep waiting.
bool SaveHistory(AppState& state);

// The data folder's file with the events still waiting applied: what this
// process knows.
ReadResult Load(const AppState& state);

// The outcome's text in the file ("2026-12-13 Formula+Name").
QString OutcomeText(const ItemOutcome& outcome);
std::optional<ItemOutcome> ParseOutcome(const QString& text);

} // namespace ItemHistory
