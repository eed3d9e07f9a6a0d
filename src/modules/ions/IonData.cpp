/*
 * Builds the ion module's tables once from the built-in data object, one parallel list at a time.
 * For each table, a leading list fixes the row count. Each companion list is read with value(i),
 * so a companion shorter than the leading list yields empty text for the missing rows instead of
 * failing. Names come as three per-language sublists gathered row by row. Get hands out one
 * function-local static instance, built on the first call and then shared read-only.
 */
#include "modules/ions/IonData.h"

#include "app/BuiltInData.h"
#include "app/NumberText.h"

namespace {

const QString Object = QStringLiteral("FrmSelData");

const QStringList& List(const char* key) {
    return BuiltInData::list(Object, QLatin1String(key));
}

// Takes the row's entry from each of the three language sublists in order, so index 0 to 2 of the
// result is the language index. A row absent from a sublist gives an empty name for that language.
QStringList NamesOf(const char* key, int row) {
    QStringList names;
    for (int lang = 0; lang < 3; ++lang)
        names.append(BuiltInData::sublist(Object, QLatin1String(key), lang).value(row));
    return names;
}

} // namespace

// A function-local static is initialised once, on the first call, and the language makes that
// initialisation thread-safe.
const IonData& IonData::Get() {
    static const IonData data;
    return data;
}

IonData::IonData() {
    const QStringList& symbols = List("LstElem");
    for (int i = 0; i < symbols.size(); ++i) {
        EasyElement e;
        e.symbol = symbols.at(i);
        e.atomicNumberText = List("LstZi").value(i);
        e.massNumberText = List("LstAi").value(i);
        e.atomicNumber = IntegerValue(e.atomicNumberText);
        e.massNumber = IntegerValue(e.massNumberText);
        e.ionCharge = List("LstCH0").value(i);
        e.names = NamesOf("LstNom", i);
        easyElements_.append(e);
    }

    nobleGasElements_ = List("LstSymbElem");
    nobleGases_ = List("LstSymbEdel");
    nobleGasSymbols_ = List("LstEdelS");
    for (int lang = 0; lang < 3; ++lang)
        nobleGasNames_.append(BuiltInData::sublist(Object, QStringLiteral("LstEdelN"), lang));

    const QStringList& ionSymbols = List("LstSbL1L3");
    for (int i = 0; i < ionSymbols.size(); ++i)
        ions_.append(Ion{ionSymbols.at(i), List("LstChL1L3").value(i), NamesOf("LstIonName", i)});

    const QStringList& formulas = List("Lstform2");
    for (int i = 0; i < formulas.size(); ++i)
        salts_.append(Salt{formulas.at(i), List("LstKat2").value(i), List("LstAni2").value(i),
                           NamesOf("LstFormN2", i)});

    formationEquations_ = List("Lstgleich");

    const QStringList& species = List("Lstelec");
    for (int i = 0; i < species.size(); ++i) {
        const QString electrons = List("LstAelec").value(i);
        reactingSpecies_.append(ReactingSpecies{species.at(i), electrons, IntegerValue(electrons),
                                                List("Lstion3").value(i)});
    }

    const QStringList& named = List("LstFormule3");
    for (int i = 0; i < named.size(); ++i)
        speciesNames_.append(SpeciesName{named.at(i), NamesOf("LstNom3", i)});
}

// An out-of-range language index gives an empty name, and so does an out-of-range row, because
// value() is used for the row.
QString IonData::nobleGasName(int row, int langIndex) const {
    if (langIndex < 0 || langIndex >= nobleGasNames_.size())
        return {};
    return nobleGasNames_.at(langIndex).value(row);
}
