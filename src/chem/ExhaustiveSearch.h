#pragma once

#include <QString>

#include <atomic>
#include <functional>
#include <vector>

// The search for coefficients of an equation that elimination could not settle:
// the first combination, in the order of nested loops over the formulas
// (formula 0 outermost), with every coefficient between its lower bound and the
// maximum, for which every element row balances.
//
// ExhaustiveSearch finds exactly that combination without visiting them all:
// the last formulas whose columns are independent are computed from the rows
// (exact integer arithmetic) instead of being enumerated, so only the free
// leading coefficients are looped over. NaiveExhaustiveSearch is the plain
// nested loops, kept as the reference.
//
// Both run on any thread: they read only their arguments, poll `stop` and call
// `progress` (on the searching thread, a few times a second at most) with the
// loop values shown in the status label.
struct SearchProblem {
    int unknowns = 0;                   // N, formulas
    std::vector<std::vector<int>> rows; // element rows, N integer entries each
    std::vector<int> lowerBounds;       // per formula, the typed coefficient (at least 1)
    int maxCoefficient = 20;
};

struct SearchOutcome {
    bool found = false;
    bool stopped = false;
    std::vector<int> values; // the hit, when found
};

using SearchProgress = std::function<void(const QString&)>;

SearchOutcome ExhaustiveSearch(const SearchProblem& problem, const std::atomic<bool>& stop,
                               const SearchProgress& progress = {});
SearchOutcome NaiveExhaustiveSearch(const SearchProblem& problem, const std::atomic<bool>& stop,
                                    const SearchProgress& progress = {});

// The status text for the current loop values: the outer loops (one for 5
// formulas, two for 6, three for 7), each with a leading blank, three blanks
// between them.
QString SearchProgressText(const std::vector<int>& values, int unknowns);
