/*
 * Turns the class's results into report rows and writes them as CSV or JSON with the same columns.
 * Rows builds the list once per call: each pupil's modules, filler rows with tests 0 for a pupil
 * without any module, then one row per class average from ClassScores::ClassAverages. Both writers
 * walk that same list, so the two formats hold the same rows in the same order. A value that is
 * missing becomes an empty CSV cell or a JSON null. CsvField is applied only to the pupil column,
 * since the other cells are numbers, fixed names or ISO dates.
 */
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
    // Qt writes the one-element array with its own escaping; the brackets are then cut off, so
    // ["a\"b"] becomes "a\"b", quotes included.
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
    // A level outside 0 to 3 gives an empty name.
    return level >= 0 && level < 4 ? names.at(static_cast<std::size_t>(level)) : QString();
}

QString CsvField(const QString& text) {
    QString field = text;
    // The apostrophe comes before the quoting, so "=SUM(A1)" becomes "'=SUM(A1)" and "-5" becomes
    // "'-5"; a name like "=a,b" ends up as "\"'=a,b\"".
    if (!field.isEmpty() && QStringLiteral("=+-@\t\r").contains(field.front()))
        field.prepend(u'\'');
    if (field.contains(u',') || field.contains(u'"') || field.contains(u'\n') ||
        field.contains(u'\r')) {
        // Inner quotes are doubled inside the surrounding quotes, so a"b becomes "a""b".
        field.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        return u'"' + field + u'"';
    }
    return field;
}

QString Mean(double value) {
    // The 'f' format with one decimal writes a point whatever the locale and always one digit
    // after it: 3 gives "3.0".
    return QString::number(value, 'f', 1);
}

namespace {

// One row of the report: a pupil's module, a pupil's module without a test
// (tests 0, nothing else), or the class's average (no pupil).
struct Row {
    std::optional<QString> pupil;
    ModuleEntry module = ModuleEntry::Elements;
    QString tests;
    QString exercises;
    std::optional<int> average;
    std::optional<int> best;
    std::optional<int> last;
    std::optional<int> level;
    QDate date;
};

// The module asked for only chooses the filler rows here; each pupil's own module rows are taken
// as given.
QList<Row> Rows(const QList<ClassScores::PupilResult>& pupils, std::optional<ModuleEntry> module) {
    QList<Row> rows;
    for (const auto& pupil : pupils) {
        for (const auto& r : pupil.modules)
            rows.append({pupil.name, r.module, QString::number(r.tests),
                         QString::number(r.exercises), r.averagePercent, r.bestPercent,
                         r.lastPercent, r.lastLevel, r.lastDate});
        // A pupil with at least one module already has all their rows, so no filler is added for
        // the modules they lack.
        if (!pupil.modules.isEmpty())
            continue;
        // Whoever did no test is listed too: in every module asked for.
        const QList<ModuleEntry> modules =
            module ? QList<ModuleEntry>{*module} : ClassScores::ModulesInMenuOrder();
        for (const ModuleEntry m : modules)
            rows.append(
                {pupil.name, m, QStringLiteral("0"), QStringLiteral("0"), {}, {}, {}, {}, {}});
    }
    // The average rows have no pupil, no level and an invalid date, so their last_level and
    // last_date stay empty in CSV and null in JSON; tests and exercises hold Mean strings like
    // "2.5".
    for (const ClassScores::ClassAverage& a : ClassScores::ClassAverages(pupils))
        rows.append({std::nullopt,
                     a.module,
                     Mean(a.tests),
                     Mean(a.exercises),
                     a.pooledPercent,
                     a.meanBestPercent,
                     a.meanLastPercent,
                     std::nullopt,
                     {}});
    return rows;
}

} // namespace

QString Csv(const QList<ClassScores::PupilResult>& pupils, std::optional<ModuleEntry> module) {
    // The header goes first even when there are no rows, so an empty class gives a file with the
    // header line alone.
    QString csv = CsvHeader() + QStringLiteral("\r\n");
    for (const Row& row : Rows(pupils, module)) {
        const QStringList cells = {CsvField(row.pupil.value_or(QString())),
                                   ModuleName(row.module),
                                   row.tests,
                                   row.exercises,
                                   Percent(row.average),
                                   Percent(row.best),
                                   Percent(row.last),
                                   row.level ? LevelName(*row.level) : QString(),
                                   row.date.toString(Qt::ISODate)};
        csv += cells.join(u',') + QStringLiteral("\r\n");
    }
    return csv;
}

QString Json(const QList<ClassScores::PupilResult>& pupils, std::optional<ModuleEntry> module) {
    QStringList rows;
    // tests and exercises are put in unquoted, as the digits or the "2.5" of Mean they hold are
    // valid JSON numbers.
    for (const Row& row : Rows(pupils, module)) {
        // Written by hand to keep the keys in the order of the CSV columns.
        const QStringList members = {
            QStringLiteral("\"pupil\":") +
                (row.pupil ? JsonString(*row.pupil) : QStringLiteral("null")),
            QStringLiteral("\"module\":") + JsonString(ModuleName(row.module)),
            QStringLiteral("\"tests\":") + row.tests,
            QStringLiteral("\"exercises\":") + row.exercises,
            QStringLiteral("\"average_percent\":") + JsonPercent(row.average),
            QStringLiteral("\"best_percent\":") + JsonPercent(row.best),
            QStringLiteral("\"last_percent\":") + JsonPercent(row.last),
            QStringLiteral("\"last_level\":") +
                (row.level ? JsonString(LevelName(*row.level)) : QStringLiteral("null")),
            QStringLiteral("\"last_date\":") + (row.date.isValid()
                                                    ? JsonString(row.date.toString(Qt::ISODate))
                                                    : QStringLiteral("null"))};
        // Each row is one object on one line, its members in the order of the CSV columns.
        rows.append(u'{' + members.join(u',') + u'}');
    }
    // Without this an empty list would give "[\n\n]\n".
    if (rows.isEmpty())
        return QStringLiteral("[]\n");
    return QStringLiteral("[\n") + rows.join(QStringLiteral(",\n")) + QStringLiteral("\n]\n");
}

} // namespace ClassReport
