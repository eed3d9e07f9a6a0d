/*
 * Serves the shared equation tables from BuiltInData by object and list name, and answers
 * formula-name and symbol lookups through an index that is built once, on first use. Formulas and
 * Names are parallel lists, so the row NameRow finds in one indexes the other; FormulaName joins
 * the two and checks that row against the length of the names list.
 */
#include "chem/EquationData.h"

#include "app/BuiltInData.h"

#include <QHash>
#include <QSet>

namespace {

const QString kObject = QStringLiteral("FrmErnEqnData");

// Lookups by formula and symbol run for every term the parser reads, so the
// first-row index and the symbol set are built once instead of scanning.
struct Index {
    QHash<QString, int> firstRow;
    QSet<QString> symbols;
};

const Index& index() {
    // A function-local static is initialised once, even when first reached from two threads, so
    // the worker thread and the interface share one index.
    static const Index instance = [] {
        Index built;
        const QStringList& formulas = EquationData::Formulas();
        // Walking backwards leaves each formula at its first row.
        for (int row = static_cast<int>(formulas.size()) - 1; row >= 0; --row)
            built.firstRow.insert(formulas.at(row), row);
        for (const QString& symbol : EquationData::ElementSymbols())
            built.symbols.insert(symbol);
        return built;
    }();
    return instance;
}

} // namespace

namespace EquationData {

const QStringList& Formulas() {
    return BuiltInData::list(kObject, QStringLiteral("LstFormel"));
}

const QStringList& Names(int langIndex) {
    return BuiltInData::sublist(kObject, QStringLiteral("LstNom"), langIndex);
}

int NameRow(const QString& formula, bool gasName) {
    const auto& rows = index().firstRow;
    auto it = rows.constFind(formula);
    if (it == rows.constEnd())
        return -1;
    int row = it.value();
    const QStringList& formulas = Formulas();
    // The acid row comes first, so a gas name is the row right after it, and only when that row
    // repeats the same formula.
    if (gasName && row + 1 < formulas.size() && formulas.at(row + 1) == formula)
        ++row;
    return row;
}

QString FormulaName(const QString& formula, int langIndex, bool gasName) {
    const int row = NameRow(formula, gasName);
    const QStringList& names = Names(langIndex);
    // The row is checked against the names list as well, which is empty for a language index
    // outside 0..2.
    return row >= 0 && row < names.size() ? names.at(row) : QString();
}

const QStringList& ElementSymbols() {
    return BuiltInData::list(kObject, QStringLiteral("LstElmts"));
}

bool IsElementSymbol(const QString& symbol) {
    return index().symbols.contains(symbol);
}

const QStringList& BuiltInLevelList(EquationModule module, int level) {
    // The module chooses the object that holds the level lists, and level picks the sublist inside
    // it.
    if (module == EquationModule::SettingUp)
        return BuiltInData::sublist(QStringLiteral("EqnLevelEditor"),
                                    QStringLiteral("LstEqnGleichung"), level);
    return BuiltInData::sublist(QStringLiteral("ErnLevelEditor"), QStringLiteral("LstErnGleichung"),
                                level);
}

const TextTable& Texts() {
    static const TextTable table(kObject);
    return table;
}

QString Text(const AppState& state, int row) {
    return Texts().text(state, row);
}

} // namespace EquationData
