/*
 * Keeps a repetition record for each exercise item per pupil, module and level, and reads and
 * writes it as the tab-separated History file. A wrong answer puts an item in box 1, due at every
 * practice test; a right one moves it to box 2, due every second test; a further right one takes
 * it out of the boxes. ReadLines fills a History from the file's lines, and Apply replays the
 * HistoryEvents waiting in AppState::Unsaved, both in Load and in SaveHistory. ScanRecords checks
 * the same line shapes on raw bytes. SaveHistory rereads the file, rebuilds only the groups its
 * events touch and keeps every other line byte for byte.
 */
#include "app/ItemHistory.h"

#include "app/ClassScores.h"
#include "app/DataFileLock.h"
#include "app/DataFiles.h"
#include "app/LineFile.h"

#include <QFile>
#include <QSet>

#include <algorithm>

namespace ItemHistory {

namespace {

constexpr QLatin1StringView Header("ZolvekHistory 1");
constexpr QChar Tab(u'\t');
// A group line holds T, pupil, module, level and the practice tests begun; an item line holds I,
// pupil, module, level, item, box, entered, tries, wrong, last date, last wrong date and the
// recent outcomes.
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
    // An empty or "-" field is a valid no-date and gives an invalid QDate, which DateText writes
    // back as "-"; only a field that is present but is no ISO date fails.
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
    // The '+' test rejects "+5", which toInt takes, so a count reads back only in the form
    // QString::number writes it.
    if (!ok || value < 0 || value > max || text.startsWith(u'+'))
        return std::nullopt;
    return value;
}

// The record seen longest ago that is in no box: the one a full group gives
// up for a new item.
void DropOldestOutOfBoxes(Group& group) {
    auto oldest = group.items.end();
    for (auto it = group.items.begin(); it != group.items.end(); ++it) {
        if (it->schedule.box != 0)
            continue;
        // Ties on the last date go to the smaller item name, so the choice does not hang on the
        // container's order; when every record is in a box, nothing is dropped and the group grows
        // past GroupItemsMax.
        if (oldest == group.items.end() || it->lastDate < oldest->lastDate ||
            (it->lastDate == oldest->lastDate && it->item < oldest->item))
            oldest = it;
    }
    if (oldest != group.items.end())
        group.items.erase(oldest);
}

QString Clean(QString text) {
    // A tab or line end would split a field or a line of the file, so each becomes a space.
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
    // A wrong answer always restarts the item in box 1; a right one moves it from box 1 to box 2
    // and remembers the practice tests begun, and from box 0 or 2 takes it out of the boxes.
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
    // Box 2 comes up every second practice test after it was entered: entered at 3, it is due at
    // tests 5, 7 and 9, and not at 3, 4 or 6.
    const int since = practiceTest - schedule.entered;
    return since > 0 && since % 2 == 0;
}

QString GroupKey(const QString& pupil, const QString& module, int level) {
    return ClassScores::PupilKey(pupil) + Tab + module + Tab + QString::number(level);
}

QStringList Group::Due(int practiceTest, const QStringList& offered, int limit) const {
    QList<const ItemRecord*> due;
    auto take = [&](const ItemRecord& record) {
        if (IsDue(record.schedule, practiceTest))
            due << &record;
    };
    // The shorter of the two is walked: a level's items are looked up in the
    // history, or the history's in the level.
    if (offered.isEmpty()) {
        for (const ItemRecord& record : items)
            take(record);
    } else {
        for (const QString& item : offered)
            if (const auto it = items.constFind(item); it != items.cend())
                take(*it);
        // The pointers are sorted only so that unique can drop a record that offered names twice;
        // the real order is set below.
        std::sort(due.begin(), due.end());
        due.erase(std::unique(due.begin(), due.end()), due.end());
    }
    const auto before = [](const ItemRecord* a, const ItemRecord* b) {
        if (a->schedule.box != b->schedule.box)
            return a->schedule.box < b->schedule.box;
        if (a->lastDate != b->lastDate)
            return a->lastDate < b->lastDate;
        return a->item < b->item;
    };
    // A negative limit gives nothing; otherwise only the first n are put in order: box 1 before
    // box 2, then the earliest last date, then the item name.
    const qsizetype n = std::min<qsizetype>(std::max(limit, 0), due.size());
    std::partial_sort(due.begin(), due.begin() + n, due.end(), before);
    QStringList keys;
    keys.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        keys << due.at(i)->item;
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
        // order_ keeps keys in the order their groups were first made, which is the order
        // SaveHistory writes them in.
        order_ << key;
        it = groups_.insert(key, Group{pupil, module, level, 0, {}});
    }
    return *it;
}

void History::Apply(const HistoryEvent& event) {
    Group& g = group(event.pupil, event.module, event.level);
    // The name from the latest event replaces the stored one, and GroupLine and ItemLine write
    // that one.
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
    // The schedule takes the practice tests begun so far, so an item moved to box 2 counts its due
    // tests from the current count.
    record.schedule = AfterAnswer(record.schedule, wrong, g.practiceTests);
    ++record.tries;
    record.lastDate = event.outcome.date;
    if (wrong) {
        ++record.wrong;
        record.lastWrongDate = event.outcome.date;
    }
    // Outcomes are kept newest first and cut to RecentOutcomesMax, the same bound ParseItem
    // enforces on reading.
    record.recent.prepend(event.outcome);
    if (record.recent.size() > RecentOutcomesMax)
        record.recent.resize(RecentOutcomesMax);
}

QList<WeakSpot> WeakSpots(const History& history, const QString& pupil, const QString& module) {
    QList<WeakSpot> spots;
    // Levels 0 to 3 are the ones the reader accepts; due is asked for the next practice test, so a
    // box 2 item entered at 3 in a group with 4 tests begun shows as due (5 - 3 = 2).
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
    // Only the first blank splits, so everything after it is the verdict; an empty part from "++"
    // or from a '+' at either end makes the whole outcome unreadable.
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
    // The entered count matters only in box 2, so for any other box it is zeroed on reading.
    r.schedule = {*box, *box == 2 ? *entered : 0};
    r.tries = *tries;
    r.wrong = *wrong;
    r.lastDate = *last;
    r.lastWrongDate = *lastWrong;
    if (!f.at(11).isEmpty()) {
        const QStringList outcomes = f.at(11).split(u';');
        // More outcomes than RecentOutcomesMax, or any one that does not read, makes the whole
        // line damaged rather than cut short.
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
        // The header is skipped only as the first line; anywhere else it counts as damaged.
        if (line.isEmpty() || (i == 0 && line == Header))
            continue;
        const QStringList f = line.split(Tab);
        bool ok = false;
        // The field count must match exactly, and the level, a non-blank pupil and a module are
        // checked for both kinds before either is taken.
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
                // A second line for an item already read is damaged and the first stays; a
                // repeated group line just sets the practice tests again.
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
    // No lines with any status but Unreadable means no file: an empty history that is not marked
    // unreadable.
    if (!lines) {
        ReadResult result;
        result.unreadable = status == LineFile::ReadStatus::Unreadable;
        return result;
    }
    return ReadLines(*lines);
}

ReadResult Load(const AppState& state) {
    ReadResult result = Read(DataFilePath(state, FileName()));
    // Changes no save has written yet are replayed on top, so what a failed save left still shows
    // in what is loaded.
    for (const HistoryEvent& event : state.Unsaved.history)
        result.history.Apply(event);
    return result;
}

namespace {

// The lines of a file's bytes (CR LF, LF or CR ends), each without its end.
template <typename Take> void ForEachLine(const QByteArray& bytes, Take take) {
    const char* data = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    int number = 0;
    while (start < n) {
        qsizetype end = start;
        while (end < n && data[end] != '\r' && data[end] != '\n')
            ++end;
        take(QByteArrayView(data + start, end - start), ++number);
        // CR LF counts as one line end; a final line end starts no empty line, but two line ends
        // in a row give an empty one.
        if (end < n && data[end] == '\r' && end + 1 < n && data[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
}

// Whether a line's bytes belong to one of the groups named (keys as GroupKey
// gives them); nothing for a line that is not a record line. The lines of one
// group follow one another, so the pupil's key is found once per pupil, and a
// pupil none of the groups names needs no key at all.
class LineGroups {
public:
    // The pupil part of each key is its text before the first tab, so pupils_ can rule out a
    // line's pupil before any group key is built.
    explicit LineGroups(const QSet<QString>& groups) : groups_(groups) {
        for (const QString& key : groups)
            pupils_.insert(key.section(Tab, 0, 0));
    }

    std::optional<bool> Named(QByteArrayView line) {
        if (line.size() < 2 || line.at(1) != '\t' || (line.at(0) != 'T' && line.at(0) != 'I'))
            return std::nullopt;
        qsizetype tabs[3] = {};
        qsizetype from = 2;
        for (qsizetype& tab : tabs) {
            tab = line.indexOf('\t', from);
            if (tab < 0)
                return std::nullopt;
            from = tab + 1;
        }
        const QByteArrayView pupil = line.sliced(2, tabs[0] - 2);
        const QByteArrayView rest = line.sliced(tabs[0] + 1, tabs[2] - tabs[0] - 1);
        const auto level =
            ParseCount(QString::fromLatin1(line.sliced(tabs[1] + 1, tabs[2] - tabs[1] - 1)), 3);
        if (!level)
            return std::nullopt;
        // The pupil's key is worked out again only when the pupil bytes differ from those of the
        // line before.
        if (pupil != QByteArrayView(pupil_)) {
            pupil_ = pupil.toByteArray();
            pupilKey_ = ClassScores::PupilKey(LineFile::Decode(pupil.data(), pupil.size()));
            pupilNamed_ = pupils_.contains(pupilKey_);
        }
        if (!pupilNamed_)
            return false;
        return groups_.contains(pupilKey_ + Tab +
                                QString::fromLatin1(rest.sliced(0, rest.indexOf('\t'))) + Tab +
                                QString::number(*level));
    }

private:
    // Held as a reference: the set passed in must outlive this object, as touched does in
    // SaveHistory.
    const QSet<QString>& groups_;
    QSet<QString> pupils_;
    QByteArray pupil_;
    QString pupilKey_;
    bool pupilNamed_ = false;
};

// A date field as the reader takes it: empty, "-" or yyyy-MM-dd.
bool IsDateField(QByteArrayView f) {
    if (f.isEmpty() || f == QByteArrayView("-"))
        return true;
    if (f.size() != 10 || f.at(4) != '-' || f.at(7) != '-')
        return false;
    for (qsizetype i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (f.at(i) < '0' || f.at(i) > '9')
            return false;
    const int month = (f.at(5) - '0') * 10 + (f.at(6) - '0');
    const int day = (f.at(8) - '0') * 10 + (f.at(9) - '0');
    // Only the shape and the month and day ranges are checked, not whether the day exists in its
    // month.
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// A count field: digits only.
std::optional<int> CountField(QByteArrayView f, int max = 1 << 30) {
    // At most nine digits keep value * 10 within int; 999999999 is the largest value that can come
    // out.
    if (f.isEmpty() || f.size() > 9)
        return std::nullopt;
    int value = 0;
    for (const char c : f) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > max)
        return std::nullopt;
    return value;
}

bool IsOutcomesField(QByteArrayView f) {
    if (f.isEmpty())
        return true;
    int parts = 0;
    qsizetype start = 0;
    // Each ';' starts a new part, so a trailing ';' gives an empty part with no blank and fails;
    // each part needs a date field, a blank and a rest with no empty '+' part.
    while (start <= f.size()) {
        qsizetype end = f.indexOf(';', start);
        if (end < 0)
            end = f.size();
        const QByteArrayView part = f.sliced(start, end - start);
        const qsizetype blank = part.indexOf(' ');
        if (++parts > RecentOutcomesMax || blank < 0 || !IsDateField(part.first(blank)) ||
            blank + 1 >= part.size())
            return false;
        const QByteArrayView rest = part.sliced(blank + 1);
        if (rest.startsWith('+') || rest.endsWith('+') || rest.indexOf("++") >= 0)
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace

void ScanRecords(const QByteArray& bytes, const std::function<void(const ScannedRecord&)>& take,
                 QList<int>& damagedLines) {
    const QByteArrayView header(Header.data(), Header.size());
    ForEachLine(bytes, [&](QByteArrayView line, int number) {
        if (line.isEmpty() || (number == 1 && line == header))
            return;
        // One slot more than an item line needs: a line with more than twelve fields fills it and
        // then matches neither kind.
        QByteArrayView f[ItemFieldCount + 1];
        int count = 0;
        qsizetype start = 0;
        while (count <= ItemFieldCount) {
            const qsizetype tab = line.indexOf('\t', start);
            f[count++] = line.sliced(start, (tab < 0 ? line.size() : tab) - start);
            if (tab < 0)
                break;
            start = tab + 1;
        }
        bool ok = false;
        const bool groupLine = count == GroupFieldCount && f[0] == QByteArrayView("T");
        const bool itemLine = count == ItemFieldCount && f[0] == QByteArrayView("I");
        const auto level = count > 3 ? CountField(f[3], 3) : std::nullopt;
        if ((groupLine || itemLine) && level && !f[1].trimmed().isEmpty() && !f[2].isEmpty()) {
            if (groupLine) {
                ok = CountField(f[4]).has_value();
            } else {
                const auto box = CountField(f[5], 2);
                const auto tries = CountField(f[7]);
                const auto wrong = CountField(f[8]);
                ok = !f[4].isEmpty() && box && CountField(f[6]) && tries && wrong &&
                     *wrong <= *tries && IsDateField(f[9]) && IsDateField(f[10]) &&
                     IsOutcomesField(f[11]);
                if (ok) {
                    ScannedRecord r;
                    r.pupil = f[1];
                    r.module = f[2];
                    r.level = *level;
                    r.item = f[4];
                    // key spans the module, level and item fields with their tabs, and counts
                    // spans tries through the last wrong date, both cut straight from the line's
                    // bytes.
                    r.key = line.sliced(f[2].data() - line.data(),
                                        f[4].data() + f[4].size() - f[2].data());
                    r.counts = line.sliced(f[7].data() - line.data(),
                                           f[10].data() + f[10].size() - f[7].data());
                    r.tries = *tries;
                    r.wrong = *wrong;
                    r.lastDate = f[9];
                    take(r);
                }
            }
        }
        if (!ok)
            damagedLines << number;
    });
}

bool SaveHistory(AppState& state) {
    QList<HistoryEvent>& events = state.Unsaved.history;
    if (events.isEmpty())
        return true;
    // The lock stays in scope until the function returns, covering the reread and the write; when
    // it cannot be taken, nothing is written.
    const DataFileLock lock(state, FileName());
    if (!lock.locked())
        return false;
    const QString path = DataFilePath(state, FileName());
    QFile file;
    const LineFile::ReadStatus status = LineFile::OpenRegularFile(file, path);
    // Something that cannot be read is not overwritten.
    if (status == LineFile::ReadStatus::Unreadable)
        return false;
    // A missing file reads as no bytes, so only the header and the touched groups are written; a
    // read error returns false before any write.
    const QByteArray now = status == LineFile::ReadStatus::Read ? file.readAll() : QByteArray();
    if (file.error() != QFileDevice::NoError)
        return false;
    file.close();

    // Only the groups the events change are read record by record; every other
    // line is written back byte for byte as it stands.
    QSet<QString> touched;
    for (const HistoryEvent& event : std::as_const(events))
        touched.insert(GroupKey(event.pupil, event.module, event.level));
    QByteArray kept;
    kept.reserve(now.size() + 4096);
    LineFile::AppendLine(kept, HeaderLine());
    QStringList changed;
    LineGroups groups(touched);
    const QByteArray header = QByteArray(Header.data(), Header.size());
    ForEachLine(now, [&](QByteArrayView line, int number) {
        if (number == 1 && line == QByteArrayView(header))
            return;
        const auto named = groups.Named(line);
        if (!named)
            return; // a damaged line: the reader skipped it and said so
        // The lines of a touched group are decoded for rereading; every other line is copied with
        // a CR LF end.
        if (*named) {
            changed << LineFile::Decode(line.data(), line.size());
        } else {
            kept.append(line.data(), line.size());
            kept.append("\r\n", 2);
        }
    });
    // The touched groups are rebuilt from what the file holds now plus this process's events, then
    // written after all kept lines, in the order the groups were first met.
    History history = ReadLines(changed).history;
    for (const HistoryEvent& event : std::as_const(events))
        history.Apply(event);
    for (const QString& key : history.order())
        for (const QString& line : Lines(history.groups().value(key)))
            LineFile::AppendLine(kept, line);
    if (!LineFile::WriteBytes(path, kept))
        return false;
    // Events are cleared only after a successful write; on failure they stay for the next load and
    // save.
    events.clear();
    return true;
}

} // namespace ItemHistory
