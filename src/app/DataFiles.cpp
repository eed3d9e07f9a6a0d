#include "app/DataFiles.h"
#include "app/ModuleEntry.h"

#include "app/DataFileLock.h"
#include "app/LineFile.h"
#include "app/NumberText.h"
#include "app/TestCycle.h"

#include <array>

namespace {

QString PathIn(const AppState& state, const QString& fileName) {
    return state.DataFolder + QLatin1Char('/') + fileName;
}

// The file's lines, or the default copy's when it is missing or cannot be
// read; readable says which of the two.
QStringList FileOrDefault(const AppState& state, const QString& fileName, bool& readable) {
    LineFile::ReadStatus status = LineFile::ReadStatus::Read;
    if (auto lines = LineFile::ReadLines(PathIn(state, fileName), &status))
        return *lines;
    readable = status != LineFile::ReadStatus::Unreadable;
    return LineFile::ReadLines(DefaultFilePath(fileName)).value_or(QStringList());
}

// True when an item is one of the 21 option tags (prefix "Opt") or one of the
// 21 score start tags (prefix "Score"), or with withEnd also an end tag.
bool IsKnownTag(const QString& item, QLatin1StringView prefix, bool withEnd) {
    static const std::array<QLatin1StringView, 3> codes = {
        QLatin1StringView("Ge"), QLatin1StringView("Fr"), QLatin1StringView("Br")};
    if (!item.startsWith(prefix))
        return false;
    for (const ModuleEntry module : ExerciseModules)
        for (const auto code : codes) {
            const QString tag = prefix + ModuleKey(module) + code;
            if (item == tag || (withEnd && item == tag + QLatin1StringView("End")))
                return true;
        }
    return false;
}

bool IsOptionTag(const QString& line) {
    return IsKnownTag(LineFile::Item(line), QLatin1StringView("Opt"), false);
}

// Options read by place: a record is its tag line, the name line whatever it
// holds (a name may look like a tag), then up to two value lines; a record cut
// short ends where the next record's tag stands.
qsizetype RecordLength(const QStringList& lines, qsizetype tagAt) {
    qsizetype n = 1;
    if (tagAt + n < lines.size())
        ++n;
    while (n < 4 && tagAt + n < lines.size() && !IsOptionTag(lines.at(tagAt + n)))
        ++n;
    return n;
}

// A record cut short, written as it is read: the missing lines take the
// values of the default record. Written back cut short, its tag could be
// followed by the next record's tag, which would then be read as its name.
QStringList Completed(QStringList record);

struct OptionsSplit {
    QStringList others;                 // every line outside the records taken
    QHash<QString, QStringList> values; // by tag: the value lines of its first copy
};

// Takes out the records whose tag take() accepts; a second copy of a record (a
// hand-edited file) is dropped, so the next session reads what this one saves.
template <typename Take> OptionsSplit SplitOptions(const QStringList& lines, Take take) {
    OptionsSplit split;
    for (qsizetype i = 0; i < lines.size();) {
        if (!IsOptionTag(lines.at(i))) {
            split.others << lines.at(i++);
            continue;
        }
        const qsizetype n = RecordLength(lines, i);
        const QString tag = LineFile::Item(lines.at(i));
        if (!take(tag))
            split.others += Completed(lines.mid(i, n));
        else if (!split.values.contains(tag))
            split.values.insert(tag, lines.mid(i + 1, n - 1));
        i += n;
    }
    return split;
}

struct OptionRecord {
    QString playerName;
    int levelIndex = 0;
    int exerciseTotal = 10;
};

// A name as the name box would have taken it: what it refuses (a control
// character, a comma inside quotes) can only come from a hand-edited file or
// an older version, and is taken out; cut to the box's length.
QString CleanName(const QString& name) {
    QString clean;
    for (const QChar c : name)
        if (TestCycle::IsPlayerNameCharacter(c))
            clean.append(c);
    return clean.left(PlayerNameMaxLength);
}

// The values of a record; a line that is missing or out of range takes the
// value of the fallback record.
OptionRecord ReadRecord(const QStringList& values, const OptionRecord& fallback) {
    OptionRecord record = fallback;
    if (!values.isEmpty())
        record.playerName = CleanName(LineFile::Item(values.at(0)));
    if (values.size() > 1 && LineFile::IsIntegerItem(values.at(1))) {
        const int level = LineFile::IntegerItem(values.at(1));
        if (level >= 0 && level <= 3)
            record.levelIndex = level;
    }
    if (values.size() > 2 && LineFile::IsIntegerItem(values.at(2))) {
        const int total = LineFile::IntegerItem(values.at(2));
        if (total >= 1 && total <= 99)
            record.exerciseTotal = total;
    }
    return record;
}

OptionRecord DefaultRecord(const QString& tag) {
    const QStringList lines =
        LineFile::ReadLines(DefaultFilePath(OptionsFileName())).value_or(QStringList());
    const OptionsSplit split = SplitOptions(lines, [&](const QString& t) { return t == tag; });
    return ReadRecord(split.values.value(tag), OptionRecord{});
}

QStringList Completed(QStringList record) {
    if (record.size() >= 4)
        return record;
    const OptionRecord fallback = DefaultRecord(LineFile::Item(record.first()));
    if (record.size() < 2)
        record << fallback.playerName;
    if (record.size() < 3)
        record << LinePrintInteger(fallback.levelIndex);
    record << LinePrintInteger(fallback.exerciseTotal);
    return record;
}

bool IsScoreTag(const QString& item, bool withEnd) {
    return IsKnownTag(item, QLatin1StringView("Score"), withEnd);
}

struct ScoresSplit {
    QStringList others;                 // every line outside the blocks taken
    QHash<QString, QStringList> blocks; // by start tag: the lines of every copy
};

// Scores read by place: a block is its start tag, its lines and its end tag; a
// block without its end tag ends where the next block's tag stands, so a
// damaged block never swallows another. A start tag that stands twice keeps
// the lines of every copy, in file order; a stray end tag of a block taken is
// dropped.
template <typename Take> ScoresSplit SplitScores(const QStringList& lines, Take take) {
    ScoresSplit split;
    for (qsizetype i = 0; i < lines.size();) {
        const QString item = LineFile::Item(lines.at(i));
        if (!IsScoreTag(item, false)) {
            if (!(item.endsWith(QLatin1StringView("End")) && IsScoreTag(item, true) &&
                  take(item.chopped(3))))
                split.others << lines.at(i);
            ++i;
            continue;
        }
        const QString endTag = item + QStringLiteral("End");
        qsizetype j = i + 1;
        QStringList body;
        while (j < lines.size()) {
            const QString inner = LineFile::Item(lines.at(j));
            if (inner == endTag) {
                ++j;
                break;
            }
            if (IsScoreTag(inner, true))
                break;
            body << lines.at(j++);
        }
        if (take(item))
            split.blocks[item] += body;
        else
            split.others += lines.mid(i, j - i);
        i = j;
    }
    return split;
}

// Lines of from that are not in lines: each line of lines cancels one equal
// line of from, the first one or, with fromTheEnd, the last one.
QStringList Without(const QStringList& from, const QStringList& lines, bool fromTheEnd = false) {
    QHash<QString, int> left;
    for (const QString& line : lines)
        ++left[line];
    QList<bool> keep(from.size(), true);
    for (qsizetype k = 0; k < from.size(); ++k) {
        const qsizetype i = fromTheEnd ? from.size() - 1 - k : k;
        auto it = left.find(from.at(i));
        if (it != left.end() && *it > 0) {
            --*it;
            keep[i] = false;
        }
    }
    QStringList result;
    for (qsizetype i = 0; i < from.size(); ++i)
        if (keep.at(i))
            result << from.at(i);
    return result;
}

// A block with this process's changes: its new lines on top, the lines it
// deleted taken out (of two equal lines the older, lower one, as the cut to
// the newest 100 does), the newest 100 kept.
QStringList Applied(const UnsavedChanges::ScoreBlock& changes, const QStringList& block) {
    QStringList result = changes.added + Without(block, changes.removed, true);
    if (result.size() > ScoreLinesMax)
        result.resize(ScoreLinesMax);
    return result;
}

// The tags of the unsaved records or blocks of other modules, in a fixed order:
// a save writes them before the current one.
template <typename Changes> QStringList OtherTags(const Changes& unsaved, const QString& current) {
    QStringList tags = unsaved.keys();
    tags.sort();
    tags.removeOne(current);
    return tags;
}

} // namespace

QString SproochFileName() {
    return QStringLiteral("Sprooch");
}

QString OptionsFileName() {
    return QStringLiteral("Options");
}

QString ScoresFileName() {
    return QStringLiteral("Scores");
}

QString DataFilePath(const AppState& state, const QString& fileName) {
    return PathIn(state, fileName);
}

QString DefaultFilePath(const QString& fileName) {
    return QStringLiteral(":/defaults/") + fileName;
}

void SetModuleTags(AppState& state, const QString& moduleKey) {
    state.ScoreTag = QStringLiteral("Score") + moduleKey + state.LangCode;
    state.ScoreEndTag = state.ScoreTag + QStringLiteral("End");
    state.OptionsTag = QStringLiteral("Opt") + moduleKey + state.LangCode;
}

bool LoadLanguage(AppState& state) {
    QString code = state.Unsaved.language;
    if (code.isEmpty()) {
        const auto lines = LineFile::ReadLines(PathIn(state, SproochFileName()));
        if (!lines || lines->isEmpty())
            return false;
        code = LineFile::Item(lines->first()).trimmed();
    }
    if (code.isEmpty())
        return false;
    SetLanguage(state, code);
    return true;
}

void SetLanguage(AppState& state, const QString& langCode) {
    state.LangCode = langCode;
    if (langCode == QLatin1StringView("Ge"))
        state.LangIndex = 0;
    else if (langCode == QLatin1StringView("Fr"))
        state.LangIndex = 1;
    else if (langCode == QLatin1StringView("Br"))
        state.LangIndex = 2;
}

bool SaveLanguage(AppState& state) {
    if (LineFile::WriteLines(PathIn(state, SproochFileName()), {state.LangCode})) {
        state.Unsaved.language.clear();
        return true;
    }
    state.Unsaved.language = state.LangCode;
    return false;
}

bool LoadOptions(AppState& state) {
    const QString& tag = state.OptionsTag;
    bool readable = true;
    const OptionsSplit split = SplitOptions(FileOrDefault(state, OptionsFileName(), readable),
                                            [&](const QString& t) { return t == tag; });
    state.LstOptions = split.others;
    const OptionRecord fallback = DefaultRecord(tag);
    OptionRecord record = fallback;
    if (const auto unsaved = state.Unsaved.options.constFind(tag);
        unsaved != state.Unsaved.options.cend())
        record = ReadRecord(*unsaved, fallback);
    else if (const auto stored = split.values.constFind(tag); stored != split.values.cend())
        record = ReadRecord(*stored, fallback);
    state.PlayerName = record.playerName;
    state.LevelIndex = record.levelIndex;
    state.ExerciseTotal = record.exerciseTotal;
    return readable;
}

bool SaveOptions(AppState& state) {
    auto& unsaved = state.Unsaved.options;
    unsaved.insert(state.OptionsTag, {state.PlayerName, LinePrintInteger(state.LevelIndex),
                                      LinePrintInteger(state.ExerciseTotal)});
    const DataFileLock lock(state, OptionsFileName());
    if (!lock.locked())
        return false;
    // Every other record as the file holds it now: another Zolvek may have
    // saved since this module was opened.
    const QStringList now =
        LineFile::ReadLines(PathIn(state, OptionsFileName())).value_or(state.LstOptions);
    const OptionsSplit split =
        SplitOptions(now, [&](const QString& t) { return unsaved.contains(t); });
    QStringList others = split.others;
    for (const QString& tag : OtherTags(unsaved, state.OptionsTag))
        others << tag << unsaved.value(tag);
    const QStringList lines =
        others + QStringList{state.OptionsTag} + unsaved.value(state.OptionsTag);
    if (!LineFile::WriteLines(PathIn(state, OptionsFileName()), lines))
        return false;
    unsaved.clear();
    state.LstOptions = others;
    return true;
}

bool LoadScores(AppState& state) {
    const QString& tag = state.ScoreTag;
    bool readable = true;
    ScoresSplit split = SplitScores(FileOrDefault(state, ScoresFileName(), readable),
                                    [&](const QString& t) { return t == tag; });
    state.LstScores = split.others;
    state.ScoresAtLoad = split.blocks.value(tag);
    state.LstScoresNew = state.ScoresAtLoad;
    if (const auto unsaved = state.Unsaved.scores.constFind(tag);
        unsaved != state.Unsaved.scores.cend())
        state.LstScoresNew = Applied(*unsaved, state.ScoresAtLoad);
    return readable;
}

bool SaveScores(AppState& state) {
    while (state.LstScoresNew.size() > ScoreLinesMax)
        state.LstScoresNew.removeLast();
    auto& unsaved = state.Unsaved.scores;
    // What this session changed in the block as it was read; an earlier
    // failed save's changes are part of it, as the load showed them.
    unsaved.insert(state.ScoreTag, {Without(state.LstScoresNew, state.ScoresAtLoad),
                                    Without(state.ScoresAtLoad, state.LstScoresNew)});
    const DataFileLock lock(state, ScoresFileName());
    if (!lock.locked())
        return false;
    // The blocks as the file holds them now, so that the lines another Zolvek
    // saved in the meantime stay.
    QStringList now;
    if (auto lines = LineFile::ReadLines(PathIn(state, ScoresFileName())))
        now = *lines;
    else
        now = state.LstScores + QStringList{state.ScoreTag} + state.ScoresAtLoad +
              QStringList{state.ScoreEndTag};
    const ScoresSplit split =
        SplitScores(now, [&](const QString& t) { return unsaved.contains(t); });
    QStringList others = split.others;
    for (const QString& tag : OtherTags(unsaved, state.ScoreTag))
        others << tag << Applied(unsaved.value(tag), split.blocks.value(tag))
               << tag + QStringLiteral("End");
    const QStringList block =
        Applied(unsaved.value(state.ScoreTag), split.blocks.value(state.ScoreTag));
    const QStringList lines =
        others + QStringList{state.ScoreTag} + block + QStringList{state.ScoreEndTag};
    if (!LineFile::WriteLines(PathIn(state, ScoresFileName()), lines))
        return false;
    unsaved.clear();
    state.LstScores = others;
    state.ScoresAtLoad = block;
    state.LstScoresNew = block;
    return true;
}
