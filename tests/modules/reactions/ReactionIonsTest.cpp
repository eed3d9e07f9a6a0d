/*
 * Tests the level-max ion steps: the table of ions per formula row, the full ionic equation, and
 * the simplified equation with spectators removed and counts divided by a factor. RightIons builds
 * a correct answer from the exercise's own ion slots. Each IonEntry case then changes one row and
 * checks the single wrong item, its weight, its message and its correction. EssentialSlots,
 * SimplifiedCoefficient and FactorBoxReplacement are also tested directly.
 */
#include "modules/reactions/ReactionData.h"
#include "modules/reactions/ReactionExercise.h"

#include "ReactionExerciseSupport.h"
#include "support/LanguageState.h"
#include "support/QtPrinters.h"
#include "support/RowName.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

#include <numeric>
#include <tuple>
#include <vector>

// ---- Ions ------------------------------------------------------------------

// The four boxes of a row: cation count, cation, anion count, anion.
using IonRow = std::array<QString, 4>;

// Writes the four boxes of one row through IonField(row, column).
void SetRow(IonFormationAnswer& a, int row, const IonRow& entries) {
    for (int c = 0; c < 4; ++c)
        a[IonField(row, c)] = entries.at(static_cast<size_t>(c));
}

// The right entries of every row.
IonFormationAnswer RightIons(const ReactionExercise& e) {
    IonFormationAnswer a;
    const IonSlots particles = e.ionSlots();
    for (int j = 0; j < 4; ++j) {
        // A formula that forms no ions is answered with "/" in all four boxes. A row with only
        // some slashes is judged wrong.
        if (!FormsIons(particles, j)) {
            SetRow(a, j, {"/", "/", "/", "/"});
            continue;
        }
        const IonSlot& cation = particles.at(static_cast<size_t>(2 * j));
        const IonSlot& anion = particles.at(static_cast<size_t>(2 * j + 1));
        // Counts are written as decimal text. Particle gives the symbol with its charge, such as
        // "H+" or "SO42-".
        SetRow(a, j,
               {QString::number(cation.count), cation.Particle(), QString::number(anion.count),
                anion.Particle()});
    }
    return a;
}

struct IonicCase {
    const char* name;
    const char* equation;
    const char* captions; // the row captions joined by "|"
    const char* full;
};

class IonicEquationText : public ::testing::TestWithParam<IonicCase> {};

TEST_P(IonicEquationText, FromTheIonTableTimesTheCoefficients) {
    const IonicCase& c = GetParam();
    ReactionFixture f(2, 3);
    f.DrawEquation(c.equation);
    QStringList captions;
    for (int j = 0; j < 4; ++j)
        captions.append(f.exercise.IonRowCaption(j));
    // A caption shows the coefficient before the formula when it is not 1, as in "2 HCl:".
    EXPECT_EQ(captions.join("|"), c.captions);
    // Ion counts are multiplied by the coefficient, so 3 H2SO4 gives 6 H+ and 3 SO42-. Substances
    // that form no ions, such as Mg, CO2 and H2O, stay as written.
    EXPECT_EQ(f.exercise.FullIonicEquation(), c.full);
}

INSTANTIATE_TEST_SUITE_P(
    Equations, IonicEquationText,
    ::testing::Values(IonicCase{"acid_and_metal", "2 HCl + Mg -> MgCl2 + H2",
                                "2 HCl:|Mg:|MgCl2:|H2:", "2 H+ + 2 Cl- + Mg -> Mg2+ + 2 Cl- + H2"},
                      IonicCase{"neutralisation", "3 H2SO4 + 2 Al(OH)3 -> Al2(SO4)3 + 6 H2O",
                                "3 H2SO4:|2 Al(OH)3:|Al2(SO4)3:|6 H2O:",
                                "6 H+ + 3 SO42- + 2 Al3+ + 6 OH- -> 2 Al3+ + 3 SO42- + 6 H2O"},
                      IonicCase{"oxide_and_base", "CO2 + 2 NaOH -> Na2CO3 + H2O",
                                "CO2:|2 NaOH:|Na2CO3:|H2O:",
                                "CO2 + 2 Na+ + 2 OH- -> 2 Na+ + CO32- + H2O"}),
    RowName());

struct IonEntryCase {
    const char* name;
    const char* equation;
    int row;
    IonRow entries;
    int field;
    int weight;
    const char* message;
    const char* correction;
};

class IonEntry : public ::testing::TestWithParam<IonEntryCase> {};

TEST_P(IonEntry, WrongEntryIsExplainedAndCorrected) {
    const IonEntryCase& c = GetParam();
    ReactionFixture f(2, 3);
    f.DrawEquation(c.equation);
    IonFormationAnswer rows = RightIons(f.exercise);
    SetRow(rows, c.row, c.entries);
    const JudgedItems items = f.exercise.CheckIonFormation(rows);
    const JudgedItem* wrong = FirstWrong(items);
    ASSERT_NE(wrong, nullptr);
    EXPECT_EQ(wrong->field, c.field);
    EXPECT_EQ(wrong->wrongWeight, c.weight);
    EXPECT_EQ(wrong->message, c.message);
    EXPECT_EQ(wrong->title, "Stop!");
    EXPECT_EQ(wrong->correctionText, c.correction);
    // Only the changed row is wrong, so the total wrong weight equals that item's weight.
    EXPECT_EQ(Sum(items, false), c.weight);
    // Every formula row is worth 6, whether or not the substance forms ions.
    EXPECT_EQ(Sum(items, true) + Sum(items, false), 24);
}

// A row that should be slashes counts 6 as a whole and reports its row field. In an ion row,
// counts weigh 1 and symbols 2, so 1 + 2 + 1 + 2 = 6. A "/" in a count box of an ion row is judged
// as a wrong count.
INSTANTIATE_TEST_SUITE_P(
    Entries, IonEntry,
    ::testing::Values(IonEntryCase{"water_forms_no_ions",
                                   "HCl + NaOH -> NaCl + H2O",
                                   3,
                                   {"1", "H2O", "", ""},
                                   IonRowField(3),
                                   6,
                                   "H2O does not form ions in water!",
                                   "/"},
                      IonEntryCase{"one_slash_is_not_enough",
                                   "2 HCl + Mg -> MgCl2 + H2",
                                   1,
                                   {"/", "/", "/", ""},
                                   IonRowField(1),
                                   6,
                                   "Mg does not form ions in water!",
                                   "/"},
                      IonEntryCase{"cation_count",
                                   "2 HCl + Mg -> MgCl2 + H2",
                                   0,
                                   {"1", "H+", "2", "Cl-"},
                                   IonField(0, CationCountColumn),
                                   1,
                                   "The coefficient for the cation of HCl is 2!",
                                   "2"},
                      IonEntryCase{"cation_counts_two",
                                   "2 HCl + Mg -> MgCl2 + H2",
                                   2,
                                   {"1", "Mg+2", "2", "Cl-"},
                                   IonField(2, CationColumn),
                                   2,
                                   "The symbol for the cation of MgCl2 is Mg2+!",
                                   "Mg2+"},
                      IonEntryCase{"anion_count",
                                   "2 HCl + Mg -> MgCl2 + H2",
                                   2,
                                   {"1", "Mg2+", "1", "Cl-"},
                                   IonField(2, AnionCountColumn),
                                   1,
                                   "The coefficient for the anion of MgCl2 is 2!",
                                   "2"},
                      IonEntryCase{"anion_symbol",
                                   "H2SO4 + 2 NaOH -> Na2SO4 + 2 H2O",
                                   0,
                                   {"2", "H+", "1", "SO4-"},
                                   IonField(0, AnionColumn),
                                   2,
                                   "The symbol for the anion of H2SO4 is SO42-!",
                                   "SO42-"},
                      IonEntryCase{"slash_for_an_ionic_compound",
                                   "HCl + NaOH -> NaCl + H2O",
                                   2,
                                   {"/", "Na+", "1", "Cl-"},
                                   IonField(2, CationCountColumn),
                                   1,
                                   "The coefficient for the cation of NaCl is 1!",
                                   "1"}),
    RowName());

TEST(IonEntry, CountsAreReadAsNumbersParticlesExactly) {
    ReactionFixture f(2, 3);
    f.DrawEquation("2 HCl + Mg -> MgCl2 + H2");
    IonFormationAnswer rows = RightIons(f.exercise);
    // Counts are read as numbers, so " 2" and "2.0" both pass and the full 24 is scored.
    rows[IonField(0, CationCountColumn)] = " 2";
    rows[IonField(0, AnionCountColumn)] = "2.0";
    EXPECT_EQ(Sum(f.exercise.CheckIonFormation(rows), true), 24);
    // Particles must match exactly: "h+" costs 2. H2 forms no ions, so entering it as an ion row
    // costs the whole 6, for 8 in all.
    rows[IonField(0, CationColumn)] = "h+";
    SetRow(rows, 3, {"1", "H2", "", ""});
    const JudgedItems items = f.exercise.CheckIonFormation(rows);
    EXPECT_EQ(Sum(items, false), 2 + 6);

    ReactionFixture g(0, 3);
    g.DrawEquation("2 HCl + Mg -> MgCl2 + H2");
    IonFormationAnswer german = RightIons(g.exercise);
    // An empty count box is wrong as well, and German gives both the message and the title in that
    // language.
    german[IonField(0, CationCountColumn)] = "";
    EXPECT_EQ(FirstWrong(g.exercise.CheckIonFormation(german))->message,
              "Der Koeffizient für das Kation von HCl ist 2!");
    EXPECT_EQ(FirstWrong(g.exercise.CheckIonFormation(german))->title, "Achtung!");
}

// ---- Simplified equation ---------------------------------------------------

struct SimplifiedCase {
    const char* name;
    const char* equation;
    const char* species; // the box texts joined by "|"
    std::vector<bool> essential;
    int factor;
    const char* solution;
};

class Simplified : public ::testing::TestWithParam<SimplifiedCase> {};

TEST_P(Simplified, SpectatorsCancelAndTheFactorDividesTheRest) {
    const SimplifiedCase& c = GetParam();
    ReactionFixture f(2, 3);
    f.DrawEquation(c.equation);
    QStringList texts;
    // Species are one box per ion or non-ionic substance of each formula, with the count in front
    // when it is not 1.
    for (const Species& s : f.exercise.species())
        texts.append(s.Text());
    EXPECT_EQ(texts.join("|"), c.species);
    // One flag per box tells whether that species stays in the simplified equation.
    EXPECT_EQ(f.exercise.EssentialSpecies(), c.essential);
    EXPECT_EQ(f.exercise.SimplificationFactor(), c.factor);
    EXPECT_EQ(f.exercise.SimplifiedSolution(), c.solution);

    // The right answer: every box right, the factor counted unless it is 1.
    const JudgedItems items =
        f.exercise.CheckSimplifiedEquation(c.essential, QString::number(c.factor));
    EXPECT_EQ(Sum(items, false), 0);
    // One item per box, plus one for the factor when it is not 1. factor_6 therefore gives 7 + 1 =
    // 8 right items.
    EXPECT_EQ(Sum(items, true), static_cast<int>(c.essential.size()) + (c.factor != 1 ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(
    Equations, Simplified,
    ::testing::Values(SimplifiedCase{"neutralisation_factor_1",
                                     "HCl + NaOH -> NaCl + H2O",
                                     "H+|Cl-|Na+|OH-|Na+|Cl-|H2O",
                                     {true, false, false, true, false, false, true},
                                     1,
                                     "H+ + OH- -> H2O"},
                      SimplifiedCase{"acid_and_metal",
                                     "2 HCl + Mg -> MgCl2 + H2",
                                     "2 H+|2 Cl-|Mg|Mg2+|2 Cl-|H2",
                                     {true, false, true, true, false, true},
                                     1,
                                     "2 H+ + Mg -> Mg2+ + H2"},
                      SimplifiedCase{"factor_2",
                                     "H2SO4 + 2 NaOH -> Na2SO4 + 2 H2O",
                                     "2 H+|SO42-|2 Na+|2 OH-|2 Na+|SO42-|2 H2O",
                                     {true, false, false, true, false, false, true},
                                     2,
                                     "H+ + OH- -> H2O"},
                      SimplifiedCase{"factor_6",
                                     "3 H2SO4 + 2 Al(OH)3 -> Al2(SO4)3 + 6 H2O",
                                     "6 H+|3 SO42-|2 Al3+|6 OH-|2 Al3+|3 SO42-|6 H2O",
                                     {true, false, false, true, false, false, true},
                                     6,
                                     "H+ + OH- -> H2O"},
                      SimplifiedCase{"precipitate",
                                     "2 LiOH + CuSO4 -> Cu(OH)2 + Li2SO4",
                                     "2 Li+|2 OH-|Cu2+|SO42-|Cu(OH)2|2 Li+|SO42-",
                                     {false, true, true, false, true, false, false},
                                     1,
                                     "2 OH- + Cu2+ -> Cu(OH)2"}),
    RowName());

TEST(Simplified, WrongFactorAndWrongBoxesAreExplained) {
    ReactionFixture f(2, 3);
    f.DrawEquation("HCl + NaOH -> NaCl + H2O");
    // H+ left out, Na+ (box 2) taken, factor 2.
    const std::vector<bool> chosen = {false, false, true, true, false, false, true};
    // The factor item comes first, then one item per box, so box b is item b + 1.
    const JudgedItems items = f.exercise.CheckSimplifiedEquation(chosen, "2");
    ASSERT_EQ(items.size(), 8u);
    EXPECT_EQ(items[0].field, FactorField);
    EXPECT_EQ(items[0].message, "The simplification factor is 1!");
    EXPECT_EQ(items[0].correctionText, "1");
    EXPECT_EQ(items[1].field, 0);
    EXPECT_EQ(items[1].message, "H+ is part of the simplified ionic equation!");
    EXPECT_EQ(items[1].correctionOption, 1);
    EXPECT_EQ(items[3].field, 2);
    EXPECT_EQ(items[3].message, "Na+ is not part of the simplified ionic equation!");
    EXPECT_EQ(items[3].correctionOption, 0);
    EXPECT_EQ(items[3].title, "Stop!");
    // Wrong items are the factor, H+ and Na+. The other five boxes are right.
    EXPECT_EQ(Sum(items, false), 3);
    EXPECT_EQ(Sum(items, true), 5);
}

TEST(Simplified, ASpeciesOnBothSidesCancelsWhateverItsCounts) {
    IonSlots particles;
    // An IonSlot is made of a count, a formula and a charge. Slots 0 to 3 are reactants and slots
    // 4 onwards are products. Cl- appears on both sides with counts 2 and 3, and both are dropped.
    particles[0] = {2, "H", "+"};
    particles[1] = {2, "Cl", "-"};
    particles[2] = {1, "Mg", ""};
    particles[4] = {1, "Mg", "2+"};
    particles[5] = {3, "Cl", "-"};
    particles[6] = {1, "H2", ""};
    const IonSlots essential = EssentialSlots(particles);
    EXPECT_EQ(essential[1].count, 0);
    EXPECT_EQ(essential[5].count, 0);
    // Mg and Mg2+ differ in charge: both stay.
    EXPECT_EQ(essential[2].count, 1);
    EXPECT_EQ(essential[4].count, 1);
}

struct CoefficientCase {
    const char* name;
    int count;
    const char* factor;
    const char* written;
};

class SimplifiedCoefficientText : public ::testing::TestWithParam<CoefficientCase> {};

TEST_P(SimplifiedCoefficientText, IsTheCountOverTheFactor) {
    const CoefficientCase& c = GetParam();
    // The result is count divided by the factor text. A result of 1 is left out and a fraction is
    // cut to two decimals, as 3/2 gives 1.5 and 1/3 gives 0.33. An empty or zero factor gives "0".
    EXPECT_EQ(SimplifiedCoefficient(c.count, c.factor), c.written);
}

INSTANTIATE_TEST_SUITE_P(Values, SimplifiedCoefficientText,
                         ::testing::Values(CoefficientCase{"whole", 6, "3", "2"},
                                           CoefficientCase{"one_is_left_out", 2, "2", ""},
                                           CoefficientCase{"half", 3, "2", "1.5"},
                                           CoefficientCase{"cut_to_four", 1, "3", "0.33"},
                                           CoefficientCase{"empty_factor", 2, "", "0"},
                                           CoefficientCase{"zero_factor", 2, "0", "0"}),
                         RowName());

TEST(Simplified, EquationFollowsTheSelectionAndTheFactor) {
    ReactionFixture f(2, 3);
    f.DrawEquation("H2SO4 + 2 NaOH -> Na2SO4 + 2 H2O");
    const std::vector<bool> chosen = {true, false, false, true, false, false, true};
    // Factor "1" keeps the raw counts and factor "2" halves them, dropping every 1. An empty
    // selection leaves only the arrow with its blanks.
    EXPECT_EQ(f.exercise.SimplifiedEquation(chosen, "1"), "2 H+ + 2 OH- -> 2 H2O");
    EXPECT_EQ(f.exercise.SimplifiedEquation(chosen, "2"), "H+ + OH- -> H2O");
    EXPECT_EQ(f.exercise.SimplifiedEquation({}, "1"), " -> ");
    EXPECT_EQ(f.exercise.SimplifiedEquation({false, false, false, false, false, false, true}, "1"),
              " -> 2 H2O");
}

struct FactorBoxCase {
    const char* name;
    const char* typed;
    std::optional<QString> replacement;
};

class FactorBox : public ::testing::TestWithParam<FactorBoxCase> {};

TEST_P(FactorBox, KeepsAFactorTheEquationCanUse) {
    // nullopt keeps the typed text and an empty QString clears the box. "12" becomes "9", while 3
    // and 10 stay. Zero, letters and negative numbers are cleared, and an empty box stays empty.
    EXPECT_EQ(FactorBoxReplacement(GetParam().typed), GetParam().replacement);
}

INSTANTIATE_TEST_SUITE_P(Entries, FactorBox,
                         ::testing::Values(FactorBoxCase{"twelve_becomes_9", "12", QString("9")},
                                           FactorBoxCase{"ten_stays", "10", std::nullopt},
                                           FactorBoxCase{"three_stays", "3", std::nullopt},
                                           FactorBoxCase{"zero_empties", "0", QString()},
                                           FactorBoxCase{"letters_empty", "x", QString()},
                                           FactorBoxCase{"negative_empties", "-2", QString()},
                                           FactorBoxCase{"empty_stays", "", std::nullopt}),
                         RowName());
