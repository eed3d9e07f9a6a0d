#include "app/LineFile.h"

#include "app/NumberText.h"

#include <QFile>
#include <QSaveFile>

#include <array>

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

std::optional<QStringList> ReadLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    QStringList lines;
    QString current;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const auto byte = static_cast<unsigned char>(bytes.at(i));
        if (byte == '\r' || byte == '\n') {
            lines.append(current);
            current.clear();
            if (byte == '\r' && i + 1 < n && bytes.at(i + 1) == '\n')
                ++i;
        } else {
            current.append(DecodeByte(byte));
        }
    }
    if (!current.isEmpty())
        lines.append(current);
    return lines;
}

bool WriteLines(const QString& path, const QStringList& lines) {
    QByteArray bytes;
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    bytes.reserve(size);
    for (const QString& line : lines) {
        for (const QChar c : line)
            bytes.append(EncodeChar(c));
        bytes.append("\r\n", 2);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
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
