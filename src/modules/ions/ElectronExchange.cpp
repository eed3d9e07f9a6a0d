#include "modules/ions/ElectronExchange.h"
#include "modules/ions/IonRows.h"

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

QString Num(int n) {
    return QString::number(n);
}

bool NobleGasMatches(const AppState& state, const QString& typed, const QString& name,
                     const QString& symbol) {
    return NameMatches(typed, name, state.LangIndex) || typed == symbol;
}

QString IonNameOf(const AppState& state, const QString& ion) {
    return IonData::Get().ions().at(IonIndex(ion)).name(state.LangIndex);
}

// "2+" for two, "+" for one; the accepted forms also allow "1+".
QString ChargeText(int n, QChar sign) {
    return n == 1 ? QString(sign) : Num(n) + sign;
}

bool ChargeMatches(const QString& typed, int n, QChar sign) {
    return typed == Num(n) + sign || (n == 1 && typed == QString(sign));
}

// Blanks as wide as the symbol push a charge label to the symbol's upper right.
QString ChargeLabel(const QString& symbol, const QString& charge) {
    return QString(symbol.size(), u' ') + charge;
}

// The walk of ElectronExchangeDialog: each item is judged on the entry and, when wrong,
// its correction goes into the answer the later items see.
class Walk {
public:
    Walk(const AppState& state, JudgedItems& items) : state_(state), items_(items) {}

    void Item(ExchangeField field, bool right, const QString& message, int titleRow,
              const QString& correction) {
        const int f = static_cast<int>(field);
        items_.push_back(right ? RightItem(f)
                               : WrongItem(f, message, IonText(state_, titleRow), correction));
    }

private:
    const AppState& state_;
    JudgedItems& items_;
};

} // namespace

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
    const QString title = IonText(state, IonRow::Stop);
    auto judge = [&](SymbolField field, bool right, const QString& symbol, int row) {
        const int f = static_cast<int>(field);
        items.push_back(
            right ? RightItem(f)
                  : WrongItem(f, IonText(state, row) + symbol + PunctuationMark(state, u'!'), title,
                              symbol));
    };
    judge(SymbolField::TxtM, answer.metal == task.metal, task.metal, 115);
    judge(SymbolField::TxtNM, answer.nonMetal == task.nonMetal, task.nonMetal, 116);
    return items;
}

JudgedItems ElectronExchange::Check(const ExchangeAnswer& answer) {
    const AppState& state = state_;
    const ExchangeTask& task = task_;
    const int m = task.metalOuter;
    const int q = task.nonMetalOuter;
    const int a = task.accepted();
    const ExchangeFactors f = HalfEquationFactors(m, q);
    const bool french = state.LangIndex == 1;
    const bool german = state.LangIndex == 0;
    auto ps = [&](int n) { return PluralSuffix(state, n); };
    auto externe = [&](int n) { return french ? " externe" + ps(n) : QString(); };
    const QString ab = german ? QStringLiteral(" ab") : QString();
    const QString auf = german ? QStringLiteral(" auf") : QString();
    const QString deMetal = FrenchDe(state, task.metalName);
    const QString deNonMetal = FrenchDe(state, task.nonMetalAtomName);
    const QString cn = IonNameOf(state, task.metalIon);
    const QString an = IonNameOf(state, task.nonMetalIon);

    JudgedItems items;
    ExchangeAnswer c = answer;
    Walk walk(state, items);
    auto factor = [](const QString& box, int expected) {
        return BoxValue(box) == FactorValue(expected);
    };

    // The metal's half-equation.
    bool right = 8 - answer.metalAtomBar == m;
    walk.Item(ExchangeField::VScroll1, right,
              IonText(state, IonRow::TheAtomOf) + deMetal + IonText(state, IonRow::AtomHas) +
                  Num(m) + IonText(state, IonRow::OuterElectron) + ps(m) + externe(m) +
                  PunctuationMark(state, u'!'),
              119, Num(8 - m));
    if (!right)
        c.metalAtomBar = 8 - m;
    right = BoxValue(answer.released) == -m;
    walk.Item(ExchangeField::Txtpluse, right,
              IonText(state, IonRow::TheAtomOf) + deMetal +
                  IonText(state, IonRow::AtomReleasesInTheExchange) + Num(m) +
                  IonText(state, IonRow::Electron) + ps(m) + ab + PunctuationMark(state, u'!'),
              119, "- " + Num(m));
    if (!right)
        c.released = "- " + Num(m);
    right = answer.cationBar == 8;
    walk.Item(ExchangeField::VScroll3, right,
              IonText(state, IonRow::TheStart) + deMetal + IonText(state, IonRow::IonHasNoMore),
              119, Num(8));
    if (!right)
        c.cationBar = 8;
    right = ChargeMatches(answer.cationCharge, m, u'+');
    walk.Item(ExchangeField::TxtLadM, right,
              IonText(state, IonRow::TheIonOf) + deMetal + IonText(state, IonRow::HasAChargeOf) +
                  Num(m) + PunctuationMark(state, u'!'),
              119, ChargeText(m, u'+'));
    if (!right)
        c.cationCharge = ChargeText(m, u'+');
    right = factor(answer.metalFactor, f.metal);
    walk.Item(ExchangeField::TxtMfact, right,
              IonText(state, IonRow::TheFirstHalf) + Num(f.metal) +
                  IonText(state, IonRow::MultipliziertWerden) + PunctuationMark(state, u'!'),
              119, FactorText(f.metal));
    if (!right)
        c.metalFactor = FactorText(f.metal);
    right = NameMatches(answer.cationName, cn, state.LangIndex);
    walk.Item(ExchangeField::TxtKatnom, right,
              IonText(state, IonRow::TheNameOfTheCationIs) + cn + PunctuationMark(state, u'!'), 119,
              CapitalizeFirst(cn));
    if (!right)
        c.cationName = CapitalizeFirst(cn);
    right =
        NobleGasMatches(state, answer.cationNobleGas, task.metalNobleName, task.metalNobleSymbol);
    walk.Item(ExchangeField::TxtEKkat, right,
              IonText(state, IonRow::TheCationHas) + task.metalNobleName +
                  PunctuationMark(state, u'!'),
              119, CapitalizeFirst(task.metalNobleName));
    if (!right)
        c.cationNobleGas = CapitalizeFirst(task.metalNobleName);

    // The non-metal's half-equation.
    right = 8 - answer.nonMetalAtomBar == q;
    walk.Item(ExchangeField::VScroll2, right,
              IonText(state, IonRow::TheAtomOf) + deNonMetal + IonText(state, IonRow::AtomHas) +
                  Num(q) + IonText(state, IonRow::OuterElectron) + ps(q) + externe(q) +
                  PunctuationMark(state, u'!'),
              126, Num(8 - q));
    if (!right)
        c.nonMetalAtomBar = 8 - q;
    right = BoxValue(answer.accepted) == a;
    walk.Item(ExchangeField::Txtminuse, right,
              IonText(state, IonRow::TheAtomOf) + deNonMetal +
                  IonText(state, IonRow::AtomAcceptsInTheExchange) + Num(a) +
                  IonText(state, IonRow::Electron) + ps(a) + auf + PunctuationMark(state, u'!'),
              126, "+ " + Num(a));
    if (!right)
        c.accepted = "+ " + Num(a);
    right = answer.anionBar == 0;
    walk.Item(ExchangeField::VScroll4, right,
              IonText(state, IonRow::TheIonOf) + deNonMetal + IonText(state, IonRow::Has8) +
                  IonText(state, IonRow::OuterElectrons),
              126, Num(0));
    if (!right)
        c.anionBar = 0;
    right = ChargeMatches(answer.anionCharge, a, u'-');
    walk.Item(ExchangeField::TxtLadNM, right,
              IonText(state, IonRow::TheIonOf) + deNonMetal +
                  IonText(state, IonRow::HasANegativeChargeOf) + Num(a) +
                  PunctuationMark(state, u'!'),
              126, ChargeText(a, u'-'));
    if (!right)
        c.anionCharge = ChargeText(a, u'-');
    right = factor(answer.nonMetalFactor, f.nonMetal);
    walk.Item(ExchangeField::TxtNMfact, right,
              IonText(state, IonRow::TheSecondHalf) + Num(f.nonMetal) +
                  IonText(state, IonRow::MultipliziertWerden) + PunctuationMark(state, u'!'),
              126, FactorText(f.nonMetal));
    if (!right)
        c.nonMetalFactor = FactorText(f.nonMetal);
    right = NameMatches(answer.anionName, an, state.LangIndex);
    walk.Item(ExchangeField::TxtAninom, right,
              IonText(state, IonRow::TheNameOfTheAnionIs) + an + PunctuationMark(state, u'!'), 126,
              CapitalizeFirst(an));
    if (!right)
        c.anionName = CapitalizeFirst(an);
    right = NobleGasMatches(state, answer.anionNobleGas, task.nonMetalNobleName,
                            task.nonMetalNobleSymbol);
    walk.Item(ExchangeField::TxtEkani, right,
              IonText(state, IonRow::TheAnionHasThe) + task.nonMetalNobleName +
                  PunctuationMark(state, u'!'),
              126, CapitalizeFirst(task.nonMetalNobleName));
    if (!right)
        c.anionNobleGas = CapitalizeFirst(task.nonMetalNobleName);

    // The global equation: fM metal atoms + fN non-metal atoms -> fM cations
    // + fN anions.
    static constexpr ExchangeField Coefficients[4] = {ExchangeField::TxtK1, ExchangeField::Txtk2,
                                                      ExchangeField::Txtk3, ExchangeField::Txtk4};
    static constexpr int Rows[4] = {106, 109, 103, 105};
    for (int i = 0; i < 4; ++i) {
        const int expected = i % 2 == 0 ? f.metal : f.nonMetal;
        right = factor(answer.coefficients.at(i), expected);
        walk.Item(Coefficients[i], right,
                  IonText(state, Rows[i]) + Num(expected) + PunctuationMark(state, u'!'), 129,
                  FactorText(expected));
        if (!right)
            c.coefficients.at(i) = FactorText(expected);
    }

    const QString formula =
        BuildIonicFormula(task.metal, c.cationCharge, task.nonMetal, c.anionCharge);
    right = answer.ionicFormula == formula;
    walk.Item(ExchangeField::RtfFeinheit, right,
              IonText(state, IonRow::TheIonicFormulaOf) + formula + PunctuationMark(state, u'!'),
              129, formula);
    if (!right)
        c.ionicFormula = formula;
    corrected_ = c;
    ionicFormula_ = formula;
    return items;
}

InterpretationSolution ElectronExchange::Solution() const {
    const AppState& state = state_;
    const ExchangeTask& task = task_;
    const ExchangeAnswer& c = corrected_;
    const int m = task.metalOuter;
    const int a = task.accepted();
    const ExchangeFactors f = HalfEquationFactors(m, task.nonMetalOuter);
    const bool german = state.LangIndex == 0;
    auto ps = [&](int n) { return PluralSuffix(state, n); };

    InterpretationSolution s;
    s.ionicFormula = ionicFormula_;
    s.metalArrow =
        std::abs(BoxValue(c.released)) <= 1 ? QStringLiteral("  - é ->") : c.released + " é ->";
    s.nonMetalArrow =
        std::abs(BoxValue(c.accepted)) <= 1 ? QStringLiteral("  + é ->") : c.accepted + " é ->";
    s.cationChargeLabel = ChargeLabel(task.metal, c.cationCharge);
    s.anionChargeLabel = ChargeLabel(task.nonMetal, c.anionCharge);
    for (int i = 0; i < 4; ++i)
        s.coefficients.at(i) =
            BoxValue(c.coefficients.at(i)) > 1 ? c.coefficients.at(i) : QString();
    s.metalFactorShown = f.metal != 1;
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
