#include "app/LineFile.h"

#include "app/NumberText.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace LineFile {

std::optional<QStringList> ReadLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    QStringDecoder decode("windows-1252");
    QString text = decode(bytes);
    if (decode.hasError())
        text = QString::fromLatin1(bytes);
    QStringList lines;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(current);
            current.clear();
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else {
            current.append(c);
        }
    }
    if (!current.isEmpty())
        lines.append(current);
    return lines;
}

bool WriteLines(const QString& path, const QStringList& lines) {
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    QStringEncoder encode("windows-1252", QStringConverter::Flag::Default);
    QByteArray bytes = encode(text);
    if (encode.hasError()) {
        // Fall back character by character so nothing is lost but the
        // characters the code page cannot hold.
        bytes.clear();
        for (const QChar c : text) {
            QStringEncoder one("windows-1252");
            const QByteArray b = one(QString(c));
            bytes += one.hasError() || b.isEmpty() ? QByteArray("?") : b;
        }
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
