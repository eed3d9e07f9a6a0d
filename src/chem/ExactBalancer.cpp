/*
 * Balances an equation exactly. The element-by-formula matrix is copied into 128-bit rows and
 * brought to reduced row echelon form by whole-number row operations, and the free columns that
 * remain decide the outcome. One free column gives the null vector in lowest terms. Several send
 * the matrix to phase one of the simplex method, which searches for a balancing with every
 * coefficient at least 1. Overflow and stop requests are thrown as TooLarge and Stopped from deep
 * inside the arithmetic, and only BalanceExactly catches them and turns them into outcomes.
 */
#include "chem/ExactBalancer.h"

#include <algorithm>
#include <utility>

namespace {

// __int128 is a GCC/Clang extension, and __extension__ keeps pedantic builds from warning about
// it.
__extension__ typedef __int128 Wide;

struct TooLarge {};
struct Stopped {};

// Every product and sum is checked; numbers stay well inside 128 bits so that
// negating them is always safe.
constexpr Wide Limit = static_cast<Wide>(1) << 124;

// With both inputs within ±2^124, a sum or difference stays within ±2^125. Sub therefore cannot
// overflow 128 bits before Check sees the result.
Wide Check(Wide v) {
    if (v > Limit || v < -Limit)
        throw TooLarge{};
    return v;
}
Wide Mul(Wide a, Wide b) {
    Wide r;
    // __builtin_mul_overflow catches products beyond 128 bits, which Check alone could not see.
    if (__builtin_mul_overflow(a, b, &r))
        throw TooLarge{};
    return Check(r);
}
Wide Sub(Wide a, Wide b) {
    return Check(a - b);
}
Wide Abs(Wide a) {
    return a < 0 ? -a : a;
}
// Euclid's algorithm on absolute values. Gcd(0, v) is |v|, which lets Reduce start from 0; for
// example, Gcd(0, 6) = 6, then Gcd(6, -4) = 2.
Wide Gcd(Wide a, Wide b) {
    a = Abs(a);
    b = Abs(b);
    while (b != 0) {
        const Wide t = a % b;
        a = b;
        b = t;
    }
    return a;
}
Wide Lcm(Wide a, Wide b) {
    // Dividing before multiplying keeps the intermediate value small. Example: Lcm(4, 6) = 4 / 2 ×
    // 6 = 12.
    return Mul(Abs(a) / Gcd(a, b), Abs(b));
}

// Builds the digits by repeated division, because QString::number has no 128-bit overload.
// Example: -120 becomes "-120".
QString Decimal(Wide v) {
    if (v == 0)
        return QStringLiteral("0");
    const bool negative = v < 0;
    v = Abs(v);
    QString digits;
    while (v > 0) {
        digits.prepend(QChar(u'0' + static_cast<char16_t>(v % 10)));
        v /= 10;
    }
    return negative ? u'-' + digits : digits;
}

using Row = std::vector<Wide>;

// Divides a row by the greatest common divisor of its entries.
void Reduce(Row& row) {
    // Example: {4, -6, 2} has gcd 2 and becomes {2, -3, 1}. An all-zero row keeps g = 0 and is
    // left unchanged.
    Wide g = 0;
    for (const Wide v : row)
        g = Gcd(g, v);
    if (g > 1)
        for (Wide& v : row)
            v /= g;
}

// row := row * a - pivot * b, entry by entry.
void Combine(Row& row, Wide a, const Row& pivot, Wide b) {
    // With a = pivot[c]/g and b = row[c]/g, column c becomes row[c]·pivot[c]/g − pivot[c]·row[c]/g
    // = 0, which eliminates it.
    for (std::size_t j = 0; j < row.size(); ++j)
        row[j] = Sub(Mul(row[j], a), Mul(pivot[j], b));
}

class Balancer {
public:
    // Each row is padded with zeros or cut to n columns. stop_ refers to the caller's function, so
    // it must outlive the Balancer.
    Balancer(const std::vector<std::vector<qint64>>& rows, int n, const std::function<bool()>& stop)
        : n_(n), stop_(stop) {
        for (const std::vector<qint64>& source : rows) {
            Row row(static_cast<std::size_t>(n));
            for (int k = 0; k < n && k < static_cast<int>(source.size()); ++k)
                row[k] = source[k];
            matrix_.push_back(std::move(row));
        }
    }

    ExactBalance Run() {
        ExactBalance result;
        // With no formulas the result stays NoPositive, with independent 0.
        if (n_ <= 0)
            return result;
        Echelon();
        std::vector<int> free;
        for (int k = 0; k < n_; ++k)
            if (std::find(pivotColumns_.begin(), pivotColumns_.end(), k) == pivotColumns_.end())
                free.push_back(k);
        result.independent = static_cast<int>(free.size());
        std::vector<Wide> x;
        // Exactly one free column means one balancing up to scale. Its sign is fixed by the first
        // entry, and any zero or negative entry then means NoPositive.
        if (free.size() == 1) {
            x = NullVector(free.front());
            if (x[0] < 0)
                for (Wide& v : x)
                    v = -v;
            if (std::any_of(x.begin(), x.end(), [](Wide v) { return v <= 0; }))
                return result;
            result.outcome = ExactBalance::Outcome::Unique;
        } else if (free.size() > 1) {
            if (!PositiveBalancing(x))
                return result;
            result.outcome = ExactBalance::Outcome::NotUnique;
        } else {
            return result;
        }
        for (const Wide v : x)
            result.coefficients << Decimal(v);
        return result;
    }

private:
    void Poll() const {
        if (stop_ && stop_())
            throw Stopped{};
    }

    // Reduced row echelon form by whole-number row operations.
    void Echelon() {
        std::size_t r = 0;
        // Each column takes as pivot the row with the smallest nonzero absolute entry. The pivot
        // is made positive, then cleared from every other row, both above and below. Rows are
        // never scaled to 1, so every entry stays whole.
        for (int c = 0; c < n_ && r < matrix_.size(); ++c) {
            Poll();
            std::size_t best = matrix_.size();
            for (std::size_t i = r; i < matrix_.size(); ++i)
                if (matrix_[i][c] != 0 &&
                    (best == matrix_.size() || Abs(matrix_[i][c]) < Abs(matrix_[best][c])))
                    best = i;
            if (best == matrix_.size())
                continue;
            std::swap(matrix_[r], matrix_[best]);
            Reduce(matrix_[r]);
            if (matrix_[r][c] < 0)
                for (Wide& v : matrix_[r])
                    v = -v;
            for (std::size_t i = 0; i < matrix_.size(); ++i) {
                if (i == r || matrix_[i][c] == 0)
                    continue;
                const Wide g = Gcd(matrix_[r][c], matrix_[i][c]);
                Combine(matrix_[i], matrix_[r][c] / g, matrix_[r], matrix_[i][c] / g);
                Reduce(matrix_[i]);
            }
            pivotColumns_.push_back(c);
            ++r;
        }
        // Only the pivot rows remain, and row i has its pivot in pivotColumns_[i].
        matrix_.resize(r);
    }

    // The null-space vector with column f free, in lowest terms.
    std::vector<Wide> NullVector(int f) const {
        // scale is the LCM of the pivots, so scale / pivot is exact. Example: for H2 + O2 -> H2O
        // the rows reduce to [1, 0, -1] and [0, 2, -1] with column 2 free. That gives scale 2 and
        // x = [2, 1, 2].
        Wide scale = 1;
        for (std::size_t i = 0; i < matrix_.size(); ++i)
            scale = Lcm(scale, matrix_[i][pivotColumns_[i]]);
        std::vector<Wide> x(static_cast<std::size_t>(n_));
        x[f] = scale;
        for (std::size_t i = 0; i < matrix_.size(); ++i)
            x[pivotColumns_[i]] = -Mul(matrix_[i][f], scale / matrix_[i][pivotColumns_[i]]);
        Reduce(x);
        return x;
    }

    // Phase one of the simplex method on  A s = -A 1,  s >= 0  (x = 1 + s), in
    // whole numbers with Bland's rule, so it always ends. True with x set when
    // a balancing with every coefficient at least 1 exists.
    bool PositiveBalancing(std::vector<Wide>& x) {
        // Columns 0..n_-1 hold s, columns n_..n_+m-1 hold one artificial variable per row, and
        // column rhs holds the right side -A·1. Rows with a negative right side are negated, so
        // every right side starts at 0 or above.
        const int m = static_cast<int>(matrix_.size());
        const int rhs = n_ + m;
        std::vector<Row> t(static_cast<std::size_t>(m), Row(static_cast<std::size_t>(rhs + 1)));
        std::vector<int> basis(static_cast<std::size_t>(m));
        Row objective(static_cast<std::size_t>(rhs + 1));
        for (int i = 0; i < m; ++i) {
            Wide b = 0;
            for (int k = 0; k < n_; ++k) {
                t[i][k] = matrix_[i][k];
                b = Sub(b, matrix_[i][k]);
            }
            t[i][rhs] = b;
            if (b < 0)
                for (Wide& v : t[i])
                    v = -v;
            t[i][n_ + i] = 1;
            basis[i] = n_ + i;
            // objective is the sum of all rows, so objective[rhs] tracks the sum of the artificial
            // variables that phase one drives toward 0.
            for (int k = 0; k < n_; ++k)
                objective[k] = Check(objective[k] + t[i][k]);
            objective[rhs] = Check(objective[rhs] + t[i][rhs]);
        }
        for (;;) {
            Poll();
            int entering = -1;
            // The entering column is the first with a positive objective entry. The leaving row
            // has the smallest ratio, and ties go to the lowest basis index.
            for (int j = 0; j < rhs && entering < 0; ++j)
                if (objective[j] > 0)
                    entering = j;
            if (entering < 0)
                break;
            int leaving = -1;
            for (int i = 0; i < m; ++i) {
                if (t[i][entering] <= 0)
                    continue;
                if (leaving < 0) {
                    leaving = i;
                    continue;
                }
                // t[i][rhs] / t[i][e] against the best so far, by cross products.
                const Wide lhs = Mul(t[i][rhs], t[leaving][entering]);
                const Wide best = Mul(t[leaving][rhs], t[i][entering]);
                if (lhs < best || (lhs == best && basis[i] < basis[leaving]))
                    leaving = i;
            }
            if (leaving < 0)
                return false; // cannot happen: the artificial sum is bounded below
            const Row& pivot = t[leaving];
            const Wide p = pivot[entering];
            for (int i = 0; i < m; ++i) {
                if (i == leaving || t[i][entering] == 0)
                    continue;
                const Wide g = Gcd(p, t[i][entering]);
                // p is positive, so the row is multiplied by a positive p/g, and each right side
                // keeps the sign it had.
                Combine(t[i], p / g, pivot, t[i][entering] / g);
                Reduce(t[i]);
            }
            const Wide g = Gcd(p, objective[entering]);
            Combine(objective, p / g, pivot, objective[entering] / g);
            Reduce(objective);
            basis[leaving] = entering;
        }
        // A nonzero artificial sum at the end means no s ≥ 0 exists, so there is no balancing with
        // every coefficient at least 1.
        if (objective[rhs] != 0)
            return false;
        // x = 1 + s: a basic s is t[i][rhs] / t[i][basis], every other s is 0.
        std::vector<Wide> numerator(static_cast<std::size_t>(n_), 1);
        std::vector<Wide> denominator(static_cast<std::size_t>(n_), 1);
        for (int i = 0; i < m; ++i) {
            const int k = basis[i];
            // A basic artificial column, left with a zero right side, belongs to no formula and is
            // skipped.
            if (k >= n_)
                continue;
            const Wide d = t[i][k];
            // A basic column keeps its own entry d rather than 1, so x_k = (d + rhs) / d. Example:
            // d = 3 and rhs = 3 give 2/1.
            const Wide num = Check(d + t[i][rhs]);
            const Wide g = Gcd(num, d);
            numerator[k] = num / g;
            denominator[k] = d / g;
        }
        // Multiplying by the LCM of the denominators makes every x whole, and Reduce then brings
        // the vector to lowest terms.
        Wide scale = 1;
        for (const Wide d : denominator)
            scale = Lcm(scale, d);
        x.assign(static_cast<std::size_t>(n_), 0);
        for (int k = 0; k < n_; ++k)
            x[k] = Mul(numerator[k], scale / denominator[k]);
        Reduce(x);
        return std::all_of(x.begin(), x.end(), [](Wide v) { return v > 0; });
    }

    int n_;
    const std::function<bool()>& stop_;
    std::vector<Row> matrix_;
    std::vector<int> pivotColumns_;
};

} // namespace

ExactBalance BalanceExactly(const std::vector<std::vector<qint64>>& rows, int formulas,
                            const std::function<bool()>& stop) {
    try {
        // The temporary Balancer lives only until Run returns, within the call, so the reference
        // to stop is still valid throughout.
        return Balancer(rows, formulas, stop).Run();
    } catch (const TooLarge&) {
        ExactBalance result;
        result.outcome = ExactBalance::Outcome::TooLarge;
        return result;
    } catch (const Stopped&) {
        ExactBalance result;
        result.outcome = ExactBalance::Outcome::Stopped;
        return result;
    }
}
