/*
 * Serves the formulas module's built-in tables from BuiltInData under two object names, FrmForData
 * and ForLevelEditor. The compound lines of every level are parsed into CompoundRecord lists once,
 * on first use, and held in a function-local static. ValenceNumber and ComponentName turn record
 * fields into numbers and display names.
 */
#include "modules/formulas/FormulaData.h"

#include "app/BuiltInData.h"
#include "app/NumberText.h"

#include <array>

namespace {

const QString kObject = QStringLiteral("FrmForData");
const QString kEditor = QStringLiteral("ForLevelEditor");

const std::array<QList<CompoundRecord>, FormulaData::LevelCount>& compounds() {
    // The lambda runs once, at the first call; C++ makes this static initialisation thread-safe.
    static const auto instance = [] {
        std::array<QList<CompoundRecord>, FormulaData::LevelCount> built;
        for (int level = 0; level < FormulaData::LevelCount; ++level) {
            const QStringList& table = FormulaData::BuiltInTable(level);
            built[static_cast<size_t>(level)].reserve(table.size());
            for (const QString& line : table)
                built[static_cast<size_t>(level)].append(CompoundRecord::FromText(line));
        }
        return built;
    }();
    return instance;
}

} // namespace

namespace FormulaData {

const QStringList& BuiltInTable(int level) {
    return BuiltInData::sublist(kObject, QStringLiteral("LstAllData"), level);
}

// An out-of-range level gets a static empty list, so the returned reference always stays valid.
const QList<CompoundRecord>& BuiltInCompounds(int level) {
    static const QList<CompoundRecord> none;
    if (level < 0 || level >= LevelCount)
        return none;
    return compounds()[static_cast<size_t>(level)];
}

int ValenceNumber(const QString& text) {
    const int number = IntegerValue(text);
    if (number != 0)
        return number;
    static const QStringList roman = {QStringLiteral("I"),   QStringLiteral("II"),
                                      QStringLiteral("III"), QStringLiteral("IV"),
                                      QStringLiteral("V"),   QStringLiteral("VI")};
    return static_cast<int>(roman.indexOf(text)) + 1; // not found: -1 + 1 = 0
}

const QStringList& ComponentSymbols() {
    return BuiltInData::list(kObject, QStringLiteral("LstElemSym"));
}

const QStringList& ComponentNames(int langIndex) {
    return BuiltInData::sublist(kObject, QStringLiteral("LstNomElem"), langIndex);
}

QString ComponentName(const QString& symbol, int langIndex) {
    // lastIndexOf makes the last matching row win when a symbol occurs more than once.
    const qsizetype row = ComponentSymbols().lastIndexOf(symbol);
    if (row < 0)
        return symbol;
    const QStringList& names = ComponentNames(langIndex);
    // A symbol row with no name in that language yields an empty name.
    return row < names.size() ? names.at(row) : QString();
}

const QStringList& CationSymbols() {
    return BuiltInData::list(kEditor, QStringLiteral("LstCation"));
}

const QStringList& AnionSymbols() {
    return BuiltInData::list(kEditor, QStringLiteral("LstAnion"));
}

const TextTable& Texts() {
    static const TextTable table(kObject);
    return table;
}

QString MendedRecord(const QString& line) {
    return BuiltInData::MendedRecord(kObject, line);
}

} // namespace FormulaData
