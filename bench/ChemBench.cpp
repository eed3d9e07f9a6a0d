/*
 * Benchmarks the chemistry code at several depths: parsing and atom counting of one equation,
 * formula rich text, the solver over every built-in equation stripped of its coefficients, the
 * naive and the regular exhaustive search on one seven-formula problem, the exact balancer on a
 * fixed element matrix, and the whole BalanceEquation path. SilentHost and FixedMaximum answer the
 * solver's host and hook calls without any window or question. Each problem is built once outside
 * the timed loop, and results go to counters so a wrong answer shows in the report.
 */
#include "app/BuiltInData.h"
#include "app/FormulaRichText.h"
#include "chem/EquationCheckerBalance.h"
#include "chem/EquationParser.h"
#include "chem/ExactBalancer.h"
#include "chem/ExhaustiveSearch.h"
#include "chem/Solver.h"

#include <benchmark/benchmark.h>

#include <atomic>

namespace {

class SilentHost : public Host {
public:
    // Returns the top value it is given unchanged, counts messages, and accepts every Ok/Cancel
    // question, so no solver path waits on a user.
    int showRtfMessage(bool, bool, int top, const QString&, const QString&) override { return top; }
    void showMessage(const QString&, const QString&, MessageIcon) override { ++messages; }
    bool askOkCancel(const QString&, const QString&, MessageIcon) override { return true; }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    void showHelp(const QString&) override {}
    int messages = 0;
};

class FixedMaximum : public SolverHooks {
public:
    // A fixed bound of 20 keeps every solve's search the same size from run to run.
    int AskMaxCoefficient() override { return 20; }
    void WhileSearching() override {}
};

// The largest equation of the tables: three reactants, four products.
void BM_ParseCountAtoms(benchmark::State& state) {
    const QString text =
        QStringLiteral("2 KMnO4 + 10 FeSO4 + 8 H2SO4 -> 5 Fe2(SO4)3 + 2 MnSO4 + 8 H2O + K2SO4");
    const CompoundNames names = CompoundNames::BuiltIn(2);
    ParsedEquation eq;
    for (auto _ : state) {
        // ParseEquation takes the text by non-const reference, so each pass works on a fresh copy
        // of the constant.
        QString t = text;
        if (ParseEquation(t, eq, names) != ParseError::None ||
            CollectReactantElements(eq) != ParseError::None)
            state.SkipWithError("parse failed");
        // CountAtoms then runs with the coefficients written in the text (2, 10, 8, 5, 2, 8, 1) as
        // the trial set.
        eq.TrialCoefficients = eq.Coefficients;
        CountAtoms(eq);
        benchmark::DoNotOptimize(eq.ProductAtomLines[0]);
    }
}
BENCHMARK(BM_ParseCountAtoms);

void BM_FormulaToRtf(benchmark::State& state) {
    const QString message =
        QStringLiteral("The coefficient for Ca3(PO4)2 is 2! SO42- NH4+ CuSO4.5H2O 2 H2 + O2 -> ");
    for (auto _ : state) {
        // left(70) builds a new string on each pass, so that copy is part of the timed work.
        const FormulaRichText value = FormulaToRtf(message.left(70));
        benchmark::DoNotOptimize(value.ToRtf());
    }
}
BENCHMARK(BM_FormulaToRtf);

// Gathers the texts of several built-in lists and the four levels of two level editors, and parses
// each one. Each equation is then rewritten from its bare formulas as "a + b -> c + d" and parsed
// again, so the solver starts with no coefficients. Texts that fail either parse or either element
// check are dropped.
std::vector<ParsedEquation> BuiltInEquationsWithoutCoefficients() {
    QStringList texts = BuiltInData::list("FrmTipData", "LstGleichung") +
                        BuiltInData::list("FrmTipData", "LstLvl3Glch") +
                        BuiltInData::list("FrmSelData", "Lstgleich");
    for (int level = 0; level < 4; ++level)
        texts += BuiltInData::sublist("ErnLevelEditor", "LstErnGleichung", level) +
                 BuiltInData::sublist("EqnLevelEditor", "LstEqnGleichung", level);
    std::vector<ParsedEquation> out;
    for (const QString& text : texts) {
        ParsedEquation stored;
        QString t = text;
        if (ParseEquation(t, stored, CompoundNames{}) != ParseError::None)
            continue;
        QStringList left;
        QStringList right;
        for (int k = 0; k < stored.FormulaCount(); ++k)
            (stored.IsReactant(k) ? left : right).append(stored.Formulas[k]);
        QString bare = left.join(" + ") + " -> " + right.join(" + ");
        ParsedEquation eq;
        if (ParseEquation(bare, eq, CompoundNames{}) != ParseError::None ||
            CollectReactantElements(eq) != ParseError::None ||
            CollectProductElements(eq) != ParseError::None)
            continue;
        out.push_back(eq);
    }
    return out;
}

void BM_SolveBuiltInEquations(benchmark::State& state) {
    const std::vector<ParsedEquation> equations = BuiltInEquationsWithoutCoefficients();
    AppState app;
    app.LangIndex = 2;
    SilentHost host;
    FixedMaximum hooks;
    Solver solver;
    int found = 0;
    for (auto _ : state) {
        // Reset on every pass, so the counter reports the equations solved in one pass over the
        // list, not a total over all iterations.
        found = 0;
        for (const ParsedEquation& eq : equations)
            found += solver.Solve(eq, app, host, hooks).found ? 1 : 0;
    }
    state.counters["equations"] = static_cast<double>(equations.size());
    state.counters["solved"] = found;
}
BENCHMARK(BM_SolveBuiltInEquations)->Unit(benchmark::kMillisecond);

// Seven formulas, two independent balancings; with potassium first, every odd
// count of KMnO4 fails, so the loops pass 20^6 combinations before the first hit.
SearchProblem SevenFormulaProblem() {
    // The text is fixed and known to parse, so the returned errors are discarded.
    QString text = QStringLiteral("KMnO4 + H2O2 + H2SO4 -> K2SO4 + MnSO4 + O2 + H2O");
    ParsedEquation eq;
    (void)ParseEquation(text, eq, CompoundNames{});
    (void)CollectReactantElements(eq);
    (void)CollectProductElements(eq);
    Solver solver;
    SilentHost host;
    (void)solver.Eliminate(eq, host);
    return solver.MakeSearchProblem(20);
}

// A search without a hit marks the run as an error; otherwise each found value becomes a counter
// c0, c1 and so on, so the two searches' answers can be compared.
void ReportHit(benchmark::State& state, const SearchOutcome& outcome) {
    if (!outcome.found) {
        state.SkipWithError("no hit");
        return;
    }
    for (std::size_t k = 0; k < outcome.values.size(); ++k)
        state.counters["c" + std::to_string(k)] = outcome.values[k];
}

void BM_ExhaustiveSearchNaive(benchmark::State& state) {
    const SearchProblem problem = SevenFormulaProblem();
    // Nothing ever sets the stop flag, so every search runs until it finds a hit or runs out of
    // combinations.
    std::atomic<bool> stop{false};
    SearchOutcome outcome;
    for (auto _ : state)
        outcome = NaiveExhaustiveSearch(problem, stop);
    ReportHit(state, outcome);
}
// Three fixed iterations keep the naive search's long run within bounds.
BENCHMARK(BM_ExhaustiveSearchNaive)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ExhaustiveSearch(benchmark::State& state) {
    const SearchProblem problem = SevenFormulaProblem();
    std::atomic<bool> stop{false};
    SearchOutcome outcome;
    for (auto _ : state)
        outcome = ExhaustiveSearch(problem, stop);
    ReportHit(state, outcome);
}
BENCHMARK(BM_ExhaustiveSearch)->Unit(benchmark::kMicrosecond);

// Eight formulas, coefficients up to 1254: Fe36Si5 + H3PO4 + K2Cr2O7 -> FePO4 +
// SiO2 + K3PO4 + CrPO4 + H2O, as its element matrix (Fe, Si, H, P, O, K, Cr).
const std::vector<std::vector<qint64>> RedoxRows = {
    {36, 0, 0, -1, 0, 0, 0, 0},  {5, 0, 0, 0, -1, 0, 0, 0},     {0, 3, 0, 0, 0, 0, 0, -2},
    {0, 1, 0, -1, 0, -1, -1, 0}, {0, 4, 7, -4, -2, -4, -4, -1}, {0, 0, 2, 0, 0, -3, 0, 0},
    {0, 0, 2, 0, 0, 0, -1, 0}};

void BM_ExactBalancerRedox(benchmark::State& state) {
    ExactBalance result;
    for (auto _ : state)
        benchmark::DoNotOptimize(result = BalanceExactly(RedoxRows, 8));
    // Column 7 is the last formula, H2O.
    state.counters["H2O"] = result.coefficients.value(7).toDouble();
}
BENCHMARK(BM_ExactBalancerRedox)->Unit(benchmark::kMicrosecond);

// The same through zolvek-balance's whole road: normalising, reading, checks.
void BM_BalanceEquationRedox(benchmark::State& state) {
    AppState app;
    app.LangIndex = 2;
    const QString text =
        QStringLiteral("Fe36Si5 + H3PO4 + K2Cr2O7 -> FePO4 + SiO2 + K3PO4 + CrPO4 + H2O");
    CheckerBalance result;
    for (auto _ : state)
        benchmark::DoNotOptimize(result = BalanceEquation(app, text, BalanceSettings{}));
    state.counters["balanced"] = result.balanced ? 1 : 0;
}
BENCHMARK(BM_BalanceEquationRedox)->Unit(benchmark::kMicrosecond);

} // namespace

// Supplies main() for every benchmark registered above.
BENCHMARK_MAIN();
