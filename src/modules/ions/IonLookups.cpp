/*
 * Lookups into the shared IonData tables. Each function either finds a row by exact string
 * comparison and reads a parallel table at that row, or turns a row number into text of the
 * current language.
 */
#include "modules/ions/IonLookups.h"

#include "app/TextTable.h"
#include "modules/ions/IonData.h"

QString NobleGasOf(const QString& symbol) {
    const IonData& data = IonData::Get();
    // The row of the symbol in the element list indexes the parallel noble-gas list; indexOf gives
    // -1 when the symbol is absent, hence the empty result.
    const int row = static_cast<int>(data.nobleGasElements().indexOf(symbol));
    return row < 0 ? QString() : data.nobleGases().value(row);
}

QString NobleGasName(int langIndex, const QString& nobleGas) {
    const IonData& data = IonData::Get();
    const int row = static_cast<int>(data.nobleGasSymbols().indexOf(nobleGas));
    return row < 0 ? QString() : data.nobleGasName(row, langIndex);
}

int IonIndex(const QString& ion) {
    const QVector<Ion>& ions = IonData::Get().ions();
    for (int i = 0; i < ions.size(); ++i) {
        if (ions.at(i).text() == ion)
            return i;
    }
    return 0;
}

int SpeciesIndex(const QString& formula) {
    const QVector<SpeciesName>& names = IonData::Get().speciesNames();
    for (int i = 0; i < names.size(); ++i) {
        if (names.at(i).formula == formula)
            return i;
    }
    return -1;
}

QString IonText(const AppState& state, int row) {
    // The table is built on the first call and reused by every later one.
    static const TextTable texts(QStringLiteral("FrmSelData"), QStringLiteral("Rtext"));
    return texts.text(state, row);
}
