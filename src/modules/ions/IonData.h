#pragma once

#include "modules/ions/IonRecords.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The built-in tables of the ions and ionic bonding module (FrmSelData), read
// once on first use and never changed.
class IonData {
public:
    static const IonData& Get();

    // Level easy asks rows 0 to 9 only; the last row is never drawn.
    static constexpr int EasyDrawnRows = 10;
    // Level middle draws salts 0 to 49, level max 50 to 273; the last salt is
    // never drawn.
    static constexpr int MiddleSaltRows = 50;
    static constexpr int LastDrawnSalt = 273;
    // Level hard draws formation equations 0 to 49.
    static constexpr int DrawnEquationRows = 50;

    const QVector<EasyElement>& easyElements() const { return easyElements_; }
    const QStringList& nobleGasElements() const { return nobleGasElements_; } // LstSymbElem
    const QStringList& nobleGases() const { return nobleGases_; }             // LstSymbEdel
    const QStringList& nobleGasSymbols() const { return nobleGasSymbols_; }   // LstEdelS
    QString nobleGasName(int row, int langIndex) const;                       // LstEdelN
    const QVector<Ion>& ions() const { return ions_; }
    const QVector<Salt>& salts() const { return salts_; }
    const QStringList& formationEquations() const { return formationEquations_; }
    const QVector<ReactingSpecies>& reactingSpecies() const { return reactingSpecies_; }
    const QVector<SpeciesName>& speciesNames() const { return speciesNames_; }

private:
    IonData();

    QVector<EasyElement> easyElements_;
    QStringList nobleGasElements_;
    QStringList nobleGases_;
    QStringList nobleGasSymbols_;
    QVector<QStringList> nobleGasNames_; // per language
    QVector<Ion> ions_;
    QVector<Salt> salts_;
    QStringList formationEquations_;
    QVector<ReactingSpecies> reactingSpecies_;
    QVector<SpeciesName> speciesNames_;
};
