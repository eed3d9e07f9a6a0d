#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Balancing by exact integer arithmetic on the element matrix, for any number
// of formulas and any count: the element rows are reduced without rounding,
// and the balancings are the whole-number vectors of the matrix's null space.
//
//   one independent balancing   the smallest positive whole numbers (Unique)
//   several                     one positive balancing found by the simplex
//                               method, reduced to lowest terms (NotUnique)
//   none with positive numbers  NoPositive
//
// Numbers are kept in 128 bits; an equation whose arithmetic would go beyond
// them ends as TooLarge rather than with a wrong answer.
struct ExactBalance {
    enum class Outcome { Unique, NotUnique, NoPositive, TooLarge, Stopped };
    Outcome outcome = Outcome::NoPositive;
    QStringList coefficients; // decimal, one per formula, when balanced
    int independent = 0;      // the dimension of the null space

    bool Balanced() const { return outcome == Outcome::Unique || outcome == Outcome::NotUnique; }
};

// One row per element, one column per formula: the atom count of the element
// in the formula, positive for reactants and negative for products. stop is
// asked now and then; returning true ends the work as Stopped.
ExactBalance BalanceExactly(const std::vector<std::vector<qint64>>& rows, int formulas,
                            const std::function<bool()>& stop = {});
