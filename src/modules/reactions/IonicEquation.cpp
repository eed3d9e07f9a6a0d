/*
 * Turns a parsed equation into an array of eight ion slots and builds the ionic-equation views
 * from that array. Each of the four formulas gets a cation slot and an anion slot. IonSlotsOf
 * fills the array from the ion table of ReactionData. FullIonicEquation and SpeciesOf read the
 * array directly, and EssentialSlots cancels its spectators. The cancelled array then drives
 * SimplificationFactor and IsEssential. SimplifiedEquation joins the selected species, with
 * indices matching SpeciesOf, and scales their counts by the factor text.
 */
#include "modules/reactions/IonicEquation.h"

#include "app/NumberText.h"
#include "modules/reactions/ReactionData.h"

#include <cmath>

namespace {

// Four formulas, one cation and one anion slot each: slots 0 to 3 are the reactants, 4 to 7 the
// products.
constexpr int FormulaTotal = IonSlotCount / 2;

QString Join(const QStringList& terms) {
    return terms.join(QStringLiteral(" + "));
}

} // namespace

IonSlots IonSlotsOf(const ParsedEquation& eq) {
    IonSlots particles;
    const ReactionData& data = ReactionData::Get();
    // Formulas beyond the fourth are ignored. Slots of missing formulas keep count 0, which later
    // code treats as unused.
    const int total = std::min(eq.FormulaCount(), FormulaTotal);
    for (int j = 0; j < total; ++j) {
        const QString& formula = eq.Formulas.at(static_cast<size_t>(j));
        const int coefficient = eq.Coefficients.at(static_cast<size_t>(j));
        IonSlot& cation = particles.at(static_cast<size_t>(2 * j));
        IonSlot& anion = particles.at(static_cast<size_t>(2 * j + 1));
        const int row = data.IonTableRow(formula);
        // With no row, or a row that forms no ions, the cation slot holds the whole formula with
        // an empty charge and the anion slot stays at count 0. The empty charge is what FormsIons
        // tests.
        if (row < 0 || !data.ionTable().at(row).formsIons()) {
            cation = {coefficient, formula, QString()};
            continue;
        }
        const DissolvedIons& ions = data.ionTable().at(row);
        // Particle counts multiply the equation coefficient by the formula-unit count, e.g. 3
        // H2SO4 with 2 H and 1 SO4 gives 6 H+ and 3 SO4 2-.
        cation = {coefficient * ions.cationCount, ions.cationFormula, ions.cationCharge};
        anion = {coefficient * ions.anionCount, ions.anionFormula, ions.anionCharge};
    }
    return particles;
}

bool FormsIons(const IonSlots& particles, int j) {
    return !particles.at(static_cast<size_t>(2 * j)).charge.isEmpty();
}

QString CountedText(int count, const QString& text) {
    return count >= 2 ? QString::number(count) + QLatin1Char(' ') + text : text;
}

QString FullIonicEquation(const IonSlots& particles) {
    QStringList sides[2];
    for (int j = 0; j < FormulaTotal; ++j) {
        const IonSlot& cation = particles.at(static_cast<size_t>(2 * j));
        const IonSlot& anion = particles.at(static_cast<size_t>(2 * j + 1));
        // Skips unused formula slots, so a three-formula equation has no trailing " + ".
        if (cation.count == 0 && anion.count == 0)
            continue;
        QString term = CountedText(cation.count, cation.Particle());
        if (FormsIons(particles, j))
            term += QStringLiteral(" + ") + CountedText(anion.count, anion.Particle());
        // Formulas 0 and 1 go left of the arrow, formulas 2 and 3 to the right.
        sides[j < 2 ? 0 : 1].append(term);
    }
    return Join(sides[0]) + QStringLiteral(" -> ") + Join(sides[1]);
}

std::vector<Species> SpeciesOf(const IonSlots& particles) {
    std::vector<Species> species;
    for (int k = 0; k < IonSlotCount; ++k) {
        const IonSlot& s = particles.at(static_cast<size_t>(k));
        // Zero-count slots are dropped, so Species::slot keeps the slot index while the vector
        // index is packed.
        if (s.count > 0)
            species.push_back({k, s.count, s.formula, s.charge});
    }
    return species;
}

IonSlots EssentialSlots(const IonSlots& particles) {
    IonSlots out = particles;
    // Cations sit in the even particles, anions in the odd ones: a product slot is
    // compared with the reactant particles of its own kind.
    for (int product = 4; product < IonSlotCount; ++product) {
        IonSlot& p = out.at(static_cast<size_t>(product));
        if (p.count == 0)
            continue;
        // For product slot 5 (an anion) the loop tries reactant slots 1 and 3; for slot 4 it tries
        // 0 and 2. The first equal reactant is cancelled with it, so a reactant already at 0
        // cannot cancel a second product.
        for (int reactant = product % 2; reactant < 4; reactant += 2) {
            IonSlot& r = out.at(static_cast<size_t>(reactant));
            if (r.count > 0 && r.formula == p.formula && r.charge == p.charge) {
                r.count = 0;
                p.count = 0;
                break;
            }
        }
    }
    return out;
}

int SimplificationFactor(const IonSlots& essential) {
    bool even = true;
    bool third = true;
    // Cancelled slots have count 0, which passes both tests. Counts 2, 4, 0 give 2, counts 6, 12
    // give 6, and an all-zero array gives 6.
    for (const IonSlot& s : essential) {
        even = even && s.count % 2 == 0;
        third = third && s.count % 3 == 0;
    }
    return (even ? 2 : 1) * (third ? 3 : 1);
}

bool IsEssential(const IonSlots& essential, const Species& species) {
    // Matches by formula and charge in any slot, so a species counts as essential wherever its
    // remaining particle sits.
    for (const IonSlot& s : essential)
        if (s.count > 0 && s.formula == species.formula && s.charge == species.charge)
            return true;
    return false;
}

QString SimplifiedCoefficient(int count, const QString& factorText) {
    const double factor = NumberValue(factorText);
    // The negated finiteness test also catches a factor text that yields infinity or NaN.
    if (factor == 0.0 || !std::isfinite(factor))
        return QStringLiteral("0");
    // Count 4 with factor "3" gives 1.33333, cut to "1.33"; count 2 with factor "2" gives "1",
    // which becomes empty so no coefficient is written.
    const QString text = QString::number(count / factor).trimmed().left(4);
    return text == u"1" ? QString() : text;
}

QString SimplifiedEquation(const std::vector<Species>& species, const std::vector<bool>& selected,
                           const QString& factorText) {
    QStringList sides[2];
    for (size_t k = 0; k < species.size(); ++k) {
        // A selection vector shorter than the species list leaves the extra species out.
        if (k >= selected.size() || !selected[k])
            continue;
        const Species& s = species[k];
        const QString coefficient = SimplifiedCoefficient(s.count, factorText);
        sides[s.IsProduct() ? 1 : 0].append(
            coefficient.isEmpty() ? s.Particle() : coefficient + QLatin1Char(' ') + s.Particle());
    }
    return Join(sides[0]) + QStringLiteral(" -> ") + Join(sides[1]);
}

std::optional<QString> FactorBoxReplacement(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    const double value = NumberValue(text);
    if (value > 10)
        return QStringLiteral("9");
    // A factor of 0 or below divides nothing: the box is emptied.
    if (!(value > 0))
        return QString();
    return std::nullopt;
}
