#pragma once

#include <QString>

// An equation of the reaction-types exercise with its type code 0 to 9, the
// row of the type's word equation in the module text table.
struct TypedEquation {
    QString equation;
    int type = 0;
};

// The ions one formula unit of a compound forms in water. A substance that
// forms none (water, metals, oxides, precipitates) carries its own formula as
// cation formula and empty anion columns.
struct DissolvedIons {
    QString formula;
    QString cationFormula;   // "H", "Al"
    QString cationCountText; // "2"
    QString cationCharge;    // "+", "3+"; empty when no ions form
    QString anionFormula;    // "SO4"
    QString anionCountText;
    QString anionCharge; // "2-"

    int cationCount = 0;
    int anionCount = 0;

    bool formsIons() const { return cationFormula != formula; }
};
