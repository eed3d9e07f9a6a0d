// The class overview's remembered places on any bytes: read, saved and read
// again. Each place is read once, none is empty, and what was saved is what
// is read next.
#include "FuzzSupport.h"

#include "app/AppState.h"
#include "app/ClassPlaces.h"

#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    AppState state;
    state.DataFolder = FuzzFolder();
    WriteFuzzFile(ClassPlacesFileName(), data, size);
    const QStringList places = LoadClassPlaces(state);
    if (places != ParseClassPlaces(QByteArray(reinterpret_cast<const char*>(data),
                                              static_cast<qsizetype>(size))))
        FuzzFail("the file and its bytes read differently");
    QSet<QString> seen;
    for (const QString& place : places) {
        if (place.isEmpty() || place.contains(u'\n'))
            FuzzFail("an empty place or one of two lines");
        if (seen.contains(place))
            FuzzFail("a place read twice");
        seen.insert(place);
    }
    if (!SaveClassPlaces(state, places))
        return 0;
    if (LoadClassPlaces(state) != places)
        FuzzFail("a save was not read back as it was written");
    return 0;
}
