#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class QFile;
class QIODevice;

// The system's line files: Windows-1252 text, one item per line, CR LF.
namespace LineFile {

// Why a file was not read.
enum class ReadStatus {
    Read,
    Missing,    // nothing of that name (or a link to nothing)
    Unreadable, // a FIFO, a device, a folder, or a file this user may not read
};

// Opens path for reading when it is a regular file (or a link to one). Anything
// else in its place is refused without being opened, so no read ever waits on
// a FIFO or a device.
ReadStatus OpenRegularFile(QFile& file, const QString& path);

// All lines of a file (CR LF, LF or CR ends accepted), decoded from
// Windows-1252; the five bytes the code page leaves undefined are read as the
// C1 controls of the same value, so WriteLines gives back every byte of a line
// it was given by ReadLines. No value when the file is missing or cannot be
// read (status says which).
std::optional<QStringList> ReadLines(const QString& path, ReadStatus* status = nullptr);

// The lines of an open file one at a time, read in blocks: the memory it
// takes is that of one block and one line, however long the file. A line
// longer than maxLength characters is cut to that length (the rest is read
// and dropped) and counted as cut.
class LineReader {
public:
    explicit LineReader(QIODevice& device, qsizetype maxLength = 1 << 20);
    // The next line; false at the end of the file or on a read error.
    bool Next(QString& line);
    // True after Next gave a line that was cut.
    bool LastWasCut() const { return cut_; }
    // True when a read failed (the end of the file is no failure).
    bool Failed() const { return failed_; }

private:
    bool Fill();

    QIODevice& device_;
    qsizetype maxLength_;
    QByteArray buffer_;
    qsizetype at_ = 0;
    bool cut_ = false;
    bool failed_ = false;
    bool ended_ = false;
};

// Writes the lines, each followed by CR LF, encoded as Windows-1252.
// Characters Windows-1252 cannot hold are written as "?". The lines go to a
// temporary file beside the target; every step is checked (each write, the
// flush, the sync to the disk, the close) and only a file that reached the
// disk whole replaces the old one. Returns false on any failure (a full disk,
// a file-size limit, an I/O error): the old file is then left as it was and
// the temporary file removed.
bool WriteLines(const QString& path, const QStringList& lines);

// Appends line encoded as WriteLines writes it, with its CR LF.
void AppendLine(QByteArray& bytes, const QString& line);

// The same checked save for bytes of any encoding (a UTF-8 list, a file
// manager's list, an export).
bool WriteBytes(const QString& path, const QByteArray& bytes);

// Decodes Windows-1252 bytes as ReadLines does.
QString Decode(const char* bytes, qsizetype size);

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
