#include "cli/BalanceCommand.h"

#include <QStringList>
#include <QTextStream>

#include <cstdio>

#include <unistd.h>

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QTextStream in(stdin);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // The search's status goes to standard error only where a person watches it.
    if (isatty(fileno(stderr)))
        arguments.prepend(QStringLiteral("--progress"));
    const int status = RunBalance(arguments, in, out, err);
    out.flush();
    err.flush();
    return status;
}
