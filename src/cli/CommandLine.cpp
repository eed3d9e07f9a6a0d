/*
 * Splits command-line arguments into operands and options. Any argument that does not start with
 * "--", and every argument after a bare "--", is an operand. "--help" only sets the flag. Others
 * go one by one to the callback as a CommandOption: "--name=value" is split at the first "=", a
 * listed value option takes the next argument, and any other option arrives with an empty value.
 * The first error from the callback stops the walk. LanguageOptionIndex turns a language code into
 * its index.
 */
#include "cli/CommandLine.h"

QString WalkCommandLine(const QStringList& arguments, const QStringList& valueOptions,
                        QStringList& operands, bool& help,
                        const std::function<QString(const CommandOption&)>& onOption) {
    bool optionsEnd = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        // Single-dash arguments such as "-x" or "-" count as operands.
        if (optionsEnd || !a.startsWith(QStringLiteral("--"))) {
            operands << a;
            continue;
        }
        if (a == QStringLiteral("--")) {
            optionsEnd = true;
            continue;
        }
        if (a == QStringLiteral("--help")) {
            help = true;
            continue;
        }
        // The argument and its name both start as the whole text, and the value starts empty.
        CommandOption option{a, QString(), a};
        const qsizetype equals = a.indexOf(u'=');
        if (equals >= 0) {
            option.name = a.left(equals);
            option.value = a.mid(equals + 1);
        } else if (valueOptions.contains(a)) {
            // A value option given last, e.g. "--max", is an error. Otherwise the next argument is
            // used as the value even if it starts with "--".
            if (i + 1 >= arguments.size())
                return QStringLiteral("option %1 needs a value").arg(a);
            option.value = arguments.at(++i);
        }
        const QString error = onOption(option);
        if (!error.isEmpty())
            return error;
    }
    return {};
}

QString LanguageOptionIndex(const QString& value, int& langIndex) {
    const QStringList codes = {QStringLiteral("Ge"), QStringLiteral("Fr"), QStringLiteral("Br")};
    // Only the exact codes Ge, Fr and Br match, giving indices 0, 1 and 2; on an unknown code
    // langIndex is left unchanged.
    const qsizetype index = codes.indexOf(value);
    if (index < 0)
        return QStringLiteral("unknown language \"%1\" (Ge, Fr or Br)").arg(value);
    langIndex = static_cast<int>(index);
    return {};
}
