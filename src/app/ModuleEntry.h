#pragma once

#include <QString>

#include <array>

// The entries of the table of contents, in the order of their captions'
// rows: the seven exercise modules, then the equation checker.
enum class ModuleEntry {
    Elements,
    Formulas,
    Balancing,
    Equations,
    Atoms,
    Ions,
    Reactions,
    Checker,
};

inline constexpr int ModuleEntryCount = 8;

inline constexpr std::array<ModuleEntry, ModuleEntryCount> AllModuleEntries = {
    ModuleEntry::Elements, ModuleEntry::Formulas, ModuleEntry::Balancing, ModuleEntry::Equations,
    ModuleEntry::Atoms,    ModuleEntry::Ions,     ModuleEntry::Reactions, ModuleEntry::Checker};

// The exercise modules alone: they have options and score tables.
inline constexpr std::array<ModuleEntry, 7> ExerciseModules = {
    ModuleEntry::Elements, ModuleEntry::Formulas, ModuleEntry::Balancing, ModuleEntry::Equations,
    ModuleEntry::Atoms,    ModuleEntry::Ions,     ModuleEntry::Reactions};

// The module key that tags its options and scores ("Elm", "For", "Ern",
// "Eqn", "Iso", "Sel", "Tip"); empty for the checker.
QString ModuleKey(ModuleEntry entry);

// The entry's help page ("elements" … "checker"): the table of contents and
// the module window both show this one.
QString ModuleHelpTopic(ModuleEntry entry);

// The entry at position index of AllModuleEntries.
inline ModuleEntry ModuleEntryAt(int index) {
    return static_cast<ModuleEntry>(index);
}
inline int ModuleEntryIndex(ModuleEntry entry) {
    return static_cast<int>(entry);
}
