/*
 * Entry point of zolvek-scores: converts the arguments from the local 8-bit encoding, writes both
 * streams as UTF-8 and returns RunScores's status.
 */
#include "cli/ScoresCommand.h"

#include <QStringList>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    const int status = RunScores(arguments, out, err);
    out.flush();
    err.flush();
    return status;
}
