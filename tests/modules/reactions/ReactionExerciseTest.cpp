#include "modules/reactions/ReactionExercise.h"
#include "modules/reactions/ReactionData.h"

#include "support/LanguageState.h"
#include "support/QtPrinters.h"
#include "support/RowName.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

#include <numeric>
#include <tuple>
#include <vector>

namespace {

// A language, a level and scripted services; draws chosen rows.
struct ReactionFixture {
    explicit ReactionFixture(int lang = 2, int level = 0) {
        SetLanguage(state, lang);
        state.LevelIndex = level;
        state.ExerciseNo = 1;
        state.ExerciseTotal = 1;
    }
    const ReactionDrawn& DrawRow(int row) {
        ts.random.push((row + 0.5) / ReactionExercise::DrawnRowCount(state.LevelIndex));
        return exercise.Draw();
    }
    // Draws the equation from the list of the fixture's level.
    const ReactionDrawn& DrawEquation(const QString& equation) {
        const ReactionData& data = ReactionData::Get();
        const auto& list = state.LevelIndex == 3 ? data.levelMaxEquations() : data.equations();
        for (int row = 0; row < list.size(); ++row)
            if (list.at(row).equation == equation)
                return DrawRow(row);
        ADD_FAILURE() << "not in the list: " << equation.toStdString();
        return exercise.current();
    }

    AppState state;
    TestServices ts;
    ReactionExercise exercise{state, ts.services};
};

int Sum(const JudgedItems& items, bool right) {
    return std::accumulate(items.begin(), items.end(), 0, [right](int sum, const JudgedItem& j) {
        return sum + (j.right != right ? 0 : right ? j.rightWeight : j.wrongWeight);
    });
}

const JudgedItem* FirstWrong(const JudgedItems& items) {
    for (const JudgedItem& j : items)
        if (!j.right)
            return &j;
    return nullptr;
}

} // namespace

// ---- Draw ------------------------------------------------------------------

struct LevelCase {
    const char* name;
    int level;
    int options;
    int frameHeight;
    int lastRow; // the highest row drawn
    const char* lastEquation;
};

class DrawRange : public ::testing::TestWithParam<LevelCase> {};

TEST_P(DrawRange, DrawsOnlyTypesTheLevelOffersAndNeverTheLastRow) {
    const LevelCase& c = GetParam();
    EXPECT_EQ(ReactionExercise::TypeOptionCount(c.level), c.options);
    EXPECT_EQ(ReactionExercise::TypeFrameHeight(c.level), c.frameHeight);
    EXPECT_EQ(ReactionExercise::DrawnRowCount(c.level), c.lastRow + 1);

    ReactionFixture f(2, c.level);
    f.ts.random.push(0.99999);
    const ReactionDrawn& d = f.exercise.Draw();
    EXPECT_EQ(f.ts.random.seeds, 1);
    EXPECT_EQ(d.row, c.lastRow);
    EXPECT_EQ(d.equation, c.lastEquation);
    EXPECT_EQ(d.levelMax, c.level == 3);

    const ReactionData& data = ReactionData::Get();
    const auto& list = c.level == 3 ? data.levelMaxEquations() : data.equations();
    for (int row = 0; row <= c.lastRow; ++row)
        EXPECT_LT(list.at(row).type, c.options) << list.at(row).equation.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Levels, DrawRange,
                         ::testing::Values(LevelCase{"easy_types_0_to_3", 0, 4, 1815, 46,
                                                     "N2O3 + H2O -> 2 HNO2"},
                                           LevelCase{"middle_types_0_to_5", 1, 6, 2535, 176,
                                                     "2 H3PO4 + 3 Fe -> Fe3(PO4)2 + 3 H2"},
                                           LevelCase{"hard_row_346_never", 2, 10, 3975, 345,
                                                     "4 NaOH + Pb(NO3)4 -> Pb(OH)4 + 4 NaNO3"},
                                           LevelCase{"max_last_row_never", 3, 10, 3975, 146,
                                                     "4 NaOH + Pb(NO3)4 -> Pb(OH)4 + 4 NaNO3"}),
                         RowName());

struct SentenceCase {
    const char* name;
    int lang;
    int level;
    int row;
    const char* sentence;
};

class Sentence : public ::testing::TestWithParam<SentenceCase> {};

TEST_P(Sentence, NamesTheSubstancesInTheLanguage) {
    const SentenceCase& c = GetParam();
    ReactionFixture f(c.lang, c.level);
    EXPECT_EQ(f.DrawRow(c.row).sentence, c.sentence);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, Sentence,
    ::testing::Values(
        SentenceCase{"english_one_product", 2, 0, 0,
                     "Lithium reacts with oxygen to give lithium oxide."},
        SentenceCase{"german_one_product", 0, 0, 0,
                     "Lithium reagiert mit Sauerstoff zu Lithiumoxid."},
        SentenceCase{"french_one_product", 1, 0, 0,
                     "Le lithium réagit avec l'oxygène pour donner de l'oxyde de lithium."},
        SentenceCase{"english_two_products", 2, 1, 162,
                     "Hydrochloric acid reacts with magnesium to give magnesium chloride and "
                     "hydrogen."},
        SentenceCase{"german_two_products", 0, 1, 162,
                     "Salzsäure reagiert mit Magnesium zu Magnesiumchlorid und Wasserstoff."},
        SentenceCase{"french_two_products", 1, 1, 162,
                     "L'acide chlorhydrique réagit avec le magnésium pour donner du chlorure de "
                     "magnésium et de l'hydrogène."}),
    RowName());

// ---- Type ------------------------------------------------------------------

TEST(ReactionType, RightOptionCountsOneWrongOrNoneExplainsTheType) {
    for (const int chosen : {1, -1}) {
        ReactionFixture f(2, 0);
        f.DrawRow(0);
        const JudgedItems wrong = f.exercise.CheckReactionType(chosen);
        ASSERT_EQ(wrong.size(), 1u);
        EXPECT_FALSE(wrong[0].right);
        EXPECT_EQ(
            wrong[0].message,
            "\u00f3The reaction is of the following type:\u00a5Metal + oxygen -> metal oxide!");
        EXPECT_EQ(wrong[0].title, "Reaction type");
        EXPECT_EQ(wrong[0].correctionOption, 0);
        EXPECT_EQ(Sum(wrong, false), 1);
    }
    ReactionFixture f(0, 0);
    f.DrawRow(0);
    const JudgedItems right = f.exercise.CheckReactionType(0);
    EXPECT_EQ(Sum(right, true), 1);
    EXPECT_EQ(Sum(right, false), 0);
}

// ---- Formulas --------------------------------------------------------------

struct LabelCase {
    const char* name;
    int lang;
    int level;
    int row;
    std::vector<const char*> labels;
};

class FormulaLabels : public ::testing::TestWithParam<LabelCase> {};

TEST_P(FormulaLabels, ArePartsOfTheWordEquationOneRowPerFormula) {
    const LabelCase& c = GetParam();
    ReactionFixture f(c.lang, c.level);
    f.DrawRow(c.row);
    QStringList expected;
    for (const char* l : c.labels)
        expected.append(QString::fromUtf8(l));
    EXPECT_EQ(f.exercise.FormulaLabels(), expected);
    EXPECT_EQ(f.exercise.equation().FormulaCount(), expected.size());
}

INSTANTIATE_TEST_SUITE_P(
    Types, FormulaLabels,
    ::testing::Values(
        LabelCase{"metal_oxide_english", 2, 0, 0, {"Metal:", "Oxygen:", "Metal oxide:"}},
        LabelCase{"non_metal_french_keeps_hyphens",
                  1,
                  0,
                  21,
                  {"Non-métal\u00a0:", "Oxygène\u00a0:", "Oxyde non-métallique\u00a0:"}},
        LabelCase{"acid_and_metal_german",
                  0,
                  1,
                  162,
                  {"Säure:", "Unedles Metall:", "Salz:", "Wasserstoff:"}},
        LabelCase{"strong_acid_english",
                  2,
                  2,
                  241,
                  {"Strong or less volatile acid:", "Salt 1:", "Weaker or volatile acid:", "Salt 2:"}}),
    RowName());

struct FormulaEntryCase {
    const char* name;
    const char* typed;
    bool right;
};

class FormulaEntry : public ::testing::TestWithParam<FormulaEntryCase> {};

TEST_P(FormulaEntry, MustMatchExactly) {
    const FormulaEntryCase& c = GetParam();
    ReactionFixture f(2, 0);
    f.DrawEquation("CO2 + H2O -> H2CO3");
    const JudgedItems items = f.exercise.CheckTipFormulas({c.typed, "H2O", "H2CO3"});
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].right, c.right);
    EXPECT_TRUE(items[1].right && items[2].right);
    if (!c.right) {
        EXPECT_EQ(items[0].message, "Non-metal oxide: The chemical formula is CO2!");
        EXPECT_EQ(items[0].title, "Stop!");
        EXPECT_EQ(items[0].correctionText, "CO2");
        EXPECT_EQ(items[0].field, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, FormulaEntry,
                         ::testing::Values(FormulaEntryCase{"exact", "CO2", true},
                                           FormulaEntryCase{"lower_case", "co2", false},
                                           FormulaEntryCase{"leading_blank", " CO2", false},
                                           FormulaEntryCase{"empty", "", false},
                                           FormulaEntryCase{"other_formula", "CO", false}),
                         RowName());

TEST(FormulaEntry, GermanTitleComesFromTheEquationTexts) {
    ReactionFixture f(1, 1);
    f.DrawRow(162);
    const JudgedItems items = f.exercise.CheckTipFormulas({"HCl", "Mg", "MgCl2", "H"});
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[3].message, "Hydrogène\u00a0: La formule chimique est H2\u202f!");
    EXPECT_EQ(items[3].title, "Attention\u202f!");
}

// ---- Steps -----------------------------------------------------------------

TEST(TipSteps, LevelsBelowMaxEndAfterTheCoefficients) {
    ReactionFixture f(2, 2);
    f.state.ExerciseTotal = 2;
    f.exercise.StartTest();
    f.DrawRow(0);
    EXPECT_EQ(f.exercise.Step(), TipStep::Type);
    f.state.SkipErrors = true;
    EXPECT_EQ(f.exercise.Next(), NextStep::AnotherStep);
    EXPECT_FALSE(f.state.SkipErrors);
    EXPECT_EQ(f.exercise.Step(), TipStep::FormulasAndCoefficients);
    EXPECT_FALSE(f.exercise.ScoreLineDue());
    EXPECT_EQ(f.exercise.Next(), NextStep::NewExercise);
    EXPECT_EQ(f.state.ExerciseNo, 2);
    f.DrawRow(1);
    EXPECT_EQ(f.exercise.Step(), TipStep::Type);
    EXPECT_EQ(f.exercise.Next(), NextStep::AnotherStep);
    EXPECT_TRUE(f.exercise.ScoreLineDue());
    // The last exercise is done: Next does nothing more.
    EXPECT_EQ(f.exercise.Next(), NextStep::EndOfTest);
    EXPECT_EQ(f.state.ExerciseNo, 2);
}

TEST(TipSteps, LevelMaxAddsTheIonsAndTheSimplifiedEquation) {
    ReactionFixture f(2, 3);
    f.exercise.StartTest();
    f.DrawRow(0);
    const std::vector<std::tuple<NextStep, TipStep, bool>> walk = {
        {NextStep::AnotherStep, TipStep::FormulasAndCoefficients, false},
        {NextStep::AnotherStep, TipStep::Ions, false},
        {NextStep::AnotherStep, TipStep::SimplifiedEquation, true},
        {NextStep::EndOfTest, TipStep::SimplifiedEquation, true},
    };
    for (const auto& [next, step, scoreLineDue] : walk) {
        EXPECT_EQ(f.exercise.Next(), next);
        EXPECT_EQ(f.exercise.Step(), step);
        EXPECT_EQ(f.exercise.ScoreLineDue(), scoreLineDue);
    }
}

// ---- Ions ------------------------------------------------------------------

// The right entries of every row.
std::array<IonRowAnswer, 4> RightIons(const ReactionExercise& e) {
    std::array<IonRowAnswer, 4> rows;
    const IonSlots particles = e.ionSlots();
    for (int j = 0; j < 4; ++j) {
        IonRowAnswer& r = rows.at(static_cast<size_t>(j));
        if (!FormsIons(particles, j)) {
            r = {"/", "/", "/", "/"};
            continue;
        }
        const IonSlot& cation = particles.at(static_cast<size_t>(2 * j));
        const IonSlot& anion = particles.at(static_cast<size_t>(2 * j + 1));
        r = {QString::number(cation.count), cation.Particle(), QString::number(anion.count),
             anion.Particle()};
    }
    return rows;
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
    EXPECT_EQ(captions.join("|"), c.captions);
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
    IonRowAnswer entries;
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
    std::array<IonRowAnswer, 4> rows = RightIons(f.exercise);
    rows.at(static_cast<size_t>(c.row)) = c.entries;
    const JudgedItems items = f.exercise.CheckIonFormation(rows);
    const JudgedItem* wrong = FirstWrong(items);
    ASSERT_NE(wrong, nullptr);
    EXPECT_EQ(wrong->field, c.field);
    EXPECT_EQ(wrong->wrongWeight, c.weight);
    EXPECT_EQ(wrong->message, c.message);
    EXPECT_EQ(wrong->title, "Stop!");
    EXPECT_EQ(wrong->correctionText, c.correction);
    EXPECT_EQ(Sum(items, false), c.weight);
    // Every formula row is worth 6, whether or not the substance forms ions.
    EXPECT_EQ(Sum(items, true) + Sum(items, false), 24);
}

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
    std::array<IonRowAnswer, 4> rows = RightIons(f.exercise);
    rows[0].cationCount = " 2";
    rows[0].anionCount = "2.0";
    EXPECT_EQ(Sum(f.exercise.CheckIonFormation(rows), true), 24);
    rows[0].cation = "h+";
    rows[3] = {"1", "H2", "", ""};
    const JudgedItems items = f.exercise.CheckIonFormation(rows);
    EXPECT_EQ(Sum(items, false), 2 + 6);

    ReactionFixture g(0, 3);
    g.DrawEquation("2 HCl + Mg -> MgCl2 + H2");
    std::array<IonRowAnswer, 4> german = RightIons(g.exercise);
    german[0].cationCount = "";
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
    for (const Species& s : f.exercise.species())
        texts.append(s.Text());
    EXPECT_EQ(texts.join("|"), c.species);
    EXPECT_EQ(f.exercise.EssentialSpecies(), c.essential);
    EXPECT_EQ(f.exercise.SimplificationFactor(), c.factor);
    EXPECT_EQ(f.exercise.SimplifiedSolution(), c.solution);

    // The right answer: every box right, the factor counted unless it is 1.
    const JudgedItems items =
        f.exercise.CheckSimplifiedEquation(c.essential, QString::number(c.factor));
    EXPECT_EQ(Sum(items, false), 0);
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
    EXPECT_EQ(Sum(items, false), 3);
    EXPECT_EQ(Sum(items, true), 5);
}

TEST(Simplified, ASpeciesOnBothSidesCancelsWhateverItsCounts) {
    IonSlots particles;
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
