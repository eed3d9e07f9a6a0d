/*
 * Runs the zolvek-scores tool. ParseScoresArguments hands the arguments to WalkCommandLine, whose
 * callback fills ScoresOptions, then checks the combinations that depend on more than one option.
 * RunScores parses first, stops on a usage error or on help, and otherwise reads either the
 * class's items or the pupils' scores from the places. It writes CSV or JSON to out, writes each
 * problem to err, and turns the outcome into an exit status.
 */
#include "cli/ScoresCommand.h"
#include "cli/CommandLine.h"

#include "app/ClassItems.h"
#include "app/ClassReport.h"
#include "app/ClassScores.h"

#include <QTextStream>

// Printed on its own for --help, and after the error line for every usage error.
QString ScoresUsage() {
    return QStringLiteral(
        "Usage: zolvek-scores [--items] [--format csv|json] [--bom] [--lang Ge|Fr|Br] PLACE ...\n"
        "Reads the pupils' results from Zolvek's Scores files and writes one row per\n"
        "pupil and module. A PLACE is a data folder, a Scores file, or a folder that\n"
        "is searched for \"Zolvek data\" folders. No file is changed.\n"
        "  --items            the class's hardest items instead: one row per module,\n"
        "                     level and item from the pupils' History files, with\n"
        "                     pupils, tries, wrong answers and wrong_percent, the\n"
        "                     highest share of wrong answers first\n"
        "  --format csv|json  the output (default csv)\n"
        "  --bom              begin the CSV with a byte-order mark, for Excel\n"
        "  --lang Ge|Fr|Br    language of the messages (default Br, English)\n"
        "  --help             show this text\n"
        "Exit status: 0 everything read, 1 a file or line was skipped, 2 usage error.\n");
}

QString ParseScoresArguments(const QStringList& arguments, ScoresOptions& options) {
    // Only these two take the next argument as their value.
    const QStringList valueOptions = {QStringLiteral("--lang"), QStringLiteral("--format")};
    const QString error = WalkCommandLine(
        arguments, valueOptions, options.places, options.help,
        [&options](const CommandOption& o) -> QString {
            // The returned text ends the walk, so an unknown language is a usage error.
            if (o.name == QStringLiteral("--lang"))
                return LanguageOptionIndex(o.value, options.langIndex);
            if (o.name == QStringLiteral("--format")) {
                if (o.value != QStringLiteral("csv") && o.value != QStringLiteral("json"))
                    return QStringLiteral("unknown format \"%1\" (csv or json)").arg(o.value);
                // A repeated --format keeps the last one given.
                options.json = o.value == QStringLiteral("json");
                return {};
            }
            // --bom and --items are switches: written with a value, such as --bom=1, they fall
            // through to unknown option.
            if (o.name == QStringLiteral("--bom") && o.value.isEmpty()) {
                options.bom = true;
                return {};
            }
            if (o.name == QStringLiteral("--items") && o.value.isEmpty()) {
                options.items = true;
                return {};
            }
            return QStringLiteral("unknown option %1").arg(o.argument);
        });
    if (!error.isEmpty())
        return error;
    // Checked after the walk, so the order of --bom and --format on the line does not matter.
    if (options.bom && options.json)
        return QStringLiteral("--bom is for the CSV output");
    // --help alone is enough; any other run needs at least one place.
    if (options.places.isEmpty() && !options.help)
        return QStringLiteral("no place to read");
    return {};
}

int RunScores(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    ScoresOptions options;
    const QString error = ParseScoresArguments(arguments, options);
    // The error line comes before the usage text, both on standard error, with status 2.
    if (!error.isEmpty()) {
        err << "zolvek-scores: " << error << "\n" << ScoresUsage();
        return 2;
    }
    // Help wins over reading: places given together with --help are not read.
    if (options.help) {
        out << ScoresUsage();
        return 0;
    }
    if (options.items) {
        const ClassItems::ClassItemsData items = ClassItems::ReadClassItems(options.places);
        // The mark comes before the rows and is written whether or not problems follow.
        if (options.bom)
            out << QChar(0xfeff);
        out << (options.json ? ClassItems::Json(items.rows) : ClassItems::Csv(items.rows));
        // Problems go to standard error only after the whole output is written, one per line, in
        // the chosen language.
        for (const ClassScores::Problem& problem : items.problems)
            err << ClassScores::ProblemText(problem, options.langIndex) << "\n";
        // Any skipped file or line makes the status 1, though the rows that were read are still
        // written.
        return items.problems.isEmpty() ? 0 : 1;
    }
    const ClassScores::ClassData data = ClassScores::ReadClass(options.places);
    const auto pupils = ClassScores::Summarise(data.tests, {}, data.names);
    if (options.bom)
        out << QChar(0xfeff);
    out << (options.json ? ClassReport::Json(pupils) : ClassReport::Csv(pupils));
    for (const ClassScores::Problem& problem : data.problems)
        err << ClassScores::ProblemText(problem, options.langIndex) << "\n";
    return data.problems.isEmpty() ? 0 : 1;
}
