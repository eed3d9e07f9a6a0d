#pragma once

#include "chem/ParsedEquation.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

// The ionic side of a level-max exercise: which particles the four
// substances of the equation give in water, the full ionic equation, and the
// simplified one with the spectators left out. Pure functions of the parsed
// equation and the ion table.

// What one formula contributes to the ionic equation: slot 2j the cation of
// formula j (or the whole formula of a substance that forms no ions, with an
// empty charge), slot 2j + 1 its anion (count 0 when there is none).
struct IonSlot {
    int count = 0;
    QString formula;
    QString charge;

    // "Mg2+", "Cl-", "H2O"
    QString Particle() const { return formula + charge; }
    bool operator==(const IonSlot&) const = default;
};

inline constexpr int IonSlotCount = 8;
using IonSlots = std::array<IonSlot, IonSlotCount>;

// The particles of the four formulas of eq, each multiplied by its coefficient.
// A formula without a row in the ion table counts as a substance that forms
// no ions.
IonSlots IonSlotsOf(const ParsedEquation& eq);

// Whether formula j forms ions in water.
bool FormsIons(const IonSlots& particles, int j);

// count + " " when the count is 2 or more, then the text: "2 Cl-", "Mg".
QString CountedText(int count, const QString& text);

// "2 H+ + 2 Cl- + Mg -> Mg2+ + 2 Cl- + H2"
QString FullIonicEquation(const IonSlots& particles);

// One particle offered for the simplified equation.
struct Species {
    int slot = 0; // 0..3 reactant side, 4..7 product side
    int count = 0;
    QString formula;
    QString charge;

    bool IsProduct() const { return slot >= 4; }
    QString Particle() const { return formula + charge; }
    // As the species box shows it: "2 H+".
    QString Text() const { return CountedText(count, Particle()); }
};

// The reactant particles with a count above 0 in slot order, then the product
// particles likewise: at most eight.
std::vector<Species> SpeciesOf(const IonSlots& particles);

// The particles with the spectators cancelled: a product cation equal in formula
// and charge to a reactant cation sets both counts to 0, and the same for the
// anions, whatever the two counts are.
IonSlots EssentialSlots(const IonSlots& particles);

// 1, 2, 3 or 6: 2 when every essential count is even, times 3 when every one
// is divisible by 3.
int SimplificationFactor(const IonSlots& essential);

// Whether the particle (formula + charge) belongs to the simplified equation.
bool IsEssential(const IonSlots& essential, const Species& species);

// The coefficient written for count in the simplified equation: count divided
// by the factor's value, cut to four characters; "0" when the factor is 0 or
// no number; empty when it comes to "1".
QString SimplifiedCoefficient(int count, const QString& factorText);

// The simplified equation as it is being built: the selected reactant species
// joined by " + ", " -> ", the selected product species. selected[k] belongs
// to species[k]; a missing entry counts as not selected.
QString SimplifiedEquation(const std::vector<Species>& species, const std::vector<bool>& selected,
                           const QString& factorText);

// The factor box after a change: above 10 becomes "9", a value of 0 or less
// (or no number) empties it; anything else stays as typed. No value when the
// text stays.
std::optional<QString> FactorBoxReplacement(const QString& text);
