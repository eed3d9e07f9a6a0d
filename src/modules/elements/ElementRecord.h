#pragma once

#include <QString>

// Field n (numbered from 1) of a comma-separated element record.
QString RecordField(const QString& record, int n);

// One row of the element table, decoded.
struct ElementRecord {
    enum MaterialKind { Metal = 0, NonMetal = 1, Metalloid = 2, NobleGas = 3 };
    enum State { Solid = 0, Liquid = 1, Gas = 2 };

    QString symbol;
    int atomicNumber = 0;
    int massNumber = 0;
    QString names[3]; // German, French, English, as stored
    int materialType = 0;
    int stateOfMatter = 0;
    int period = 0;
    QString group; // "I" .. "VIII", or the code "9", "10", "11"
    int radioactive = 0;
    int pictureIndex = -1;

    static ElementRecord Decode(const QString& record);

    QString name(int langIndex) const {
        return names[langIndex >= 0 && langIndex < 3 ? langIndex : 0];
    }

    // 0 for a main group (a Roman numeral), else 9 transition group,
    // 10 lanthanides, 11 actinides.
    int groupCode() const;
};

// The entry (numbered from 1) of the sample picture list for a picture index,
// with the language variant of index 36; 0 when the element has no picture.
int SamplePictureEntry(int pictureIndex, int langIndex);
