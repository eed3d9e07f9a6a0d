#pragma once

#include "app/ClassOverviewText.h"
#include "app/MainRows.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

// The entries of the table of contents: the seven exercise modules and the
// equation checker. Every fact about an entry is a field of its row in
// ModuleTable below; every list of modules in the program is read from it.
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

struct ModuleRow {
    ModuleEntry entry;
    // Tags the module's options and scores ("ScoreElm…", the Scores block
    // "Elm"); empty for an entry without a score table.
    const char* key;
    // Its help page: the table of contents and the module window show it.
    const char* helpTopic;
    // Its name in the class reports of zolvek-scores (CSV and JSON).
    const char* reportName;
    // Row of the application's text table (FrmZolvekData) with its caption
    // in the table of contents, also the full name in the class overview.
    int captionRow;
    // Row of the class overview's text table with its short name (column
    // headings, module choice, chart legend); -1 for the checker.
    int shortNameRow;
    // Place from the top in the table of contents; the exercise modules keep
    // this order in the class overview, its reports and its chart.
    int place;
    // Colour of its line in the class overview's chart, 0xRRGGBB.
    std::uint32_t chartColour;
    // The equation checker: no level, no options, no score table.
    bool checker = false;
};

// One row per entry, in the order of ModuleEntry (the Lblchx index of the
// table of contents).
inline constexpr std::array<ModuleRow, 8> ModuleTable = {{
    {ModuleEntry::Elements, "Elm", "elements", "elements", MainRow::PeriodicTableOfElements,
     ClassOverviewText::ElementsName, 0, 0x1971c2},
    {ModuleEntry::Formulas, "For", "formulas", "formulas", MainRow::SettingUpChemicalFormulas,
     ClassOverviewText::FormulasName, 1, 0xe66c00},
    {ModuleEntry::Balancing, "Ern", "balancing", "balancing", MainRow::BalancingContentsEntry,
     ClassOverviewText::BalancingName, 3, 0x2e9d5b},
    {ModuleEntry::Equations, "Eqn", "equations", "setting-up", MainRow::SettingUpAndBalancing,
     ClassOverviewText::SettingUpName, 4, 0xc01c28},
    {ModuleEntry::Atoms, "Iso", "atoms", "atoms", MainRow::AtomicStructureProtonsNeutrons,
     ClassOverviewText::AtomsName, 6, 0x865e3c},
    {ModuleEntry::Ions, "Sel", "ions", "ions", MainRow::IonsAndIonicBonding,
     ClassOverviewText::IonsName, 7, 0x3d3d3d},
    {ModuleEntry::Reactions, "Tip", "reactions", "reactions", MainRow::ReactionTypes,
     ClassOverviewText::ReactionsName, 5, 0x813d9c},
    {ModuleEntry::Checker, "", "checker", "", MainRow::CheckAnEquation, -1, 2, 0x000000, true},
}};

inline constexpr int ModuleEntryCount = static_cast<int>(ModuleTable.size());

namespace ModuleTableDetail {
constexpr bool RowsInEnumOrder() {
    for (std::size_t i = 0; i < ModuleTable.size(); ++i)
        if (static_cast<std::size_t>(ModuleTable[i].entry) != i)
            return false;
    return true;
}
constexpr int CountExerciseModules() {
    return static_cast<int>(std::count_if(ModuleTable.begin(), ModuleTable.end(),
                                          [](const ModuleRow& r) { return !r.checker; }));
}
} // namespace ModuleTableDetail
static_assert(ModuleTableDetail::RowsInEnumOrder(), "ModuleTable rows follow ModuleEntry");

inline constexpr int ExerciseModuleCount = ModuleTableDetail::CountExerciseModules();

inline const ModuleRow& ModuleRowOf(ModuleEntry entry) {
    return ModuleTable[static_cast<std::size_t>(entry)];
}

// Every entry from the top of the table of contents down.
inline constexpr std::array<ModuleEntry, ModuleTable.size()> EntriesInScreenOrder = [] {
    std::array<ModuleEntry, ModuleTable.size()> order{};
    for (const ModuleRow& row : ModuleTable)
        order[static_cast<std::size_t>(row.place)] = row.entry;
    return order;
}();

// The exercise modules alone (they have options and score tables), in the
// order of ModuleEntry.
inline constexpr std::array<ModuleEntry, ExerciseModuleCount> ExerciseModules = [] {
    std::array<ModuleEntry, ExerciseModuleCount> modules{};
    std::size_t n = 0;
    for (const ModuleRow& row : ModuleTable)
        if (!row.checker)
            modules[n++] = row.entry;
    return modules;
}();

// The exercise modules in the order of the table of contents: the class
// overview's columns, module choice, reports and chart follow it.
inline constexpr std::array<ModuleEntry, ExerciseModuleCount> ModulesInScreenOrder = [] {
    std::array<ModuleEntry, ExerciseModuleCount> modules{};
    std::size_t n = 0;
    for (const ModuleEntry entry : EntriesInScreenOrder)
        if (!ModuleTable[static_cast<std::size_t>(entry)].checker)
            modules[n++] = entry;
    return modules;
}();

// The module key that tags its options and scores; empty for the checker.
inline QString ModuleKey(ModuleEntry entry) {
    return QString::fromLatin1(ModuleRowOf(entry).key);
}

// The entry's help page ("elements" … "checker").
inline QString ModuleHelpTopic(ModuleEntry entry) {
    return QString::fromLatin1(ModuleRowOf(entry).helpTopic);
}

// The exercise module whose help page is topic; none for the checker or an
// unknown topic.
inline std::optional<ModuleEntry> ModuleOfHelpTopic(const QString& topic) {
    for (const ModuleRow& row : ModuleTable)
        if (!row.checker && topic == QLatin1StringView(row.helpTopic))
            return row.entry;
    return std::nullopt;
}

// The entry at position index of ModuleTable.
inline ModuleEntry ModuleEntryAt(int index) {
    return static_cast<ModuleEntry>(index);
}
inline int ModuleEntryIndex(ModuleEntry entry) {
    return static_cast<int>(entry);
}
