#include "app/ClassItems.h"

#include "app/ClassReport.h"
#include "app/ItemHistory.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace ClassItems {

namespace {

std::optional<ModuleEntry> ModuleOfKey(const QString& key) {
    for (const ModuleEntry module : ExerciseModules)
        if (ModuleKey(module) == key)
            return module;
    return std::nullopt;
}

QString ItemKey(const QString& module, int level, const QString& item) {
    return module + u'\t' + QString::number(level) + u'\t' + item;
}

QString JsonString(const QString& text) {
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

} // namespace

int ItemRow::wrongPercent() const {
    if (tries <= 0)
        return 0;
    return static_cast<int>((200LL * wrong + tries) / (2LL * tries));
}

void Merger::ReadFile(const QString& path, QList<ClassScores::Problem>& problems) {
    const ItemHistory::ReadResult read = ItemHistory::Read(path);
    if (read.unreadable) {
        problems.append({path, ClassScores::ProblemKind::Unreadable});
        return;
    }
    const qsizetype named =
        std::min<qsizetype>(read.damagedLines.size(), ClassScores::LineProblemsPerFile);
    for (qsizetype i = 0; i < named; ++i)
        problems.append({path, ClassScores::ProblemKind::NotHistoryLine, read.damagedLines.at(i)});
    if (read.damagedLines.size() > named)
        problems.append({path, ClassScores::ProblemKind::MoreLines, 0,
                         static_cast<int>(read.damagedLines.size() - named)});

    for (const QString& groupKey : read.history.order()) {
        const ItemHistory::Group& group = read.history.groups().value(groupKey);
        const auto module = ModuleOfKey(group.module);
        if (!module || (filter_.module && *filter_.module != *module))
            continue;
        const QString pupilKey = ClassScores::PupilKey(group.pupil);
        for (const ItemHistory::ItemRecord& r : group.items) {
            if (r.tries == 0 || (filter_.from.isValid() && r.lastDate < filter_.from) ||
                (filter_.to.isValid() && r.lastDate > filter_.to))
                continue;
            Item& item = items_[ItemKey(group.module, group.level, r.item)];
            const QString record = pupilKey + u'\t' + QString::number(r.tries) + u'\t' +
                                   QString::number(r.wrong) + u'\t' +
                                   r.lastDate.toString(Qt::ISODate) + u'\t' +
                                   r.lastWrongDate.toString(Qt::ISODate);
            if (item.records.contains(record))
                continue;
            item.records.insert(record);
            item.names.insert(pupilKey, group.pupil);
            item.tries += r.tries;
            item.wrong += r.wrong;
            if (r.wrong > 0)
                item.wrongPupils.insert(pupilKey);
        }
    }
}

QList<ItemRow> Merger::Rows() const {
    QList<ItemRow> rows;
    for (auto it = items_.cbegin(); it != items_.cend(); ++it) {
        const QStringList key = it.key().split(u'\t');
        ItemRow row;
        row.module = *ModuleOfKey(key.at(0));
        row.level = key.at(1).toInt();
        row.item = key.mid(2).join(u'\t');
        row.pupils = static_cast<int>(it->names.size());
        row.tries = it->tries;
        row.wrong = it->wrong;
        for (const QString& pupil : it->wrongPupils)
            row.wrongPupils << it->names.value(pupil);
        std::sort(row.wrongPupils.begin(), row.wrongPupils.end(),
                  [](const QString& a, const QString& b) {
                      return ClassScores::ComparePupilNames(a, b) < 0;
                  });
        rows << row;
    }
    Rank(rows);
    return rows;
}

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
    if (objects.isEmpty())
        return QStringLiteral("[]\n");
    return QStringLiteral("[\n") + objects.join(QStringLiteral(",\n")) + QStringLiteral("\n]\n");
}

} // namespace ClassItems
