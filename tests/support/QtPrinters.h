#pragma once

#include <QRect>
#include <QString>

#include <ostream>

// Readable Qt values in test failure messages (GoogleTest finds these by
// argument-dependent lookup).
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.width() << 'x' << r.height() << " at " << r.x() << ',' << r.y();
}
