#pragma once

#include "app/AppState.h"

#include <QString>

// Row n of the module's text table in the current language.
QString IonText(const AppState& state, int row);

// The noble gas whose electron configuration the ion of an element symbol or
// element molecule reaches ("O2" -> "Ne"); empty when the symbol is not listed.
QString NobleGasOf(const QString& symbol);

// A count or charge in a message: plain digits, a minus when negative.
inline QString Num(int value) {
    return QString::number(value);
}

// The name of a noble gas ("Ne") in a language; empty when not a noble gas.
QString NobleGasName(int langIndex, const QString& nobleGas);
inline QString NobleGasName(const AppState& state, const QString& nobleGas) {
    return NobleGasName(state.LangIndex, nobleGas);
}

// Row of an ion ("SO42-") in the ion table, the first one when listed twice.
// An ion that is not listed gives 0, the lithium ion's row.
int IonIndex(const QString& ion);

// Row of a formula in the species name table; -1 when it is not named there.
int SpeciesIndex(const QString& formula);
