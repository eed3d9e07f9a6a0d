#include "app/LineFile.h"

#include "app/NumberText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSysInfo>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <optional>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace LineFile {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five bytes the code
// page leaves undefined map to the C1 control of the same value, as Windows
// itself does; that keeps every byte of a file readable and lets a line that
// is read and written again come back byte for byte.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QChar DecodeByte(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0)
        return QChar(HighControls[byte - 0x80]);
    return QChar(byte);
}

// The byte for a character, or '?' when the code page cannot hold it.
char EncodeChar(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<char>(u);
    for (std::size_t i = 0; i < HighControls.size(); ++i)
        if (HighControls[i] == u)
            return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

bool IsEncodable(QChar c) {
    return c == QLatin1Char('?') || EncodeChar(c) != '?';
}

QString Decode(const char* bytes, qsizetype size) {
    QString text(size, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < size; ++i)
        out[i] = DecodeByte(static_cast<unsigned char>(bytes[i]));
    return text;
}

ReadStatus OpenRegularFile(QFile& file, const QString& path) {
    // The program's own resources (":/defaults/Options") are no files at all.
    if (path.startsWith(u':')) {
        file.setFileName(path);
        return file.open(QIODevice::ReadOnly) ? ReadStatus::Read : ReadStatus::Missing;
    }
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::stat(native.constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Unreadable;
    if (!S_ISREG(info.st_mode))
        return ReadStatus::Unreadable;
    // Opened without waiting, in case something else took the name meanwhile,
    // and checked once more on what was opened.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? ReadStatus::Missing : ReadStatus::Unreadable;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0 ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return ReadStatus::Unreadable;
    }
    return ReadStatus::Read;
#else
    const QFileInfo info(path);
    if (!info.exists())
        return ReadStatus::Missing;
    if (!info.isFile())
        return ReadStatus::Unreadable;
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly) ? ReadStatus::Read : ReadStatus::Unreadable;
#endif
}

std::optional<QStringList> ReadLines(const QString& path, ReadStatus* status) {
    QFile file;
    const ReadStatus opened = OpenRegularFile(file, path);
    if (status != nullptr)
        *status = opened;
    if (opened != ReadStatus::Read)
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (status != nullptr)
            *status = ReadStatus::Unreadable;
        return std::nullopt;
    }
    QStringList lines;
    const char* data = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char byte = data[i];
        if (byte != '\r' && byte != '\n')
            continue;
        lines.append(Decode(data + start, i - start));
        if (byte == '\r' && i + 1 < n && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(Decode(data + start, n - start));
    return lines;
}

namespace {
constexpr qsizetype ReadBlockSize = 64 * 1024;
} // namespace

LineReader::LineReader(QIODevice& device, qsizetype maxLength)
    : device_(device), maxLength_(maxLength) {}

bool LineReader::Fill() {
    if (ended_)
        return false;
    buffer_.remove(0, at_);
    at_ = 0;
    const qsizetype had = buffer_.size();
    buffer_.resize(had + ReadBlockSize);
    const qint64 got = device_.read(buffer_.data() + had, ReadBlockSize);
    if (got <= 0) {
        buffer_.resize(had);
        ended_ = true;
        failed_ = got < 0;
        return false;
    }
    buffer_.resize(had + got);
    return true;
}

bool LineReader::Next(QString& line) {
    cut_ = false;
    line.clear();
    QByteArray kept; // the start of a line that runs over a block
    for (;;) {
        const char* data = buffer_.constData();
        const qsizetype n = buffer_.size();
        qsizetype end = at_;
        while (end < n && data[end] != '\r' && data[end] != '\n')
            ++end;
        const qsizetype room = maxLength_ - kept.size();
        if (room > 0)
            kept.append(data + at_, std::min(end - at_, room));
        if (end - at_ > room)
            cut_ = true;
        if (end < n) {
            // A CR at the very end of the block may be followed by its LF in
            // the next one.
            if (data[end] == '\r' && end + 1 == n) {
                at_ = end;
                if (Fill() && buffer_.at(at_ + 1) == '\n')
                    ++at_;
                ++at_;
            } else {
                at_ = end + (data[end] == '\r' && data[end + 1] == '\n' ? 2 : 1);
            }
            line = Decode(kept.constData(), kept.size());
            return true;
        }
        at_ = n;
        if (!Fill()) {
            if (kept.isEmpty() && !cut_)
                return false;
            line = Decode(kept.constData(), kept.size());
            return true;
        }
    }
}

namespace {

constexpr QLatin1StringView SaveSuffix(".zolvek-save");
// A leftover of another machine (a shared folder) cannot be asked whether its
// process still runs; one this old is no save under way.
constexpr qint64 LeftoverAgeSeconds = 3600;

// This machine's name as it may stand in a file name.
QString MachineTag() {
    QString tag;
    for (const QChar c : QSysInfo::machineHostName())
        if (c.isLetterOrNumber() || c == u'-')
            tag.append(c);
    return tag.isEmpty() ? QStringLiteral("host") : tag.left(40);
}

// ".<name>~<machine>~<process>~<random>.zolvek-save" beside the target: hidden,
// and telling who wrote it so that only leftovers are ever removed.
QString TemporaryPath(const QFileInfo& target) {
    return target.absolutePath() + QStringLiteral("/.") + target.fileName() + u'~' + MachineTag() +
           u'~' + QString::number(QCoreApplication::applicationPid()) + u'~' +
           QString::number(QRandomGenerator::global()->generate(), 36) + SaveSuffix;
}

std::filesystem::path NativePath(const QString& path) {
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// Whether a process of this machine still runs; true when that cannot be told.
bool ProcessRuns(qint64 pid) {
#ifdef Q_OS_UNIX
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
#else
    Q_UNUSED(pid);
    return true;
#endif
}

// Writes bytes to a new file at tmpPath and brings it to the disk; every step
// checked. The file is removed again on failure.
bool WriteNewFile(const QString& tmpPath, const QByteArray& bytes,
                  std::optional<QFileDevice::Permissions> permissions) {
    QFile file(tmpPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return false;
    bool ok = file.write(bytes) == bytes.size() && file.flush();
#ifdef Q_OS_UNIX
    // Without the sync a full disk or a network share may report its failure
    // only after the old file is gone.
    ok = ok && ::fsync(file.handle()) == 0;
#endif
    if (ok && permissions)
        file.setPermissions(*permissions); // a failure only changes who may read it
    file.close();
    ok = ok && file.error() == QFileDevice::NoError;
    if (!ok)
        file.remove();
    return ok;
}

} // namespace

void AppendLine(QByteArray& bytes, const QString& line) {
    for (const QChar c : line)
        bytes.append(EncodeChar(c));
    bytes.append("\r\n", 2);
}

bool WriteLines(const QString& path, const QStringList& lines) {
    QByteArray bytes;
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    bytes.reserve(size);
    for (const QString& line : lines)
        AppendLine(bytes, line);
    return WriteBytes(path, bytes);
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFileInfo target(path);
    // A link stays a link: the file it points to is the one replaced.
    if (target.isSymLink())
        target = QFileInfo(target.symLinkTarget());
    if (target.isDir())
        return false;
    std::optional<QFileDevice::Permissions> permissions;
    if (target.exists())
        permissions = target.permissions();
    const QString tmpPath = TemporaryPath(target);
    if (!WriteNewFile(tmpPath, bytes, permissions))
        return false;
    std::error_code error;
    std::filesystem::rename(NativePath(tmpPath), NativePath(target.absoluteFilePath()), error);
    if (error) {
        QFile::remove(tmpPath);
        return false;
    }
#ifdef Q_OS_UNIX
    // The new name reaches the disk with the folder; a failure here leaves the
    // new file in place, so it is no failure of the save.
    const int folder = ::open(QFile::encodeName(target.absolutePath()).constData(), O_RDONLY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
#endif
    return true;
}

QString SaveTemporaryPath(const QString& path) {
    return TemporaryPath(QFileInfo(path));
}

bool IsSaveInProgressName(const QString& fileName) {
    return fileName.startsWith(u'.') && fileName.endsWith(SaveSuffix) && fileName.count(u'~') >= 3;
}

int RemoveLeftoverSaves(const QString& folder) {
    const QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList({QStringLiteral(".*") + SaveSuffix}, QDir::Files | QDir::Hidden);
    const QString machine = MachineTag();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    int removed = 0;
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (!IsSaveInProgressName(name))
            continue;
        const QStringList parts = name.chopped(SaveSuffix.size()).split(u'~');
        const QString writer = parts.at(parts.size() - 3);
        bool pidOk = false;
        const qint64 pid = parts.at(parts.size() - 2).toLongLong(&pidOk);
        const bool old = entry.lastModified().toUTC().secsTo(now) > LeftoverAgeSeconds;
        const bool orphan = writer == machine && (!pidOk || !ProcessRuns(pid));
        if ((orphan || old) && QFile::remove(entry.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

QString Item(const QString& line) {
    qsizetype start = 0;
    while (start < line.size() && (line.at(start) == u' ' || line.at(start) == u'\t'))
        ++start;
    QString item = line.mid(start);
    if (item.startsWith(u'"')) {
        const qsizetype close = item.indexOf(u'"', 1);
        return close < 0 ? item.mid(1) : item.mid(1, close - 1);
    }
    const qsizetype comma = item.indexOf(u',');
    if (comma >= 0)
        item.truncate(comma);
    return item;
}

int IntegerItem(const QString& line) {
    return IntegerValue(Item(line));
}

bool IsIntegerItem(const QString& line) {
    QString item = Item(line).trimmed();
    if (item.startsWith(u'-') || item.startsWith(u'+'))
        item.remove(0, 1);
    if (item.isEmpty() || item.size() > 9)
        return false;
    for (const QChar c : item)
        if (!c.isDigit())
            return false;
    return true;
}

} // namespace LineFile
