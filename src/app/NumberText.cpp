/*
 * Reads the leading number of a text by hand, digit by digit, with no locale, grouping or
 * exponent. It then turns that number into a half-even rounded int clamped to the int range, or
 * into the line-print form of an integer.
 */
#include "app/NumberText.h"

#include <climits>
#include <cmath>

double NumberValue(const QString& text) {
    int i = 0;
    const int n = static_cast<int>(text.size());
    // Only spaces and tabs count as leading blanks.
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    double value = 0;
    bool any = false;
    // Each digit shifts the value one place: "42" gives 0*10+4 = 4, then 4*10+2 = 42.
    while (i < n && text[i] >= u'0' && text[i] <= u'9') {
        value = value * 10 + (text[i].unicode() - u'0');
        any = true;
        ++i;
    }
    // Digits after the point add at falling scales: ".25" gives 0.2 + 0.05. A lone "." or a bare
    // sign leaves any false and reads as 0.
    if (i < n && text[i] == u'.') {
        ++i;
        double scale = 0.1;
        while (i < n && text[i] >= u'0' && text[i] <= u'9') {
            value += (text[i].unicode() - u'0') * scale;
            scale /= 10;
            any = true;
            ++i;
        }
    }
    // A digit string too long for a double also reads as 0.
    if (!any || !std::isfinite(value))
        return 0;
    return negative ? -value : value;
}

long long RoundHalfEven(double value) {
    if (!std::isfinite(value))
        return 0;
    const double r = std::nearbyint(value); // default rounding mode: half to even
    // A value at or beyond the long long limits, as doubles, would overflow the cast, so it is
    // clamped first.
    if (r >= static_cast<double>(LLONG_MAX))
        return LLONG_MAX;
    if (r <= static_cast<double>(LLONG_MIN))
        return LLONG_MIN;
    return static_cast<long long>(r);
}

int IntegerValue(const QString& text) {
    const long long v = RoundHalfEven(NumberValue(text));
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

QString LinePrintInteger(long long value) {
    return value < 0 ? QString::number(value) : QStringLiteral(" ") + QString::number(value);
}
