/*
 * Balances a parsed equation. Solve resets and fills an element-by-formula matrix, a float copy
 * for elimination and an int copy for checking, fixes formula 0 at 1 and propagates rows with a
 * single unknown; a fully positive result is scaled to whole numbers. Otherwise rows with two
 * unknowns are substituted away. Then either a search over a free value finishes the job, or, for
 * 5 to 7 formulas, ExhaustiveSearch runs on a worker thread while the calling thread waits through
 * SolverHooks and forwards progress text. Verify finally checks every row against the int matrix
 * using whole coefficients.
 */
#include "chem/Solver.h"
#include "chem/EquationData.h"
#include "chem/EquationRows.h"

#include "app/TextTable.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// Common factors divided out of a found solution, each prime tried once in this order.
constexpr int Primes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41};

// Entries this close to zero are rounding noise of single-precision elimination.
void Cut(float& v) {
    if (static_cast<double>(v) > -0.0001 && static_cast<double>(v) < 0.0001)
        v = 0;
}

// Shows the text with no title and no icon.
void ShowPlain(Host& host, const QString& text) {
    host.showMessage(text, QString(), MessageIcon::None);
}

// Index 0 is German, 1 French, and any other value English.
QString InLanguage(int langIndex, const QString& german, const QString& french,
                   const QString& english) {
    return langIndex == 0 ? german : langIndex == 1 ? french : english;
}

} // namespace

void SolverHooks::WhileSearching() {
    WaitForNews();
}

// Called from the worker thread: it sets the flag under the mutex, then wakes the waiting thread.
void SolverHooks::SearchNews() {
    {
        std::lock_guard lock(newsMutex_);
        news_ = true;
    }
    newsSignal_.notify_all();
}

// Returns when news arrives or after 100 ms, whichever comes first, and clears the flag either
// way, so the caller's loop rechecks done at least ten times a second.
void SolverHooks::WaitForNews() {
    std::unique_lock lock(newsMutex_);
    newsSignal_.wait_for(lock, std::chrono::milliseconds(100), [this] { return news_; });
    news_ = false;
}

// An out-of-range k gives 0 instead of reading past values.
int SolverResult::Coefficient(int k) const {
    return k >= 0 && k < static_cast<int>(values.size()) ? Solver::WholeValue(values[k]) : 0;
}

bool Solver::IsWhole(float v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(v));
    const double rounded = std::strtod(buffer, nullptr);
    return rounded == std::floor(static_cast<double>(v) + 0.49);
}

// Rounds with a 0.49 offset, so 2.5 gives 2 and 2.51 gives 3; the result is clamped to the int
// range before the cast.
int Solver::WholeValue(float v) {
    const double w = std::floor(static_cast<double>(v) + 0.49);
    return static_cast<int>(std::clamp(w, -2147483647.0, 2147483647.0));
}

// Counts nonzero entries among the unknown columns; column UnknownCount holds the constant term
// and is not counted.
int Solver::CountUnknowns(int e) const {
    int count = 0;
    for (int k = 0; k < UnknownCount; ++k)
        if (SolverMatrix[e][k] != 0)
            ++count;
    return count;
}

// Substitutes a known value: column src times factor is added to column dst, which is the constant
// column in every call here, and src is cleared. Each row thus keeps the form: sum of remaining
// unknowns plus constant equals 0.
void Solver::AddColumn(int src, float factor, int dst) {
    for (int e = 0; e <= RowLast; ++e) {
        SolverMatrix[e][dst] = SolverMatrix[e][src] * factor + SolverMatrix[e][dst];
        Cut(SolverMatrix[e][dst]);
        SolverMatrix[e][src] = 0;
    }
}

// Repeats until no row has exactly one unknown left, since each such row gives x_k = -constant /
// a_k. With x0 = 1 the row [2, -1 | 0] becomes [0, -1 | 2] and yields x1 = 2.
void Solver::Propagate() {
    bool again = true;
    while (again) {
        again = false;
        for (int e = 0; e <= RowLast; ++e) {
            if (CountUnknowns(e) != 1)
                continue;
            int k = 0;
            while (SolverMatrix[e][k] == 0)
                ++k;
            SolverValues[k] = -SolverMatrix[e][UnknownCount] / SolverMatrix[e][k];
            AddColumn(k, SolverValues[k], UnknownCount);
            again = true;
        }
    }
}

// A row a1*x1 + a2*x2 + c = 0 expresses its first unknown as x1 = (-a2/a1)*x2 + (-c/a1). The
// factor and constant are stored under f1, and SolverValues[f1] is set to -f2, a negative marker
// naming the unknown it depends on (f2 is at least 1). Column f1 is then folded into f2 and into
// the constant column of every row, so f1 leaves the matrix.
void Solver::PairSubstitution() {
    const int n = UnknownCount;
    bool again = true;
    while (again) {
        again = false;
        for (int e = 0; e <= RowLast; ++e) {
            if (CountUnknowns(e) != 2)
                continue;
            int f1 = 0;
            while (SolverMatrix[e][f1] == 0)
                ++f1;
            int f2 = f1 + 1;
            while (SolverMatrix[e][f2] == 0)
                ++f2;
            const float a1 = SolverMatrix[e][f1];
            const float a2 = SolverMatrix[e][f2];
            const float c = SolverMatrix[e][n];
            SolverValues[f1] = static_cast<float>(-f2);
            DependencyFactors[f1] = -a2 / a1;
            DependencyConstants[f1] = -c / a1;
            for (int r = 0; r <= RowLast; ++r) {
                SolverMatrix[r][f2] =
                    SolverMatrix[r][f2] + DependencyFactors[f1] * SolverMatrix[r][f1];
                Cut(SolverMatrix[r][f2]);
                SolverMatrix[r][n] =
                    SolverMatrix[r][n] + DependencyConstants[f1] * SolverMatrix[r][f1];
                Cut(SolverMatrix[r][n]);
                SolverMatrix[r][f1] = 0;
            }
            again = true;
        }
    }
    Propagate();
}

// Tries scale m and free value, each from 1 to 99, with m outermost. Unknown 0 takes m, known
// positive values are scaled by m, undetermined zeros take the free value, and each marked
// dependent is resolved from its partner once that partner is positive. The constants are scaled
// by m too, because scaling the whole solution scales them. The first all-positive, whole vector
// is kept.
void Solver::SearchFreeValue(Host& host) {
    const int n = UnknownCount;
    const std::array<float, Columns> z0 = DependencyConstants;
    std::array<float, Columns> t{};
    for (int m = 1; m <= 99; ++m) {
        for (int k = 0; k < Columns; ++k)
            DependencyConstants[k] = static_cast<float>(m) * z0[k];
        for (int free = 1; free <= 99; ++free) {
            t[0] = static_cast<float>(m);
            for (int k = 1; k < n; ++k) {
                t[k] =
                    SolverValues[k] > 0 ? static_cast<float>(m) * SolverValues[k] : SolverValues[k];
                if (t[k] == 0)
                    t[k] = static_cast<float>(free);
            }
            // Each pass resolves at most one dependent (the break), so n passes cover dependency
            // chains up to n long.
            for (int pass = 0; pass < n; ++pass) {
                for (int k = 0; k < n; ++k) {
                    if (t[k] >= 0)
                        continue;
                    const int j = static_cast<int>(-t[k]);
                    if (j < 0 || j >= n || t[j] <= 0)
                        continue;
                    // A negative dependent is forced to 0 so that the hit test below rejects it.
                    t[k] = DependencyConstants[k] + DependencyFactors[k] * t[j];
                    if (t[k] < 0)
                        t[k] = 0;
                    break;
                }
            }
            bool hit = true;
            for (int k = 0; k < n && hit; ++k)
                hit = t[k] > 0 && IsWhole(t[k]);
            if (!hit)
                continue;
            for (int k = 0; k < n; ++k)
                SolverValues[k] = t[k];
            SolveVisible = true;
            for (int p : Primes) {
                bool divisible = true;
                for (int k = 0; k < n && divisible; ++k)
                    divisible = WholeValue(SolverValues[k]) % p == 0;
                if (divisible)
                    for (int k = 0; k < n; ++k)
                        SolverValues[k] = static_cast<float>(WholeValue(SolverValues[k]) / p);
            }
            SolutionNotUnique = true;
            return;
        }
    }
    // No combination of m and free value up to 99 gave a positive whole solution.
    ShowPlain(host,
              InLanguage(MessageLanguage,
                         QStringLiteral("Fehler in der Gleichung oder nicht lösbar!"),
                         QStringLiteral("Erreur dans l'équation ou résolution impossible\u202f!"),
                         QStringLiteral("Error in equation or cannot solve!")));
    SolveVisible = false;
}

// Rows are the reactant elements and columns the formulas; reactant counts enter positive and
// product counts negative, so a balanced equation zeroes every row.
SolveStep Solver::Eliminate(const ParsedEquation& eq, Host& host) {
    for (auto& row : SolverMatrix)
        std::fill(std::begin(row), std::end(row), 0.0f);
    for (auto& row : SolverMatrixInt)
        std::fill(std::begin(row), std::end(row), 0);
    SolverValues.fill(0);
    DependencyFactors.fill(0);
    DependencyConstants.fill(0);
    UnknownCount = std::clamp(eq.FormulaCount(), 0, ParsedEquation::MaxFormulas);
    RowLast = std::clamp(eq.ReactantElementLast, -1, Rows - 1);
    SolveVisible = false;
    SolutionNotUnique = false;
    Searched = false;
    Stopped = false;
    const int n = UnknownCount;

    for (int e = 0; e <= RowLast; ++e) {
        for (int k = 0; k < n; ++k) {
            int total = 0;
            for (int s = 0; s < std::min(eq.SymbolCounts[k], ParsedEquation::MaxSlots); ++s)
                if (eq.ElementSymbols[k][s] == eq.ReactantElements[e])
                    total += eq.AtomCounts[k][s];
            SolverMatrix[e][k] = static_cast<float>(eq.IsReactant(k) ? total : -total);
            SolverMatrixInt[e][k] = eq.IsReactant(k) ? total : -total;
        }
    }
    // The typed coefficients, raised to at least 1, become the lower bounds of the search.
    for (int k = 0; k < n; ++k)
        startCoefficients_[k] = std::max(1, eq.Coefficients[k]);
    if (n == 0)
        return SolveStep::Done;

    // Fixing formula 0 at 1 removes the freedom of scale; its column moves into the constant
    // column.
    SolverValues[0] = 1;
    AddColumn(0, 1, n);
    Propagate();

    bool allPositive = true;
    for (int k = 0; k < n; ++k)
        allPositive = allPositive && SolverValues[k] > 0;
    if (allPositive) {
        // The smallest multiplier up to 99 that makes every value whole is applied; if none works
        // the values stay fractional and SolveVisible ends false.
        for (int m = 1; m <= 99; ++m) {
            bool whole = true;
            for (int k = 0; k < n && whole; ++k)
                whole = IsWhole(static_cast<float>(m) * SolverValues[k]);
            if (whole) {
                for (int k = 0; k < n; ++k)
                    SolverValues[k] = static_cast<float>(m) * SolverValues[k];
                break;
            }
        }
        SolveVisible = true;
        for (int k = 0; k < n; ++k)
            if (!IsWhole(SolverValues[k]))
                SolveVisible = false;
        return SolveStep::Done;
    }

    PairSubstitution();

    // Rows that still hold unknowns after substitution need the exhaustive search; with none left,
    // only free values remain to be chosen.
    int open = 0;
    for (int e = 0; e <= RowLast; ++e)
        if (CountUnknowns(e) != 0)
            ++open;
    if (open == 0) {
        SearchFreeValue(host);
        return SolveStep::Done;
    }

    SolveVisible = false;
    // The exhaustive search is offered only for 5 to 7 formulas.
    if (n < 5 || n > 7) {
        ShowPlain(host, InLanguage(MessageLanguage, QStringLiteral("Noch nicht lösbar"),
                                   QStringLiteral("Pas encore résoluble"),
                                   QStringLiteral("Cannot solve yet")));
        return SolveStep::Done;
    }
    SolutionNotUnique = true;
    return SolveStep::NeedsSearch;
}

// Built from the int matrix, which elimination never changes; the maximum is clamped to 1..100.
SearchProblem Solver::MakeSearchProblem(int maxCoefficient) const {
    SearchProblem problem;
    problem.unknowns = UnknownCount;
    problem.maxCoefficient = std::clamp(maxCoefficient, 1, 100);
    for (int e = 0; e <= RowLast; ++e)
        problem.rows.emplace_back(SolverMatrixInt[e], SolverMatrixInt[e] + UnknownCount);
    problem.lowerBounds.assign(startCoefficients_.begin(),
                               startCoefficients_.begin() + UnknownCount);
    return problem;
}

// Values are replaced only on a hit; a miss or a stop leaves the elimination values for Verify to
// check.
void Solver::ApplySearch(const SearchOutcome& outcome) {
    Searched = true;
    Stopped = outcome.stopped;
    if (!outcome.found)
        return;
    for (int k = 0; k < UnknownCount && k < static_cast<int>(outcome.values.size()); ++k)
        SolverValues[k] = static_cast<float>(outcome.values[k]);
    SolveVisible = true;
}

SolverResult Solver::Verify(const AppState& state, Host& host) {
    // Uses the int matrix and rounded values, so float residue cannot pass as balanced; the first
    // failing row clears SolveVisible and shows a single message.
    for (int e = 0; e <= RowLast; ++e) {
        long long sum = 0;
        for (int k = 0; k < UnknownCount; ++k)
            sum += static_cast<long long>(SolverMatrixInt[e][k]) * WholeValue(SolverValues[k]);
        if (sum != 0) {
            SolveVisible = false;
            ShowPlain(host, EquationData::Text(state, EquationRow::TheEquationStill));
            break;
        }
    }
    SolverResult result;
    result.unknownCount = UnknownCount;
    result.values = SolverValues;
    result.found = SolveVisible;
    result.solutionNotUnique = SolutionNotUnique;
    result.searched = Searched;
    result.stopped = Stopped;
    return result;
}

SolverResult Solver::Solve(const ParsedEquation& eq, const AppState& state, Host& host,
                           SolverHooks& hooks) {
    MessageLanguage = state.LangIndex;
    if (Eliminate(eq, host) == SolveStep::NeedsSearch) {
        const SearchProblem problem = MakeSearchProblem(hooks.AskMaxCoefficient());
        // The stop flag is cleared before the worker starts, so an earlier stop does not end this
        // search at once.
        BruteForceStop.store(false);
        hooks.SearchStarted();

        QMutex mutex;
        QString latest;
        bool fresh = false;
        std::atomic<bool> done{false};
        SearchOutcome outcome;
        // Every capture is by reference, and the worker is joined before this block ends, so the
        // locals outlive it. The progress callback only stores the latest text under the mutex and
        // wakes the waiting thread, so intermediate texts may be overwritten before they are
        // shown.
        std::thread worker([&] {
            outcome = ExhaustiveSearch(problem, BruteForceStop, [&](const QString& text) {
                {
                    QMutexLocker lock(&mutex);
                    latest = text;
                    fresh = true;
                }
                hooks.SearchNews();
            });
            done.store(true);
            hooks.SearchNews();
        });
        // Hands the stored text to the hooks on the calling thread, and only when it is new since
        // the last call.
        auto forward = [&] {
            QString text;
            {
                QMutexLocker lock(&mutex);
                if (!fresh)
                    return;
                fresh = false;
                text = latest;
            }
            hooks.SearchProgress(text);
        };
        while (!done.load()) {
            hooks.WhileSearching();
            forward();
        }
        // After join, outcome is fully written; one last forward shows a text stored just before
        // the worker ended.
        worker.join();
        forward();
        ApplySearch(outcome);
        hooks.SearchFinished();
    }
    return Verify(state, host);
}
