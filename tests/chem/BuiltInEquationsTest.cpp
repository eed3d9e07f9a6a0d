/*
 * Checks every equation of the built-in tables. Each one is parsed, its stored coefficients are
 * checked for atom balance, and the equation is rebuilt without coefficients and solved with
 * Solver. Where the elements allow only one balancing, the solved coefficients must equal the
 * stored ones. Faults are gathered and reported together, and the counts of each kind of solution
 * are printed.
 */
#include "app/BuiltInData.h"
#include "chem/EquationParser.h"
#include "chem/Solver.h"

#include "support/LanguageState.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

// A list in BuiltInData, named by its object and key.
struct Source {
    const char* object;
    const char* key;
};

// Every equation list of the built-in tables.
const Source Sources[] = {
    {"ErnLevelEditor", "LstErnGleichung"}, {"EqnLevelEditor", "LstEqnGleichung"},
    {"FrmTipData", "LstGleichung"},        {"FrmTipData", "LstLvl3Glch"},
    {"FrmSelData", "Lstgleich"},
};

// A key with sublists is read by joining all of them in order; a sublist count of 0 means a plain
// list.
QStringList Equations(const Source& source) {
    const QString object = QString::fromLatin1(source.object);
    const QString key = QString::fromLatin1(source.key);
    QStringList all;
    const int lists = BuiltInData::sublistCount(object, key);
    if (lists == 0)
        return BuiltInData::list(object, key);
    for (int i = 0; i < lists; ++i)
        all += BuiltInData::sublist(object, key, i);
    return all;
}

// Rebuilds the equation from its formulas alone, with reactants before " -> " and products after
// it, so the solver has to find every coefficient itself.
QString WithoutCoefficients(const ParsedEquation& eq) {
    QStringList left;
    QStringList right;
    for (int k = 0; k < eq.FormulaCount(); ++k)
        (eq.IsReactant(k) ? left : right).append(eq.Formulas[k]);
    return left.join(QStringLiteral(" + ")) + QStringLiteral(" -> ") +
           right.join(QStringLiteral(" + "));
}

// Atom balance of every element of both sides.
bool Balances(const ParsedEquation& eq, const std::vector<int>& c) {
    // Reactant atoms count up and product atoms count down, each times its coefficient. For 2 H2 +
    // O2 -> 2 H2O, H gives 2·2 − 2·2 = 0 and O gives 1·1 − 1·2 = −1, which is not balanced. With
    // coefficients 2, 1, 2, both sums are 0.
    std::map<QString, long long> total;
    for (int k = 0; k < eq.FormulaCount(); ++k)
        for (int s = 0; s < eq.SymbolCounts[k]; ++s)
            total[eq.ElementSymbols[k][s]] +=
                (eq.IsReactant(k) ? 1 : -1) * static_cast<long long>(eq.AtomCounts[k][s]) * c[k];
    for (const auto& [symbol, sum] : total)
        if (sum != 0)
            return false;
    return true;
}

// Number of independent balancings (the null space of the element rows).
int BalancingDimension(const ParsedEquation& eq) {
    // Each row holds one element's signed atom counts over the formulas. For H2 + O2 -> H2O, the
    // rows are H [2, 0, −2] and O [0, 2, −1]. The rank is 2 and there are 3 formulas, so there is
    // one balancing up to scale.
    QStringList elements;
    for (int k = 0; k < eq.FormulaCount(); ++k)
        for (int s = 0; s < eq.SymbolCounts[k]; ++s)
            if (!elements.contains(eq.ElementSymbols[k][s]))
                elements << eq.ElementSymbols[k][s];
    const int n = eq.FormulaCount();
    std::vector<std::vector<double>> m(elements.size(), std::vector<double>(n, 0.0));
    for (int k = 0; k < n; ++k)
        for (int s = 0; s < eq.SymbolCounts[k]; ++s)
            m[elements.indexOf(eq.ElementSymbols[k][s])][k] +=
                (eq.IsReactant(k) ? 1 : -1) * eq.AtomCounts[k][s];
    int rank = 0;
    for (int col = 0; col < n && rank < static_cast<int>(m.size()); ++col) {
        int pivot = rank;
        for (int r = rank; r < static_cast<int>(m.size()); ++r)
            if (std::abs(m[r][col]) > std::abs(m[pivot][col]))
                pivot = r;
        // A column with no entry above 1e-9 has no pivot; it stays free and does not raise the
        // rank.
        if (std::abs(m[pivot][col]) < 1e-9)
            continue;
        std::swap(m[pivot], m[rank]);
        // Every other row is cleared in the pivot column, above as well as below, so later columns
        // are compared on reduced rows.
        for (int r = 0; r < static_cast<int>(m.size()); ++r) {
            if (r == rank)
                continue;
            const double f = m[r][col] / m[rank][col];
            for (int c = 0; c < n; ++c)
                m[r][c] -= f * m[rank][c];
        }
        ++rank;
    }
    return n - rank;
}

// Answers each request for a largest coefficient with 20 and counts the requests. WhileSearching
// does nothing.
class ScriptedMaximum : public SolverHooks {
public:
    int AskMaxCoefficient() override {
        ++asked;
        return 20;
    }
    void WhileSearching() override {}
    int asked = 0;
};

// The tallies printed at the end: how many equations were solved directly, by the free-value
// search or by the exhaustive search, and how many allow only one balancing.
struct Counts {
    int equations = 0;
    int unique = 0;
    int searched = 0;
    int freeValue = 0;
    int mathematicallyUnique = 0;
};

TEST(BuiltInEquations, EveryEquationSolvesAndMatchesItsCoefficients) {
    AppState state = StateIn(2);
    Counts counts;
    QStringList faults;
    for (const Source& source : Sources) {
        const QStringList equations = Equations(source);
        EXPECT_FALSE(equations.isEmpty()) << source.object << "." << source.key;
        for (const QString& original : equations) {
            const QString where =
                QStringLiteral("%1.%2: %3")
                    .arg(QLatin1String(source.object), QLatin1String(source.key), original);
            ++counts.equations;
            ParsedEquation stored;
            // ParseEquation is given a copy of the text, so the equation named in a fault stays as
            // stored.
            QString text = original;
            const ParseError parsed = ParseEquation(text, stored, state.LangIndex);
            if (parsed != ParseError::None) {
                faults << where + QStringLiteral(" (does not parse: ") +
                              QLatin1String(ParseErrorName(parsed)) + u')';
                continue;
            }
            // Only the first FormulaCount coefficients belong to this equation.
            std::vector<int> storedCoefficients(
                stored.Coefficients.begin(), stored.Coefficients.begin() + stored.FormulaCount());
            if (!Balances(stored, storedCoefficients))
                faults << where + QStringLiteral(" (stored coefficients do not balance)");

            ParsedEquation eq;
            QString bare = WithoutCoefficients(stored);
            // Text rebuilt from formulas that have already parsed must parse again, or the test
            // cannot go on.
            ASSERT_EQ(ParseEquation(bare, eq, state.LangIndex), ParseError::None)
                << bare.toStdString();
            ASSERT_EQ(CollectReactantElements(eq), ParseError::None);
            ASSERT_EQ(CollectProductElements(eq), ParseError::None);

            // New services for each equation, so any message found below comes from this solve
            // alone.
            TestServices services;
            ScriptedMaximum hooks;
            Solver solver;
            const SolverResult result = solver.Solve(eq, state, services.host, hooks);
            std::vector<int> solved;
            for (int k = 0; k < eq.FormulaCount(); ++k)
                solved.push_back(result.Coefficient(k));
            if (!result.found || !Balances(eq, solved)) {
                faults << where + QStringLiteral(" (not solved)");
                continue;
            }
            // A solve that shows the user any message counts as a fault, even when it succeeds.
            if (!services.host.messages.empty())
                faults << where + QStringLiteral(" (message: ") +
                              services.host.messages.front().text + u')';
            if (result.searched)
                ++counts.searched;
            else if (result.solutionNotUnique)
                ++counts.freeValue;
            else
                ++counts.unique;
            const int dimension = BalancingDimension(eq);
            if (dimension == 1)
                ++counts.mathematicallyUnique;
            // With more than one independent balancing, many coefficient sets are right, so they
            // are compared only when there is a single balancing.
            if (dimension == 1 && solved != storedCoefficients) {
                QStringList got;
                for (int v : solved)
                    got << QString::number(v);
                faults << where + QStringLiteral(" (solver: ") + got.join(u',') + u')';
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    std::printf("built-in equations: %d, unique %d, found by the free-value search %d, "
                "by the exhaustive search %d; with one balancing only %d\n",
                counts.equations, counts.unique, counts.freeValue, counts.searched,
                counts.mathematicallyUnique);
}

} // namespace
