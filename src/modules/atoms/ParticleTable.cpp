/*
 * Builds the particle rows and the anion-name lists of the atoms module once from built-in data
 * lists, then serves them read-only. Each row takes its symbol, charge and Roman numeral from
 * parallel lists at the same index. It takes one name from each of the three language sublists.
 */
#include "modules/atoms/ParticleTable.h"

#include "app/BuiltInData.h"

namespace {
const QString Object = QStringLiteral("FrmIsodata");
}

const ParticleTable& ParticleTable::Get() {
    // As a function-local static, the table is built on the first call and shared by every later
    // caller.
    static const ParticleTable table;
    return table;
}

ParticleTable::ParticleTable() {
    const QStringList& symbols = BuiltInData::list(Object, QStringLiteral("LstElem"));
    const QStringList& charges = BuiltInData::list(Object, QStringLiteral("LstCharge"));
    // The suffix list is one row shorter than the others: the last particle
    // reads an empty suffix.
    const QStringList& romans = BuiltInData::list(Object, QStringLiteral("LstRom"));
    rows_.reserve(symbols.size());
    for (int i = 0; i < symbols.size(); ++i) {
        // value(i) gives an empty string past a list's end. A shorter charge or numeral list
        // therefore leaves that field empty and does not fail.
        Particle p{symbols.at(i), charges.value(i), romans.value(i), {}};
        for (int lang = 0; lang < 3; ++lang)
            p.names.append(BuiltInData::sublist(Object, QStringLiteral("LstNom"), lang).value(i));
        rows_.append(p);
    }
    anionSymbols_ = BuiltInData::list(Object, QStringLiteral("LstAnionS"));
    for (int lang = 0; lang < 3; ++lang)
        anionNames_.append(BuiltInData::sublist(Object, QStringLiteral("LstAnion"), lang));
}

const Particle& ParticleTable::row(int index) const {
    static const Particle none;
    return index >= 0 && index < rows_.size() ? rows_.at(index) : none;
}

QString ParticleTable::AnionName(const QString& symbol, int langIndex) const {
    const int index = static_cast<int>(anionSymbols_.indexOf(symbol));
    // An unknown symbol (indexOf gives -1) or a language outside the loaded lists yields an empty
    // name. A language list shorter than the symbol list does too, through value().
    if (index < 0 || langIndex < 0 || langIndex >= anionNames_.size())
        return {};
    return anionNames_.at(langIndex).value(index);
}
