#pragma once

#include <QString>

#include <ostream>

// Readable Qt values in test failure messages (GoogleTest finds these by
// argument-dependent lookup).
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
