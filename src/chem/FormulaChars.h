#pragma once

#include <QChar>
#include <QString>

// The characters formulas and equations are written in: ASCII letters and
// digits only (QChar's own tests would let other scripts' letters and digits
// into a formula).
namespace FormulaChars {

inline bool IsUpper(QChar c) {
    return c >= u'A' && c <= u'Z';
}
inline bool IsLower(QChar c) {
    return c >= u'a' && c <= u'z';
}
inline bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
// The character at i, or a blank beyond either end: a scan may look past the
// end of a formula and must see nothing there.
inline QChar At(const QString& s, qsizetype i) {
    return i >= 0 && i < s.size() ? s.at(i) : QChar(u' ');
}

} // namespace FormulaChars
