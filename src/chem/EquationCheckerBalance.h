#pragma once

#include "app/AppState.h"
#include "chem/ParsedEquation.h"
#include "chem/Solver.h"

#include <QString>
#include <QStringList>

// The equation checker without a screen: judge the typed text, solve, and
// verify the result, collecting every message the checker's window would show.
struct CheckerBalance {
    bool balanced = false;
    QString equation;     // the balanced equation ("2 H2 + O2 -> 2 H2O") when balanced
    QStringList messages; // in the order the window shows them
};

// maxCoefficient bounds the exhaustive search (it stands for the dialog's value).
CheckerBalance BalanceEquation(const AppState& state, const QString& text, int maxCoefficient);

// Whether the coefficients balance every element of the equation, all of them
// at least 1: the final word on any result before it is called balanced.
bool IsBalanced(const ParsedEquation& equation,
                const std::array<int, ParsedEquation::MaxFormulas>& coefficients);
