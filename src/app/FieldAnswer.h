#pragma once

#include "app/JudgedItem.h"

#include <QString>

#include <array>
#include <cstddef>

// The number of fields of a field enum: its last value, Count, follows the
// last field, so a field added to the enum is counted.
template <typename Field>
inline constexpr std::size_t FieldCount = static_cast<std::size_t>(Field::Count);

// What the pupil typed into an answer dialog, box by box, indexed by the
// dialog's field enum. Boxes a dialog does not have stay empty.
template <typename Field, std::size_t Count = FieldCount<Field>> struct FieldAnswer {
    std::array<QString, Count> boxes;
    QString& operator[](Field f) { return boxes[static_cast<std::size_t>(f)]; }
    const QString& operator[](Field f) const { return boxes[static_cast<std::size_t>(f)]; }
    // A choice among options is answered by the number of the chosen option,
    // -1 for none (an empty box).
    int option(Field f) const { return (*this)[f].isEmpty() ? -1 : (*this)[f].toInt(); }
    void setOption(Field f, int option) {
        (*this)[f] = option < 0 ? QString() : QString::number(option);
    }
    // Puts the correction of a wrong item into its box, as the dialog shows
    // it once the item is walked; an item of no box of this answer changes
    // nothing.
    void Correct(const JudgedItem& item) {
        if (item.right || !item.applyCorrection || item.field < 0 ||
            item.field >= static_cast<int>(Count))
            return;
        boxes[static_cast<std::size_t>(item.field)] = item.correctionText;
    }
};

// The names of a field enum's values in its order: what the item history
// writes for a wrong field ("Formula", "CationName"). A name holds letters
// only, so it never meets the history file's separators.
template <std::size_t Count> using FieldNames = std::array<const char*, Count>;

// Every field has a name (an array initialised short leaves the rest null).
template <std::size_t Count> constexpr bool EveryFieldNamed(const FieldNames<Count>& names) {
    for (const char* name : names)
        if (name == nullptr || *name == 0)
            return false;
    return true;
}

// The name of field; its number where the enum has no such value.
template <std::size_t Count> QString FieldNameIn(const FieldNames<Count>& names, int field) {
    if (field < 0 || field >= static_cast<int>(Count))
        return QString::number(field);
    return QString::fromLatin1(names[static_cast<std::size_t>(field)]);
}
