#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

// zolvek-scores: the class overview for scripts. Reads the Scores files of the
// places given (data folders, Scores files, folders holding pupils' data
// folders) and writes one row per pupil and module to standard output, as CSV
// or JSON; every file or line it skipped goes to standard error, one per line.
struct ScoresOptions {
    bool json = false;
    bool bom = false;   // the CSV begins with a byte-order mark
    bool items = false; // the class's hardest items instead of the pupils' results
    int langIndex = 2;  // English
    bool help = false;
    QStringList places;
};

// Reads the arguments (without the program name). Returns an error text for a
// usage error, an empty text otherwise.
QString ParseScoresArguments(const QStringList& arguments, ScoresOptions& options);

QString ScoresUsage();

// Exit status: 0 everything read, 1 anything skipped, 2 usage error.
int RunScores(const QStringList& arguments, QTextStream& out, QTextStream& err);
