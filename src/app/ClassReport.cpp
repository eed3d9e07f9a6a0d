#include "app/ClassReport.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace ClassReport {

namespace {

QString Percent(const std::optional<int>& p) {
    return p ? QString::number(*p) : QString();
}

QString JsonPercent(const std::optional<int>& p) {
    return p ? QString::number(*p) : QStringLiteral("null");
}

// A JSON string with Qt's escaping.
QString JsonString(const QString& text) {
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

} // namespace

QString CsvHeader() {
    return QStringLiteral("pupil,module,tests,exercises,average_percent,best_percent,last_percent,"
                          "last_level,last_date");
}

QString ModuleName(ModuleEntry module) {
    return QString::fromLatin1(ModuleRowOf(module).reportName);
}

QString LevelName(int level) {
    static const std::array<QString, 4> names = {QStringLiteral("easy"), QStringLiteral("middle"),
                                                 QStringLiteral("hard"), QStringLiteral("max")};
    return level >= 0 && level < 4 ? names.at(static_cast<std::size_t>(level)) : QString();
}

QString CsvField(const QString& text) {
    QString field = text;
    if (!field.isEmpty() && QStringLiteral("=+-@\t\r").contains(field.front()))
        field.prepend(u'\'');
    if (field.contains(u',') || field.contains(u'"') || field.contains(u'\n') ||
        field.contains(u'\r')) {
        field.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        return u'"' + field + u'"';
    }
    return field;
}

QString Csv(const QList<ClassScores::PupilResult>& pupils) {
    QString csv = CsvHeader() + QStringLiteral("\r\n");
    for (const auto& pupil : pupils)
        for (const auto& r : pupil.modules) {
            const QStringList cells = {CsvField(pupil.name),
                                       ModuleName(r.module),
                                       QString::number(r.tests),
                                       QString::number(r.exercises),
                                       Percent(r.averagePercent),
                                       Percent(r.bestPercent),
                                       Percent(r.lastPercent),
                                       LevelName(r.lastLevel),
                                       r.lastDate.toString(Qt::ISODate)};
            csv += cells.join(u',') + QStringLiteral("\r\n");
        }
    return csv;
}

QString Json(const QList<ClassScores::PupilResult>& pupils) {
    QStringList rows;
    for (const auto& pupil : pupils)
        for (const auto& r : pupil.modules) {
            // Written by hand to keep the keys in the order of the CSV columns.
            const QStringList members = {
                QStringLiteral("\"pupil\":") + JsonString(pupil.name),
                QStringLiteral("\"module\":") + JsonString(ModuleName(r.module)),
                QStringLiteral("\"tests\":") + QString::number(r.tests),
                QStringLiteral("\"exercises\":") + QString::number(r.exercises),
                QStringLiteral("\"average_percent\":") + JsonPercent(r.averagePercent),
                QStringLiteral("\"best_percent\":") + JsonPercent(r.bestPercent),
                QStringLiteral("\"last_percent\":") + JsonPercent(r.lastPercent),
                QStringLiteral("\"last_level\":") + JsonString(LevelName(r.lastLevel)),
                QStringLiteral("\"last_date\":") + JsonString(r.lastDate.toString(Qt::ISODate))};
            rows.append(u'{' + members.join(u',') + u'}');
        }
    if (rows.isEmpty())
        return QStringLiteral("[]\n");
    return QStringLiteral("[\n") + rows.join(QStringLiteral(",\n")) + QStringLiteral("\n]\n");
}

} // namespace ClassReport
