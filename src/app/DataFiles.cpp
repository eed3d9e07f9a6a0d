#include "app/DataFiles.h"
#include "app/ModuleEntry.h"

#include "app/LineFile.h"
#include "app/NumberText.h"

#include <array>
#include <optional>

namespace {

QString PathIn(const AppState& state, const QString& fileName) {
    return state.DataFolder + QLatin1Char('/') + fileName;
}

// The lines of a data-folder file: those of its failed save, else the file's,
// else its default copy's when the file cannot be read.
std::optional<QStringList> CurrentLines(const AppState& state, const QString& fileName) {
    if (const auto unsaved = state.UnsavedFiles.constFind(fileName);
        unsaved != state.UnsavedFiles.cend())
        return *unsaved;
    return LineFile::ReadLines(PathIn(state, fileName));
}

QStringList LinesOrDefault(const AppState& state, const QString& fileName) {
    if (auto lines = CurrentLines(state, fileName))
        return *lines;
    return LineFile::ReadLines(DefaultFilePath(fileName)).value_or(QStringList());
}

bool WriteDataFile(AppState& state, const QString& fileName, const QStringList& lines) {
    if (LineFile::WriteLines(PathIn(state, fileName), lines)) {
        state.UnsavedFiles.remove(fileName);
        return true;
    }
    state.UnsavedFiles.insert(fileName, lines);
    return false;
}

bool IsTag(const QString& line, const QString& tag) {
    return LineFile::Item(line) == tag;
}

struct OptionRecord {
    QString playerName;
    int levelIndex = 0;
    int exerciseTotal = 10;
};

bool IsKnownTag(const QString& line, QLatin1StringView prefix, bool withEnd);

// Number of value lines (at most three) that follow a record's tag: a
// truncated record ends where the next record begins.
qsizetype RecordValueLines(const QStringList& lines, qsizetype first) {
    qsizetype n = 0;
    while (n < 3 && first + n < lines.size() &&
           !IsKnownTag(lines.at(first + n), QLatin1StringView("Opt"), false))
        ++n;
    return n;
}

// Reads the value lines after a tag; a line that is missing or out of range
// takes the value of the fallback record.
OptionRecord ReadRecord(QStringList lines, qsizetype first, const OptionRecord& fallback) {
    lines = lines.mid(0, first + RecordValueLines(lines, first));
    OptionRecord record = fallback;
    if (first < lines.size())
        record.playerName = LineFile::Item(lines.at(first)).left(PlayerNameMaxLength);
    if (first + 1 < lines.size() && LineFile::IsIntegerItem(lines.at(first + 1))) {
        const int level = LineFile::IntegerItem(lines.at(first + 1));
        if (level >= 0 && level <= 3)
            record.levelIndex = level;
    }
    if (first + 2 < lines.size() && LineFile::IsIntegerItem(lines.at(first + 2))) {
        const int total = LineFile::IntegerItem(lines.at(first + 2));
        if (total >= 1 && total <= 99)
            record.exerciseTotal = total;
    }
    return record;
}

OptionRecord DefaultRecord(const QString& tag) {
    const QStringList lines =
        LineFile::ReadLines(DefaultFilePath(OptionsFileName())).value_or(QStringList());
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (IsTag(lines.at(i), tag))
            return ReadRecord(lines, i + 1, OptionRecord{});
    return OptionRecord{};
}

// True when the line is the tag of one of the 21 option records (prefix
// "Opt") or one of the 21 score blocks' start or end tags (prefix "Score").
bool IsKnownTag(const QString& line, QLatin1StringView prefix, bool withEnd) {
    static const std::array<QLatin1StringView, 3> codes = {
        QLatin1StringView("Ge"), QLatin1StringView("Fr"), QLatin1StringView("Br")};
    const QString item = LineFile::Item(line);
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
    const auto lines = CurrentLines(state, SproochFileName());
    if (!lines || lines->isEmpty())
        return false;
    const QString code = LineFile::Item(lines->first()).trimmed();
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
    return WriteDataFile(state, SproochFileName(), {state.LangCode});
}

void LoadOptions(AppState& state) {
    const QStringList lines = LinesOrDefault(state, OptionsFileName());
    state.LstOptions.clear();
    qsizetype tagAt = -1;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (IsTag(lines.at(i), state.OptionsTag)) {
            tagAt = i;
            break;
        }
    const OptionRecord fallback = DefaultRecord(state.OptionsTag);
    OptionRecord record = fallback;
    if (tagAt < 0) {
        state.LstOptions = lines;
    } else {
        record = ReadRecord(lines, tagAt + 1, fallback);
        state.LstOptions = lines.mid(0, tagAt);
        // A second copy of the record (a hand-edited file) would be read by
        // the next session instead of the one saved now: the first copy wins
        // and the others are dropped.
        for (qsizetype i = tagAt + 1 + RecordValueLines(lines, tagAt + 1); i < lines.size();) {
            if (IsTag(lines.at(i), state.OptionsTag)) {
                i += 1 + RecordValueLines(lines, i + 1);
                continue;
            }
            state.LstOptions << lines.at(i);
            ++i;
        }
    }
    state.PlayerName = record.playerName;
    state.LevelIndex = record.levelIndex;
    state.ExerciseTotal = record.exerciseTotal;
}

bool SaveOptions(AppState& state) {
    QStringList lines = state.LstOptions;
    lines << state.OptionsTag << state.PlayerName << LinePrintInteger(state.LevelIndex)
          << LinePrintInteger(state.ExerciseTotal);
    return WriteDataFile(state, OptionsFileName(), lines);
}

// The block whose start tag is at start: end is set to the line after its last
// score line; returns the first line after the block. A block without its end
// tag ends where the next block begins, so a damaged block never swallows the
// blocks of other modules.
namespace {

qsizetype BlockEnd(const AppState& state, const QStringList& lines, qsizetype start,
                   qsizetype& end) {
    for (end = start + 1; end < lines.size(); ++end) {
        if (IsTag(lines.at(end), state.ScoreEndTag))
            return end + 1;
        if (IsKnownTag(lines.at(end), QLatin1StringView("Score"), true))
            return end;
    }
    return lines.size();
}

} // namespace

void LoadScores(AppState& state) {
    const QStringList lines = LinesOrDefault(state, ScoresFileName());
    state.LstScores.clear();
    state.LstScoresNew.clear();
    qsizetype start = -1;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (IsTag(lines.at(i), state.ScoreTag)) {
            start = i;
            break;
        }
    if (start < 0) {
        state.LstScores = lines;
        return;
    }
    qsizetype end = 0;
    qsizetype resume = BlockEnd(state, lines, start, end);
    state.LstScores = lines.mid(0, start);
    state.LstScoresNew = lines.mid(start + 1, end - start - 1);
    // A second block with the same start tag is dropped: the first one wins,
    // so a save is never followed by a reading of a stale copy.
    while (resume < lines.size()) {
        if (IsTag(lines.at(resume), state.ScoreTag)) {
            qsizetype ignored = 0;
            resume = BlockEnd(state, lines, resume, ignored);
            continue;
        }
        state.LstScores << lines.at(resume);
        ++resume;
    }
}

bool SaveScores(AppState& state) {
    while (state.LstScoresNew.size() > ScoreLinesMax)
        state.LstScoresNew.removeLast();
    QStringList lines = state.LstScores;
    lines << state.ScoreTag;
    lines += state.LstScoresNew;
    lines << state.ScoreEndTag;
    return WriteDataFile(state, ScoresFileName(), lines);
}
