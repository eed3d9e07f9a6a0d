// Feeds arbitrary text through the equation checker as if typed into its input
// box and Ok pressed: normaliser, parser, plausibility checks, the solver with
// a small maximum coefficient for the exhaustive search, the verification, the
// equation writers and the coefficient diagnosis. A solution the solver
// reports must balance.
#include "app/AppState.h"
#include "app/FormulaRichText.h"
#include "app/Services.h"
#include "chem/EquationChecker.h"
#include "chem/EquationCheckerBalance.h"
#include "chem/EquationCheckerDiagnosis.h"
#include "chem/Solver.h"

#include <QString>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

class SilentHost : public Host {
public:
    int showRtfMessage(bool, bool, int top, const QString&, const QString&) override { return top; }
    void showMessage(const QString&, const QString&, MessageIcon) override {}
    bool askOkCancel(const QString&, const QString&, MessageIcon) override { return true; }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    void showHelp(const QString&) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 400)
        return 0;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    AppState state;
    state.LangIndex = static_cast<int>(size % 3);
    ParsedEquation equation;
    EquationChecker checker(state, equation);
    (void)CheckerInputToRtf(text);
    const CheckerResult result = checker.Check(text);
    if (result.end != CheckerResult::End::Ready)
        return 0;
    (void)checker.WriteParsedEquation();

    // The solver's own steps, the search on this thread.
    Solver solver;
    SilentHost host;
    if (solver.Eliminate(equation, host) == SolveStep::NeedsSearch) {
        const SearchProblem problem = solver.MakeSearchProblem(1 + static_cast<int>(size % 4));
        const std::atomic<bool> stop{false};
        solver.ApplySearch(ExhaustiveSearch(problem, stop));
    }
    const SolverResult solved = solver.Verify(state, host);
    if (solved.found) {
        for (int k = 0; k < equation.FormulaCount(); ++k)
            equation.TrialCoefficients[k] = solved.Coefficient(k);
        if (!IsBalanced(equation, equation.TrialCoefficients)) {
            std::fprintf(stderr, "solver result does not balance: %s -> %s\n",
                         checker.WriteParsedEquation().toUtf8().constData(),
                         checker.WriteTrialEquation().toUtf8().constData());
            std::abort();
        }
    }

    QStringList boxes;
    for (int k = 0; k < equation.FormulaCount(); ++k) {
        equation.TrialCoefficients[k] = 1 + (k * 7 + static_cast<int>(size)) % 5;
        boxes << QString::number(equation.TrialCoefficients[k]);
    }
    (void)CheckForErrors(state, equation, boxes, 2);
    (void)checker.WriteTrialEquation();
    return 0;
}
