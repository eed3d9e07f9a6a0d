#pragma once

#include "app/AppState.h"

#include <QString>

// Atomic number of the first element-table record with this symbol; 0 when
// no record has it.
int AtomicNumberOf(const QString& symbol);

// Mass number of the first element-table record with this symbol; 0 when no
// record has it.
int MassNumberOf(const QString& symbol);

// A stored charge ("+2", "-1", "0") in the form written after a symbol: "2+",
// "-", or empty for a neutral particle. Charges of one digit only.
QString ChargeSuffix(const QString& charge);

// The particle's name in a language: "Eisen(II)-Ion", "ion oxyde", "lithium".
// charge is the ChargeSuffix form ("2+", "-", or empty for an atom); a negative
// ion is named by its anion name, or by the element name when none is listed.
QString IonName(int langIndex, const QString& name, const QString& symbol, const QString& charge,
                const QString& roman);
inline QString IonName(const AppState& state, const QString& name, const QString& symbol,
                       const QString& charge, const QString& roman) {
    return IonName(state.LangIndex, name, symbol, charge, roman);
}
