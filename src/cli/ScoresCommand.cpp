#include "cli/ScoresCommand.h"

#include "app/ClassReport.h"
#include "app/ClassScores.h"

#include <QTextStream>

QString ScoresUsage() {
    return QStringLiteral(
        "Usage: zolvek-scores [--format csv|json] [--lang Ge|Fr|Br] PLACE ...\n"
        "Reads the pupils' results from Zolvek's Scores files and writes one row per\n"
        "pupil and module. A PLACE is a data folder, a Scores file, or a folder that\n"
        "is searched for \"Zolvek data\" folders. No file is changed.\n"
        "  --format csv|json  the output (default csv)\n"
        "  --lang Ge|Fr|Br    language of the messages (default Br, English)\n"
        "  --help             show this text\n"
        "Exit status: 0 everything read, 1 a file or line was skipped, 2 usage error.\n");
}

QString ParseScoresArguments(const QStringList& arguments, ScoresOptions& options) {
    bool optionsEnd = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        if (optionsEnd || !a.startsWith(QStringLiteral("--"))) {
            options.places << a;
            continue;
        }
        if (a == QStringLiteral("--")) {
            optionsEnd = true;
            continue;
        }
        if (a == QStringLiteral("--help")) {
            options.help = true;
            continue;
        }
        QString name = a;
        QString value;
        const qsizetype equals = a.indexOf(u'=');
        if (equals >= 0) {
            name = a.left(equals);
            value = a.mid(equals + 1);
        } else if (a == QStringLiteral("--lang") || a == QStringLiteral("--format")) {
            if (i + 1 >= arguments.size())
                return QStringLiteral("option %1 needs a value").arg(a);
            value = arguments.at(++i);
        }
        if (name == QStringLiteral("--lang")) {
            const QStringList codes = {QStringLiteral("Ge"), QStringLiteral("Fr"),
                                       QStringLiteral("Br")};
            const qsizetype index = codes.indexOf(value);
            if (index < 0)
                return QStringLiteral("unknown language \"%1\" (Ge, Fr or Br)").arg(value);
            options.langIndex = static_cast<int>(index);
        } else if (name == QStringLiteral("--format")) {
            if (value != QStringLiteral("csv") && value != QStringLiteral("json"))
                return QStringLiteral("unknown format \"%1\" (csv or json)").arg(value);
            options.json = value == QStringLiteral("json");
        } else {
            return QStringLiteral("unknown option %1").arg(a);
        }
    }
    if (options.places.isEmpty() && !options.help)
        return QStringLiteral("no place to read");
    return {};
}

int RunScores(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    ScoresOptions options;
    const QString error = ParseScoresArguments(arguments, options);
    if (!error.isEmpty()) {
        err << "zolvek-scores: " << error << "\n" << ScoresUsage();
        return 2;
    }
    if (options.help) {
        out << ScoresUsage();
        return 0;
    }
    const ClassScores::ClassData data = ClassScores::ReadClass(options.places);
    const auto pupils = ClassScores::Summarise(data.tests);
    out << (options.json ? ClassReport::Json(pupils) : ClassReport::Csv(pupils));
    for (const ClassScores::Problem& problem : data.problems)
        err << ClassScores::ProblemText(problem, options.langIndex) << "\n";
    return data.problems.isEmpty() ? 0 : 1;
}
