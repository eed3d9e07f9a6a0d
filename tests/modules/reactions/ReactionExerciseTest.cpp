/*
 * Runs ReactionExercise through the shared fixture. It checks which rows each level can draw, the
 * sentence built from a drawn row, the judging of the reaction type and of typed formulas, and the
 * order of tip steps and exercises. Each parameterised suite names its cases by their name field
 * through RowName. The expected texts are the module's English, German and French outputs.
 */
#include "modules/reactions/ReactionExercise.h"
#include "modules/reactions/ReactionData.h"

#include "ReactionExerciseSupport.h"
#include "support/LanguageState.h"
#include "support/QtPrinters.h"
#include "support/RowName.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <numeric>
#include <tuple>
#include <vector>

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
    // DrawnRowCount is one more than the highest drawable row. Level 2 draws rows 0 to 345 of 347,
    // so row 346 is never drawn, and level 3 draws rows 0 to 146 of 148.
    EXPECT_EQ(ReactionExercise::DrawnRowCount(c.level), c.lastRow + 1);

    ReactionFixture f(2, c.level);
    // 0.99999 is just below 1, so it picks the highest drawable row. Exactly one random value is
    // used per draw.
    f.ts.random.push(0.99999);
    const ReactionDrawn& d = f.exercise.Draw();
    EXPECT_EQ(f.ts.random.seeds, 1);
    EXPECT_EQ(d.row, c.lastRow);
    EXPECT_EQ(d.equation, c.lastEquation);
    EXPECT_EQ(d.levelMax, c.level == 3);

    const ReactionData& data = ReactionData::Get();
    const auto& list = c.level == 3 ? data.levelMaxEquations() : data.equations();
    // Every drawable row must have a type below the option count. For example, level 0 draws only
    // rows 0 to 46, which are types 0 to 3.
    for (int row = 0; row <= c.lastRow; ++row)
        EXPECT_LT(list.at(row).type, c.options) << list.at(row).equation.toStdString();
}

// Levels 2 and 3 share the option count and frame height but draw from different lists.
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
    // Row 162 needs level 1, because level 0 draws only up to row 46.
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
    // 1 is a wrong option and -1 means nothing was chosen. Both give one wrong item of weight 1,
    // with correctionOption pointing at type 0.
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
    // The right option gives one item worth 1 and no wrong weight.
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
    // Each label row must belong to one formula of the parsed equation.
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
        LabelCase{
            "strong_acid_english",
            2,
            2,
            241,
            {"Strong or less volatile acid:", "Salt 1:", "Weaker or volatile acid:", "Salt 2:"}}),
    RowName());

// The formula boxes as typed, first row first.
SubstanceAnswer Typed(std::initializer_list<QString> formulas) {
    // Boxes are filled from the first one, and boxes past the list keep their default value.
    SubstanceAnswer a;
    std::copy(formulas.begin(), formulas.end(), a.boxes.begin());
    return a;
}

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
    // Only the first box varies between cases, and the other two are always right.
    const JudgedItems items = f.exercise.CheckTipFormulas(Typed({c.typed, "H2O", "H2CO3"}));
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].right, c.right);
    EXPECT_TRUE(items[1].right && items[2].right);
    // The check is exact: a change in case, a leading blank or an empty box all fail, and the
    // correction shows the right formula.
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
    // Only the last box is wrong, so item 3 carries the message. Its title is the same text that
    // the data test reads at row 21 of language 1.
    const JudgedItems items = f.exercise.CheckTipFormulas(Typed({"HCl", "Mg", "MgCl2", "H"}));
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[3].message, "Hydrogène\u00a0: La formule chimique est H2\u202f!");
    EXPECT_EQ(items[3].title, "Attention\u202f!");
}

// ---- Steps -----------------------------------------------------------------

TEST(TipSteps, LevelsBelowMaxEndAfterTheCoefficients) {
    ReactionFixture f(2, 2);
    // Two exercises, so the first one ends with NewExercise and the second with EndOfTest.
    f.state.ExerciseTotal = 2;
    f.exercise.StartTest();
    f.DrawRow(0);
    EXPECT_EQ(f.exercise.Step(), TipStep::Type);
    // Next clears SkipErrors when it moves on.
    f.state.SkipErrors = true;
    EXPECT_EQ(f.exercise.Next(), NextStep::AnotherStep);
    EXPECT_FALSE(f.state.SkipErrors);
    EXPECT_EQ(f.exercise.Step(), TipStep::FormulasAndCoefficients);
    // The score line is not due until the last step of the last exercise.
    EXPECT_FALSE(f.exercise.ScoreLineDue());
    // Below level max, Next after the formulas-and-coefficients step starts a new exercise and
    // increments ExerciseNo.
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
    // Each Next moves one step forward. Once the simplified equation is reached, Next ends the
    // test and the step stays the same.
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
