/*
 * Tests the exercise logic of the equation setting-up module without a window. It covers drawing
 * an equation from the level file or the built-in list, the four steps each exercise walks, and
 * how sorting drops, leftover entries and typed formulas are judged. A fixture gives each test a
 * temporary data folder, scripted random values and a state set to one language and level. Only
 * writes a level file holding one equation, so a test knows exactly what Draw picks. Parameterised
 * tables cover which level files are accepted and the wording of messages in each language, and
 * the last tests check the sizes used to lay out the formula dialog.
 */
#include "modules/equations/SetupExercise.h"

#include "app/LineFile.h"
#include "chem/EquationData.h"
#include "modules/equations/LevelEquation.h"
#include "support/LanguageState.h"
#include "support/RowName.h"
#include "support/TestServices.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A temporary data folder, scripted services and the exercise.
struct SetupFixture {
    // Defaults to language index 2, whose expected messages are English, and to level 0 with a
    // one-exercise test.
    explicit SetupFixture(int lang = 2, int level = 0) {
        SetLanguage(state, lang);
        state.LevelIndex = level;
        state.DataFolder = dir.path();
        state.ExerciseTotal = 1;
    }
    // The active level file with one easy equation.
    void Only(const QString& equation) {
        ASSERT_TRUE(LineFile::WriteLines(dir.filePath("Ldata.eqn"),
                                         {"EqnData", "1", equation, "0", "0", "0", "0"}));
    }
    QTemporaryDir dir;
    AppState state;
    TestServices ts;
    // Declared last so that state and ts exist when it is built; the constructor body fills state
    // only afterwards.
    SetupExercise exercise{state, ts.services};
};

// Collects the message of each judged item in order, so a whole list can be compared in one check.
QStringList Messages(const JudgedItems& items) {
    QStringList m;
    for (const JudgedItem& i : items)
        m.append(i.message);
    return m;
}

} // namespace

TEST(SetupExercise, DrawSeedsPicksTheRowAndDescribesTheReactionAlone) {
    SetupFixture f;
    f.ts.random.push(0.0); // row 0 of the easy list
    f.ts.random.push(0.0); // phrasing
    // Set beforehand so the test can see StartTest clear it.
    f.state.SkipErrors = true;
    f.exercise.StartTest();
    EXPECT_FALSE(f.state.SkipErrors);
    EXPECT_TRUE(f.exercise.Draw());
    // Draw seeds the random source once per exercise.
    EXPECT_EQ(f.ts.random.seeds, 1);
    EXPECT_EQ(f.exercise.equationText(), "2 H2O2 -> 2 H2O + O2");
    EXPECT_FALSE(f.exercise.taskSentence().isEmpty());
    // The task sentence names the reaction only; the "Equation to be equilibrated" prefix is not
    // part of it.
    EXPECT_FALSE(f.exercise.taskSentence().startsWith("Equation to be equilibrated"));
    EXPECT_TRUE(f.exercise.taskSentence().contains("hydrogen peroxide"));
    EXPECT_EQ(f.exercise.step(), SetupExercise::Step::Task);
}

// ---- Level files and the rows a teacher's file may hold --------------------

struct LevelFileRow {
    std::string name;
    QStringList lines; // the active file; empty: no file
    // Whether Draw accepts the level file; when false, levelFileRefused must be true.
    bool accepted;
    QString drawn; // the equation row drawn with random 0
};

class SetupLevelFiles : public testing::TestWithParam<LevelFileRow> {};

TEST_P(SetupLevelFiles, DrawUsesTheFileOrTheBuiltInListOfTheLevel) {
    const LevelFileRow& row = GetParam();
    SetupFixture f;
    // An empty line list means no file is written, so the built-in list is the only source.
    if (!row.lines.isEmpty()) {
        ASSERT_TRUE(LineFile::WriteLines(f.dir.filePath("Ldata.eqn"), row.lines));
    }
    EXPECT_EQ(f.exercise.Draw(), row.accepted);
    EXPECT_EQ(f.exercise.levelFileRefused(), !row.accepted);
    EXPECT_EQ(f.exercise.equationText(), row.drawn);
    // Every drawn formula must have a name, even when an invalid row was replaced.
    EXPECT_FALSE(f.exercise.Names().contains(QString()));
}

// First row of the built-in easy list; every case that falls back expects it.
const QString FirstBuiltIn = "2 H2O2 -> 2 H2O + O2";

// Only the ErnData header makes Draw return false. An empty group, an unbalanced row, a formula
// with no name, a missing arrow or five products are each replaced by the built-in row, and the
// file still counts as accepted. The empty_group case shows that groups follow one another: the
// first count is 0, so level 0 has no rows, and the single row after the 1 belongs to the next
// group.
INSTANTIATE_TEST_SUITE_P(
    Rows, SetupLevelFiles,
    testing::Values(LevelFileRow{"no_file", {}, true, FirstBuiltIn},
                    LevelFileRow{"eqn_file_used",
                                 {"EqnData", "1", "2 Na + Cl2 -> 2 NaCl", "0", "0", "0", "0"},
                                 true,
                                 "2 Na + Cl2 -> 2 NaCl"},
                    LevelFileRow{"ern_header_refused",
                                 {"ErnData", "1", "2 Na + Cl2 -> 2 NaCl", "0", "0", "0", "0"},
                                 false,
                                 FirstBuiltIn},
                    LevelFileRow{"empty_group_falls_back",
                                 {"EqnData", "0", "1", "2 Na + Cl2 -> 2 NaCl", "0", "0", "0"},
                                 true,
                                 FirstBuiltIn},
                    LevelFileRow{"unbalanced_row_replaced",
                                 {"EqnData", "1", "H2 + O2 -> H2O", "0", "0", "0", "0"},
                                 true,
                                 FirstBuiltIn},
                    LevelFileRow{"unnamed_formula_replaced",
                                 {"EqnData", "1", "2 Na + Cl2 -> 2 NaCI", "0", "0", "0", "0"},
                                 true,
                                 FirstBuiltIn},
                    LevelFileRow{"no_arrow_replaced",
                                 {"EqnData", "1", "2 Na + Cl2 = 2 NaCl", "0", "0", "0", "0"},
                                 true,
                                 FirstBuiltIn},
                    LevelFileRow{"five_products_replaced",
                                 {"EqnData", "1",
                                  "5 H2O2 -> 2 H2O + 2 H2O + 2 H2O + 2 H2O + 2 H2O + O2", "0", "0",
                                  "0", "0"},
                                 true,
                                 FirstBuiltIn}),
    RowName());

// PrepareLevelEquation gives an empty optional for a row it cannot use, so every built-in row at
// every level must prepare in all three languages.
TEST(LevelEquation, EveryBuiltInRowOfBothModulesQualifies) {
    for (EquationModule module : {EquationModule::SettingUp, EquationModule::Balancing})
        for (int level = 0; level < EquationData::LevelCount; ++level)
            for (const QString& row : EquationData::BuiltInLevelList(module, level))
                for (int lang : {0, 1, 2})
                    EXPECT_TRUE(PrepareLevelEquation(row, lang).has_value())
                        << row.toStdString() << " lang " << lang;
}

// ---- Next and the steps ------------------------------------------------------

TEST(SetupExercise, NextWalksFourStepsPerExerciseAndTheScoreLineComesAfterTheLastBalancing) {
    // Two exercises make the walk cross one exercise boundary before the end of the test.
    SetupFixture f;
    f.state.ExerciseTotal = 2;
    f.exercise.StartTest();
    f.exercise.Draw();
    EXPECT_EQ(f.state.ExerciseNo, 1);
    using S = SetupExercise::Step;
    // Next clears SkipErrors just as StartTest does.
    f.state.SkipErrors = true;
    EXPECT_EQ(f.exercise.Next(), NextStep::AnotherStep);
    EXPECT_FALSE(f.state.SkipErrors);
    EXPECT_EQ(f.exercise.step(), S::Sorting);
    EXPECT_EQ(f.exercise.Next(), NextStep::AnotherStep);
    EXPECT_EQ(f.exercise.step(), S::Formulas);
    EXPECT_EQ(f.exercise.Next(), NextStep::AnotherStep);
    EXPECT_EQ(f.exercise.step(), S::Balancing);
    EXPECT_FALSE(f.exercise.ScoreLineDue());
    // The seed count before the last step, used to show that leaving Balancing draws a new
    // equation.
    const int seeds = f.ts.random.seeds;
    EXPECT_EQ(f.exercise.Next(), NextStep::NewExercise);
    EXPECT_EQ(f.ts.random.seeds, seeds + 1); // drawn anew
    EXPECT_EQ(f.state.ExerciseNo, 2);
    EXPECT_EQ(f.exercise.step(), S::Task);
    // The second exercise walks the same steps, and only its Balancing step makes the score line
    // due.
    for (const S step : {S::Sorting, S::Formulas, S::Balancing}) {
        EXPECT_FALSE(f.exercise.ScoreLineDue());
        EXPECT_EQ(f.exercise.Next(), NextStep::AnotherStep);
        EXPECT_EQ(f.exercise.step(), step);
    }
    EXPECT_TRUE(f.exercise.ScoreLineDue());
    // Next after the last Balancing ends the test without raising ExerciseNo past the total.
    EXPECT_EQ(f.exercise.Next(), NextStep::EndOfTest);
    EXPECT_EQ(f.state.ExerciseNo, 2);

    // One exercise: the score line follows its balancing, not its task.
    SetupFixture one;
    one.exercise.StartTest();
    one.exercise.Draw();
    EXPECT_FALSE(one.exercise.ScoreLineDue());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(one.exercise.Next(), NextStep::AnotherStep);
    EXPECT_TRUE(one.exercise.ScoreLineDue());
}

// ---- Sorting -------------------------------------------------------------------

TEST(SetupExercise, ShuffleSwapsTenTimesWithTheLastEntryAndNeverPicksItAsR) {
    SetupFixture two;
    two.Only("2 Na + Cl2 -> 2 NaCl"); // three substances
    // The values are pushed after Draw, so the shuffle alone consumes them.
    two.exercise.Draw();
    // Every r = int(0.99 * 2) = 1: entries 1 and 2 swap ten times, so stay.
    for (int i = 0; i < 10; ++i)
        two.ts.random.push(0.99);
    EXPECT_EQ(two.exercise.ShuffledNames(), QStringList({"Sodium", "Chlorine", "Sodium chloride"}));
    // r = 0 once: the first and the last change places.
    two.ts.random.push(0.0);
    // With r = 0 first, [Sodium, Chlorine, Sodium chloride] becomes [Sodium chloride, Chlorine,
    // Sodium]; the nine swaps of entries 1 and 2 that follow are an odd number, so the list ends
    // as [Sodium chloride, Sodium, Chlorine].
    for (int i = 0; i < 9; ++i)
        two.ts.random.push(0.7); // int(1.4) = 1
    EXPECT_EQ(two.exercise.ShuffledNames(), QStringList({"Sodium chloride", "Sodium", "Chlorine"}));

    SetupFixture pair;
    pair.Only("2 HgO -> 2 Hg + O2");
    pair.exercise.Draw();
    // With 0.999, r = int(1.998) = 1, still below the last index 2; ten swaps of entries 1 and 2
    // cancel out, so the shuffled order equals the drawn one.
    for (int i = 0; i < 10; ++i)
        pair.ts.random.push(0.999);
    EXPECT_EQ(pair.exercise.ShuffledNames(), pair.exercise.Names());
}

// One drop of a substance on the reagent or product field in a given language, with the expected
// verdict and message.
struct DropRow {
    std::string name;
    int lang;
    QString entry;
    SortTarget target;
    bool right;
    QString message;
};

class SetupDrops : public testing::TestWithParam<DropRow> {};

TEST_P(SetupDrops, ARightDropMovesAWrongOneExplainsAndStays) {
    const DropRow& row = GetParam();
    SetupFixture f(row.lang);
    f.Only("2 H2 + O2 -> 2 H2O");
    f.exercise.Draw();
    // The leading 2 comes back as correctionOption when the drop is right.
    const JudgedItem item = f.exercise.JudgeDrop(2, row.entry, row.target);
    EXPECT_EQ(item.right, row.right);
    EXPECT_EQ(item.field, static_cast<int>(row.target));
    EXPECT_EQ(item.message, row.message);
    if (row.right) {
        EXPECT_TRUE(item.applyCorrection);
        EXPECT_EQ(item.correctionOption, 2); // the entry moves
    } else {
        EXPECT_FALSE(item.applyCorrection); // the entry stays
        EXPECT_TRUE(item.messageAtScreenMiddle);
        EXPECT_TRUE(item.skipButton);
        EXPECT_FALSE(item.marked);
        // A wrong drop takes its title from text 2 of the module's texts for the current language.
        EXPECT_EQ(item.title, EquationData::Texts().text(f.state, 2));
    }
    // Each judged drop weighs one, whether right or wrong.
    EXPECT_EQ(item.wrongWeight, 1);
}

// The French message elides the article before a vowel and puts a narrow no-break space before the
// exclamation mark, while the German one uses the name as listed.
INSTANTIATE_TEST_SUITE_P(
    Rows, SetupDrops,
    testing::Values(DropRow{"reagent_on_reagents", 2, "Oxygen", SortTarget::Reagents, true, ""},
                    DropRow{"product_on_products", 2, "Water", SortTarget::Products, true, ""},
                    DropRow{"product_on_reagents", 2, "Water", SortTarget::Reagents, false,
                            "Water is not a reactant of this reaction!"},
                    DropRow{"reagent_on_products", 2, "Oxygen", SortTarget::Products, false,
                            "Oxygen is not a product of this reaction!"},
                    DropRow{
                        "french_elides", 1, "Eau", SortTarget::Reagents, false,
                        QString::fromUtf8("L'eau n'est pas un réactif de cette réaction\u202f!")},
                    DropRow{"german_unchanged", 0, "Sauerstoff", SortTarget::Products, false,
                            "Sauerstoff ist kein Produkt dieser Reaktion!"}),
    RowName());

TEST(SetupExercise, OkWithThreeEntriesLeftCostsThreeErrorsLastToFirst) {
    SetupFixture f;
    f.Only("2 H2 + O2 -> 2 H2O");
    f.exercise.Draw();
    // Three entries left on OK give one error each, judged from the last entry to the first.
    const JudgedItems items = f.exercise.JudgeLeftovers({"Water", "Hydrogen", "Oxygen"});
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(Messages(items), QStringList({"Oxygen is a reactant of this reaction!",
                                            "Hydrogen is a reactant of this reaction!",
                                            "Water is a product of this reaction!"}));
    // correctionOption is the entry's index in the given list: Oxygen, judged first, was at index
    // 2, and Water, judged last, was at index 0.
    EXPECT_EQ(items[0].correctionOption, 2);
    EXPECT_EQ(items[2].correctionOption, 0);
    // Reactants are sent to the reagent field and products to the product field.
    EXPECT_EQ(items[0].field, static_cast<int>(SortTarget::Reagents));
    EXPECT_EQ(items[2].field, static_cast<int>(SortTarget::Products));
    for (const JudgedItem& i : items) {
        EXPECT_FALSE(i.right);
        EXPECT_TRUE(i.marked);
        EXPECT_FALSE(i.messageAtScreenMiddle);
        EXPECT_EQ(i.title, "Stop!");
    }
    // With no leftover entries there are no errors.
    EXPECT_TRUE(f.exercise.JudgeLeftovers({}).empty());
}

// ---- Formulas ------------------------------------------------------------------

struct FormulaRow {
    std::string name;
    int lang;
    QStringList typed; // 2 H2 + O2 -> 2 H2O
    // Expected verdict for each formula, in equation order.
    std::vector<bool> right;
    // Message of the first wrong formula; empty when all are right.
    QString firstMessage;
};

class SetupFormulas : public testing::TestWithParam<FormulaRow> {};

TEST_P(SetupFormulas, EveryFormulaMustMatchExactly) {
    const FormulaRow& row = GetParam();
    SetupFixture f(row.lang);
    f.Only("2 H2 + O2 -> 2 H2O");
    f.exercise.Draw();
    // One item per formula: field k is formula k, and a wrong one carries the correct formula as
    // its correctionText.
    const JudgedItems items = f.exercise.CheckFormulas(row.typed);
    ASSERT_EQ(items.size(), 3u);
    QString first;
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(items[k].field, static_cast<int>(k));
        EXPECT_EQ(items[k].right, row.right[k]) << k;
        if (!items[k].right) {
            EXPECT_EQ(items[k].correctionText, f.exercise.equation().Formulas[k]);
            if (first.isEmpty())
                first = items[k].message;
        }
    }
    EXPECT_EQ(first, row.firstMessage);
}

// Matching is exact, so lower case, an inner blank, an empty box and reordered atoms such as OH2
// for H2O all count as wrong.
INSTANTIATE_TEST_SUITE_P(
    Rows, SetupFormulas,
    testing::Values(FormulaRow{"all_right", 2, {"H2", "O2", "H2O"}, {true, true, true}, ""},
                    FormulaRow{"lower_case_wrong",
                               2,
                               {"H2", "O2", "h2o"},
                               {true, true, false},
                               "The chemical formula for water is H2O!"},
                    FormulaRow{"blank_wrong",
                               2,
                               {"H 2", "O2", "H2O"},
                               {false, true, true},
                               "The chemical formula for hydrogen is H2!"},
                    FormulaRow{"empty_wrong",
                               0,
                               {"", "O2", "H2O"},
                               {false, true, true},
                               QString::fromUtf8("Die chemische Formel für Wasserstoff ist H2!")},
                    FormulaRow{"french_article",
                               1,
                               {"H2", "O2", "OH2"},
                               {true, true, false},
                               "La formule chimique pour l'eau est H2O\u202f!"}),
    RowName());

TEST(SetupExercise, BracketsCountInAFormula) {
    SetupFixture f;
    f.Only("(NH4)2SO4 + Ca(OH)2 -> CaSO4 + 2 NH3 + 2 H2O");
    f.exercise.Draw();
    // Leaving out the brackets of (NH4)2SO4 makes that formula wrong while the others still match.
    const JudgedItems items =
        f.exercise.CheckFormulas({"NH42SO4", "Ca(OH)2", "CaSO4", "NH3", "H2O"});
    EXPECT_FALSE(items[0].right);
    EXPECT_TRUE(items[1].right);
}

TEST(SetupExercise, FormulaLayoutFollowsTheLongestLabels) {
    SetupFixture f;
    f.Only("2 NaHSO4 + Na2CO3 -> 2 Na2SO4 + H2O + CO2");
    f.exercise.Draw();
    // "Sodium hydrogen sulfate:" / "Sodium carbonate:" and "Sodium sulfate:" /
    // "Water:" / "Carbon dioxide:".
    const int a = static_cast<int>(f.exercise.ReagentLabels().at(0).size());
    const int b = static_cast<int>(f.exercise.ProductLabels().at(0).size());
    const FormulaDialogLayout l = f.exercise.FormulaLayout();
    // Two reagents and three products; the box height follows the larger count, 3 * 375 + 500 =
    // 1625.
    EXPECT_EQ(l.reagentRows, 2);
    EXPECT_EQ(l.productRows, 3);
    EXPECT_EQ(l.leftBoxWidth, 105 * a + 1680);
    // The right box starts after the left one with a gap of 105.
    EXPECT_EQ(l.rightBoxLeft, FormulaDialogLayout::BoxLeft + l.leftBoxWidth + 105);
    EXPECT_EQ(l.rightBoxWidth, 105 * b + 1680);
    EXPECT_EQ(l.boxHeight, 3 * 375 + 500);
    EXPECT_EQ(l.reagentLabelWidth, 105 * a + 105);
    EXPECT_EQ(l.reagentBoxLeft - l.reagentLabelLeft, 105 * a + 210);
    EXPECT_EQ(l.productLabelLeft, l.rightBoxLeft + 90);
    EXPECT_EQ(l.productBoxLeft - l.productLabelLeft, 105 * b + 210);
    EXPECT_EQ(l.label2Left, l.rightBoxLeft + 105);
    // Both the dialog width and the OK position follow from the right box, so a longer product
    // label moves them.
    EXPECT_EQ(l.dialogWidth, l.rightBoxLeft + 105 * b + 1890);
    EXPECT_EQ(l.okLeft, l.dialogWidth - 1200);
    EXPECT_EQ(l.okTop, FormulaDialogLayout::BoxTop + l.boxHeight + 105);
    EXPECT_EQ(l.dialogHeight, l.okTop + FormulaDialogLayout::OkHeight + 145);
    // The formula boxes end inside their shaded box.
    EXPECT_LE(l.reagentBoxLeft + FormulaDialogLayout::FormulaBoxWidth,
              FormulaDialogLayout::BoxLeft + l.leftBoxWidth);
    EXPECT_LE(l.productBoxLeft + FormulaDialogLayout::FormulaBoxWidth,
              l.rightBoxLeft + l.rightBoxWidth);
}

TEST(SetupExercise, OneReagentAndThreeProductsGiveBoxes3x375Plus500High) {
    SetupFixture f;
    f.Only("2 Pb(NO3)2 -> 2 PbO + 4 NO2 + O2");
    f.exercise.Draw();
    const FormulaDialogLayout l = f.exercise.FormulaLayout();
    // The box height depends only on the larger side: three products give the same 1625 as in the
    // test above.
    EXPECT_EQ(l.reagentRows, 1);
    EXPECT_EQ(l.productRows, 3);
    EXPECT_EQ(l.boxHeight, 3 * 375 + 500);
    // Labels shorter than one character still count as one.
    EXPECT_EQ(FormulaDialogLayout::Compute(0, 0, 1, 1).leftBoxWidth, 105 + 1680);
}

TEST(SetupExercise, NamesWithFormulasArePaddedToTheLongestNameOfTheirSide) {
    SetupFixture f;
    f.Only("2 H2O2 -> 2 H2O + O2");
    f.exercise.Draw();
    // Each name is padded with blanks to the longest name on its side before the colon. Water has
    // five letters against Oxygen's six, so it gets one blank; a single reagent needs none.
    EXPECT_EQ(f.exercise.ReagentNameFormulas(), QStringList({"Hydrogen peroxide: H2O2"}));
    EXPECT_EQ(f.exercise.ProductNameFormulas(), QStringList({"Water : H2O", "Oxygen: O2"}));
    // ReagentNames gives the names alone, without padding or formula.
    EXPECT_EQ(f.exercise.ReagentNames(), QStringList({"Hydrogen peroxide"}));
}
