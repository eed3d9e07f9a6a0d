/*
 * Tests the balancing exercise's draw step without any window. The draw tests build a fixture that
 * holds a temporary data folder, the application state and test services. They write the active
 * level file when a test needs one and queue random values before calling Draw. Each check looks
 * at the equation Draw returns, its task sentence and whether the level file was refused. A
 * parameterised suite checks which parsed equations fit the coefficient dialog.
 */
#include "modules/equations/BalancingExercise.h"
#include "app/LineFile.h"
#include "chem/EquationParser.h"
#include "modules/equations/LevelEquation.h"

#include "support/LanguageState.h"
#include "support/RowName.h"
#include "support/TestServices.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Members are built in declaration order, so dir, state and ts exist before exercise takes
// references to state and ts.services. DataFolder is set in the constructor body, after all
// members are built.
struct BalancingFixture {
    // The language index picks the task sentence's language: with the default 2 it begins
    // "Equation to be balanced: ", and with 0 it begins "Wortgleichung: ".
    explicit BalancingFixture(int lang = 2) {
        SetLanguage(state, lang);
        state.LevelIndex = 0;
        // Each fixture gets its own empty folder, so Draw finds no level file there unless
        // WriteLevelFile has put one in.
        state.DataFolder = dir.path();
    }
    void WriteLevelFile(const QStringList& lines) {
        // A failed ASSERT here returns only from this helper; the calling test goes on running.
        ASSERT_TRUE(LineFile::WriteLines(dir.filePath("Ldata.ern"), lines));
    }

    QTemporaryDir dir;
    AppState state;
    TestServices ts;
    BalancingExercise exercise{state, ts.services};
};

struct FitRow {
    const char* name;
    const char* equation;
    bool fits;
};

class BalancingFit : public ::testing::TestWithParam<FitRow> {};

TEST(BalancingExercise, DrawsFromTheBuiltInListAndDescribesTheReaction) {
    BalancingFixture f;
    f.ts.random.push(0.0); // the first easy equation
    const BalancingDrawn drawn = f.exercise.Draw();
    EXPECT_FALSE(drawn.levelFileRefused);
    EXPECT_EQ(drawn.equation.Formulas[0], "H2O2");
    // The right coefficients and the reactant elements are there for the dialog.
    EXPECT_EQ(drawn.equation.Coefficients[0], 2);
    EXPECT_GE(drawn.equation.ReactantElementLast, 0);
    EXPECT_TRUE(drawn.taskSentence.startsWith("Equation to be balanced: "));
    EXPECT_TRUE(drawn.taskSentence.contains("hydrogen peroxide"))
        << drawn.taskSentence.toStdString();
}

TEST(BalancingExercise, UsesTheActiveLevelFileAndKeepsItsListsWhenTheNextIsRefused) {
    BalancingFixture f(0);
    // The file holds the header, then the count of the first group and its rows, then the counts
    // of the other four groups, all zero here.
    f.WriteLevelFile({"ErnData", "1", "2 Na + Cl2 -> 2 NaCl", "0", "0", "0", "0"});
    BalancingDrawn drawn = f.exercise.Draw();
    EXPECT_EQ(drawn.equation.Formulas[2], "NaCl");
    EXPECT_TRUE(drawn.taskSentence.startsWith("Wortgleichung: "));

    // A file with the other module's header is refused. Draw still returns an equation from the
    // lists loaded before, so NaCl is still at index 2.
    f.WriteLevelFile({"EqnData", "0", "0", "0", "0", "0"});
    drawn = f.exercise.Draw();
    EXPECT_TRUE(drawn.levelFileRefused);
    EXPECT_EQ(drawn.equation.Formulas[2], "NaCl");
}

TEST(BalancingExercise, AnEquationTheDialogCannotShowIsReplacedFromTheBuiltInList) {
    BalancingFixture f;
    // Five reactants: more than the dialog's four boxes on a side.
    f.WriteLevelFile({"ErnData", "1", "H2 + O2 + N2 + Cl2 + F2 -> H2O", "0", "0", "0", "0"});
    // Both queued zeros point at row 0, so the replacement is the first built-in equation.
    f.ts.random.push(0.0);
    f.ts.random.push(0.0);
    const BalancingDrawn drawn = f.exercise.Draw();
    EXPECT_FALSE(drawn.levelFileRefused);
    EXPECT_EQ(drawn.equation.Formulas[0], "H2O2");
}

TEST_P(BalancingFit, MatchesTheCoefficientDialog) {
    ParsedEquation eq;
    // Both parsing and collecting the reactant elements must succeed before the fit is judged.
    ASSERT_EQ(ParseEquation(GetParam().equation, eq, 2), ParseError::None);
    ASSERT_EQ(CollectReactantElements(eq), ParseError::None);
    EXPECT_EQ(FitsTheCoefficientDialog(eq), GetParam().fits);
}

// The rows bracket the limit of four boxes per side: four reactants with four products fit, and
// five on either side do not.
INSTANTIATE_TEST_SUITE_P(
    Equations, BalancingFit,
    ::testing::Values(FitRow{"Water", "2 H2 + O2 -> 2 H2O", true},
                      FitRow{"FourOnEachSide", "H2 + O2 + N2 + Cl2 -> H2O + NH3 + HCl + H2O2",
                             true},
                      FitRow{"FiveReactants", "H2 + O2 + N2 + Cl2 + F2 -> H2O", false},
                      FitRow{"FiveProducts", "H2O2 -> H2 + O2 + H2O + O3 + H2O2", false}),
    RowName());

} // namespace
