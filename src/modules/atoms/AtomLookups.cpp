/*
 * Looks up element numbers by symbol in the built-in element records, and turns stored charges and
 * names into the text shown for a particle. ElementField scans the records in order and returns
 * one field of the first record whose first field is the symbol. AtomicNumberOf reads field 2 of
 * that record and MassNumberOf reads field 3. IonName gets anion names from ParticleTable and the
 * words around the name from the module's text table.
 */
#include "modules/atoms/AtomLookups.h"
#include "modules/atoms/AtomRows.h"

#include "app/BuiltInData.h"
#include "app/NumberText.h"
#include "app/TextTable.h"
#include "chem/LanguageHelpers.h"
#include "modules/atoms/ParticleTable.h"

namespace {

// Field (1-based) of the first element record whose symbol matches.
QString ElementField(const QString& symbol, int field) {
    const QStringList& records =
        BuiltInData::list(QStringLiteral("FrmElmData"), QStringLiteral("LstAllData"));
    for (const QString& record : records) {
        if (CsvField(record, 1) == symbol)
            return CsvField(record, field);
    }
    return {};
}

} // namespace

int AtomicNumberOf(const QString& symbol) {
    return IntegerValue(ElementField(symbol, 2));
}

int MassNumberOf(const QString& symbol) {
    return IntegerValue(ElementField(symbol, 3));
}

QString ChargeSuffix(const QString& charge) {
    if (NumberValue(charge) == 0)
        return {};
    QString compact = charge;
    compact.remove(QLatin1Char(' '));
    // Moves the sign from the front to the end, so "+2" becomes "2+" and "-1" becomes "1-".
    QString suffix = compact.right(1) + compact.left(compact.size() - 1);
    // A charge of one drops its digit, so "1-" becomes "-" and "1+" becomes "+".
    if (suffix.startsWith(QLatin1Char('1')))
        suffix.remove(0, 1);
    return suffix;
}

QString IonName(int langIndex, const QString& name, const QString& symbol, const QString& charge,
                const QString& roman) {
    const TextTable texts(QStringLiteral("FrmIsodata"));
    // A positive ion keeps the element name and adds the Roman numeral between it and the ion
    // words.
    if (charge.endsWith(QLatin1Char('+')))
        return texts.text(langIndex, AtomRow::Ion) + name + roman +
               texts.text(langIndex, AtomRow::IonAfterName);
    if (charge.endsWith(QLatin1Char('-'))) {
        QString anion = ParticleTable::Get().AnionName(symbol, langIndex);
        // The element name is the fallback when no anion name is listed for this symbol or
        // language. A negative ion never gets the Roman numeral.
        if (anion.isEmpty())
            anion = name;
        return texts.text(langIndex, AtomRow::Ion) + anion +
               texts.text(langIndex, AtomRow::IonAfterName);
    }
    return name;
}
