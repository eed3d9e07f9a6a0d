#pragma once

#include "app/AppState.h"
#include "app/FieldAnswer.h"
#include "app/JudgedItem.h"
#include "modules/ions/IonExercise.h"

#include <QString>

#include <array>

// The electronic interpretation of a salt's formation (second step of level
// hard): which atom releases and which accepts electrons, the two
// half-equations with Lewis symbols, the global equation and the ionic
// formula, and the worked solution of the frame Fra5.

// What the questions need of the drawn formation equation.
struct ExchangeTask {
    QString metal;            // M, "Al"
    QString nonMetal;         // X, the non-metal's atom: "O"
    int metalOuter = 0;       // m
    int nonMetalOuter = 0;    // q
    QString metalName;        // the metal's name
    QString nonMetalAtomName; // the name of the non-metal's atom
    QString nonMetalIonName;  // the name of its ion without the word for ion: "oxide"
    QString metalIon;         // "Al3+"
    QString nonMetalIon;      // "O2-"
    QString metalNobleSymbol; // "Ne"
    QString metalNobleName;   // "neon"
    QString nonMetalNobleSymbol;
    QString nonMetalNobleName;

    // Electrons one non-metal atom accepts.
    int accepted() const { return 8 - nonMetalOuter; }
};

// The questions of a drawn exercise of level hard.
ExchangeTask ExchangeTaskOf(const IonExerciseRecord& record);

// By how much the metal and the non-metal half-equations are multiplied so
// that as many electrons are released as accepted.
struct ExchangeFactors {
    int metal = 1;    // fM
    int nonMetal = 1; // fN
    bool operator==(const ExchangeFactors&) const = default;
};

// m outer electrons of the metal atom, q of the non-metal atom: the smallest
// factors with fM * m = fN * (8 - q); 1 and 1 where no exchange is possible.
ExchangeFactors HalfEquationFactors(int m, int q);

// The boxes of ElectronPartnersDialog.
enum class SymbolField {
    Metal,    // TxtM
    NonMetal, // TxtNM
    Count
};
inline constexpr std::size_t SymbolFieldCount = FieldCount<SymbolField>;
// Named apart from the formation equation's terms, which the same exercise
// asks.
inline constexpr FieldNames<SymbolFieldCount> SymbolFieldNames = {"ReleasingAtom", "AcceptingAtom"};
static_assert(EveryFieldNamed(SymbolFieldNames));
using SymbolAnswer = FieldAnswer<SymbolField>;

// The answers of ElectronExchangeDialog, in the order they are judged. A
// Lewis counter's answer is its count of outer electrons (8 less the bar's
// value).
enum class ExchangeField {
    MetalAtomLewis,      // VScroll1
    Released,            // Txtpluse, "- 1"
    CationLewis,         // VScroll3
    CationCharge,        // TxtLadM
    MetalFactor,         // TxtMfact
    CationName,          // TxtKatnom
    CationNobleGas,      // TxtEKkat
    NonMetalAtomLewis,   // VScroll2
    Accepted,            // Txtminuse, "+ 1"
    AnionLewis,          // VScroll4
    AnionCharge,         // TxtLadNM
    NonMetalFactor,      // TxtNMfact
    AnionName,           // TxtAninom
    AnionNobleGas,       // TxtEkani
    MetalCoefficient,    // TxtK1
    NonMetalCoefficient, // Txtk2
    CationCoefficient,   // Txtk3
    AnionCoefficient,    // Txtk4
    IonicFormula,        // RtfFeinheit
    Count
};
inline constexpr std::size_t ExchangeFieldCount = FieldCount<ExchangeField>;
// The coefficients are those of the overall equation, named apart from the
// formation equation's.
inline constexpr FieldNames<ExchangeFieldCount> ExchangeFieldNames = {"MetalAtomLewis",
                                                                      "Released",
                                                                      "CationLewis",
                                                                      "CationCharge",
                                                                      "MetalFactor",
                                                                      "CationName",
                                                                      "CationNobleGas",
                                                                      "NonMetalAtomLewis",
                                                                      "Accepted",
                                                                      "AnionLewis",
                                                                      "AnionCharge",
                                                                      "NonMetalFactor",
                                                                      "AnionName",
                                                                      "AnionNobleGas",
                                                                      "OverallMetalCoefficient",
                                                                      "OverallNonMetalCoefficient",
                                                                      "OverallCationCoefficient",
                                                                      "OverallAnionCoefficient",
                                                                      "IonicFormula"};
static_assert(EveryFieldNamed(ExchangeFieldNames));
using ExchangeAnswer = FieldAnswer<ExchangeField>;

// The worked solution of the frame Fra5.
struct InterpretationSolution {
    QString ionicFormula;      // RtfFheitM
    QString metalArrow;        // Lbltgl1: "  - é ->" or "- 2 é ->"
    QString nonMetalArrow;     // Lbltgl2
    QString cationChargeLabel; // LbltGl1L(0), LbltGl1L(1): blanks for the symbol, then the charge
    QString anionChargeLabel;  // LbltGl2L(0), LbltGl2L(1)
    std::array<QString, 4> coefficients; // LblK1, LblK2, LblK3, LbLk4; empty for one
    bool metalFactorShown = false;       // LblMfact and Line1
    QString metalFactor;                 // "•2"
    bool nonMetalFactorShown = false;    // LblNMfact and Line2
    QString nonMetalFactor;
    std::array<QString, 3> metalComments;    // LblMCom, LblMCom1, LblMCom2
    std::array<QString, 3> nonMetalComments; // LBlNMCom, LblNMCom1, LblNMcom2
    std::array<QString, 4> latticeComments;  // Lblgitter .. Lblgitter3
};

// The second step of a hard exercise: the symbols (ElectronPartnersDialog), then the
// electron exchange (ElectronExchangeDialog) and its worked solution.
class ElectronExchange {
public:
    ElectronExchange(const AppState& state, ExchangeTask task);

    const ExchangeTask& task() const { return task_; }

    // The two items of ElectronPartnersDialog.
    JudgedItems CheckSymbols(const SymbolAnswer& answer) const;

    // The nineteen items of ElectronExchangeDialog in order. A Lewis
    // counter's correction is its count; a factor or coefficient of one is
    // corrected to the empty box. Keeps the corrected answer for the
    // solution.
    JudgedItems Check(const ExchangeAnswer& answer);
    // The answer of the last Check as the dialog shows it once every wrong
    // item is corrected.
    const ExchangeAnswer& Corrected() const { return corrected_; }
    // The ionic formula item 19 of the last Check expected: built from the
    // charges as they stand after their own items, so an accepted "1+"
    // stays "1+".
    const QString& ExpectedIonicFormula() const { return ionicFormula_; }

    // The worked solution of the frame Fra5, from the last Check.
    InterpretationSolution Solution() const;

private:
    const AppState& state_;
    ExchangeTask task_;
    ExchangeAnswer corrected_;
    QString ionicFormula_;
};
