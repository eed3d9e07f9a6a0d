/*
 * Builds the class's item overview from the item history files that lie next to the Scores files
 * found in the given places. A Merger keeps its item and pupil-number tables across ReadFile
 * calls: each file's records are filtered by module and date, repeated records of a pupil are
 * dropped, and tries and wrong answers are summed per item key. Rows, called once every file is
 * read, turns the tables into ranked rows with the names of the pupils who answered wrongly. Csv
 * and Json then write those rows with the same columns in the same order.
 */
#include "app/ClassItems.h"

#include "app/ClassReport.h"
#include "app/ItemHistory.h"
#include "app/LineFile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace ClassItems {

namespace {

// Gives nullopt for any key that is not an exercise module; ReadFile drops such records, which
// lets Rows dereference the result unchecked.
std::optional<ModuleEntry> ModuleOfKey(const QString& key) {
    for (const ModuleEntry module : ExerciseModules)
        if (ModuleKey(module) == key)
            return module;
    return std::nullopt;
}

// Serialises a one-element array and strips the brackets to get a quoted, escaped JSON string: a"b
// becomes ["a\"b"], then "a\"b".
QString JsonString(const QString& text) {
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

} // namespace

int ItemRow::wrongPercent() const {
    if (tries <= 0)
        return 0;
    // Rounds the percentage half up in 64-bit arithmetic. For 1 wrong in 8 tries, 208 / 16 = 13
    // (12.5 rounded up); for 1 in 3, 203 / 6 = 33.
    return static_cast<int>((200LL * wrong + tries) / (2LL * tries));
}

void Merger::ReadFile(const QString& path, QList<ClassScores::Problem>& problems) {
    QFile file;
    const LineFile::ReadStatus status = LineFile::OpenRegularFile(file, path);
    // Only an unreadable file is reported; any other status other than Read skips the file without
    // a problem.
    if (status != LineFile::ReadStatus::Read) {
        if (status == LineFile::ReadStatus::Unreadable)
            problems.append({path, ClassScores::ProblemKind::Unreadable});
        return;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        problems.append({path, ClassScores::ProblemKind::Unreadable});
        return;
    }
    QByteArray moduleKey;
    if (filter_.module)
        moduleKey = ModuleKey(*filter_.module).toLatin1();
    // ISO dates compare as bytes in date order, so the record's last date is tested against these
    // strings directly; both ends are inclusive, and an invalid bound leaves that side open.
    const QByteArray from =
        filter_.from.isValid() ? filter_.from.toString(Qt::ISODate).toLatin1() : QByteArray();
    const QByteArray to =
        filter_.to.isValid() ? filter_.to.toString(Qt::ISODate).toLatin1() : QByteArray();
    // The lines of one pupil follow one another: the name is read once.
    QByteArray pupilBytes;
    QString pupil;
    int pupilNumber = 0;
    QList<int> damaged;
    ItemHistory::ScanRecords(
        bytes,
        [&](const ItemHistory::ScannedRecord& r) {
            // Records with no tries, an unknown module, another module than the filter's, or a
            // last date outside the range are skipped.
            if (r.tries == 0 || !ModuleOfKey(QString::fromLatin1(r.module)) ||
                (!moduleKey.isEmpty() && r.module != QByteArrayView(moduleKey)) ||
                (!from.isEmpty() && r.lastDate < QByteArrayView(from)) ||
                (!to.isEmpty() && r.lastDate > QByteArrayView(to)))
                return;
            if (r.pupil != QByteArrayView(pupilBytes)) {
                pupilBytes = r.pupil.toByteArray();
                pupil = LineFile::Decode(r.pupil.data(), r.pupil.size());
                // Pupils are numbered by PupilKey in the order they first appear across all files
                // read, so spellings with the same key count as one pupil.
                const QString key = ClassScores::PupilKey(pupil);
                auto number = pupilNumbers_.constFind(key);
                if (number == pupilNumbers_.cend())
                    number = pupilNumbers_.insert(key, static_cast<int>(pupilNumbers_.size()));
                pupilNumber = number.value();
            }
            // The raw-data key avoids a copy for the lookup; only an insert takes a deep copy,
            // because the raw bytes belong to this file's buffer.
            auto it = items_.find(QByteArray::fromRawData(r.key.data(), r.key.size()));
            if (it == items_.end())
                it = items_.insert(r.key.toByteArray(), Item{});
            // The same pupil with the same counts, as when a history file is read twice, is added
            // only once.
            const size_t record = qHashMulti(0, pupilNumber, r.counts);
            if (it->records.contains(record))
                return;
            it->records.insert(record);
            // Each item keeps the last spelling read for each pupil number.
            it->names.insert(pupilNumber, pupil);
            it->tries += r.tries;
            it->wrong += r.wrong;
            if (r.wrong > 0)
                it->wrongPupils.insert(pupilNumber);
        },
        damaged);
    // Only the first LineProblemsPerFile damaged lines get a problem of their own; any rest is
    // folded into one MoreLines problem that carries their count.
    const qsizetype named = std::min<qsizetype>(damaged.size(), ClassScores::LineProblemsPerFile);
    for (qsizetype i = 0; i < named; ++i)
        problems.append({path, ClassScores::ProblemKind::NotHistoryLine, damaged.at(i)});
    if (damaged.size() > named)
        problems.append({path, ClassScores::ProblemKind::MoreLines, 0,
                         static_cast<int>(damaged.size() - named)});
}

QList<ItemRow> Merger::Rows() const {
    // Every name shown is put in order once; each item's list then follows
    // that order instead of comparing the same names item after item.
    QSet<QString> shown;
    // Only pupils with at least one wrong answer are named in the rows.
    for (const Item& item : items_)
        for (const int pupil : item.wrongPupils)
            shown.insert(item.names.value(pupil));
    QStringList ordered(shown.cbegin(), shown.cend());
    std::sort(ordered.begin(), ordered.end(), [](const QString& a, const QString& b) {
        return ClassScores::ComparePupilNames(a, b) < 0;
    });
    QHash<QString, int> place;
    place.reserve(ordered.size());
    for (qsizetype i = 0; i < ordered.size(); ++i)
        place.insert(ordered.at(i), static_cast<int>(i));

    QList<ItemRow> rows;
    for (auto it = items_.cbegin(); it != items_.cend(); ++it) {
        // The key holds module, level and item separated by tabs; an item that has tabs of its own
        // is joined back together from the remaining fields.
        const QStringList key =
            LineFile::Decode(it.key().constData(), it.key().size()).split(u'\t');
        ItemRow row;
        row.module = *ModuleOfKey(key.at(0));
        row.level = key.at(1).toInt();
        row.item = key.mid(2).join(u'\t');
        // Counts every pupil with a record of this item, not only those who answered wrongly.
        row.pupils = static_cast<int>(it->names.size());
        row.tries = it->tries;
        row.wrong = it->wrong;
        QList<int> places;
        places.reserve(it->wrongPupils.size());
        for (const int pupil : it->wrongPupils)
            places << place.value(it->names.value(pupil));
        std::sort(places.begin(), places.end());
        row.wrongPupils.reserve(places.size());
        for (const int p : std::as_const(places))
            row.wrongPupils << ordered.at(p);
        rows << row;
    }
    Rank(rows);
    return rows;
}

// Orders rows by the highest wrong percentage first, then by item text, then by the module's
// place, then by level.
void Rank(QList<ItemRow>& rows) {
    std::sort(rows.begin(), rows.end(), [](const ItemRow& a, const ItemRow& b) {
        if (a.wrongPercent() != b.wrongPercent())
            return a.wrongPercent() > b.wrongPercent();
        if (a.item != b.item)
            return a.item < b.item;
        const int pa = ModuleRowOf(a.module).place;
        const int pb = ModuleRowOf(b.module).place;
        if (pa != pb)
            return pa < pb;
        return a.level < b.level;
    });
}

ClassItemsData ReadClassItems(const QStringList& places, const ItemFilter& filter) {
    ClassItemsData data;
    // The history file is looked for in each Scores file's folder; a folder without one is passed
    // over silently, and filesRead counts only the files handed to the merger.
    const QStringList scoresFiles = ClassScores::FindScoresFiles(places, data.problems);
    Merger merger(filter);
    for (const QString& scores : scoresFiles) {
        const QString path = QFileInfo(scores).absolutePath() + u'/' + ItemHistory::FileName();
        if (!QFileInfo::exists(path))
            continue;
        merger.ReadFile(path, data.problems);
        ++data.filesRead;
    }
    data.rows = merger.Rows();
    return data;
}

QString CsvHeader() {
    return QStringLiteral("module,level,item,pupils,tries,wrong,wrong_percent");
}

QString Csv(const QList<ItemRow>& rows) {
    // The header is written even when there are no rows; lines end in CRLF, and only the item text
    // goes through CsvField.
    QString csv = CsvHeader() + QStringLiteral("\r\n");
    for (const ItemRow& row : rows) {
        const QStringList cells = {
            ClassReport::ModuleName(row.module), ClassReport::LevelName(row.level),
            ClassReport::CsvField(row.item),     QString::number(row.pupils),
            QString::number(row.tries),          QString::number(row.wrong),
            QString::number(row.wrongPercent())};
        csv += cells.join(u',') + QStringLiteral("\r\n");
    }
    return csv;
}

QString Json(const QList<ItemRow>& rows) {
    QStringList objects;
    for (const ItemRow& row : rows) {
        // By hand, to keep the keys in the order of the CSV columns.
        const QStringList members = {
            QStringLiteral("\"module\":") + JsonString(ClassReport::ModuleName(row.module)),
            QStringLiteral("\"level\":") + JsonString(ClassReport::LevelName(row.level)),
            QStringLiteral("\"item\":") + JsonString(row.item),
            QStringLiteral("\"pupils\":") + QString::number(row.pupils),
            QStringLiteral("\"tries\":") + QString::number(row.tries),
            QStringLiteral("\"wrong\":") + QString::number(row.wrong),
            QStringLiteral("\"wrong_percent\":") + QString::number(row.wrongPercent())};
        objects << u'{' + members.join(u',') + u'}';
    }
    // No rows gives an empty JSON array on one line.
    if (objects.isEmpty())
        return QStringLiteral("[]\n");
    return QStringLiteral("[\n") + objects.join(QStringLiteral(",\n")) + QStringLiteral("\n]\n");
}

} // namespace ClassItems
