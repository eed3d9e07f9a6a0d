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

// Writes the lines, each followed by CR LF, encoded as Windows-1252.
// Characters Windows-1252 cannot hold are written as "?". The lines go to a
// temporary file beside the target; every step is checked (each write, the
// flush, the sync to the disk, the close) and only a file that reached the
// disk whole replaces the old one. Returns false on any failure (a full disk,
// a file-size limit, an I/O error): the old file is then left as it was and
// the temporary file removed.
bool WriteLines(const QString& path, const QStringList& lines);

// Removes from folder the temporary files of saves that never finished (a
// process killed while it wrote): those of this machine whose process is gone,
// and any older than an hour. A save under way in another process is left
// alone. Returns the number of files removed.
int RemoveLeftoverSaves(const QString& folder);

// The temporary file a save of path writes first: hidden, beside it, naming
// this machine and this process.
QString SaveTemporaryPath(const QString& path);

// True when a file name is that of a save's temporary file.
bool IsSaveInProgressName(const QString& fileName);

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
