/*
 * Small text helpers for element records and captions: picking one comma-separated field,
 * capitalising the first letter, and putting the French definite article before a name.
 */
#pragma once

#include <QString>

// Stand-ins for the shared language helpers until they are available.
namespace ElementTextHelpers {

inline QString CsvField(const QString& record, int n) {
    // An n below 1, or a record shorter than two characters, gives empty text.
    if (n < 1 || record.size() < 2)
        return {};
    // The added comma lets the last field end at a comma like every other. For "H,1,1" and n 2,
    // the text is "H,1,1,", the field starts after index 1 and ends at index 3, giving "1". Asking
    // past the last field gives empty text.
    const QString text = record + u',';
    qsizetype start = 0;
    for (int i = 1; i < n; ++i) {
        const qsizetype comma = text.indexOf(u',', start);
        if (comma < 0)
            return {};
        start = comma + 1;
    }
    const qsizetype end = text.indexOf(u',', start);
    if (end < 0)
        return {};
    return text.mid(start, end - start);
}

inline QString CapitalizeFirst(const QString& text) {
    if (text.isEmpty())
        return text;
    return text.left(1).toUpper() + text.mid(1);
}

inline QString FrenchArticle(int langIndex, const QString& name, bool capital) {
    // Only language index 1 gets an article; other languages and an empty name come back
    // unchanged.
    if (langIndex != 1 || name.isEmpty())
        return name;
    const QChar c = name.at(0);
    const bool upper = (c >= u'A' && c <= u'Z') || c == u'É';
    // A name starting with a capital is lowered at its first letter: "Azote" gives "l'azote" and
    // "Fer" gives "le fer". The capital flag only chooses "L'"/"Le" over "l'"/"le".
    if (upper) {
        const bool elide = QStringLiteral("EÉAOIYUH").contains(c);
        const QString rest = name.left(1).toLower() + name.mid(1);
        return (elide ? (capital ? QStringLiteral("L'") : QStringLiteral("l'"))
                      : (capital ? QStringLiteral("Le ") : QStringLiteral("le "))) +
               rest;
    }
    // Any other first character, including uppercase letters outside A..Z and É, keeps the name
    // exactly as given.
    const bool elide = QStringLiteral("aéoieh").contains(c);
    return (elide ? (capital ? QStringLiteral("L'") : QStringLiteral("l'"))
                  : (capital ? QStringLiteral("Le ") : QStringLiteral("le "))) +
           name;
}

} // namespace ElementTextHelpers
