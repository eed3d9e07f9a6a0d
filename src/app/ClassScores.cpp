/*
 * Finds the Scores and Options files under the places given and reads them into one ClassData.
 * FindScoresFiles resolves each place, then walks its folders in name order, taking the Scores and
 * Options files of each folder named as a data folder. ReadClass reads the Scores files first,
 * then the Options files, reporting progress and stopping when cancelled. ReadScoresFile cuts each
 * file into module blocks by their tags and parses each line inside a block at fixed columns;
 * AddTest keeps one test for equal records and adds up their count. Problems found on the way
 * collect in the data, to be worded by ProblemText.
 */
#include "app/ClassScores.h"
#include "app/PracticeText.h"

#include "app/ClassOverviewText.h"
#include "app/DataFiles.h"
#include "app/LineFile.h"
#include "app/ScoreLine.h"
#include "app/TextTable.h"

#include <QCollator>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <array>

namespace ClassScores {

namespace {

// Folders of this name, case ignored, are the ones whose own Scores and Options files are taken.
const QString DataFolderName = QStringLiteral("Zolvek data");

// The start tag of every module's block in every language, with its module.
const QHash<QString, ModuleEntry>& BlockTags() {
    // Built once: "Score", the module key and a language code, for each exercise module in each of
    // the three codes.
    static const QHash<QString, ModuleEntry> tags = [] {
        QHash<QString, ModuleEntry> t;
        for (const ModuleEntry module : ExerciseModules)
            for (const char* code : {"Ge", "Fr", "Br"})
                t.insert(QStringLiteral("Score") + ModuleKey(module) + QLatin1StringView(code),
                         module);
        return t;
    }();
    return tags;
}

bool IsEndTag(const QString& text) {
    // An end tag is a start tag followed by "End"; chopped(3) removes those three letters before
    // the lookup.
    return text.endsWith(QLatin1StringView("End")) && BlockTags().contains(text.chopped(3));
}

// A whole number of the score line's columns: digits only, blanks around.
std::optional<int> Count(const QString& text) {
    // Nine digits at most keep toInt within int (999999999 fits). isDigit also accepts other
    // scripts' digits, all of them above '9', so the second test leaves ASCII digits only.
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 9)
        return std::nullopt;
    for (const QChar c : t)
        if (!c.isDigit() || c.unicode() > '9')
            return std::nullopt;
    return t.toInt();
}

int FullYear(int year, qsizetype digits) {
    // Two-digit years are placed in 1970 to 2069: 69 gives 2069, 70 gives 1970; longer years stay
    // as written.
    if (digits > 2)
        return year;
    return year < 70 ? 2000 + year : 1900 + year;
}

bool SameFile(const QFileInfo& info, const QString& name) {
    return info.fileName().compare(name, Qt::CaseInsensitive) == 0;
}

struct Search {
    QStringList files;
    QStringList options;
    QSet<QString> seen;
    QList<Problem>& problems;
    const std::function<bool()>& cancelled;

    bool stopped() const { return cancelled && cancelled(); }

    // A search starts from a place's canonical path and follows no link, so
    // the paths it finds are canonical already: only a file named as a place
    // needs resolving to be recognised when a search finds it again.
    void add(const QFileInfo& file, bool resolve = false) {
        // Only a file named as a place is resolved; paths found by walking are already canonical,
        // so seen compares like with like.
        const QString path = resolve ? file.canonicalFilePath() : file.absoluteFilePath();
        if (!path.isEmpty() && !seen.contains(path)) {
            seen.insert(path);
            files.append(path);
        }
    }

    // The Scores file among a folder's entries, if any; anything else under
    // that name (a FIFO, a device, a folder) is reported and never opened.
    void addOwnScores(const QFileInfoList& entries) {
        for (const QFileInfo& entry : entries) {
            // An Options file is taken only as a regular file that is not a link; anything else
            // under that name is passed over without a problem.
            if (!entry.isSymLink() && entry.isFile() && SameFile(entry, OptionsFileName()))
                options.append(entry.absoluteFilePath());
            if (entry.isSymLink() || !SameFile(entry, ScoresFileName()))
                continue;
            if (entry.isFile())
                add(entry);
            else
                problems.append({entry.absoluteFilePath(), ProblemKind::Unreadable, 0});
        }
    }

    static QFileInfoList Entries(const QString& folder) {
        QFileInfoList entries;
        // Hidden and system entries are listed too, so a hidden data folder is still found.
        QDirIterator it(folder, QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden |
                                    QDir::System);
        while (it.hasNext()) {
            it.next();
            entries.append(it.fileInfo());
        }
        // Sorting by name gives the same order of files and problems on each run, whatever order
        // the file system lists them in.
        std::sort(entries.begin(), entries.end(), [](const QFileInfo& a, const QFileInfo& b) {
            return a.fileName() < b.fileName();
        });
        return entries;
    }

    void walk(const QFileInfoList& entries) {
        for (const QFileInfo& entry : entries) {
            if (stopped())
                return;
            // Links are never followed, which keeps the walk from looping, and folders beginning
            // with a dot are skipped.
            if (!entry.isDir() || entry.isSymLink() || entry.fileName().startsWith(u'.'))
                continue;
            if (!entry.isReadable() || !entry.isExecutable()) {
                problems.append({entry.absoluteFilePath(), ProblemKind::Unreadable, 0});
                continue;
            }
            const QFileInfoList inner = Entries(entry.absoluteFilePath());
            // A data folder's own files are taken, and the walk still goes on into its subfolders.
            if (SameFile(entry, DataFolderName))
                addOwnScores(inner);
            walk(inner);
        }
    }
};

} // namespace

// Rounds half up in whole numbers: 1 of 8 correct gives (200 + 8) / 16 = 13 for 12.5. long long
// keeps 200 * correct from overflowing for nine-digit counts; checked 0 gives no percent.
std::optional<int> Test::percent() const {
    if (checked <= 0)
        return std::nullopt;
    const long long c = correct;
    const long long n = checked;
    return static_cast<int>((200 * c + n) / (2 * n));
}

// Later date first; on equal dates the earlier file number wins, then the later block, then the
// earlier line.
bool Test::isNewerThan(const Test& other) const {
    if (date != other.date)
        return date > other.date;
    if (file != other.file)
        return file < other.file;
    if (block != other.block)
        return block > other.block;
    return line < other.line;
}

QString ProblemText(const Problem& problem, int langIndex) {
    using namespace ClassOverviewText;
    // NotHistoryLine keeps no row of this table: its text comes from PracticeText below.
    int reason = Unreadable;
    switch (problem.kind) {
    case ProblemKind::Unreadable:
        reason = Unreadable;
        break;
    case ProblemKind::NoScoreBlock:
        reason = NoScoreBlock;
        break;
    case ProblemKind::NotScoreLine:
        reason = NotScoreLine;
        break;
    case ProblemKind::NothingFound:
        reason = NothingFound;
        break;
    case ProblemKind::TooLarge:
        reason = ClassOverviewText::TooLarge;
        break;
    case ProblemKind::MoreLines:
        reason = ClassOverviewText::MoreLines;
        break;
    case ProblemKind::NotHistoryLine:
        break;
    }
    QString text = QDir::toNativeSeparators(problem.path);
    if (problem.line > 0)
        text += QStringLiteral(", ") + Text(langIndex, Line) + u' ' + QString::number(problem.line);
    text += PunctuationMark(langIndex, u':') + u' ';
    if (problem.kind == ProblemKind::MoreLines)
        text += QString::number(problem.count) + u' ';
    if (problem.kind == ProblemKind::NotHistoryLine)
        return text + PracticeText::Text(langIndex, PracticeText::NotHistoryLine);
    return text + Text(langIndex, reason);
}

QDate ReadDate(const QString& text) {
    // The separator must be the same twice (\2), so "1.2-2020" fails. A four-digit first part
    // reads as year, month, day: "2020-03-05" is 5 March 2020.
    static const QRegularExpression form(
        QStringLiteral("^(\\d{1,4})([./-])(\\d{1,2})\\2(\\d{1,4})$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch())
        return {};
    const QString first = m.captured(1);
    const QString last = m.captured(4);
    const int middle = m.captured(3).toInt();
    if (first.size() == 4) {
        if (last.size() > 2)
            return {};
        return QDate(first.toInt(), middle, last.toInt());
    }
    // Otherwise the first part is one or two digits and the year is last, with two or four digits.
    if (first.size() > 2 || (last.size() != 2 && last.size() != 4))
        return {};
    const int year = FullYear(last.toInt(), last.size());
    // Day first when that is a real date: "05.03.20" is 5 March 2020; "12/31/2020" has no month
    // 31, so it falls back to month first, 31 December 2020.
    const QDate dayFirst(year, middle, first.toInt());
    if (dayFirst.isValid())
        return dayFirst;
    return QDate(year, first.toInt(), middle);
}

std::optional<int> ReadLevel(const QString& text) {
    // Rows 0 to 3 of this table hold the level names; each is tried in all three languages, case
    // ignored.
    static const TextTable table(QStringLiteral("FrmZolvekData"));
    const QString t = text.trimmed();
    // Score lines keep the level's name as it was when they were written:
    // English wrote "middle" before it said "medium".
    if (t.compare(u"middle", Qt::CaseInsensitive) == 0)
        return 1;
    for (int level = 0; level < 4; ++level)
        for (int lang = 0; lang < 3; ++lang) {
            const QString name = table.text(lang, level);
            if (t.compare(name, Qt::CaseInsensitive) == 0)
                return level;
            // "max!" also without its mark.
            if (name.endsWith(u'!') && t.compare(name.chopped(1), Qt::CaseInsensitive) == 0)
                return level;
        }
    return std::nullopt;
}

std::optional<Test> ParseScoreLine(const QString& line) {
    using namespace ScoreLine;
    // The columns are fixed widths from ScoreLine: name, "correct/checked", exercises, level, then
    // the date to the line's end.
    constexpr int ScoreAt = NameWidth;
    constexpr int ExercisesAt = ScoreAt + ScoreWidth;
    constexpr int LevelAt = ExercisesAt + ExercisesWidth;
    constexpr int DateAt = LevelAt + LevelWidth;
    // A line must reach past DateAt to hold at least one character of a date.
    if (line.size() <= DateAt)
        return std::nullopt;
    Test test;
    test.pupil = line.left(NameWidth).trimmed();
    const QStringList score = line.mid(ScoreAt, ScoreWidth).split(u'/');
    if (test.pupil.isEmpty() || score.size() != 2)
        return std::nullopt;
    const auto correct = Count(score.at(0));
    const auto checked = Count(score.at(1));
    const auto exercises = Count(line.mid(ExercisesAt, ExercisesWidth));
    const auto level = ReadLevel(line.mid(LevelAt, LevelWidth));
    test.date = ReadDate(line.mid(DateAt));
    // More correct than checked, or any column that does not read, rejects the whole line.
    if (!correct || !checked || *correct > *checked || !exercises || !level || !test.date.isValid())
        return std::nullopt;
    test.correct = *correct;
    test.checked = *checked;
    test.exercises = *exercises;
    test.level = *level;
    return test;
}

QStringList FindScoresFiles(const QStringList& places, QList<Problem>& problems,
                            const std::function<bool()>& cancelled, QStringList* optionsFiles) {
    Search search{{}, {}, {}, problems, cancelled};
    for (const QString& place : places) {
        if (search.stopped())
            break;
        const QFileInfo named(place);
        // The canonical path makes a folder named twice, or once through a link, be walked as one.
        const QFileInfo info(named.exists() ? named.canonicalFilePath() : place);
        const qsizetype before = search.files.size() + search.options.size();
        const qsizetype problemsBefore = problems.size();
        // A place naming a file is taken as a Scores file whatever its name.
        if (info.isFile()) {
            if (info.isReadable())
                search.add(info, true);
            else
                problems.append({named.absoluteFilePath(), ProblemKind::Unreadable, 0});
            continue;
        }
        if (!info.isDir() || !info.isReadable() || !info.isExecutable()) {
            problems.append({named.absoluteFilePath(), ProblemKind::Unreadable, 0});
            continue;
        }
        const QFileInfoList entries = Search::Entries(info.absoluteFilePath());
        search.addOwnScores(entries);
        search.walk(entries);
        // NothingFound only when this place added no file and no problem and the search was not
        // cancelled, so a folder already reported is not reported twice.
        if (search.files.size() + search.options.size() == before &&
            problems.size() == problemsBefore && !search.stopped())
            problems.append({named.absoluteFilePath(), ProblemKind::NothingFound, 0});
    }
    if (optionsFiles != nullptr)
        *optionsFiles = search.options;
    return search.files;
}

size_t qHash(const TestKey& key, size_t seed) {
    return qHashMulti(seed, key.pupil, key.module, key.day, key.correct, key.checked, key.exercises,
                      key.level);
}

void AddTest(ClassData& data, Test test) {
    // The key holds what equal records share and leaves out where they were read, so the same test
    // in a copied folder meets the first one here.
    TestKey key{test.pupil,
                ModuleEntryIndex(test.module),
                test.date.toJulianDay(),
                test.correct,
                test.checked,
                test.exercises,
                test.level};
    const auto found = data.index.constFind(key);
    if (found == data.index.cend()) {
        // The index maps the key to the test's position in data.tests, which is why tests are only
        // ever appended.
        data.index.insert(std::move(key), data.tests.size());
        data.tests.append(std::move(test));
        return;
    }
    Test& kept = data.tests[*found];
    // The kept test's count grows by the new one's, so copies add up in count but not in rows.
    kept.count += test.count;
    // The newest of equal tests stands for them: the others can never be the
    // last one of their pupil.
    if (test.isNewerThan(kept)) {
        kept.file = test.file;
        kept.block = test.block;
        kept.line = test.line;
    }
}

namespace {
// No score line comes near this length; a longer line is cut while read, so a
// file without line ends never fills the memory.
constexpr qsizetype LineLengthMax = 4096;
} // namespace

void ReadScoresFile(const QString& path, ClassData& data) {
    QFile file;
    if (LineFile::OpenRegularFile(file, path) != LineFile::ReadStatus::Read) {
        data.problems.append({path, ProblemKind::Unreadable, 0});
        return;
    }
    // The size is checked before any line is read; a file too large gets no file number.
    if (file.size() > ScoresFileSizeMax) {
        data.problems.append({path, ProblemKind::TooLarge, 0});
        return;
    }
    // File numbers are given only to files actually read, in reading order; isNewerThan compares
    // them.
    const int fileNo = data.filesRead++;
    const QHash<QString, ModuleEntry>& tags = BlockTags();
    // The module of the block being read, if inside one.
    ModuleEntry block{};
    bool inBlock = false;
    bool sawBlock = false;
    int blockNo = 0;
    QList<Problem> lineProblems;
    int moreLines = 0;
    LineFile::LineReader reader(file, LineLengthMax);
    QString line;
    int number = 0;
    while (reader.Next(line)) {
        ++number;
        const QString trimmed = line.trimmed();
        // A start tag opens a new block even inside another one, which needs no end tag first.
        if (const auto tag = tags.constFind(trimmed); tag != tags.cend()) {
            block = *tag;
            inBlock = true;
            sawBlock = true;
            ++blockNo;
            continue;
        }
        // Lines outside blocks, and blank lines inside them, are passed over without a problem.
        if (!inBlock || trimmed.isEmpty())
            continue;
        if (IsEndTag(trimmed)) {
            inBlock = false;
            continue;
        }
        // A cut line is never parsed and always counts as a damaged line.
        auto test = reader.LastWasCut() ? std::nullopt : ParseScoreLine(line);
        if (!test) {
            // Only the first LineProblemsPerFile damaged lines are listed; the rest only add to
            // moreLines.
            if (lineProblems.size() < LineProblemsPerFile)
                lineProblems.append({path, ProblemKind::NotScoreLine, number});
            else
                ++moreLines;
            continue;
        }
        test->module = block;
        test->file = fileNo;
        test->block = blockNo;
        test->line = number;
        AddTest(data, std::move(*test));
    }
    // On a read failure the file becomes one Unreadable problem and its line problems are dropped;
    // tests already added stay in data.
    if (reader.Failed()) {
        data.problems.append({path, ProblemKind::Unreadable, 0});
        return;
    }
    // A file with no block tag at all is reported once as having no score block.
    if (!sawBlock) {
        data.problems.append({path, ProblemKind::NoScoreBlock, 0});
        return;
    }
    data.problems += lineProblems;
    if (moreLines > 0)
        data.problems.append({path, ProblemKind::MoreLines, 0, moreLines});
}

namespace {

bool IsOptionTag(const QString& text) {
    if (!text.startsWith(QLatin1StringView("Opt")))
        return false;
    for (const ModuleEntry module : ExerciseModules)
        for (const char* code : {"Ge", "Fr", "Br"})
            if (text == QStringLiteral("Opt") + ModuleKey(module) + QLatin1StringView(code))
                return true;
    return false;
}

// The name line of each record of an Options file, as a score line holds it.
QStringList OptionsNames(const QStringList& lines) {
    QStringList names;
    // A tag line's next line is its name; i skips over that line, and a tag on the last line gives
    // no name.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        if (IsOptionTag(LineFile::Item(lines.at(i)).trimmed())) {
            names.append(LineFile::Item(lines.at(i + 1)).left(ScoreLine::NameWidth).trimmed());
            ++i;
        }
    return names;
}

// The names of a new data folder's Options file, and the level dialog's name
// for an empty entry, as keys.
const QSet<QString>& DefaultNames() {
    // Read once, from the default Options file; when that cannot be read, the set holds only the
    // empty-entry name.
    static const QSet<QString> keys = [] {
        QSet<QString> k{PupilKey(QStringLiteral("Nobody"))};
        const auto lines = LineFile::ReadLines(DefaultFilePath(OptionsFileName()));
        for (const QString& name : OptionsNames(lines.value_or(QStringList{})))
            k.insert(PupilKey(name));
        return k;
    }();
    return keys;
}

} // namespace

void ReadOptionsNames(const QString& path, ClassData& data) {
    LineFile::ReadStatus status = LineFile::ReadStatus::Read;
    const std::optional<QStringList> lines = LineFile::ReadLines(path, &status);
    // A missing file is passed over without a problem; only an unreadable one is reported.
    if (!lines) {
        if (status == LineFile::ReadStatus::Unreadable)
            data.problems.append({path, ProblemKind::Unreadable, 0});
        return;
    }
    for (const QString& name : OptionsNames(*lines)) {
        const QString key = PupilKey(name);
        // Empty names, the default names and names already known by key are skipped, so each pupil
        // is listed once, as first read.
        if (key.isEmpty() || DefaultNames().contains(key) || data.nameKeys.contains(key))
            continue;
        data.nameKeys.insert(key);
        data.names.append(name);
    }
}

ClassData ReadClass(const QStringList& places, const ReadObserver& observer) {
    ClassData data;
    const auto stopped = [&observer] { return observer.cancelled && observer.cancelled(); };
    // progress(0, 0) tells that the search is running before the total is known.
    if (observer.progress)
        observer.progress(0, 0);
    QStringList options;
    const QStringList files = FindScoresFiles(places, data.problems, observer.cancelled, &options);
    const int total = static_cast<int>(files.size() + options.size());
    // Scores files come first, then Options files, in one count, so progress runs from 1 to the
    // total of both.
    for (int i = 0; i < total; ++i) {
        if (stopped())
            break;
        if (i < files.size())
            ReadScoresFile(files.at(i), data);
        else
            ReadOptionsNames(options.at(i - files.size()), data);
        if (observer.progress)
            observer.progress(i + 1, total);
    }
    data.cancelled = stopped();
    return data;
}

QString PupilKey(const QString& name) {
    // Blanks trimmed and case folded: " Ab " and "AB" both give "ab".
    return name.trimmed().toCaseFolded();
}

} // namespace ClassScores
