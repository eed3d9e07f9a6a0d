/*
 * Checks the built-in reaction tables against the equation parser and the ionic-equation helpers,
 * recomputing every balance here instead of trusting the stored text. AddAtoms counts the atoms of
 * a formula, including nested parentheses, and Charge turns a charge text into a signed number.
 * The first test parses every equation of both lists, checks how many reactants and products each
 * type has, and confirms that the stored coefficients balance on each element line. The second
 * test splits each level-max formula into ion slots and checks that each formula unit is whole and
 * neutral. It then drops the spectators, divides by the simplification factor, and checks that
 * both sides still balance in atoms and charge.
 */
#include "modules/reactions/IonicEquation.h"
#include "modules/reactions/ReactionData.h"

#include "chem/CoefficientLayout.h"
#include "chem/EquationParser.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>

namespace {

using Atoms = std::map<QString, int>;

// Atoms of a formula such as "Al2(SO4)3" or "Pb(OH)4", each times factor.
void AddAtoms(const QString& formula, int factor, Atoms& atoms) {
    // Number and Group share the cursor i. Group stops at ')' or at the end without consuming it,
    // so the caller that consumed '(' also skips the ')'. For "Al2(SO4)3", Al reads 2, then '('
    // recurses and gives {S:1, O:4}, the ')' is skipped and Number reads 3, so out ends with S 3
    // and O 12.
    struct Reader {
        const QString& s;
        qsizetype i = 0;
        // Reads the digits at the cursor as a decimal number, so "12" gives 12. With no digit it
        // returns 1, so a bare symbol such as "O" counts as one atom.
        int Number() {
            int n = 0;
            bool any = false;
            while (i < s.size() && s[i].isDigit()) {
                n = n * 10 + s[i++].digitValue();
                any = true;
            }
            return any ? n : 1;
        }
        Atoms Group() {
            Atoms out;
            while (i < s.size() && s[i] != u')') {
                if (s[i] == u'(') {
                    ++i;
                    const Atoms inner = Group();
                    ++i; // ")"
                    const int n = Number();
                    for (const auto& [e, c] : inner)
                        out[e] += c * n;
                } else {
                    // A symbol is one character plus any lowercase letters after it, so "Cl" stays
                    // one element while "CO" splits into C and O.
                    QString symbol(s[i++]);
                    while (i < s.size() && s[i].isLower())
                        symbol += s[i++];
                    out[symbol] += Number();
                }
            }
            return out;
        }
    } reader{formula};
    // The top-level group is multiplied by factor and added to atoms rather than replacing it, so
    // several formulas can be summed into one map.
    for (const auto& [e, c] : reader.Group())
        atoms[e] += c * factor;
}

// A charge is optional digits followed by a sign. "" gives 0, "+" gives 1, "2-" gives -2 and "3+"
// gives 3. Only a trailing '-' makes the value negative.
int Charge(const QString& charge) {
    if (charge.isEmpty())
        return 0;
    const int size = charge.size() == 1 ? 1 : charge.left(charge.size() - 1).toInt();
    return charge.endsWith(u'-') ? -size : size;
}

ParsedEquation Parsed(const QString& text) {
    ParsedEquation eq;
    // A parse failure is recorded along with the equation text, but the partly filled eq is still
    // returned, so the caller's later checks go on running.
    EXPECT_EQ(ParseEquation(text, eq, 2), ParseError::None) << text.toStdString();
    return eq;
}

} // namespace

// Every equation of the module must reach the coefficient dialog: parsed with
// the formulas of its word equation, at most four on a side and seven
// element lines.
TEST(ReactionTables, EveryEquationParsesAndFitsTheCoefficientDialog) {
    const ReactionData& data = ReactionData::Get();
    int checked = 0;
    for (const auto* list : {&data.equations(), &data.levelMaxEquations()}) {
        for (const TypedEquation& e : *list) {
            SCOPED_TRACE(e.equation.toStdString());
            ParsedEquation eq = Parsed(e.equation);
            EXPECT_EQ(eq.ReactantCount, 2);
            // Types below 4 have a single product and all others have two.
            EXPECT_EQ(eq.ProductCount, e.type < 4 ? 1 : 2);
            ASSERT_EQ(CollectReactantElements(eq), ParseError::None);
            // ReactantElementLast is the index of the last element line, so it must stay below the
            // dialog's line count.
            EXPECT_LT(eq.ReactantElementLast, CoefficientLayout::MaxAtomLines);
            // Balanced as stored.
            for (int k = 0; k < eq.FormulaCount(); ++k)
                eq.TrialCoefficients.at(static_cast<size_t>(k)) =
                    eq.Coefficients.at(static_cast<size_t>(k));
            // Copying Coefficients into TrialCoefficients makes CountAtoms count the equation
            // exactly as stored. Each element line must then hold the same number of atoms on both
            // sides.
            CountAtoms(eq);
            for (int l = 0; l <= eq.ReactantElementLast; ++l)
                EXPECT_EQ(eq.ReactantAtomLines.at(static_cast<size_t>(l)),
                          eq.ProductAtomLines.at(static_cast<size_t>(l)));
            ++checked;
        }
    }
    // 347 main equations plus 148 level-max equations, so a change to the length of either list
    // fails here.
    EXPECT_EQ(checked, 347 + 148);
}

// The ions of every level-max substance make up its formula unit, and the
// simplified equation of every solution balances in atoms and charge.
TEST(ReactionTables, IonsAndSimplifiedEquationsOfLevelMaxBalance) {
    int equations = 0;
    int withSpectators = 0;
    int factorAboveOne = 0;
    for (const TypedEquation& e : ReactionData::Get().levelMaxEquations()) {
        SCOPED_TRACE(e.equation.toStdString());
        const ParsedEquation eq = Parsed(e.equation);
        ASSERT_EQ(eq.FormulaCount(), 4);
        // Slot 2j holds the cation of formula j and slot 2j+1 its anion. Because whole is built
        // with the coefficient, the slot counts must already include it.
        const IonSlots particles = IonSlotsOf(eq);
        for (int j = 0; j < 4; ++j) {
            const QString& formula = eq.Formulas.at(static_cast<size_t>(j));
            const int coefficient = eq.Coefficients.at(static_cast<size_t>(j));
            Atoms whole, ions;
            AddAtoms(formula, coefficient, whole);
            const IonSlot& cation = particles.at(static_cast<size_t>(2 * j));
            const IonSlot& anion = particles.at(static_cast<size_t>(2 * j + 1));
            AddAtoms(cation.formula, cation.count, ions);
            // An anion count of 0 adds nothing, so for such a formula the cation slot alone must
            // carry every atom of the coefficient times the formula.
            if (anion.count > 0)
                AddAtoms(anion.formula, anion.count, ions);
            EXPECT_EQ(whole, ions) << formula.toStdString();
            // Neutrality check: for example, 2 Al3+ and 3 SO42- give 2·3 + 3·(−2) = 0.
            EXPECT_EQ(cation.count * Charge(cation.charge) + anion.count * Charge(anion.charge), 0)
                << formula.toStdString();
        }

        const IonSlots essential = EssentialSlots(particles);
        const int factor = SimplificationFactor(essential);
        Atoms sides[2];
        int charges[2] = {0, 0};
        // k / 4 puts slots 0 to 3 on the reactant side and the later slots on the product side.
        for (int k = 0; k < IonSlotCount; ++k) {
            const IonSlot& s = essential.at(static_cast<size_t>(k));
            if (s.count == 0)
                continue;
            // Every kept count must divide evenly by the factor. For example, with factor 2, the
            // counts 2 H+, 2 OH- and 2 H2O become H+ + OH- -> H2O.
            ASSERT_EQ(s.count % factor, 0);
            AddAtoms(s.formula, s.count / factor, sides[k / 4]);
            charges[k / 4] += s.count / factor * Charge(s.charge);
        }
        EXPECT_EQ(sides[0], sides[1]);
        EXPECT_EQ(charges[0], charges[1]);
        // If everything cancelled, two empty sides would pass both balance checks, so at least one
        // particle must remain.
        EXPECT_FALSE(sides[0].empty());
        ++equations;
        // An equation counts as having spectators when EssentialSlots removed any slot. This count
        // and the next one are only printed, never asserted.
        withSpectators += essential != particles ? 1 : 0;
        factorAboveOne += factor > 1 ? 1 : 0;
    }
    EXPECT_EQ(equations, 148);
    std::cout << "[ reactions ] level-max equations checked: " << equations
              << ", with spectators: " << withSpectators
              << ", simplified by a factor above 1: " << factorAboveOne << '\n';
}
