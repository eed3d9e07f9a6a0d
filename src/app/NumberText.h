#pragma once

#include <QString>

// The lenient number reading used for every numeric answer and file value:
// leading blanks skipped, an optional sign, digits, an optional decimal part;
// reading stops at the first other character. A text without a leading number
// is 0.
double NumberValue(const QString& text);

// Rounds to the nearest integer, halves to the even neighbour (1.5 -> 2, 2.5 -> 2).
long long RoundHalfEven(double value);

// NumberValue rounded half-even and clamped to the int range.
int IntegerValue(const QString& text);

// The classic line-print form of an integer: one leading blank when not
// negative (" 2", "-3").
QString LinePrintInteger(long long value);
