#pragma once

#include "app/AppState.h"
#include "app/NumberText.h"
#include "modules/ions/ElectronExchange.h"
#include "modules/ions/IonData.h"
#include "modules/ions/IonLookups.h"
#include "modules/ions/IonicFormula.h"
#include "modules/ions/SaltExercise.h"
#include "support/LanguageState.h"

#include <QStringList>

#include <gtest/gtest.h>

// Shared helpers of the ions tests: the questions of a formation equation
// built straight from the tables.

// Row of a formula in the species name table; the last match wins.
inline int SpeciesIndexLast(const QString& formula) {
    const auto& names = IonData::Get().speciesNames();
    int found = -1;
    for (int j = 0; j < names.size(); ++j) {
        if (names.at(j).formula == formula)
            found = j;
    }
    return found;
}

inline QString SpeciesNameAt(int row, int lang) {
    const auto& names = IonData::Get().speciesNames();
    return row >= 0 && row < names.size() ? names.at(row).name(lang) : QString();
}

// The electron-exchange questions of a formation equation in a language,
// read straight from the tables, independently of the exercise's own draw.
inline ExchangeTask TaskFromTables(const QString& equation, int lang) {
    const FormationTerms e = SplitFormationEquation(equation);
    ExchangeTask t;
    t.metal = e.formulas[0];
    const QString nonMetal = e.formulas[1];
    t.nonMetal = nonMetal.size() > 1 ? nonMetal.left(nonMetal.size() - 1) : nonMetal;
    for (const ReactingSpecies& s : IonData::Get().reactingSpecies()) {
        if (s.species == t.metal) {
            t.metalOuter = s.outerElectrons;
            t.metalIon = s.ion;
        }
        if (s.species == nonMetal) {
            t.nonMetalOuter = s.outerElectrons;
            t.nonMetalIon = s.ion;
        }
    }
    t.metalNobleSymbol = NobleGasOf(t.metal);
    t.metalNobleName = NobleGasName(lang, t.metalNobleSymbol);
    t.nonMetalNobleSymbol = NobleGasOf(nonMetal);
    t.nonMetalNobleName = NobleGasName(lang, t.nonMetalNobleSymbol);
    const int metalRow = SpeciesIndexLast(t.metal);
    const int nonMetalRow = SpeciesIndexLast(nonMetal);
    t.metalName = SpeciesNameAt(metalRow, lang);
    t.nonMetalAtomName = SpeciesNameAt(nonMetalRow + 1, lang);
    t.nonMetalIonName = SpeciesNameAt(nonMetalRow + 2, lang);
    return t;
}
