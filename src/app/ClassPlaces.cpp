#include "app/ClassPlaces.h"

#include "app/DataFiles.h"

#include <QFile>
#include <QSaveFile>

QString ClassPlacesFileName() {
    return QStringLiteral("ClassPlaces");
}

QStringList LoadClassPlaces(const AppState& state) {
    QFile file(DataFilePath(state, ClassPlacesFileName()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList places;
    for (QByteArray line : file.readAll().split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        const QString place = QString::fromUtf8(line);
        if (!place.isEmpty() && !places.contains(place))
            places.append(place);
    }
    return places;
}

bool SaveClassPlaces(const AppState& state, const QStringList& places) {
    QSaveFile file(DataFilePath(state, ClassPlacesFileName()));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes;
    for (const QString& place : places)
        bytes += place.toUtf8() + "\r\n";
    return file.write(bytes) == bytes.size() && file.flush() && file.commit();
}
