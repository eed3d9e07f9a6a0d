/*
 * Searches for the first coefficient vector, in nested-loop order, that makes every integer row of
 * a SearchProblem sum to zero. ExhaustiveSearch first checks ValidProblem and FitsExactArithmetic,
 * and falls back to NaiveExhaustiveSearch when either fails. It then asks PlanSuffix for the
 * longest trailing block of formulas with an invertible square submatrix, keeps that block's
 * adjugate and determinant, and loops only over the leading formulas, solving the block exactly in
 * 128-bit integers for each prefix. Rows that end inside the prefix prune the loops early. Both
 * searches poll the shared stop flag and report progress through a throttled ProgressReporter.
 */
#include "chem/ExhaustiveSearch.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>

namespace {

// Signed 128-bit integer, a GCC/Clang extension, used for every determinant, adjugate entry and
// solved coefficient so that intermediate products stay exact.
__extension__ typedef __int128 Wide;

using Clock = std::chrono::steady_clock;
// Minimum gap between two progress callbacks; the reporter drops calls that come sooner.
constexpr auto ProgressInterval = std::chrono::milliseconds(100);
// Atom totals of real formulas stay far below this; beyond it the exact
// 128-bit arithmetic below could overflow, so such systems take the plain loops.
constexpr int MaxEntry = 500;

// Throttles progress: Maybe turns the loop values into status text at most once per
// ProgressInterval, and does nothing when no callback was given.
class ProgressReporter {
public:
    // last_ starts one interval in the past so the very first Maybe call reports at once.
    ProgressReporter(const SearchProgress& progress, int unknowns)
        : progress_(progress), unknowns_(unknowns), last_(Clock::now() - ProgressInterval) {}

    void Maybe(const std::vector<int>& values) {
        if (!progress_)
            return;
        const auto now = Clock::now();
        if (now - last_ < ProgressInterval)
            return;
        last_ = now;
        progress_(SearchProgressText(values, unknowns_));
    }

private:
    // Held by reference, so the callback passed to the search must outlive the reporter; both live
    // for exactly one search call.
    const SearchProgress& progress_;
    int unknowns_;
    Clock::time_point last_;
};

// Whether c zeroes every row; the sums use long long so that an entry times a coefficient, added
// across a row, does not overflow int.
bool Balanced(const SearchProblem& p, const std::vector<int>& c) {
    for (const std::vector<int>& row : p.rows) {
        long long sum = 0;
        for (int k = 0; k < p.unknowns; ++k)
            sum += static_cast<long long>(row[k]) * c[k];
        if (sum != 0)
            return false;
    }
    return true;
}

// Takes the matrix by value because elimination and row swaps overwrite it. After the last step
// m[n-1][n-1] holds the determinant up to the sign of the swaps; for [[a,b],[c,d]] step 0 gives
// m[1][1] = (d*a - c*b)/1.
Wide Determinant(std::vector<std::vector<Wide>> m) {
    // Fraction-free (Bareiss) elimination: every division is exact.
    const std::size_t n = m.size();
    if (n == 0)
        return 1;
    Wide sign = 1;
    Wide previous = 1;
    for (std::size_t k = 0; k + 1 < n; ++k) {
        // A zero pivot is replaced by the first lower row with a nonzero entry in this column, and
        // each swap flips the sign; if no such row exists the column is dependent and the
        // determinant is 0.
        if (m[k][k] == 0) {
            std::size_t swap = k + 1;
            while (swap < n && m[swap][k] == 0)
                ++swap;
            if (swap == n)
                return 0;
            std::swap(m[k], m[swap]);
            sign = -sign;
        }
        for (std::size_t i = k + 1; i < n; ++i)
            for (std::size_t j = k + 1; j < n; ++j)
                m[i][j] = (m[i][j] * m[k][k] - m[i][k] * m[k][j]) / previous;
        previous = m[k][k];
    }
    return sign * m[n - 1][n - 1];
}

// The solved part: the last `size` formulas follow from `rowIndex` rows as
// c_suffix = adjugate * rhs / det.
struct SuffixSolver {
    int first = 0; // first computed formula
    int size = 0;
    // Indices into p.rows of the square system; adjugate and det belong to that submatrix, so
    // adjugate * rhs equals det times the suffix coefficients.
    std::vector<int> rowIndex;
    std::vector<std::vector<Wide>> adjugate;
    Wide det = 1;
};

// The matrix without one row and one column, for cofactors. A 1x1 matrix gives an empty one, whose
// determinant is 1, so a 1x1 system has adjugate [1].
std::vector<std::vector<Wide>> Minor(const std::vector<std::vector<Wide>>& m, std::size_t row,
                                     std::size_t col) {
    std::vector<std::vector<Wide>> out;
    for (std::size_t i = 0; i < m.size(); ++i) {
        if (i == row)
            continue;
        std::vector<Wide> r;
        for (std::size_t j = 0; j < m.size(); ++j)
            if (j != col)
                r.push_back(m[i][j]);
        out.push_back(std::move(r));
    }
    return out;
}

// Finds the longest run of trailing formulas whose columns are independent,
// and rows that determine them.
SuffixSolver PlanSuffix(const SearchProblem& p) {
    const int n = p.unknowns;
    const int rowCount = static_cast<int>(p.rows.size());
    // first grows from 0, so the largest suffix is tried first; first == n gives size 0, which
    // returns at once and means every formula is looped over.
    for (int first = 0; first <= n; ++first) {
        const int size = n - first;
        // A square system needs at least as many rows as suffix formulas.
        if (size > rowCount)
            continue;
        SuffixSolver plan;
        plan.first = first;
        plan.size = size;
        if (size == 0)
            return plan;
        // Try row subsets in lexicographic order until one gives a nonzero minor.
        std::vector<int> pick(static_cast<std::size_t>(size));
        for (int i = 0; i < size; ++i)
            pick[i] = i;
        for (;;) {
            std::vector<std::vector<Wide>> b(static_cast<std::size_t>(size),
                                             std::vector<Wide>(static_cast<std::size_t>(size)));
            for (int i = 0; i < size; ++i)
                for (int j = 0; j < size; ++j)
                    b[i][j] = p.rows[pick[i]][first + j];
            const Wide det = Determinant(b);
            if (det != 0) {
                plan.rowIndex = pick;
                plan.det = det;
                plan.adjugate.assign(static_cast<std::size_t>(size),
                                     std::vector<Wide>(static_cast<std::size_t>(size)));
                for (int i = 0; i < size; ++i)
                    for (int j = 0; j < size; ++j) {
                        // adj(i, j) = cofactor(j, i)
                        const Wide cof = Determinant(Minor(b, j, i));
                        plan.adjugate[i][j] = ((i + j) % 2 == 0) ? cof : -cof;
                    }
                return plan;
            }
            // Next subset in lexicographic order: the rightmost index not yet at its highest
            // possible row is raised and the later ones follow it. With 4 rows and size 2, {0,3}
            // becomes {1,2}; after {2,3} no index can move and the next, smaller suffix is tried.
            int i = size - 1;
            while (i >= 0 && pick[i] == rowCount - size + i)
                --i;
            if (i < 0)
                break;
            ++pick[i];
            for (int j = i + 1; j < size; ++j)
                pick[j] = pick[j - 1] + 1;
        }
    }
    SuffixSolver none;
    none.first = n;
    return none;
}

// Gate for the exact path; problems outside these limits run the plain loops.
bool FitsExactArithmetic(const SearchProblem& p) {
    if (p.unknowns > 11)
        return false;
    for (const std::vector<int>& row : p.rows)
        for (int v : row)
            if (std::abs(v) > MaxEntry)
                return false;
    return p.maxCoefficient <= 1000;
}

// Rejects problems the loops cannot index: no formulas, too few lower bounds, or a row shorter
// than the formula count.
bool ValidProblem(const SearchProblem& p) {
    if (p.unknowns <= 0 || static_cast<int>(p.lowerBounds.size()) < p.unknowns)
        return false;
    for (const std::vector<int>& row : p.rows)
        if (static_cast<int>(row.size()) < p.unknowns)
            return false;
    for (int k = 0; k < p.unknowns; ++k)
        if (p.lowerBounds[k] > p.maxCoefficient)
            return false; // an empty loop: nothing to try
    return true;
}

} // namespace

// Shows unknowns - 4 leading values, clamped to 1..3: 5 formulas show one, 7 or more show three,
// fewer than 5 still one. Non-negative values get a leading blank so they line up with negative
// ones.
QString SearchProgressText(const std::vector<int>& values, int unknowns) {
    const int shown = std::clamp(unknowns - 4, 1, 3);
    QString text;
    for (int i = 0; i < shown && i < static_cast<int>(values.size()); ++i) {
        if (i > 0)
            text += QStringLiteral("   ");
        text += (values[i] < 0 ? QString() : QStringLiteral(" ")) + QString::number(values[i]);
    }
    return text;
}

// Formula 0 is outermost; the first balancing vector found here is the answer ExhaustiveSearch
// must reproduce.
SearchOutcome NaiveExhaustiveSearch(const SearchProblem& p, const std::atomic<bool>& stop,
                                    const SearchProgress& progress) {
    SearchOutcome outcome;
    if (!ValidProblem(p))
        return outcome;
    const int n = p.unknowns;
    ProgressReporter reporter(progress, n);
    std::vector<int> c(p.lowerBounds.begin(), p.lowerBounds.begin() + n);
    for (;;) {
        // The innermost loop: one full pass over the last formula.
        for (c[n - 1] = p.lowerBounds[n - 1]; c[n - 1] <= p.maxCoefficient; ++c[n - 1]) {
            bool all = true;
            for (const std::vector<int>& row : p.rows) {
                long long sum = 0;
                for (int k = 0; k < n; ++k)
                    sum += static_cast<long long>(row[k]) * c[k];
                if (sum != 0) {
                    all = false;
                    break;
                }
            }
            if (all) {
                outcome.found = true;
                outcome.values = c;
                return outcome;
            }
        }
        // Stop and progress are polled once per full pass of the innermost loop, not per
        // combination.
        if (stop.load(std::memory_order_relaxed)) {
            outcome.stopped = true;
            return outcome;
        }
        reporter.Maybe(c);
        // Advance the outer loops like an odometer.
        int k = n - 2;
        // Outer loops at the maximum wrap back to their lower bound and carry into the next outer
        // one; when formula 0 wraps too (k < 0) every combination has been tried. With one formula
        // k starts at -1, so one pass is the whole search.
        while (k >= 0 && c[k] == p.maxCoefficient) {
            c[k] = p.lowerBounds[k];
            --k;
        }
        if (k < 0)
            return outcome;
        ++c[k];
    }
}

SearchOutcome ExhaustiveSearch(const SearchProblem& p, const std::atomic<bool>& stop,
                               const SearchProgress& progress) {
    if (!ValidProblem(p))
        return {};
    if (!FitsExactArithmetic(p))
        return NaiveExhaustiveSearch(p, stop, progress);

    const int n = p.unknowns;
    const SuffixSolver plan = PlanSuffix(p);
    const int free = plan.first; // formulas 0 .. free-1 are looped over

    // A row whose entries beyond formula j are all zero can be checked as soon
    // as formulas 0..j are set.
    std::vector<std::vector<int>> rowsDoneAt(static_cast<std::size_t>(n));
    // Each row is filed under its last nonzero formula when that formula is free; rows reaching
    // into the suffix, and all-zero rows, are left to the final Balanced check.
    for (std::size_t r = 0; r < p.rows.size(); ++r) {
        int lastUsed = -1;
        for (int k = 0; k < n; ++k)
            if (p.rows[r][k] != 0)
                lastUsed = k;
        if (lastUsed >= 0 && lastUsed < free)
            rowsDoneAt[lastUsed].push_back(static_cast<int>(r));
    }
    // Checks the rows that become fully determined at this level; summing only up to level
    // suffices because their later entries are zero.
    auto prefixHolds = [&](const std::vector<int>& c, int level) {
        for (int r : rowsDoneAt[level]) {
            long long sum = 0;
            for (int k = 0; k <= level; ++k)
                sum += static_cast<long long>(p.rows[r][k]) * c[k];
            if (sum != 0)
                return false;
        }
        return true;
    };

    ProgressReporter reporter(progress, n);
    SearchOutcome outcome;
    std::vector<int> c(p.lowerBounds.begin(), p.lowerBounds.begin() + n);
    std::vector<Wide> rhs(static_cast<std::size_t>(plan.size));
    std::uint32_t tick = 0;

    // Tries the current prefix: computes the rest and checks it.
    auto complete = [&]() -> bool {
        for (int i = 0; i < plan.size; ++i) {
            Wide b = 0;
            const std::vector<int>& row = p.rows[plan.rowIndex[i]];
            for (int k = 0; k < free; ++k)
                b -= static_cast<Wide>(row[k]) * c[k];
            rhs[i] = b;
        }
        for (int i = 0; i < plan.size; ++i) {
            Wide num = 0;
            for (int j = 0; j < plan.size; ++j)
                num += plan.adjugate[i][j] * rhs[j];
            if (num % plan.det != 0)
                return false;
            const Wide v = num / plan.det;
            const int k = free + i;
            if (v < p.lowerBounds[k] || v > p.maxCoefficient)
                return false;
            c[k] = static_cast<int>(v);
        }
        return Balanced(p, c);
    };

    // With no free formulas the whole vector follows from the rows, so a single completion decides
    // the search.
    if (free == 0) {
        if (complete()) {
            outcome.found = true;
            outcome.values = c;
        }
        return outcome;
    }

    // Nested loops over the free formulas, formula 0 outermost.
    int level = 0;
    c[0] = p.lowerBounds[0];
    for (;;) {
        // The mask polls stop and progress once every 1024 iterations instead of on every step.
        if ((++tick & 0x3FF) == 0) {
            if (stop.load(std::memory_order_relaxed)) {
                outcome.stopped = true;
                return outcome;
            }
            reporter.Maybe(c);
        }
        // A failing prefix check prunes every deeper combination under it; at the deepest free
        // level the completion is tried, and a failed completion then advances like a failed
        // check.
        bool descend = prefixHolds(c, level);
        if (descend && level == free - 1) {
            if (complete()) {
                outcome.found = true;
                outcome.values = c;
                return outcome;
            }
            descend = false;
        }
        // Descending starts the next formula at its lower bound.
        if (descend) {
            ++level;
            c[level] = p.lowerBounds[level];
            continue;
        }
        // Backtracking: levels at the maximum reset and pop, and once level 0 is exhausted the
        // search ends without a hit.
        while (level >= 0 && c[level] == p.maxCoefficient) {
            c[level] = p.lowerBounds[level];
            --level;
        }
        if (level < 0)
            return outcome;
        ++c[level];
    }
}
