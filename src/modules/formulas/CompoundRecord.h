#pragma once

#include <QString>

// One compound of the formulas module, held as one comma-separated line:
// formula, the three names, the two component symbols, their valences and
// whether the formula follows the ordering rules, then a trailing comma.
// Level-set files store the line unchanged, so the text is kept beside the
// fields.
struct CompoundRecord {
    QString text;    // the line as stored
    QString Formula; // as the pupil must type it, e.g. "CuSO4.5 H2O"
    QString NameGe;  // a name may hold two accepted alternatives
    QString NameFr;  // (" oder ", " ou ", " or ")
    QString NameBr;
    QString Symbol1; // the component the formula writes first (H2Se, H2Te: second)
    QString Symbol2;
    QString Valence1; // Arabic digits, or a Roman numeral when the component has several
    QString Valence2;
    QString RegularOrder; // "1", or "0" for an exception to the ordering rules

    static CompoundRecord FromText(const QString& line);

    // The name in language langIndex (0 German, 1 French, 2 English).
    QString Name(int langIndex) const;
    bool IsRegularOrder() const { return RegularOrder == QLatin1String("1"); }
};
