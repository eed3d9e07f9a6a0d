#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// One drawable particle of the atomic-structure exercise: a neutral atom or a
// simple ion. Atomic and mass numbers are not kept here; they come from the
// element table (AtomicNumberOf, MassNumberOf).
struct Particle {
    QString symbol;
    QString charge;    // "0", or a sign and one digit: "+2", "-1"
    QString roman;     // Stock numeral of the ion name, "(II)"; empty for one usual charge
    QStringList names; // German, French, English

    QString name(int langIndex) const { return names.value(langIndex); }
    bool isIon() const { return charge != QLatin1String("0"); }
};

// The particle table and the anion names of FrmIsodata, read once on first use.
class ParticleTable {
public:
    static const ParticleTable& Get();

    // Rows 0 to 54 are neutral atoms, rows 55 to 86 ions.
    static constexpr int FirstIonRow = 55;

    int rowCount() const { return static_cast<int>(rows_.size()); }
    // An empty particle for a row out of range.
    const Particle& row(int index) const;
    const QVector<Particle>& rows() const { return rows_; }

    // The name of the negative ion of an element ("Oxid", "oxyde", "oxide");
    // empty when the element forms none of the listed anions.
    QString AnionName(const QString& symbol, int langIndex) const;
    const QStringList& anionSymbols() const { return anionSymbols_; }

private:
    ParticleTable();

    QVector<Particle> rows_;
    QStringList anionSymbols_;
    QVector<QStringList> anionNames_; // per language
};
