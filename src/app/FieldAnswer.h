#pragma once

#include <QString>

#include <array>
#include <cstddef>

// What the pupil typed into an answer dialog, box by box, indexed by the
// dialog's field enum (whose last value is Count-1). Boxes a dialog does not
// have stay empty.
template <typename Field, std::size_t Count> struct FieldAnswer {
    std::array<QString, Count> boxes;
    QString& operator[](Field f) { return boxes[static_cast<std::size_t>(f)]; }
    const QString& operator[](Field f) const { return boxes[static_cast<std::size_t>(f)]; }
};
