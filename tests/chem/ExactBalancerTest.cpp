#include "chem/ExactBalancer.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

namespace {

__extension__ typedef __int128 Wide;

using Outcome = ExactBalance::Outcome;

struct MatrixCase {
    const char* name;
    std::vector<std::vector<qint64>> rows; // elements x formulas, products negative
    Outcome outcome;
    std::vector<const char*> coefficients;
    int independent;
};

class ExactBalancerTest : public testing::TestWithParam<MatrixCase> {};

TEST_P(ExactBalancerTest, FindsTheBalancing) {
    const MatrixCase& c = GetParam();
    const int n = static_cast<int>(c.rows.front().size());
    const ExactBalance r = BalanceExactly(c.rows, n);
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_EQ(r.independent, c.independent);
    QStringList expected;
    for (const char* v : c.coefficients)
        expected << QString::fromUtf8(v);
    if (!expected.isEmpty()) {
        EXPECT_EQ(r.coefficients, expected);
    }
    // Whatever is called balanced balances every row with positive numbers.
    if (r.Balanced()) {
        for (const std::vector<qint64>& row : c.rows) {
            Wide sum = 0;
            for (int k = 0; k < n; ++k) {
                EXPECT_GT(r.coefficients.at(k).toLongLong(), 0);
                sum += static_cast<Wide>(row[k]) * r.coefficients.at(k).toLongLong();
            }
            EXPECT_TRUE(sum == 0) << c.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Exact, ExactBalancerTest,
    testing::Values(
        // 2 H2 + O2 -> 2 H2O
        MatrixCase{"water", {{2, 0, -2}, {0, 2, -1}}, Outcome::Unique, {"2", "1", "2"}, 1},
        // C57H110O6 + O2 -> CO2 + H2O: counts of three digits
        MatrixCase{"tristearin",
                   {{57, 0, -1, 0}, {110, 0, 0, -2}, {6, 2, -2, -1}},
                   Outcome::Unique,
                   {"2", "163", "114", "110"},
                   1},
        // H999999999999 + O2 -> H2O
        MatrixCase{"huge count",
                   {{999999999999, 0, -2}, {0, 2, -1}},
                   Outcome::Unique,
                   {"4", "999999999999", "1999999999998"},
                   1},
        // C + O2 -> CO + CO2: two independent balancings, one positive one found
        MatrixCase{"two balancings", {{1, 0, -1, -1}, {0, 2, -1, -2}}, Outcome::NotUnique, {}, 2},
        // H2O -> H2O2: only the zero vector
        MatrixCase{"none", {{2, -2}, {1, -2}}, Outcome::NoPositive, {}, 0},
        // H2 + H2O -> O2: the one balancing needs a negative coefficient
        MatrixCase{"mixed signs", {{2, 2, 0}, {0, 1, -2}}, Outcome::NoPositive, {}, 1},
        // A + B -> A: B would have to be 0
        MatrixCase{"zero coefficient", {{1, 0, -1}, {0, 1, 0}}, Outcome::NoPositive, {}, 1},
        // Oxygen only on the right in every balancing of several: no positive one
        MatrixCase{"several, none positive",
                   {{2, 4, 6, -2, -4, -6, -8}, {1, 2, 3, -2, -4, -6, -8}},
                   Outcome::NoPositive,
                   {},
                   5},
        // Entries so large that 128 bits would not hold the reduction
        MatrixCase{"too large",
                   {{4611686018427387903, 3, -4611686018427387902, 7},
                    {5, 4611686018427387901, -3, -4611686018427387899},
                    {4611686018427387897, -4611686018427387893, 11, -13}},
                   Outcome::TooLarge,
                   {},
                   0}),
    [](const testing::TestParamInfo<MatrixCase>& info) { return TextRowName(info.param.name); });

TEST(ExactBalancer, StopsWhenAsked) {
    const ExactBalance r = BalanceExactly({{2, 0, -2}, {0, 2, -1}}, 3, [] { return true; });
    EXPECT_EQ(r.outcome, Outcome::Stopped);
    EXPECT_TRUE(r.coefficients.isEmpty());
}

} // namespace
