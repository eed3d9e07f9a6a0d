#pragma once

#include <QString>

#include <array>

// The one parsed equation that all equation work shares: filled by ParseEquation
// (exercise tables) or by the checker's own parser, read by the coefficient
// dialog, the reaction sentences and the solver.
//
// Indexing: formula k = 0 .. ReactantCount + ProductCount - 1, reactants first
// (0 .. R-1), then products (R .. R+P-1). Symbol slots are addressed formula
// first: ElementSymbols[k][s], AtomCounts[k][s] for s = 0 .. SymbolCounts[k]-1.
//
// The limits below are the contract every producer keeps (ParseEquation and the
// checker's parser refuse text beyond them). Entries beyond the current counts
// may hold values of an earlier parse and must never be read.
struct ParsedEquation {
    static constexpr int MaxFormulas = 11;        // R + P
    static constexpr int MaxBlanks = 24;          // blanks in one equation text
    static constexpr int MaxSlots = 21;           // symbol occurrences per formula
    static constexpr int MaxSideOccurrences = 16; // symbol occurrences on one side
    static constexpr int MaxSideElements = 11;    // distinct elements on one side
    static constexpr int MaxAtomLines = 10;       // distinct reactant elements CountAtoms shows

    int ReactantCount = 0; // R
    int ProductCount = 0;  // P
    std::array<int, MaxFormulas> Coefficients{};
    std::array<QString, MaxFormulas> Formulas;
    std::array<QString, MaxFormulas> FormulaNames; // current language; kept when not in the table
    int AltNameFlag = 0; // 1 when the text ended with the gas-name marker "x"

    std::array<std::array<QString, MaxSlots>, MaxFormulas> ElementSymbols;
    std::array<std::array<int, MaxSlots>, MaxFormulas> AtomCounts{};
    std::array<int, MaxFormulas> SymbolCounts{};

    std::array<QString, MaxSideElements> ReactantElements; // order of first appearance
    int ReactantElementLast = -1;                          // count - 1
    std::array<QString, MaxSideElements> ProductElements;
    int ProductElementLast = -1;

    // The coefficients being tried (typed in the coefficient dialog or set by the
    // checker and the solver).
    std::array<int, MaxFormulas> TrialCoefficients{};

    // "H : 4", "Cl: 2": one line per reactant element, same order on both sides.
    std::array<QString, MaxAtomLines> ReactantAtomLines;
    std::array<QString, MaxAtomLines> ProductAtomLines;

    int FormulaCount() const { return ReactantCount + ProductCount; }
    bool IsReactant(int k) const { return k < ReactantCount; }
};
