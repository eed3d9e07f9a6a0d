#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The system's line files: Windows-1252 text, one item per line, CR LF.
namespace LineFile {

// All lines of a file (CR LF, LF or CR ends accepted), decoded from
// Windows-1252; the five bytes the code page leaves undefined are read as the
// C1 controls of the same value, so WriteLines gives back every byte of a line
// it was given by ReadLines. No value when the file cannot be opened.
std::optional<QStringList> ReadLines(const QString& path);

// Writes the lines, each followed by CR LF, encoded as Windows-1252, through
// QSaveFile: a failure leaves the old file untouched. Characters Windows-1252
// cannot hold are written as "?". Returns false on failure.
bool WriteLines(const QString& path, const QStringList& lines);

// True when Windows-1252 holds the character, so a line file keeps it.
bool IsEncodable(QChar c);

// One item of a line as the readers take it: leading blanks skipped, the text
// up to the first comma, a value in double quotes without them.
QString Item(const QString& line);

// Item(line) read as an integer (" 2" and "2" alike); 0 when not a number.
int IntegerItem(const QString& line);

// True when Item(line) is an integer written in digits (with optional sign).
bool IsIntegerItem(const QString& line);

} // namespace LineFile
