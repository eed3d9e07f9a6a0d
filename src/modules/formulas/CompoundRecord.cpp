#include "modules/formulas/CompoundRecord.h"

#include "chem/LanguageHelpers.h"

CompoundRecord CompoundRecord::FromText(const QString& line) {
    // Fields are counted from the start, so a line from a hand-made file that
    // lacks the trailing comma (or has extra fields) still yields its nine.
    CompoundRecord record;
    record.text = line;
    record.Formula = CsvField(line, 1);
    record.NameGe = CsvField(line, 2);
    record.NameFr = CsvField(line, 3);
    record.NameBr = CsvField(line, 4);
    record.Symbol1 = CsvField(line, 5);
    record.Symbol2 = CsvField(line, 6);
    record.Valence1 = CsvField(line, 7);
    record.Valence2 = CsvField(line, 8);
    record.RegularOrder = CsvField(line, 9);
    return record;
}

QString CompoundRecord::Name(int langIndex) const {
    switch (langIndex) {
    case 0:
        return NameGe;
    case 1:
        return NameFr;
    case 2:
        return NameBr;
    default:
        return QString();
    }
}
