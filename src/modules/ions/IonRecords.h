#pragma once

#include <QString>
#include <QStringList>

// Rows of the ion and salt tables. Names are held per language: German,
// French, English.

// An element of the easy level with the charge of its stable ion.
struct EasyElement {
    QString symbol;
    QString atomicNumberText; // stored with a blank on each side: " 3 "
    QString massNumberText;
    int atomicNumber = 0;
    int massNumber = 0;
    QString ionCharge; // "+", "2+", "2-", "-"
    QStringList names;

    QString name(int langIndex) const { return names.value(langIndex); }
};

// An ion: element or atom group and its charge; "SO4" with "2-" is "SO42-".
struct Ion {
    QString symbol;
    QString charge;
    QStringList names; // "Sulfat-Ion", "ion sulfate", "sulfate ion"

    QString text() const { return symbol + charge; }
    QString name(int langIndex) const { return names.value(langIndex); }
};

// A salt with its cation and anion written as in the ion table.
struct Salt {
    QString formula;
    QString cation;
    QString anion;
    QStringList names;

    QString name(int langIndex) const { return names.value(langIndex); }
};

// A metal or non-metal of the formation equations, as written there.
struct ReactingSpecies {
    QString species;            // "Na", "Cl2", "S"
    QString outerElectronsText; // " 7 "
    int outerElectrons = 0;
    QString ion; // "Cl-"
};

// A named substance, atom or ion of the formation equations.
struct SpeciesName {
    QString formula;
    QStringList names;

    QString name(int langIndex) const { return names.value(langIndex); }
};
