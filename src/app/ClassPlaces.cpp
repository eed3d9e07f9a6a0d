/*
 * Reads and writes two small files in the data folder: the list of places the class overview
 * reads, as UTF-8 lines, and the window's last size as two numbers. Loading turns a missing or
 * damaged file into an empty list or an invalid size rather than an error, and drops blank lines
 * and repeated paths. Saving rewrites the whole file through LineFile::WriteBytes with CR LF line
 * ends, which the parser strips again.
 */
#include "app/ClassPlaces.h"

#include "app/DataFiles.h"

#include <QFile>
#include <QSet>

QString ClassPlacesFileName() {
    return QStringLiteral("ClassPlaces");
}

QStringList ParseClassPlaces(const QByteArray& bytes) {
    QStringList places;
    QSet<QString> seen;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        qsizetype length = end - start;
        // A CR before the LF is dropped, so CR LF files and bare LF files give the same paths; a
        // last line without any line end is still read, because end then falls on the size.
        if (length > 0 && bytes.at(start + length - 1) == '\r')
            --length;
        const QString place = QString::fromUtf8(bytes.constData() + start, length);
        // Paths are compared exactly, case included, so "a" and "A" are both kept.
        if (!place.isEmpty() && !seen.contains(place)) {
            seen.insert(place);
            places.append(place);
        }
        start = end + 1;
    }
    return places;
}

QStringList LoadClassPlaces(const AppState& state, LineFile::ReadStatus* status) {
    QFile file;
    const LineFile::ReadStatus opened =
        LineFile::OpenRegularFile(file, DataFilePath(state, ClassPlacesFileName()));
    if (status != nullptr)
        *status = opened;
    if (opened != LineFile::ReadStatus::Read)
        return {};
    return ParseClassPlaces(file.readAll());
}

bool SaveClassPlaces(const AppState& state, const QStringList& places) {
    QByteArray bytes;
    for (const QString& place : places)
        bytes += place.toUtf8() + "\r\n";
    return LineFile::WriteBytes(DataFilePath(state, ClassPlacesFileName()), bytes);
}

QString ClassOverviewSizeFileName() {
    return QStringLiteral("ClassOverviewSize");
}

QSize LoadClassOverviewSize(const AppState& state) {
    QFile file;
    if (LineFile::OpenRegularFile(file, DataFilePath(state, ClassOverviewSizeFileName())) !=
        LineFile::ReadStatus::Read)
        return {};
    // At most 64 bytes are read; simplified() folds blanks and line ends, so "800 600\r\n" splits
    // into "800" and "600". A word that is no number gives 0, which the check below turns into an
    // invalid size.
    const QList<QByteArray> numbers = file.read(64).simplified().split(' ');
    if (numbers.size() < 2)
        return {};
    const QSize size(numbers.at(0).toInt(), numbers.at(1).toInt());
    return size.width() > 0 && size.height() > 0 ? size : QSize();
}

bool SaveClassOverviewSize(const AppState& state, const QSize& size) {
    return LineFile::WriteBytes(DataFilePath(state, ClassOverviewSizeFileName()),
                                QByteArray::number(size.width()) + ' ' +
                                    QByteArray::number(size.height()) + "\r\n");
}
