/*
 * Decodes one comma-separated element record into an ElementRecord, field by field. It also maps a
 * record's picture index to its entry in the sample picture list, where one index has a picture
 * for each language.
 */
#include "modules/elements/ElementRecord.h"

#include "app/NumberText.h"
#include "chem/LanguageHelpers.h"

QString RecordField(const QString& record, int n) {
    return CsvField(record, n);
}

ElementRecord ElementRecord::Decode(const QString& record) {
    ElementRecord e;
    // Fields are numbered from 1: the symbol comes first and the picture index last, in field 12.
    e.symbol = RecordField(record, 1);
    e.atomicNumber = IntegerValue(RecordField(record, 2));
    e.massNumber = IntegerValue(RecordField(record, 3));
    for (int i = 0; i < 3; ++i)
        e.names[i] = RecordField(record, 4 + i);
    e.materialType = IntegerValue(RecordField(record, 7));
    e.stateOfMatter = IntegerValue(RecordField(record, 8));
    e.period = IntegerValue(RecordField(record, 9));
    e.group = RecordField(record, 10);
    e.radioactive = IntegerValue(RecordField(record, 11));
    e.pictureIndex = IntegerValue(RecordField(record, 12));
    return e;
}

int ElementRecord::groupCode() const {
    return IntegerValue(group);
}

int SamplePictureEntry(int pictureIndex, int langIndex) {
    if (pictureIndex < 0)
        return 0;
    // Index 36 (the colourless gases) carries a caption, hence one picture per language.
    if (pictureIndex == 36)
        return 36 + (langIndex >= 0 && langIndex < 3 ? langIndex : 0) + 1;
    // Other indices shift by one, so index 5 gives entry 6.
    return pictureIndex + 1;
}
