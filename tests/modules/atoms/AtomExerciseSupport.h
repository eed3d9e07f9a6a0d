#pragma once

// The fixture and helpers of the atoms exercise's rule tables.

#include "modules/atoms/AtomExercise.h"

#include "support/LanguageState.h"
#include "support/TestServices.h"

#include <vector>

namespace {

// Rows of the particle table used below.
constexpr int LithiumAtom = 0;
constexpr int CarbonAtom = 13;
constexpr int ArgonAtom = 33;
constexpr int SodiumIon = 56;
constexpr int MagnesiumIon = 59;
constexpr int OxideIon = 66;
constexpr int ChlorideIon = 69;
constexpr int IronIIIIon = 75;

struct Fixture {
    explicit Fixture(int lang = 2, int level = 0) {
        SetLanguage(state, lang);
        state.LevelIndex = level;
    }
    // A particle of the table, with the variant of the single dialog.
    const AtomDrawn& Fill(int row, int variant = -1) { return exercise.Fill(row, variant); }

    AppState state;
    TestServices ts;
    AtomExercise exercise{state, ts.services};
};

// Everything right for the drawn particle, in every box.
inline AtomAnswer RightAnswer(const AtomExercise& e) {
    const AtomDrawn& d = e.current();
    AtomAnswer a;
    a[AtomField::Symbol] = e.SymbolWithCharge();
    a[AtomField::AtomicNumber] = QString::number(d.z);
    a[AtomField::MassNumber] = QString::number(d.a);
    a[AtomField::Name] = d.particleName;
    a[AtomField::Protons] = QString::number(d.z);
    a[AtomField::Electrons] = QString::number(d.z - d.c);
    a[AtomField::Neutrons] = QString::number(d.a - d.z);
    a[AtomField::MassNucleus] = QString::number(d.a);
    a[AtomField::MassShell] = "0";
    a[AtomField::MassAtom] = QString::number(d.a);
    a[AtomField::ChargeNucleus] = QString::number(d.z);
    a[AtomField::ChargeShell] = QString::number(d.c - d.z);
    a[AtomField::ChargeAtom] = d.charge;
    return a;
}

inline std::vector<AtomField> Fields(const JudgedItems& items) {
    std::vector<AtomField> fields;
    for (const JudgedItem& item : items)
        fields.push_back(static_cast<AtomField>(item.field));
    return fields;
}

// What the items add to the counters when all are right.
inline int Weight(const JudgedItems& items) {
    int sum = 0;
    for (const JudgedItem& item : items)
        sum += item.right ? item.rightWeight : item.wrongWeight;
    return sum;
}

inline const JudgedItem* ItemOf(const JudgedItems& items, AtomField field) {
    for (const JudgedItem& item : items)
        if (item.field == static_cast<int>(field))
            return &item;
    return nullptr;
}

inline bool AllRight(const JudgedItems& items) {
    for (const JudgedItem& item : items)
        if (!item.right)
            return false;
    return true;
}

} // namespace
