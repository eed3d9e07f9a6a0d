#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

// zolvek-balance: balances equations typed in the checker's notation on the
// command line or one per line on standard input, with the checker's own
// judging and solver. Standard output gets one line per equation (the balanced
// equation, or "-"), standard error every message as "N: message".
struct BalanceOptions {
    int langIndex = 2; // English
    int maxCoefficient = 20;
    bool checker = false;  // the checker window's answer instead of the exact balancing
    double timeout = 10;   // seconds per equation
    bool json = false;     // one JSON object per line instead of the equation
    bool progress = false; // the search's status on standard error (set when it is a terminal)
    bool help = false;
    QStringList equations; // empty: read standard input
};

// Reads the arguments (without the program name). Returns an error text for a
// usage error, an empty text otherwise.
QString ParseBalanceArguments(const QStringList& arguments, BalanceOptions& options);

QString BalanceUsage();

// Exit status: 0 every equation balanced, 1 any not, 2 usage error.
int RunBalance(const QStringList& arguments, QTextStream& in, QTextStream& out, QTextStream& err);
