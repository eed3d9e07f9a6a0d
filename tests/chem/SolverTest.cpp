/*
 * Exercises Solver::Solve on prepared equations, and the exhaustive search it falls back on. Solve
 * eliminates first. When rows stay undetermined, it uses pair substitution or a free-value search,
 * and for five to seven formulas it asks the hooks for a maximum and runs the exhaustive search.
 * Eight formulas get "Cannot solve yet". Failures reach the host as messages in the state's
 * language. ScriptedHooks counts asks, starts and ends of the search, and TestServices' host
 * records the messages. A second group checks that ExhaustiveSearch finds the same first hit as
 * NaiveExhaustiveSearch, stops when asked and reports progress.
 */
#include "chem/Solver.h"
#include "app/BuiltInData.h"
#include "chem/EquationParser.h"
#include "chem/ExhaustiveSearch.h"

#include "support/LanguageState.h"
#include "support/RowName.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

namespace {

// CompoundNames{} stands in for a language, since no names are needed here. Both element lists are
// collected before the equation reaches Solve, which these tests always do.
ParsedEquation Prepared(const QString& text) {
    ParsedEquation eq;
    QString t = text;
    EXPECT_EQ(ParseEquation(t, eq, CompoundNames{}), ParseError::None) << text.toStdString();
    EXPECT_EQ(CollectReactantElements(eq), ParseError::None);
    EXPECT_EQ(CollectProductElements(eq), ParseError::None);
    return eq;
}

// Returns a fixed maximum and counts calls, so a test can tell whether the exhaustive search was
// entered and finished; WhileSearching does nothing.
class ScriptedHooks : public SolverHooks {
public:
    explicit ScriptedHooks(int max = 20) : max_(max) {}
    int AskMaxCoefficient() override {
        ++asked;
        return max_;
    }
    void SearchStarted() override { ++started; }
    void SearchFinished() override { ++finished; }
    void WhileSearching() override {}
    int asked = 0;
    int started = 0;
    int finished = 0;

private:
    int max_;
};

// The whole coefficient of each unknown, read through the result's accessor, for comparing against
// an expected vector.
std::vector<int> Coefficients(const SolverResult& r) {
    std::vector<int> out;
    for (int k = 0; k < r.unknownCount; ++k)
        out.push_back(r.Coefficient(k));
    return out;
}

struct SolveCase {
    const char* equation;
    std::vector<int> expected;
};

class SolverCases : public testing::TestWithParam<SolveCase> {};

// Each equation here must be settled by elimination alone: a unique result, no messages and no
// maximum asked.
TEST_P(SolverCases, BalancesByElimination) {
    const ParsedEquation eq = Prepared(QString::fromUtf8(GetParam().equation));
    TestServices services;
    ScriptedHooks hooks;
    Solver solver;
    const SolverResult r = solver.Solve(eq, StateIn(2), services.host, hooks);
    EXPECT_TRUE(r.found);
    EXPECT_FALSE(r.solutionNotUnique);
    EXPECT_EQ(Coefficients(r), GetParam().expected);
    EXPECT_TRUE(services.host.messages.empty());
    EXPECT_EQ(hooks.asked, 0);
}

// Results are the smallest whole coefficients: "H2 + O2 -> H2O" without typed numbers still comes
// out as 2, 1, 2.
INSTANTIATE_TEST_SUITE_P(
    Equations, SolverCases,
    testing::Values(SolveCase{"2 H2 + O2 -> 2 H2O", {2, 1, 2}},
                    SolveCase{"H2 + O2 -> H2O", {2, 1, 2}},
                    SolveCase{"CH4 + O2 -> CO2 + H2O", {1, 2, 1, 2}},
                    SolveCase{"C3H8 + O2 -> CO2 + H2O", {1, 5, 3, 4}},
                    SolveCase{"C3H8O + O2 -> CO2 + H2O", {2, 9, 6, 8}},
                    SolveCase{"KMnO4 + HCl -> KCl + MnCl2 + Cl2 + H2O", {2, 16, 2, 2, 5, 8}}),
    [](const testing::TestParamInfo<SolveCase>& info) { return TextRowName(info.param.equation); });

// Eliminate leaves float SolverValues before any scaling to whole numbers. SolverMatrixInt has one
// row per element and one column per formula, with product entries negated: H in H2O gives -2.
TEST(Solver, EliminationValuesBeforeScaling) {
    Solver solver;
    TestServices services;
    ASSERT_EQ(solver.Eliminate(Prepared("2 H2 + O2 -> 2 H2O"), services.host), SolveStep::Done);
    EXPECT_FLOAT_EQ(solver.SolverValues[0], 2);
    EXPECT_FLOAT_EQ(solver.SolverValues[1], 1);
    EXPECT_FLOAT_EQ(solver.SolverValues[2], 2);
    EXPECT_EQ(solver.SolverMatrixInt[0][2], -2); // H row, product column
    EXPECT_EQ(solver.SolverMatrixInt[1][1], 2);  // O row, O2 column
}

// For H2O -> H2O2, the H row gives x0 = x1, and scaling to (1, 1) passes. The O row then fails
// verification, 1 against 2. found stays false while values keep (1, 1), and exactly one message
// without a title is shown.
TEST(Solver, VerificationFailureHidesSolveWithOneMessage) {
    // Hydrogen balances, oxygen cannot: propagation gives (1, 1), scaling passes.
    for (int lang : {0, 1, 2}) {
        AppState state = StateIn(lang);
        TestServices services;
        ScriptedHooks hooks;
        Solver solver;
        const SolverResult r = solver.Solve(Prepared("H2O -> H2O2"), state, services.host, hooks);
        EXPECT_FALSE(r.found);
        EXPECT_FLOAT_EQ(r.values[0], 1);
        EXPECT_FLOAT_EQ(r.values[1], 1);
        ASSERT_EQ(services.host.messages.size(), 1u);
        // Indexed by language 0, 1, 2. The French text puts a narrow no-break space before the
        // "!".
        const char* expected[] = {"Die Gleichung enthält noch unbekannte Fehler!",
                                  "L'équation contient encore des erreurs inconnues\u202f!",
                                  "The equation still contains unknown errors!"};
        EXPECT_EQ(services.host.messages[0].text, QString::fromUtf8(expected[lang]));
        EXPECT_EQ(services.host.messages[0].title, QString());
    }
}

// Five formulas and three elements leave one formula free. The free-value search settles it, marks
// the result not unique and does not run the exhaustive search.
TEST(Solver, FreeValueSearchReducesByPrimesAndFlagsNotUnique) {
    // Two independent balancings: elimination leaves a free formula.
    TestServices services;
    ScriptedHooks hooks;
    Solver solver;
    const ParsedEquation eq = Prepared("H2 + O2 + N2 -> H2O + NH3");
    const SolverResult r = solver.Solve(eq, StateIn(2), services.host, hooks);
    EXPECT_TRUE(r.found);
    EXPECT_TRUE(r.solutionNotUnique);
    EXPECT_FALSE(r.searched);
    const std::vector<int> c = Coefficients(r);
    ASSERT_EQ(c.size(), 5u);
    // The three element rows: H gives 2a = 2d + 3e, O gives 2b = d, and N gives 2c = e.
    EXPECT_EQ(2 * c[0], 2 * c[3] + 3 * c[4]);
    EXPECT_EQ(2 * c[1], c[3]);
    EXPECT_EQ(2 * c[2], c[4]);
    EXPECT_TRUE(services.host.messages.empty());
}

// The balancing 1, 3, 2, 3 is unique, yet solutionNotUnique is set, because the flag follows the
// path taken (the free-value search), not the number of balancings. CO's value must stay below 10.
TEST(Solver, PairSubstitutionThenFreeValueSearch) {
    // Unique balancing, but elimination alone leaves two-unknown rows.
    TestServices services;
    ScriptedHooks hooks;
    Solver solver;
    const SolverResult r =
        solver.Solve(Prepared("Fe2O3 + CO -> Fe + CO2"), StateIn(2), services.host, hooks);
    EXPECT_TRUE(r.found);
    EXPECT_TRUE(r.solutionNotUnique);
    EXPECT_FALSE(r.searched);
    EXPECT_EQ(Coefficients(r), (std::vector<int>{1, 3, 2, 3}));
    EXPECT_LT(solver.SolverValues[1], 10);
}

// There are five formulas, and each of the two element rows keeps at least three unknowns, so the
// solver asks for a maximum once and runs the search between SearchStarted and SearchFinished.
TEST(Solver, ExhaustiveSearchAsksMaximumAndFindsFirstCombination) {
    // Every row keeps three or more unknowns: only the search can settle it.
    const ParsedEquation eq = Prepared("CO + O2 + C -> CO2 + C2O");
    TestServices services;
    ScriptedHooks hooks(20);
    Solver solver;
    const SolverResult r = solver.Solve(eq, StateIn(2), services.host, hooks);
    EXPECT_EQ(hooks.asked, 1);
    EXPECT_EQ(hooks.started, 1);
    EXPECT_EQ(hooks.finished, 1);
    EXPECT_TRUE(r.searched);
    EXPECT_TRUE(r.found);
    EXPECT_TRUE(r.solutionNotUnique);
    // (1,1,1,..) fails the carbon row; the first balancing in loop order:
    EXPECT_EQ(Coefficients(r), (std::vector<int>{1, 1, 2, 1, 1}));
    EXPECT_TRUE(services.host.messages.empty());
}

// The maximum is 1, so only the typed coefficients, all 1, are tried; they fail carbon (1 + 1
// against 1 + 3), and one message follows.
TEST(Solver, ExhaustiveSearchWithMaximumOneTriesOnlyTypedCoefficients) {
    // (1,1,1,1,1) does not balance; with maximum 1 nothing else is tried.
    const ParsedEquation eq = Prepared("C + O2 + CO -> CO2 + C3O2");
    TestServices services;
    ScriptedHooks hooks(1);
    Solver solver;
    const SolverResult r = solver.Solve(eq, StateIn(2), services.host, hooks);
    EXPECT_TRUE(r.searched);
    EXPECT_FALSE(r.found);
    EXPECT_TRUE(r.solutionNotUnique);
    ASSERT_EQ(services.host.messages.size(), 1u);
    EXPECT_EQ(services.host.messages[0].text,
              QStringLiteral("The equation still contains unknown errors!"));

    // The same with a larger maximum finds a balancing.
    TestServices again;
    ScriptedHooks twenty(20);
    const SolverResult found = solver.Solve(eq, StateIn(2), again.host, twenty);
    EXPECT_TRUE(found.found);
    const std::vector<int> c = Coefficients(found);
    // The carbon row a + c = d + 3e and the oxygen row 2b + c = 2d + 2e must both hold.
    EXPECT_EQ(c[0] + c[2], c[3] + 3 * c[4]);
    EXPECT_EQ(2 * c[1] + c[2], 2 * c[3] + 2 * c[4]);
}

// With eight formulas the exhaustive search is not offered: no maximum is asked, and the first
// message is "Cannot solve yet".
TEST(Solver, UndeterminedOutsideFiveToSevenFormulasCannotResolveYet) {
    const ParsedEquation eq = Prepared("CO + O2 + C -> CO2 + C2O + C3O2 + C4O3 + C5O2");
    TestServices services;
    ScriptedHooks hooks;
    Solver solver;
    const SolverResult r = solver.Solve(eq, StateIn(2), services.host, hooks);
    EXPECT_EQ(hooks.asked, 0);
    EXPECT_FALSE(r.found);
    ASSERT_GE(services.host.messages.size(), 1u);
    EXPECT_EQ(services.host.messages[0].text, QStringLiteral("Cannot solve yet"));
}

TEST(Solver, ImpossibleEquationFromFreeValueSearch) {
    // Oxygen forces a negative value: the free-value search finds nothing, and
    // the verification then reports the unknown errors too, in the language of
    // the state.
    const QString expected[3][2] = {
        {QStringLiteral("Fehler in der Gleichung oder nicht lösbar!"),
         QStringLiteral("Die Gleichung enthält noch unbekannte Fehler!")},
        {QStringLiteral("Erreur dans l'équation ou résolution impossible\u202f!"),
         QStringLiteral("L'équation contient encore des erreurs inconnues\u202f!")},
        {QStringLiteral("Error in equation or cannot solve!"),
         QStringLiteral("The equation still contains unknown errors!")}};
    // Both messages must appear in order: the free-value search's error first, then
    // verification's.
    for (int lang = 0; lang < 3; ++lang) {
        SCOPED_TRACE(lang);
        TestServices services;
        ScriptedHooks hooks;
        Solver solver;
        const SolverResult r =
            solver.Solve(Prepared("H2O + O2 -> H2"), StateIn(lang), services.host, hooks);
        EXPECT_FALSE(r.found);
        EXPECT_EQ(hooks.asked, 0);
        ASSERT_EQ(services.host.messages.size(), 2u);
        EXPECT_EQ(services.host.messages[0].text, expected[lang][0]);
        EXPECT_EQ(services.host.messages[1].text, expected[lang][1]);
    }
}

// IsWhole tolerates float noise, so 2.0000001f counts as whole. WholeValue gives 1 for 1.5f and 2
// for 1.52f, and brings 0.999999f up to 1.
TEST(Solver, WholeNumberTest) {
    EXPECT_TRUE(Solver::IsWhole(2.0f));
    EXPECT_TRUE(Solver::IsWhole(2.0000001f));
    EXPECT_TRUE(Solver::IsWhole(0.0f));
    EXPECT_FALSE(Solver::IsWhole(0.5f));
    EXPECT_FALSE(Solver::IsWhole(4.5f));
    EXPECT_EQ(Solver::WholeValue(1.52f), 2);
    EXPECT_EQ(Solver::WholeValue(1.5f), 1);
    EXPECT_EQ(Solver::WholeValue(0.999999f), 1);
}

// --- the exhaustive search against the plain nested loops ---

void ExpectSame(const SearchProblem& p, const char* what) {
    // Both searches get the same problem and the same stop flag. They must agree on whether a hit
    // exists and, if one does, on its values.
    std::atomic<bool> stop{false};
    const SearchOutcome fast = ExhaustiveSearch(p, stop);
    const SearchOutcome naive = NaiveExhaustiveSearch(p, stop);
    ASSERT_EQ(fast.found, naive.found) << what;
    if (fast.found) {
        ASSERT_EQ(fast.values, naive.values) << what;
    }
}

TEST(ExhaustiveSearch, SameFirstHitAsNestedLoopsOnRandomSystems) {
    // The fixed seed keeps the 400 systems the same on every run. Even trials plant a solution so
    // that hits occur, and odd trials use plain random rows.
    std::mt19937 rng(12345);
    auto uniform = [&rng](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    int found = 0;
    for (int trial = 0; trial < 400; ++trial) {
        SearchProblem p;
        p.unknowns = uniform(5, 7);
        // Seven unknowns cap the maximum at 5, so a full naive sweep is at most 5^7 = 78125
        // combinations rather than 7^7 = 823543.
        p.maxCoefficient = uniform(1, p.unknowns == 7 ? 5 : 7);
        // Half of the systems are built around a known solution.
        std::vector<int> solution;
        for (int k = 0; k < p.unknowns; ++k)
            solution.push_back(uniform(1, p.maxCoefficient));
        const bool planted = trial % 2 == 0;
        const int rows = uniform(1, 4);
        for (int r = 0; r < rows; ++r) {
            std::vector<int> row;
            for (int k = 0; k < p.unknowns; ++k)
                row.push_back(uniform(-4, 4));
            if (planted) {
                // Make the row vanish on the solution by adjusting a column
                // whose solution value divides the residue.
                long long sum = 0;
                for (int k = 0; k < p.unknowns; ++k)
                    sum += static_cast<long long>(row[k]) * solution[k];
                // The row is adjusted from the last column back. Example: a residue of 6 with
                // solution[k] = 3 lowers row[k] by 2, which makes the row zero on the solution. A
                // row that no column can fix is dropped, so a system may end up with fewer rows
                // than drawn, or none.
                for (int k = p.unknowns - 1; k >= 0 && sum != 0; --k)
                    if (sum % solution[k] == 0) {
                        row[k] -= static_cast<int>(sum / solution[k]);
                        sum = 0;
                    }
                if (sum != 0)
                    continue;
            }
            p.rows.push_back(row);
        }
        // Lower bounds of 1 or 2 can exclude a planted value of 1, so a planted system is not
        // always found; only agreement between the two searches is required.
        for (int k = 0; k < p.unknowns; ++k)
            p.lowerBounds.push_back(uniform(1, 2));
        std::atomic<bool> stop{false};
        const SearchOutcome naive = NaiveExhaustiveSearch(p, stop);
        const SearchOutcome fast = ExhaustiveSearch(p, stop);
        ASSERT_EQ(fast.found, naive.found) << "trial " << trial;
        if (naive.found) {
            ++found;
            ASSERT_EQ(fast.values, naive.values) << "trial " << trial;
        }
    }
    EXPECT_GT(found, 100); // the comparison must see plenty of hits
}

TEST(ExhaustiveSearch, SameFirstHitOnBuiltInEquations) {
    // Real equations from the built-in lists and the four level-editor sublists. Only texts that
    // parse, have at least five formulas and yield reactant elements are compared; thanks to the
    // short-circuit, elements are only collected for texts with at least five formulas.
    const std::pair<const char*, const char*> lists[] = {
        {"FrmTipData", "LstGleichung"}, {"FrmTipData", "LstLvl3Glch"}, {"FrmSelData", "Lstgleich"}};
    QStringList equations;
    for (const auto& [object, key] : lists)
        equations += BuiltInData::list(object, key);
    for (int level = 0; level < 4; ++level)
        equations += BuiltInData::sublist("ErnLevelEditor", "LstErnGleichung", level);
    int compared = 0;
    for (const QString& text : equations) {
        ParsedEquation eq;
        QString t = text;
        if (ParseEquation(t, eq, CompoundNames{}) != ParseError::None)
            continue;
        if (eq.FormulaCount() < 5 || CollectReactantElements(eq) != ParseError::None)
            continue;
        Solver solver;
        TestServices services;
        (void)solver.Eliminate(eq, services.host);
        for (int k = 0; k < eq.FormulaCount(); ++k)
            eq.Coefficients[k] = 1;
        SearchProblem p = solver.MakeSearchProblem(eq.FormulaCount() == 7 ? 8 : 12);
        p.lowerBounds.assign(static_cast<std::size_t>(p.unknowns), 1);
        ExpectSame(p, text.toUtf8().constData());
        ++compared;
    }
    EXPECT_GT(compared, 10);
}

// A lower bound of 3 above the maximum of 2 means the first loop never runs, so both searches find
// nothing. With no rows every combination balances, so the first one tried, the lower bounds
// themselves, is the hit.
TEST(ExhaustiveSearch, EmptyLoopsAndNoRows) {
    std::atomic<bool> stop{false};
    SearchProblem p;
    p.unknowns = 5;
    p.rows = {{1, 1, -1, -1, 0}};
    p.lowerBounds = {3, 1, 1, 1, 1};
    p.maxCoefficient = 2; // the outer loop runs from 3 to 2: nothing is tried
    EXPECT_FALSE(ExhaustiveSearch(p, stop).found);
    EXPECT_FALSE(NaiveExhaustiveSearch(p, stop).found);
    p.rows.clear();
    p.lowerBounds = {1, 2, 1, 2, 1};
    const SearchOutcome any = ExhaustiveSearch(p, stop);
    ASSERT_TRUE(any.found);
    EXPECT_EQ(any.values, p.lowerBounds);
}

TEST(ExhaustiveSearch, StopsWhenAskedAndReportsProgress) {
    // Two rows and seven formulas with no balancing at all: 100^5 free
    // combinations, far more than a test can wait for.
    SearchProblem p;
    p.unknowns = 7;
    p.rows = {{2, 2, 2, 2, 2, 2, 1}, {0, 0, 0, 0, 0, 2, -2}};
    p.lowerBounds.assign(7, 1);
    p.maxCoefficient = 100;
    // Each search runs on a worker thread while the main thread sleeps 350 ms and then sets stop.
    // join makes lastText and outcome safe to read afterwards. The outcome must be stopped, not
    // found, with at least two progress reports, the last starting with a blank.
    for (bool naive : {false, true}) {
        std::atomic<bool> stop{false};
        std::atomic<int> reports{0};
        QString lastText;
        SearchOutcome outcome;
        std::thread worker([&] {
            const SearchProgress progress = [&](const QString& text) {
                lastText = text;
                ++reports;
            };
            outcome = naive ? NaiveExhaustiveSearch(p, stop, progress)
                            : ExhaustiveSearch(p, stop, progress);
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(350));
        stop.store(true);
        worker.join();
        EXPECT_TRUE(outcome.stopped) << naive;
        EXPECT_FALSE(outcome.found);
        EXPECT_GE(reports.load(), 2) << naive; // several reports within 350 ms
        EXPECT_TRUE(lastText.startsWith(u' ')) << lastText.toStdString();
    }
}

TEST(ExhaustiveSearch, ProgressTextShowsOuterLoops) {
    // Five unknowns show one outer loop value, six show two and seven show three. The first value
    // is preceded by one blank and each later one by four, so {3, 14, ...} with six unknowns gives
    // " 3    14".
    EXPECT_EQ(SearchProgressText({3, 4, 5, 6, 7}, 5), QStringLiteral(" 3"));
    EXPECT_EQ(SearchProgressText({3, 14, 5, 6, 7, 8}, 6), QStringLiteral(" 3    14"));
    EXPECT_EQ(SearchProgressText({3, 4, 5, 6, 7, 8, 9}, 7), QStringLiteral(" 3    4    5"));
}

// Solve keeps calling WhileSearching while the search runs. The hook sleeps 10 ms per call and
// calls RequestStop on the 20th, after about 200 ms. By then at least one progress text must have
// reached the hook, and the result must be searched, stopped and not found.
TEST(Solver, StopFromAnotherThreadEndsTheSearch) {
    // The checker's Stop button: RequestStop while Solve waits in WhileSearching.
    class StoppingHooks : public SolverHooks {
    public:
        explicit StoppingHooks(Solver& s) : solver(s) {}
        int AskMaxCoefficient() override { return 100; }
        void WhileSearching() override {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (++waits == 20)
                solver.RequestStop();
        }
        void SearchProgress(const QString&) override { ++progress; }
        Solver& solver;
        int waits = 0;
        int progress = 0;
    };
    // Oxygen only among the reactants: no balancing, so the search runs until stopped.
    const ParsedEquation eq = Prepared("CO + CO2 + C2O + C3O -> C + C2 + C3");
    Solver solver;
    StoppingHooks hooks(solver);
    TestServices services;
    const SolverResult r = solver.Solve(eq, StateIn(2), services.host, hooks);
    EXPECT_TRUE(r.searched);
    EXPECT_TRUE(r.stopped);
    EXPECT_FALSE(r.found);
    EXPECT_GE(hooks.waits, 20);
    EXPECT_GE(hooks.progress, 1);
}

} // namespace
