#include "app/ItemHistory.h"

#include "app/ClassScores.h"
#include "app/DataFileLock.h"
#include "app/DataFiles.h"
#include "app/LineFile.h"

#include <QSet>

#include <algorithm>

namespace ItemHistory {

namespace {

constexpr QLatin1StringView Header("ZolvekHistory 1");
constexpr QChar Tab(u'\t');
constexpr int GroupFieldCount = 5;
constexpr int ItemFieldCount = 12;
constexpr QLatin1StringView RightWord("ok");
constexpr QLatin1StringView SolutionWord("solution");
constexpr QLatin1StringView NoDate("-");

QString DateText(const QDate& date) {
    return date.isValid() ? date.toString(Qt::ISODate) : QString(NoDate);
}

// A date field: empty or "-" for none; nullopt when it is no date.
std::optional<QDate> ParseDate(QStringView text) {
    if (text.isEmpty() || text == NoDate)
        return QDate();
    const QDate date = QDate::fromString(text.toString(), Qt::ISODate);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<int> ParseCount(QStringView text, int max = 1 << 30) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 0 || value > max || text.startsWith(u'+'))
        return std::nullopt;
    return value;
}

// The group a line belongs to, from its first four fields; none for a line
// that is neither a group nor an item line.
std::optional<QString> LineGroupKey(const QString& line) {
    if (line.size() < 2 || line.at(1) != Tab || (line.at(0) != u'T' && line.at(0) != u'I'))
        return std::nullopt;
    qsizetype at[2] = {}; // the tabs after the pupil and after the module
    qsizetype from = 2;
    for (qsizetype& tab : at) {
        tab = line.indexOf(Tab, from);
        if (tab < 0)
            return std::nullopt;
        from = tab + 1;
    }
    qsizetype end = line.indexOf(Tab, from);
    if (end < 0)
        end = line.size();
    const auto level = ParseCount(QStringView(line).mid(from, end - from), 3);
    if (!level)
        return std::nullopt;
    return GroupKey(line.mid(2, at[0] - 2), line.mid(at[0] + 1, at[1] - at[0] - 1), *level);
}

// The record seen longest ago that is in no box: the one a full group gives
// up for a new item.
void DropOldestOutOfBoxes(Group& group) {
    auto oldest = group.items.end();
    for (auto it = group.items.begin(); it != group.items.end(); ++it) {
        if (it->schedule.box != 0)
            continue;
        if (oldest == group.items.end() || it->lastDate < oldest->lastDate ||
            (it->lastDate == oldest->lastDate && it->item < oldest->item))
            oldest = it;
    }
    if (oldest != group.items.end())
        group.items.erase(oldest);
}

QString Clean(QString text) {
    for (QChar& c : text)
        if (c == Tab || c == u'\r' || c == u'\n')
            c = u' ';
    return text;
}

} // namespace

QString FileName() {
    return QStringLiteral("History");
}

Schedule AfterAnswer(const Schedule& schedule, bool wrong, int practiceTests) {
    if (wrong)
        return {1, 0};
    if (schedule.box == 1)
        return {2, practiceTests};
    return {0, 0};
}

bool IsDue(const Schedule& schedule, int practiceTest) {
    if (schedule.box == 1)
        return true;
    if (schedule.box != 2)
        return false;
    const int since = practiceTest - schedule.entered;
    return since > 0 && since % 2 == 0;
}

QString GroupKey(const QString& pupil, const QString& module, int level) {
    return ClassScores::PupilKey(pupil) + Tab + module + Tab + QString::number(level);
}

QStringList Group::Due(int practiceTest) const {
    QList<const ItemRecord*> due;
    for (const ItemRecord& record : items)
        if (IsDue(record.schedule, practiceTest))
            due << &record;
    std::sort(due.begin(), due.end(), [](const ItemRecord* a, const ItemRecord* b) {
        if (a->schedule.box != b->schedule.box)
            return a->schedule.box < b->schedule.box;
        if (a->lastDate != b->lastDate)
            return a->lastDate < b->lastDate;
        return a->item < b->item;
    });
    QStringList keys;
    keys.reserve(due.size());
    for (const ItemRecord* record : due)
        keys << record->item;
    return keys;
}

QList<ItemRecord> Group::InBoxes() const {
    QList<ItemRecord> records;
    for (const ItemRecord& record : items)
        if (record.schedule.box != 0)
            records << record;
    std::sort(records.begin(), records.end(), [](const ItemRecord& a, const ItemRecord& b) {
        if (a.schedule.box != b.schedule.box)
            return a.schedule.box < b.schedule.box;
        return a.item < b.item;
    });
    return records;
}

const Group* History::find(const QString& pupil, const QString& module, int level) const {
    const auto it = groups_.constFind(GroupKey(pupil, module, level));
    return it == groups_.cend() ? nullptr : &*it;
}

Group& History::group(const QString& pupil, const QString& module, int level) {
    const QString key = GroupKey(pupil, module, level);
    auto it = groups_.find(key);
    if (it == groups_.end()) {
        order_ << key;
        it = groups_.insert(key, Group{pupil, module, level, 0, {}});
    }
    return *it;
}

void History::Apply(const HistoryEvent& event) {
    Group& g = group(event.pupil, event.module, event.level);
    g.pupil = event.pupil;
    if (event.practiceStart()) {
        ++g.practiceTests;
        return;
    }
    auto it = g.items.find(event.item);
    if (it == g.items.end()) {
        if (g.items.size() >= GroupItemsMax)
            DropOldestOutOfBoxes(g);
        ItemRecord fresh;
        fresh.item = event.item;
        it = g.items.insert(event.item, fresh);
    }
    ItemRecord& record = *it;
    const bool wrong = event.outcome.wrong();
    record.schedule = AfterAnswer(record.schedule, wrong, g.practiceTests);
    ++record.tries;
    record.lastDate = event.outcome.date;
    if (wrong) {
        ++record.wrong;
        record.lastWrongDate = event.outcome.date;
    }
    record.recent.prepend(event.outcome);
    if (record.recent.size() > RecentOutcomesMax)
        record.recent.resize(RecentOutcomesMax);
}

QList<WeakSpot> WeakSpots(const History& history, const QString& pupil, const QString& module) {
    QList<WeakSpot> spots;
    for (int level = 0; level <= 3; ++level) {
        const Group* g = history.find(pupil, module, level);
        if (g == nullptr)
            continue;
        for (const ItemRecord& record : g->InBoxes())
            spots.append({level, record, IsDue(record.schedule, g->practiceTests + 1)});
    }
    return spots;
}

QString OutcomeText(const ItemOutcome& outcome) {
    QStringList parts;
    for (const QString& field : outcome.wrongFields)
        parts << Clean(field).replace(u' ', u'_').replace(u'+', u'_').replace(u';', u'_');
    if (outcome.solutionShown)
        parts << SolutionWord;
    return DateText(outcome.date) + u' ' +
           (parts.isEmpty() ? QString(RightWord) : parts.join(u'+'));
}

std::optional<ItemOutcome> ParseOutcome(const QString& text) {
    const qsizetype blank = text.indexOf(u' ');
    if (blank < 0)
        return std::nullopt;
    const auto date = ParseDate(QStringView(text).left(blank));
    const QString rest = text.mid(blank + 1);
    if (!date || rest.isEmpty())
        return std::nullopt;
    ItemOutcome outcome;
    outcome.date = *date;
    if (rest == RightWord)
        return outcome;
    for (const QString& part : rest.split(u'+')) {
        if (part.isEmpty())
            return std::nullopt;
        if (part == SolutionWord)
            outcome.solutionShown = true;
        else
            outcome.wrongFields << part;
    }
    return outcome;
}

QString HeaderLine() {
    return Header;
}

QString GroupLine(const Group& group) {
    return QStringList{QStringLiteral("T"), group.pupil, group.module, QString::number(group.level),
                       QString::number(group.practiceTests)}
        .join(Tab);
}

QString ItemLine(const Group& group, const ItemRecord& r) {
    QStringList recent;
    for (const ItemOutcome& outcome : r.recent)
        recent << OutcomeText(outcome);
    return QStringList{QStringLiteral("I"),
                       group.pupil,
                       group.module,
                       QString::number(group.level),
                       Clean(r.item),
                       QString::number(r.schedule.box),
                       QString::number(r.schedule.entered),
                       QString::number(r.tries),
                       QString::number(r.wrong),
                       DateText(r.lastDate),
                       DateText(r.lastWrongDate),
                       recent.join(u';')}
        .join(Tab);
}

QStringList Lines(const Group& group) {
    QStringList keys = group.items.keys();
    std::sort(keys.begin(), keys.end());
    QStringList lines{GroupLine(group)};
    for (const QString& key : std::as_const(keys))
        lines << ItemLine(group, group.items.value(key));
    return lines;
}

namespace {

// One item line's record, or none when a field does not read.
std::optional<ItemRecord> ParseItem(const QStringList& f) {
    ItemRecord r;
    r.item = f.at(4);
    const auto box = ParseCount(f.at(5), 2);
    const auto entered = ParseCount(f.at(6));
    const auto tries = ParseCount(f.at(7));
    const auto wrong = ParseCount(f.at(8));
    const auto last = ParseDate(f.at(9));
    const auto lastWrong = ParseDate(f.at(10));
    if (r.item.isEmpty() || !box || !entered || !tries || !wrong || *wrong > *tries || !last ||
        !lastWrong)
        return std::nullopt;
    r.schedule = {*box, *box == 2 ? *entered : 0};
    r.tries = *tries;
    r.wrong = *wrong;
    r.lastDate = *last;
    r.lastWrongDate = *lastWrong;
    if (!f.at(11).isEmpty()) {
        const QStringList outcomes = f.at(11).split(u';');
        if (outcomes.size() > RecentOutcomesMax)
            return std::nullopt;
        for (const QString& text : outcomes) {
            const auto outcome = ParseOutcome(text);
            if (!outcome)
                return std::nullopt;
            r.recent << *outcome;
        }
    }
    return r;
}

} // namespace

ReadResult ReadLines(const QStringList& lines) {
    ReadResult result;
    History& history = result.history;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (line.isEmpty() || (i == 0 && line == Header))
            continue;
        const QStringList f = line.split(Tab);
        bool ok = false;
        const bool groupLine = f.at(0) == u'T' && f.size() == GroupFieldCount;
        const bool itemLine = f.at(0) == u'I' && f.size() == ItemFieldCount;
        const auto level = f.size() > 3 ? ParseCount(f.at(3), 3) : std::nullopt;
        if ((groupLine || itemLine) && level && !f.at(1).trimmed().isEmpty() &&
            !f.at(2).isEmpty()) {
            if (groupLine) {
                if (const auto count = ParseCount(f.at(4))) {
                    Group& g = history.group(f.at(1), f.at(2), *level);
                    g.pupil = f.at(1);
                    g.practiceTests = *count;
                    ok = true;
                }
            } else if (auto record = ParseItem(f)) {
                Group& g = history.group(f.at(1), f.at(2), *level);
                if (!g.items.contains(record->item)) {
                    g.items.insert(record->item, *record);
                    ok = true;
                }
            }
        }
        if (!ok)
            result.damagedLines << static_cast<int>(i + 1);
    }
    return result;
}

ReadResult Read(const QString& path) {
    LineFile::ReadStatus status = LineFile::ReadStatus::Read;
    const auto lines = LineFile::ReadLines(path, &status);
    if (!lines) {
        ReadResult result;
        result.unreadable = status == LineFile::ReadStatus::Unreadable;
        return result;
    }
    return ReadLines(*lines);
}

ReadResult Load(const AppState& state) {
    ReadResult result = Read(DataFilePath(state, FileName()));
    for (const HistoryEvent& event : state.Unsaved.history)
        result.history.Apply(event);
    return result;
}

bool SaveHistory(AppState& state) {
    QList<HistoryEvent>& events = state.Unsaved.history;
    if (events.isEmpty())
        return true;
    const DataFileLock lock(state, FileName());
    if (!lock.locked())
        return false;
    const QString path = DataFilePath(state, FileName());
    LineFile::ReadStatus status = LineFile::ReadStatus::Read;
    const QStringList now = LineFile::ReadLines(path, &status).value_or(QStringList());
    // Something that cannot be read is not overwritten.
    if (status == LineFile::ReadStatus::Unreadable)
        return false;

    // Only the groups the events change are read record by record; every other
    // line is written back as it stands.
    QSet<QString> touched;
    for (const HistoryEvent& event : std::as_const(events))
        touched.insert(GroupKey(event.pupil, event.module, event.level));
    QStringList kept{HeaderLine()};
    QStringList changed;
    for (qsizetype i = 0; i < now.size(); ++i) {
        const QString& line = now.at(i);
        if (i == 0 && line == Header)
            continue;
        const auto key = LineGroupKey(line);
        if (!key)
            continue; // a damaged line: the reader skipped it and said so
        if (touched.contains(*key))
            changed << line;
        else
            kept << line;
    }
    History history = ReadLines(changed).history;
    for (const HistoryEvent& event : std::as_const(events))
        history.Apply(event);
    for (const QString& key : history.order())
        kept += Lines(history.groups().value(key));
    if (!LineFile::WriteLines(path, kept))
        return false;
    events.clear();
    return true;
}

} // namespace ItemHistory
