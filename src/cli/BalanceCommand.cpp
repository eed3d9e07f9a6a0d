#include "cli/BalanceCommand.h"

#include "app/AppState.h"
#include "chem/EquationChecker.h"
#include "chem/EquationCheckerBalance.h"

#include <QRegularExpression>
#include <QTextStream>

namespace {

// A message box may have several lines; standard error gets one line per
// message. Lines that end with a blank are simply joined.
QString OneLine(const QString& message) {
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

} // namespace

QString BalanceUsage() {
    return QStringLiteral(
        "Usage: zolvek-balance [--lang Ge|Fr|Br] [--max N] [EQUATION ...]\n"
        "Balances chemical equations such as \"2H2+O2->2H2O\" or \"Fe2O3 + CO -> Fe + CO2\".\n"
        "Without EQUATION, reads one equation per line from standard input.\n"
        "\n"
        "  --lang Ge|Fr|Br  language of the messages (default Br, English)\n"
        "  --max N          largest coefficient the exhaustive search tries (default 20;\n"
        "                   above 100 means 99, below 1 means 1)\n"
        "  --help           show this text\n"
        "\n"
        "Standard output: one line per equation, the balanced equation or \"-\".\n"
        "Standard error: the messages for equation N as \"N: message\".\n"
        "Exit status: 0 all balanced, 1 any not balanced, 2 usage error.\n");
}

QString ParseBalanceArguments(const QStringList& arguments, BalanceOptions& options) {
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?[0-9]"));
    bool optionsEnd = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        if (optionsEnd || !a.startsWith(QStringLiteral("--"))) {
            options.equations << a;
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
        } else if (a == QStringLiteral("--lang") || a == QStringLiteral("--max")) {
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
        } else if (name == QStringLiteral("--max")) {
            if (!number.match(value).hasMatch())
                return QStringLiteral("--max needs a number, not \"%1\"").arg(value);
            options.maxCoefficient = MaxCoefficientValue(value);
        } else {
            return QStringLiteral("unknown option %1").arg(a);
        }
    }
    return {};
}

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
    state.LangCode = QStringList{QStringLiteral("Ge"), QStringLiteral("Fr"),
                                 QStringLiteral("Br")}[options.langIndex];
    bool allBalanced = true;
    int number = 0;
    auto balance = [&](const QString& text) {
        ++number;
        const CheckerBalance result = BalanceEquation(state, text, options.maxCoefficient);
        for (const QString& message : result.messages)
            err << number << ": " << OneLine(message) << "\n";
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
    return allBalanced ? 0 : 1;
}
