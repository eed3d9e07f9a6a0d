/*
 * Tests the ion exercise: which table row a random draw picks at each level, the record and
 * question filled from that row in each language, how formation equations are split, and the order
 * of steps and exercises through Next. IonFixture bundles an app state, test services with a queue
 * of random values, and an exercise built on both. Tests push a value into the queue, then call
 * DrawIonExercise, which consumes it. Level 0 draws from the easy element table, levels 1 and 2
 * from 50 rows each, and level 3 from rows 50 to 273.
 */
#include "modules/ions/IonExercise.h"

#include "modules/ions/IonData.h"
#include "support/LanguageState.h"
#include "support/RowName.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

namespace {

struct IonFixture {
    // Defaults are language 2 and level 0; ExerciseTotal 3 leaves room for more than one exercise.
    explicit IonFixture(int lang = 2, int level = 0) {
        SetLanguage(state, lang);
        state.LevelIndex = level;
        state.ExerciseTotal = 3;
    }
    // Draws the row of the level's table holding row (for level max: the
    // salt row itself).
    void Draw(int row) {
        // Pushes the middle of the row's slice of [0, 1), (drawn + 0.5) / n, so that the draw
        // falls inside that row and not on a boundary. For example, level 3, row 160: drawn is 110
        // of 224, so the value is 110.5 / 224, about 0.493.
        const int level = state.LevelIndex;
        const int n = level == 0 ? 10 : level == 3 ? 224 : 50;
        const int drawn = level == 3 ? row - 50 : row;
        ts.random.push((drawn + 0.5) / n);
        exercise.DrawIonExercise();
    }
    // Returns -1 when no easy element has the symbol.
    int EasyRow(const QString& symbol) const {
        const auto& rows = IonData::Get().easyElements();
        for (int i = 0; i < rows.size(); ++i)
            if (rows.at(i).symbol == symbol)
                return i;
        return -1;
    }
    void DrawElement(const QString& symbol) { Draw(EasyRow(symbol)); }

    AppState state;
    TestServices ts;
    // Declared after state and ts so that both exist when the exercise is built from them.
    IonExercise exercise{state, ts.services};
};

// ---- Draw ------------------------------------------------------------------

struct RangeCase {
    const char* name;
    int level;
    double random;
    int row;
};

class IonDrawRange : public testing::TestWithParam<RangeCase> {};

// 0.0 picks the first row of a level and 0.9999 its last: 9 for level 0, 49 for levels 1 and 2,
// and 273 for level 3. After one draw, the random source's seeds count must be 1.
TEST_P(IonDrawRange, TakesTheRowOfTheLevelsRange) {
    const RangeCase& c = GetParam();
    IonFixture f(2, c.level);
    f.ts.random.push(c.random);
    f.exercise.DrawIonExercise();
    EXPECT_EQ(f.exercise.ItemIndex(), c.row);
    EXPECT_EQ(f.ts.random.seeds, 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, IonDrawRange,
                         testing::Values(RangeCase{"EasyFirst", 0, 0.0, 0},
                                         RangeCase{"EasyNeverChlorine", 0, 0.9999, 9},
                                         RangeCase{"MiddleLast", 1, 0.9999, 49},
                                         RangeCase{"HardNeverStrontium", 2, 0.9999, 49},
                                         RangeCase{"MaxFirst", 3, 0.0, 50},
                                         RangeCase{"MaxNeverTheLastSalt", 3, 0.9999, 273}),
                         RowName());

// The questions show language 0 as German, 1 as French and 2 as English; the French one puts a
// narrow no-break space before the question mark. Symbol, Z, A and the noble gas symbol are the
// same in every language, while the noble gas and ion names change.
TEST(IonExercise, EasyRecordAndQuestionInEachLanguage) {
    struct Case {
        int lang;
        const char* question;
        const char* noble;
        const char* ionName;
    };
    const Case cases[] = {
        {0, "Welches stabile Ion kann ein Atom des Elements Sauerstoff bilden?", "Neon",
         "Oxid-Ion"},
        {1, "Quel ion stable peut former un atome de l'élément oxygène\u202f?", "néon",
         "ion oxyde"},
        {2, "Which stable ion can be formed by an atom of the element oxygen?", "neon",
         "oxide ion"},
    };
    for (const Case& c : cases) {
        IonFixture f(c.lang, 0);
        f.DrawElement("O");
        const IonExerciseRecord& r = f.exercise.record();
        EXPECT_EQ(r.AtomSymbol, "O");
        EXPECT_EQ(r.AtomZ, 8);
        EXPECT_EQ(r.AtomA, 16);
        EXPECT_EQ(r.AtomNobleSymbol, "Ne");
        EXPECT_EQ(r.AtomNobleName, QString::fromUtf8(c.noble));
        EXPECT_EQ(r.AtomIonName, QString::fromUtf8(c.ionName));
        EXPECT_EQ(f.exercise.Question(), QString::fromUtf8(c.question));
        EXPECT_FALSE(f.exercise.Complete());
    }
}

// Level 3 completes with the draw alone. The record holds the salt's formula, its name and the
// rows of its cation and anion, and the question quotes that name.
TEST(IonExercise, SaltLevelsFillTheSaltAndCompleteTheExercise) {
    IonFixture f(0, 3);
    f.Draw(160); // Ca(OH)2
    const IonExerciseRecord& r = f.exercise.record();
    EXPECT_EQ(r.SaltFormula, "Ca(OH)2");
    EXPECT_EQ(r.SaltName, "Calciumhydroxid oder Kalkwasser");
    EXPECT_EQ(r.CationRow, 13);
    EXPECT_EQ(r.AnionRow, 44);
    EXPECT_TRUE(f.exercise.Complete());
    EXPECT_EQ(f.exercise.Question(),
              "Aus welchen Ionen ist das Salz Calciumhydroxid oder Kalkwasser aufgebaut?");
}

struct SplitCase {
    const char* name;
    const char* equation;
    std::array<int, 3> coefficients;
    std::array<const char*, 3> formulas;
};

class FormationSplit : public testing::TestWithParam<SplitCase> {};

// A term without a coefficient counts as 1, and the formulas come back without their coefficients.
TEST_P(FormationSplit, GivesCoefficientsAndFormulas) {
    const SplitCase& c = GetParam();
    const FormationTerms t = SplitFormationEquation(QString::fromLatin1(c.equation));
    EXPECT_EQ(t.coefficients, c.coefficients);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(t.formulas[i], QString::fromLatin1(c.formulas[i]));
}

INSTANTIATE_TEST_SUITE_P(
    Equations, FormationSplit,
    testing::Values(
        SplitCase{"AllCoefficients", "4 Al + 3 O2 -> 2 Al2O3", {4, 3, 2}, {"Al", "O2", "Al2O3"}},
        SplitCase{"NoCoefficients", "Mg + Cl2 -> MgCl2", {1, 1, 1}, {"Mg", "Cl2", "MgCl2"}},
        SplitCase{"OneLetterNonMetal", "2 Li + S -> Li2S", {2, 1, 1}, {"Li", "S", "Li2S"}}),
    RowName());

// Rows 5 and 1 of level 2 both have lithium as the metal, so only the non-metal fields differ, and
// neither exercise is complete after the draw.
TEST(IonExercise, HardRecordFromTheEquationAndTheSpeciesTables) {
    struct Case {
        int row;
        const char* nonMetalSymbol;
        int nonMetalOuter;
        const char* nonMetalIon;
        const char* nonMetalNoble;
    };
    // "2 Li + S -> Li2S" keeps the one character, "2 Li + Cl2 -> 2 LiCl" drops
    // the 2.
    for (const Case& c : {Case{5, "S", 6, "S2-", "Ar"}, Case{1, "Cl", 7, "Cl-", "Ar"}}) {
        IonFixture f(2, 2);
        f.Draw(c.row);
        const IonExerciseRecord& r = f.exercise.record();
        EXPECT_EQ(r.EqFormulas[0], "Li");
        EXPECT_EQ(r.MetalOuter, 1);
        EXPECT_EQ(r.MetalIon, "Li+");
        EXPECT_EQ(r.MetalNobleSymbol, "He");
        EXPECT_EQ(r.MetalNobleName, "helium");
        EXPECT_EQ(r.NonMetalSymbol, c.nonMetalSymbol);
        EXPECT_EQ(r.NonMetalOuter, c.nonMetalOuter);
        EXPECT_EQ(r.NonMetalIon, c.nonMetalIon);
        EXPECT_EQ(r.NonMetalNobleSymbol, c.nonMetalNoble);
        EXPECT_EQ(r.NonMetalNobleName, "argon");
        EXPECT_FALSE(f.exercise.Complete());
    }
}

// In French, EqNames 3 to 5 come from three consecutive rows of the species name table, and index
// 6 is the salt's name, which the question quotes.
TEST(IonExercise, HardNamesTakeThreeRowsFromTheLastMatch) {
    IonFixture f(1, 2);
    f.Draw(0); // 2 Li + F2 -> 2 LiF
    const auto& n = f.exercise.record().EqNames;
    EXPECT_EQ(n[0], "lithium");
    EXPECT_EQ(n[3], "difluor");
    EXPECT_EQ(n[4], "fluor");
    EXPECT_EQ(n[5], "fluorure");
    EXPECT_EQ(n[6], "fluorure de lithium");
    EXPECT_EQ(
        f.exercise.Question(),
        QString::fromUtf8("Formation de fluorure de lithium. Entrez l'équation globale et "
                          "donnez une interprétation électronique (échange d'électrons)\u202f!"));
}

// ---- Flow ------------------------------------------------------------------

TEST(IonExercise, NextWalksTwoStepsThenTheNextExerciseAndStopsAtTheEnd) {
    // InitMain resets ExerciseNo to 1 and ErrorCount to 0, and Next clears SkipErrors. An element
    // exercise takes two calls of Next: the first moves to step 1, the second starts exercise 2.
    // On the last exercise the score line is due at step 1, and the second call ends the test with
    // ExerciseNo still at 2.
    IonFixture f(2, 0);
    f.state.ExerciseTotal = 2;
    f.state.ErrorCount = 4;
    f.exercise.InitMain();
    EXPECT_EQ(f.state.ExerciseNo, 1);
    EXPECT_EQ(f.state.ErrorCount, 0);
    f.DrawElement("Li");
    f.state.SkipErrors = true;
    EXPECT_EQ(f.exercise.Next(), NextStep::AnotherStep);
    EXPECT_FALSE(f.state.SkipErrors);
    EXPECT_EQ(f.exercise.Step(), 1);
    EXPECT_FALSE(f.exercise.ScoreLineDue());
    EXPECT_EQ(f.exercise.Next(), NextStep::NewExercise);
    EXPECT_EQ(f.state.ExerciseNo, 2);
    f.DrawElement("Na");
    EXPECT_EQ(f.exercise.Next(), NextStep::AnotherStep);
    EXPECT_TRUE(f.exercise.ScoreLineDue());
    EXPECT_EQ(f.exercise.Next(), NextStep::EndOfTest);
    EXPECT_EQ(f.state.ExerciseNo, 2);
}

TEST(IonExercise, SaltExerciseHasOneStep) {
    // At level 1 a single Next after the draw already moves to the next exercise, and on the last
    // of the two exercises the score line is due right after the draw.
    IonFixture f(2, 1);
    f.state.ExerciseTotal = 2;
    f.exercise.InitMain();
    f.Draw(9);
    EXPECT_FALSE(f.exercise.ScoreLineDue());
    EXPECT_EQ(f.exercise.Next(), NextStep::NewExercise);
    f.Draw(9);
    EXPECT_TRUE(f.exercise.ScoreLineDue());
}

} // namespace
