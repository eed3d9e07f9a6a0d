#pragma once

#include "app/AppState.h"
#include "chem/ParsedEquation.h"
#include "chem/Solver.h"

#include <QString>
#include <QStringList>

#include <functional>

// The equation checker without a screen: judge the typed text, solve, and
// verify the result, collecting every message the checker's window would show.
struct CheckerBalance {
    bool balanced = false;
    QString equation;         // the balanced equation ("2 H2 + O2 -> 2 H2O") when balanced
    QStringList messages;     // in the order the window shows them
    QStringList formulas;     // as read, reactants first, when balanced
    QStringList coefficients; // decimal, one per formula, when balanced
    int reactantCount = 0;
    bool unique = false; // the only balancing in lowest terms
};

struct BalanceSettings {
    // The window's answer: its normaliser, parser limits and solver. Otherwise
    // the equation is balanced exactly, whatever its size.
    bool checkerRules = false;
    int maxCoefficient = 20; // bounds the window's exhaustive search (the dialog's value)
    // Asked now and then; true ends the work on this equation.
    std::function<bool()> stop;
    // The exhaustive search's status text while it runs.
    std::function<void(const QString&)> progress;
};

CheckerBalance BalanceEquation(const AppState& state, const QString& text,
                               const BalanceSettings& settings);

// The window's answer (checkerRules) with the given maximum coefficient.
CheckerBalance BalanceEquation(const AppState& state, const QString& text, int maxCoefficient);

// Text as people paste it: compatibility forms folded (full-width letters and
// digits), "→" and "⟶" as the arrow, "·" as the hydrate dot.
QString PreparePastedEquation(const QString& text);

// Whether the coefficients balance every element of the equation, all of them
// at least 1: the final word on any result before it is called balanced.
bool IsBalanced(const ParsedEquation& equation,
                const std::array<int, ParsedEquation::MaxFormulas>& coefficients);

// zolvek-balance's own messages.
QString NoPositiveBalancingMessage(const AppState& state);
QString TooLargeMessage(const AppState& state);
QString TimeLimitMessage(const AppState& state);
