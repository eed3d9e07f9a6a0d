#include "modules/formulas/CompoundRecord.h"

#include <QStringList>

CompoundRecord CompoundRecord::FromText(const QString& line) {
    // Fields are counted from the start, so a line from a hand-made file that
    // lacks the trailing comma (or has extra fields) still yields its nine.
    // A line of fewer than two characters holds no fields at all.
    const QStringList fields = line.size() < 2 ? QStringList() : line.split(QLatin1Char(','));
    auto field = [&fields](int n) { return n < fields.size() ? fields.at(n) : QString(); };
    CompoundRecord record;
    record.text = line;
    record.Formula = field(0);
    record.NameGe = field(1);
    record.NameFr = field(2);
    record.NameBr = field(3);
    record.Symbol1 = field(4);
    record.Symbol2 = field(5);
    record.Valence1 = field(6);
    record.Valence2 = field(7);
    record.RegularOrder = field(8);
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
