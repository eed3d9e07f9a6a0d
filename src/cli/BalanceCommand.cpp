/*
 * Command-line front end to the checker's balancing. Arguments go through WalkCommandLine into
 * BalanceOptions, and an AppState is made only to carry the message language. Each equation, from
 * the arguments or else from standard input one per line, gets its own settings: a deadline
 * checked through a stop callback and an optional progress line on standard error. BalanceEquation
 * returns the answer and its messages; the answer goes to standard output as text or one JSON
 * object, and the messages go to standard error numbered by equation.
 */
#include "cli/BalanceCommand.h"
#include "cli/CommandLine.h"

#include "app/AppState.h"
#include "chem/EquationChecker.h"
#include "chem/EquationCheckerBalance.h"

#include <QRegularExpression>
#include <QTextStream>

#include <chrono>
#include <cmath>

namespace {

// A message box may have several lines; standard error gets one line per
// message. Lines that end with a blank are simply joined.
QString OneLine(const QString& message) {
    // Carriage returns are dropped and each line feed becomes one space, unless the text so far
    // already ends in a space: "a\r\nb" and "a \nb" both give "a b".
    QString line;
    for (const QChar c : message) {
        if (c == u'\r')
            continue;
        if (c == u'\n') {
            if (!line.endsWith(u' '))
                line += u' ';
            continue;
        }
        line += c;
    }
    return line;
}

QString JsonString(const QString& text) {
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"':
            out += QStringLiteral("\\\"");
            break;
        case u'\\':
            out += QStringLiteral("\\\\");
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        case u'\r':
            out += QStringLiteral("\\r");
            break;
        case u'\t':
            out += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
            else
                out += c;
        }
    }
    return out + u'"';
}

// With numbers set the items are inserted without quotes, so each must already be written as a
// JSON number.
QString JsonList(const QStringList& items, bool numbers) {
    QStringList parts;
    for (const QString& item : items)
        parts << (numbers ? item : JsonString(item));
    return u'[' + parts.join(u',') + u']';
}

// One object per equation: what was given, the answer and every message.
QString JsonLine(const QString& input, const CheckerBalance& result) {
    // The multi-argument arg fills %1 to %5 in one pass, so a "%" inside the input is not taken as
    // a placeholder. "balanced" is null when balancing failed, and "unique" is true only for a
    // balanced equation.
    return QStringLiteral("{\"input\":%1,\"balanced\":%2,\"coefficients\":%3,\"unique\":%4,"
                          "\"messages\":%5}")
        .arg(JsonString(input),
             result.balanced ? JsonString(result.equation) : QStringLiteral("null"),
             JsonList(result.coefficients, true),
             result.balanced && result.unique ? QStringLiteral("true") : QStringLiteral("false"),
             JsonList(result.messages, false));
}

} // namespace

QString BalanceUsage() {
    return QStringLiteral(
        "Usage: zolvek-balance [OPTION ...] [EQUATION ...]\n"
        "Balances chemical equations such as \"2H2+O2->2H2O\" or \"Fe2O3 + CO -> Fe + CO2\".\n"
        "Without EQUATION, reads one equation per line from standard input.\n"
        "Any number of formulas and any count; \"\u2192\" is an arrow, \"\u00b7\" a hydrate dot.\n"
        "\n"
        "  --lang Ge|Fr|Br  language of the messages (default Br, English)\n"
        "  --timeout S      seconds per equation before it is given up (default 10)\n"
        "  --format json    one JSON object per equation: input, balanced, coefficients,\n"
        "                   unique, messages\n"
        "  --checker        the equation checker window's answer, with its limits\n"
        "  --max N          with --checker (and for equations with several balancings):\n"
        "                   largest coefficient the exhaustive search tries (default 20;\n"
        "                   above 100 means 99, below 1 means 1)\n"
        "  --progress       the search's status on standard error (the default when it\n"
        "                   is a terminal)\n"
        "  --help           show this text\n"
        "\n"
        "Standard output: one line per equation, the balanced equation or \"-\".\n"
        "Standard error: the messages for equation N as \"N: message\".\n"
        "Exit status: 0 all balanced, 1 any not balanced, 2 usage error.\n");
}

QString ParseBalanceArguments(const QStringList& arguments, BalanceOptions& options) {
    // Accepts a value that starts with an optional sign and a digit, e.g. "-5" or "30x", and
    // rejects "abc". MaxCoefficientValue then turns it into a number within range.
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?[0-9]"));
    const QStringList valueOptions = {QStringLiteral("--lang"), QStringLiteral("--max"),
                                      QStringLiteral("--timeout"), QStringLiteral("--format")};
    return WalkCommandLine(
        arguments, valueOptions, options.equations, options.help,
        [&options](const CommandOption& o) -> QString {
            // Flags compare the whole argument, so "--checker=yes" falls through to "unknown
            // option". Value options compare the name, so both "--max 30" and "--max=30" work.
            if (o.argument == QStringLiteral("--checker")) {
                options.checker = true;
            } else if (o.argument == QStringLiteral("--progress")) {
                options.progress = true;
            } else if (o.name == QStringLiteral("--lang")) {
                return LanguageOptionIndex(o.value, options.langIndex);
            } else if (o.name == QStringLiteral("--max")) {
                if (!number.match(o.value).hasMatch())
                    return QStringLiteral("--max needs a number, not \"%1\"").arg(o.value);
                options.maxCoefficient = MaxCoefficientValue(o.value);
            } else if (o.name == QStringLiteral("--timeout")) {
                bool ok = false;
                const double seconds = o.value.toDouble(&ok);
                if (!ok || !std::isfinite(seconds) || seconds <= 0)
                    return QStringLiteral(
                               "--timeout needs a positive number of seconds, not \"%1\"")
                        .arg(o.value);
                // The cap keeps the product with 1e6 used for the deadline within the range of
                // qint64.
                options.timeout = std::min(seconds, 1e6);
            } else if (o.name == QStringLiteral("--format")) {
                if (o.value != QStringLiteral("json") && o.value != QStringLiteral("text"))
                    return QStringLiteral("unknown format \"%1\" (text or json)").arg(o.value);
                options.json = o.value == QStringLiteral("json");
            } else {
                return QStringLiteral("unknown option %1").arg(o.argument);
            }
            return {};
        });
}

// A usage error prints the error and the usage text to standard error and returns 2, even when
// --help was also given.
int RunBalance(const QStringList& arguments, QTextStream& in, QTextStream& out, QTextStream& err) {
    BalanceOptions options;
    const QString error = ParseBalanceArguments(arguments, options);
    if (!error.isEmpty()) {
        err << "zolvek-balance: " << error << "\n" << BalanceUsage();
        return 2;
    }
    if (options.help) {
        out << BalanceUsage();
        return 0;
    }

    AppState state;
    state.LangIndex = options.langIndex;
    // The index is 0 to 2, either the default or a value checked by LanguageOptionIndex.
    state.LangCode = QStringList{QStringLiteral("Ge"), QStringLiteral("Fr"),
                                 QStringLiteral("Br")}[options.langIndex];
    bool allBalanced = true;
    int number = 0;
    // number counts from 1 and includes empty lines from standard input, so message numbers match
    // input line numbers.
    auto balance = [&](const QString& text) {
        ++number;
        BalanceSettings settings;
        settings.checkerRules = options.checker;
        settings.maxCoefficient = options.maxCoefficient;
        const auto until = std::chrono::steady_clock::now() +
                           std::chrono::microseconds(static_cast<qint64>(options.timeout * 1e6));
        // The deadline is set afresh for each equation, so the timeout applies per equation, not
        // to the whole run.
        settings.stop = [until] { return std::chrono::steady_clock::now() > until; };
        bool progressShown = false;
        if (options.progress) {
            settings.progress = [&](const QString& status) {
                // Each status overwrites the same terminal line, and the trailing blanks cover the
                // end of a longer status shown before it.
                err << "\r" << number << ": " << status << "   ";
                err.flush();
                progressShown = true;
            };
        }
        const CheckerBalance result = BalanceEquation(state, text, settings);
        // Carriage return followed by the ANSI erase-to-end-of-line sequence wipes the progress
        // line before the messages are written.
        if (progressShown)
            err << "\r\x1b[K";
        for (const QString& message : result.messages)
            err << number << ": " << OneLine(message) << "\n";
        if (options.json)
            out << JsonLine(text, result) << "\n";
        else
            out << (result.balanced ? result.equation : QStringLiteral("-")) << "\n";
        // Keeps the two streams in step for a reader that merges them.
        err.flush();
        out.flush();
        allBalanced = allBalanced && result.balanced;
    };
    if (!options.equations.isEmpty()) {
        for (const QString& text : options.equations)
            balance(text);
    } else {
        QString line;
        while (in.readLineInto(&line))
            balance(line);
    }
    // Returns 1 when any equation failed, even if the others balanced.
    return allBalanced ? 0 : 1;
}
