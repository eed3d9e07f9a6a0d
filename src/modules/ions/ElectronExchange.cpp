/*
 * Judges the second step of a hard ion exercise and builds its worked solution. ExchangeTaskOf
 * copies what the questions need from an exercise record. HalfEquationFactors gives the smallest
 * multipliers that balance the electrons released and accepted. CheckSymbols judges the two symbol
 * boxes on their own. Check walks the nineteen exchange items in field order through the local
 * Walk class, which folds each item into a running corrected answer, then stores that answer and
 * the expected ionic formula. Solution reads only those stored results, so it reflects the last
 * Check and must come after it.
 */
#include "modules/ions/ElectronExchange.h"
#include "modules/ions/IonRows.h"

#include "app/NumberText.h"
#include "app/TextTable.h"
#include "chem/LanguageHelpers.h"
#include "chem/NameMatch.h"
#include "modules/ions/IonData.h"
#include "modules/ions/IonLookups.h"
#include "modules/ions/IonicFormula.h"

#include <cmath>
#include <numeric>
#include <utility>

namespace {

// A noble gas counts as right when the typed name matches in the current language or when the
// exact symbol is typed.
bool NobleGasMatches(const AppState& state, const QString& typed, const QString& name,
                     const QString& symbol) {
    return NameMatches(typed, name, state.LangIndex) || typed == symbol;
}

// Looks up the ion's localized name through its index in the ion data.
QString IonNameOf(const AppState& state, const QString& ion) {
    return IonData::Get().ions().at(IonIndex(ion)).name(state.LangIndex);
}

// "2+" for two, "+" for one; the accepted forms also allow "1+".
QString ChargeText(int n, QChar sign) {
    return n == 1 ? QString(sign) : Num(n) + sign;
}

// For a charge of 2, only "2+" is accepted. For a charge of 1, both "1+" and "+" are accepted.
bool ChargeMatches(const QString& typed, int n, QChar sign) {
    return typed == Num(n) + sign || (n == 1 && typed == QString(sign));
}

// Blanks as wide as the symbol push a charge label to the symbol's upper right.
QString ChargeLabel(const QString& symbol, const QString& charge) {
    // For "Al" and "3+", the label is two blanks followed by "3+".
    return QString(symbol.size(), u' ') + charge;
}

// The coefficients of the global equation: metal, non-metal, cation, anion.
constexpr ExchangeField Coefficients[4] = {
    ExchangeField::MetalCoefficient, ExchangeField::NonMetalCoefficient,
    ExchangeField::CationCoefficient, ExchangeField::AnionCoefficient};

// The walk of ElectronExchangeDialog: each item is judged on the entry and,
// when wrong, its correction goes into the answer the later items see.
class Walk {
public:
    // The corrected answer starts as a copy of the entry. Each Item then updates it in turn.
    Walk(const AppState& state, const ExchangeAnswer& answer) : state_(state), corrected_(answer) {}

    void Item(ExchangeField field, bool right, const QString& message, int titleRow,
              const QString& correction) {
        const int f = static_cast<int>(field);
        items_.push_back(right ? RightItem(f)
                               : WrongItem(f, message, IonText(state_, titleRow), correction));
        // Every item, right or wrong, is passed to Correct right after it is recorded. Anything
        // read from corrected() after an item therefore shows the boxes as the dialog will show
        // them.
        corrected_.Correct(items_.back());
    }

    const JudgedItems& items() const { return items_; }
    const ExchangeAnswer& corrected() const { return corrected_; }

private:
    const AppState& state_;
    JudgedItems items_;
    ExchangeAnswer corrected_;
};

} // namespace

// Only a field-by-field copy; the record's array positions decide which formula and names become
// the metal and non-metal terms.
ExchangeTask ExchangeTaskOf(const IonExerciseRecord& r) {
    ExchangeTask t;
    t.metal = r.EqFormulas[0];
    t.nonMetal = r.NonMetalSymbol;
    t.metalOuter = r.MetalOuter;
    t.nonMetalOuter = r.NonMetalOuter;
    t.metalName = r.EqNames[0];
    t.nonMetalAtomName = r.EqNames[4];
    t.nonMetalIonName = r.EqNames[5];
    t.metalIon = r.MetalIon;
    t.nonMetalIon = r.NonMetalIon;
    t.metalNobleSymbol = r.MetalNobleSymbol;
    t.metalNobleName = r.MetalNobleName;
    t.nonMetalNobleSymbol = r.NonMetalNobleSymbol;
    t.nonMetalNobleName = r.NonMetalNobleName;
    return t;
}

// Aluminium and oxygen give m = 3, q = 6, a = 2. With gcd(3, 2) = 1, the factors are {2, 3}, and 2
// * 3 = 3 * 2 electrons. For m = 1, q = 7, a equals m, so both factors stay 1. A q of 8 or more
// makes a zero or negative, which also returns the default.
ExchangeFactors HalfEquationFactors(int m, int q) {
    const int a = 8 - q;
    if (m <= 0 || a <= 0 || a == m)
        return {};
    const int g = std::gcd(m, a);
    return {a / g, m / g};
}

ElectronExchange::ElectronExchange(const AppState& state, ExchangeTask task)
    : state_(state), task_(std::move(task)) {}

JudgedItems ElectronExchange::CheckSymbols(const SymbolAnswer& answer) const {
    const AppState& state = state_;
    const ExchangeTask& task = task_;
    JudgedItems items;
    // Both symbol items share this title and differ only in their message row.
    const QString title = IonText(state, IonRow::Stop);
    auto judge = [&](SymbolField field, bool right, const QString& symbol, int row) {
        const int f = static_cast<int>(field);
        items.push_back(
            right ? RightItem(f)
                  : WrongItem(f, IonText(state, row) + symbol + PunctuationMark(state, u'!'), title,
                              symbol));
    };
    // Symbols are compared as exact text. The correction is the expected symbol itself.
    judge(SymbolField::Metal, answer[SymbolField::Metal] == task.metal, task.metal, 115);
    judge(SymbolField::NonMetal, answer[SymbolField::NonMetal] == task.nonMetal, task.nonMetal,
          116);
    return items;
}

// The corrected answer and expected formula from this call replace those of any earlier call.
JudgedItems ElectronExchange::Check(const ExchangeAnswer& answer) {
    const AppState& state = state_;
    const ExchangeTask& task = task_;
    const int m = task.metalOuter;
    const int q = task.nonMetalOuter;
    const int a = task.accepted();
    // The factors are computed once and serve both the factor items and the four coefficients of
    // the global equation.
    const ExchangeFactors f = HalfEquationFactors(m, q);
    const bool french = state.LangIndex == 1;
    const bool german = state.LangIndex == 0;
    auto ps = [&](int n) { return PluralSuffix(state, n); };
    // French messages add " externe" with the plural suffix. German messages append the particles
    // " ab" and " auf" to the release and accept messages.
    auto externe = [&](int n) { return french ? " externe" + ps(n) : QString(); };
    const QString ab = german ? QStringLiteral(" ab") : QString();
    const QString auf = german ? QStringLiteral(" auf") : QString();
    const QString deMetal = FrenchDe(state, task.metalName);
    const QString deNonMetal = FrenchDe(state, task.nonMetalAtomName);
    const QString cn = IonNameOf(state, task.metalIon);
    const QString an = IonNameOf(state, task.nonMetalIon);

    Walk walk(state, answer);
    // Factors are compared as values through BoxValue and FactorValue rather than as text.
    auto factor = [](const QString& box, int expected) {
        return BoxValue(box) == FactorValue(expected);
    };
    // A Lewis counter's answer is read as an integer count of outer electrons.
    auto count = [&answer](ExchangeField field) { return IntegerValue(answer[field]); };
    using F = ExchangeField;

    // The metal's half-equation.
    walk.Item(F::MetalAtomLewis, count(F::MetalAtomLewis) == m,
              IonText(state, IonRow::TheAtomOf) + deMetal + IonText(state, IonRow::AtomHas) +
                  Num(m) + IonText(state, IonRow::OuterElectron) + ps(m) + externe(m) +
                  PunctuationMark(state, u'!'),
              119, Num(m));
    // A release is judged by value against -m, and the correction text is written as "- m".
    walk.Item(F::Released, BoxValue(answer[F::Released]) == -m,
              IonText(state, IonRow::TheAtomOf) + deMetal +
                  IonText(state, IonRow::AtomReleasesInTheExchange) + Num(m) +
                  IonText(state, IonRow::Electron) + ps(m) + ab + PunctuationMark(state, u'!'),
              119, "- " + Num(m));
    // Once the metal atom has given up its outer electrons, the cation's own counter must read 0.
    walk.Item(F::CationLewis, count(F::CationLewis) == 0,
              IonText(state, IonRow::TheStart) + deMetal + IonText(state, IonRow::IonHasNoMore),
              119, Num(0));
    walk.Item(F::CationCharge, ChargeMatches(answer[F::CationCharge], m, u'+'),
              IonText(state, IonRow::TheIonOf) + deMetal + IonText(state, IonRow::HasAChargeOf) +
                  Num(m) + PunctuationMark(state, u'!'),
              119, ChargeText(m, u'+'));
    walk.Item(F::MetalFactor, factor(answer[F::MetalFactor], f.metal),
              IonText(state, IonRow::TheFirstHalf) + Num(f.metal) +
                  IonText(state, IonRow::MultipliziertWerden) + PunctuationMark(state, u'!'),
              119, FactorText(f.metal));
    walk.Item(F::CationName, NameMatches(answer[F::CationName], cn, state.LangIndex),
              IonText(state, IonRow::TheNameOfTheCationIs) + cn + PunctuationMark(state, u'!'), 119,
              CapitalizeFirst(cn));
    walk.Item(F::CationNobleGas,
              NobleGasMatches(state, answer[F::CationNobleGas], task.metalNobleName,
                              task.metalNobleSymbol),
              IonText(state, IonRow::TheCationHas) + task.metalNobleName +
                  PunctuationMark(state, u'!'),
              119, CapitalizeFirst(task.metalNobleName));

    // The non-metal's half-equation.
    walk.Item(F::NonMetalAtomLewis, count(F::NonMetalAtomLewis) == q,
              IonText(state, IonRow::TheAtomOf) + deNonMetal + IonText(state, IonRow::AtomHas) +
                  Num(q) + IonText(state, IonRow::OuterElectron) + ps(q) + externe(q) +
                  PunctuationMark(state, u'!'),
              126, Num(q));
    walk.Item(F::Accepted, BoxValue(answer[F::Accepted]) == a,
              IonText(state, IonRow::TheAtomOf) + deNonMetal +
                  IonText(state, IonRow::AtomAcceptsInTheExchange) + Num(a) +
                  IonText(state, IonRow::Electron) + ps(a) + auf + PunctuationMark(state, u'!'),
              126, "+ " + Num(a));
    // The anion always needs 8 outer electrons, whatever q is.
    walk.Item(F::AnionLewis, count(F::AnionLewis) == 8,
              IonText(state, IonRow::TheIonOf) + deNonMetal + IonText(state, IonRow::Has8) +
                  IonText(state, IonRow::OuterElectrons),
              126, Num(8));
    walk.Item(F::AnionCharge, ChargeMatches(answer[F::AnionCharge], a, u'-'),
              IonText(state, IonRow::TheIonOf) + deNonMetal +
                  IonText(state, IonRow::HasANegativeChargeOf) + Num(a) +
                  PunctuationMark(state, u'!'),
              126, ChargeText(a, u'-'));
    walk.Item(F::NonMetalFactor, factor(answer[F::NonMetalFactor], f.nonMetal),
              IonText(state, IonRow::TheSecondHalf) + Num(f.nonMetal) +
                  IonText(state, IonRow::MultipliziertWerden) + PunctuationMark(state, u'!'),
              126, FactorText(f.nonMetal));
    walk.Item(F::AnionName, NameMatches(answer[F::AnionName], an, state.LangIndex),
              IonText(state, IonRow::TheNameOfTheAnionIs) + an + PunctuationMark(state, u'!'), 126,
              CapitalizeFirst(an));
    walk.Item(F::AnionNobleGas,
              NobleGasMatches(state, answer[F::AnionNobleGas], task.nonMetalNobleName,
                              task.nonMetalNobleSymbol),
              IonText(state, IonRow::TheAnionHasThe) + task.nonMetalNobleName +
                  PunctuationMark(state, u'!'),
              126, CapitalizeFirst(task.nonMetalNobleName));

    // The global equation: fM metal atoms + fN non-metal atoms -> fM cations
    // + fN anions.
    static constexpr int Rows[4] = {106, 109, 103, 105};
    // Even positions of Coefficients take the metal factor and odd positions the non-metal factor.
    // For aluminium oxide this expects 2, 3, 2 and 3.
    for (int i = 0; i < 4; ++i) {
        const int expected = i % 2 == 0 ? f.metal : f.nonMetal;
        walk.Item(Coefficients[i], factor(answer[Coefficients[i]], expected),
                  IonText(state, Rows[i]) + Num(expected) + PunctuationMark(state, u'!'), 129,
                  FactorText(expected));
    }

    // The charges as they stand after their own items.
    const ExchangeAnswer& c = walk.corrected();
    // The formula is built from the corrected charges, so a wrong charge entry is replaced by its
    // correction before the formula is derived. A charge accepted as "1+" stays "1+" in the
    // formula.
    const QString formula =
        BuildIonicFormula(task.metal, c[F::CationCharge], task.nonMetal, c[F::AnionCharge]);
    // The typed formula must equal the built one exactly.
    walk.Item(F::IonicFormula, answer[F::IonicFormula] == formula,
              IonText(state, IonRow::TheIonicFormulaOf) + formula + PunctuationMark(state, u'!'),
              129, formula);
    corrected_ = walk.corrected();
    ionicFormula_ = formula;
    return walk.items();
}

InterpretationSolution ElectronExchange::Solution() const {
    const AppState& state = state_;
    const ExchangeTask& task = task_;
    // This reads the answer stored by the last Check. Before any Check it is still the default
    // answer.
    const ExchangeAnswer& c = corrected_;
    using F = ExchangeField;
    const int m = task.metalOuter;
    const int a = task.accepted();
    const ExchangeFactors f = HalfEquationFactors(m, task.nonMetalOuter);
    const bool german = state.LangIndex == 0;
    auto ps = [&](int n) { return PluralSuffix(state, n); };

    InterpretationSolution s;
    s.ionicFormula = ionicFormula_;
    // Any release whose value is at most one in size shows the arrow without a number. Otherwise
    // the box text is shown, so "- 2" becomes "- 2 é ->".
    s.metalArrow = std::abs(BoxValue(c[F::Released])) <= 1 ? QStringLiteral("  - é ->")
                                                           : c[F::Released] + " é ->";
    s.nonMetalArrow = std::abs(BoxValue(c[F::Accepted])) <= 1 ? QStringLiteral("  + é ->")
                                                              : c[F::Accepted] + " é ->";
    s.cationChargeLabel = ChargeLabel(task.metal, c[F::CationCharge]);
    s.anionChargeLabel = ChargeLabel(task.nonMetal, c[F::AnionCharge]);
    for (int i = 0; i < 4; ++i) {
        const QString& coefficient = c[Coefficients[i]];
        // A coefficient shows only when its value exceeds 1; a value of 1 leaves the label empty.
        s.coefficients.at(i) = BoxValue(coefficient) > 1 ? coefficient : QString();
    }
    s.metalFactorShown = f.metal != 1;
    // A factor of 1 hides the factor label. A factor of 2 shows as "•2".
    s.metalFactor = s.metalFactorShown ? "•" + Num(f.metal) : QString();
    s.nonMetalFactorShown = f.nonMetal != 1;
    s.nonMetalFactor = s.nonMetalFactorShown ? "•" + Num(f.nonMetal) : QString();
    s.metalComments = {IonText(state, IonRow::BulletThe) + FrenchDe(state, task.metalName) +
                           IonText(state, IonRow::AtomMetalReleases) + Num(m) +
                           IonText(state, IonRow::Electron) + ps(m) + (german ? " ab" : ""),
                       IonText(state, IonRow::ACationThe) + task.metalName +
                           IonText(state, IonRow::IonIsFormed),
                       IonText(state, IonRow::TheCationHasThe) + task.metalNobleName};
    s.nonMetalComments = {IonText(state, IonRow::BulletThe) +
                              FrenchDe(state, task.nonMetalAtomName) +
                              IonText(state, IonRow::AtomNonMetal) + Num(a) +
                              IonText(state, IonRow::Electron) + ps(a) + (german ? " auf" : ""),
                          IonText(state, IonRow::AnAnionThe) + task.nonMetalIonName +
                              IonText(state, IonRow::IonIsFormedInTheLattice),
                          IonText(state, IonRow::TheAnionHasTheElectron) + task.nonMetalNobleName};
    s.latticeComments = {
        IonText(state, IonRow::TheCationsAnd), IonText(state, IonRow::AnIonicLattice),
        IonText(state, IonRow::TheIonicFormulaUnit), IonText(state, IonRow::AThreeDimensional)};
    return s;
}
