#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// One option of a command line as typed ("--lang=Fr" or "--lang Fr"): its
// name, its value (empty for a switch) and the argument itself, for messages.
struct CommandOption {
    QString name;
    QString value;
    QString argument;
};

// Walks the arguments of a command-line tool in order: operands (anything not
// starting with "--", and everything after "--") go to operands, "--help"
// sets help, every other option goes to onOption. An option named in
// valueOptions takes the next argument as its value unless it has "=value".
// Returns the first error: an option without its value, or onOption's text.
QString WalkCommandLine(const QStringList& arguments, const QStringList& valueOptions,
                        QStringList& operands, bool& help,
                        const std::function<QString(const CommandOption&)>& onOption);

// The value of "--lang": the index of Ge, Fr or Br, or an error text.
QString LanguageOptionIndex(const QString& value, int& langIndex);
