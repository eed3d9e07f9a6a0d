#include "modules/ions/IonExercise.h"

#include "app/NumberText.h"
#include "app/TextTable.h"
#include "chem/LanguageHelpers.h"
#include "chem/NameMatch.h"
#include "modules/ions/IonData.h"
#include "modules/ions/IonLookups.h"

namespace {

QString Num(int value) {
    return QString::number(value);
}

JudgedItem Judged(IonField field, bool right, const QString& message, const QString& title,
                  const QString& correction) {
    if (right)
        return RightItem(static_cast<int>(field));
    return WrongItem(static_cast<int>(field), message, title, correction);
}

bool ValueIs(const QString& text, int expected) {
    return NumberValue(text) == expected;
}

// A term of a formation equation: "2 Li" -> 2, "Li"; "Li" -> 1, "Li".
void SplitTerm(const QString& part, int& coefficient, QString& formula) {
    const qsizetype blank = part.indexOf(u' ');
    if (blank < 0) {
        coefficient = 1;
        formula = part;
        return;
    }
    coefficient = IntegerValue(part.left(blank));
    formula = part.mid(blank + 1);
}

} // namespace

FormationTerms SplitFormationEquation(const QString& equation) {
    FormationTerms terms;
    const qsizetype plus = equation.indexOf(u'+');
    const QString metal = equation.left(std::max<qsizetype>(plus, 0)).trimmed();
    const QString rest = plus < 0 ? QString() : equation.mid(plus + 1);
    const qsizetype minus = rest.indexOf(u'-');
    const QString nonMetal = (minus < 0 ? rest : rest.left(minus)).trimmed();
    const qsizetype arrow = rest.indexOf(u'>');
    const QString salt = arrow < 0 ? QString() : rest.mid(arrow + 1).trimmed();
    SplitTerm(metal, terms.coefficients[0], terms.formulas[0]);
    SplitTerm(nonMetal, terms.coefficients[1], terms.formulas[1]);
    SplitTerm(salt, terms.coefficients[2], terms.formulas[2]);
    return terms;
}

QString NonMetalSymbolOf(const QString& formula) {
    return formula.size() > 1 ? formula.left(formula.size() - 1) : formula;
}

int OuterElectrons(int z) {
    if (z < 3)
        return z;
    if (z < 11)
        return z - 2;
    if (z < 19)
        return z - 10;
    return z - 18;
}

std::array<int, 4> AtomShells(int z) {
    if (z < 3)
        return {z, 0, 0, 0};
    if (z < 11)
        return {2, z - 2, 0, 0};
    if (z < 19)
        return {2, 8, z - 10, 0};
    return {2, 8, 8, z - 18};
}

std::array<int, 3> IonShells(const std::array<int, 4>& atom, bool metal) {
    std::array<int, 3> ion{atom[0], atom[1], atom[2]};
    if (metal) {
        if (atom[2] == 0)
            ion[1] = 0;
        if (atom[3] == 0)
            ion[2] = 0;
    } else {
        if (atom[2] == 0)
            ion[1] = 8;
        if (atom[3] == 0 && atom[2] > 0)
            ion[2] = 8;
    }
    return ion;
}

QString ShellChargeText(const std::array<int, 4>& counts) {
    const int sum = counts[0] + counts[1] + counts[2] + counts[3];
    return sum == 0 ? QStringLiteral("0") : Num(-sum);
}

IonExercise::IonExercise(AppState& state, Services& services)
    : state_(state), services_(services), steps_(state) {}

QString IonExercise::R(int row) const {
    return IonText(state_, row);
}

void IonExercise::InitMain() {
    steps_.StartTest();
}

void IonExercise::DrawIonExercise() {
    services_.random.seedFromClock();
    const int level = state_.LevelIndex;
    const int n = level == 0                 ? IonData::EasyDrawnRows
                  : level == 1 || level == 2 ? IonData::MiddleSaltRows
                                             : IonData::LastDrawnSalt - IonData::MiddleSaltRows + 1;
    int index = static_cast<int>(services_.random.next() * n);
    // A random source that ever answered 1 must not reach past the range.
    index = std::clamp(index, 0, n - 1);
    if (level == 3)
        index += IonData::MiddleSaltRows;
    itemIndex_ = index;
    // Levels easy and hard ask again after Next; the salt levels are done
    // with their one dialog.
    steps_.BeginExercise(level == 0 || level == 2 ? 2 : 1);

    switch (level) {
    case 0:
        FillEasy(index);
        break;
    case 2:
        FillFormation(index);
        break;
    default:
        FillSalt(index);
        break;
    }
}

void IonExercise::FillEasy(int row) {
    const EasyElement& e = IonData::Get().easyElements().at(row);
    record_.AtomSymbol = e.symbol;
    record_.AtomZ = e.atomicNumber;
    record_.AtomA = e.massNumber;
    record_.AtomName = e.name(state_.LangIndex);
    record_.AtomNobleSymbol = NobleGasOf(e.symbol);
    record_.AtomNobleName = NobleGasName(state_, record_.AtomNobleSymbol);
    record_.AtomIonName =
        IonData::Get().ions().at(IonIndex(e.symbol + e.ionCharge)).name(state_.LangIndex);
}

void IonExercise::FillSalt(int row) {
    const Salt& s = IonData::Get().salts().at(row);
    record_.SaltFormula = s.formula;
    record_.SaltName = s.name(state_.LangIndex);
    record_.CationRow = IonIndex(s.cation);
    record_.AnionRow = IonIndex(s.anion);
}

void IonExercise::FillFormation(int row) {
    const IonData& data = IonData::Get();
    const FormationTerms terms = SplitFormationEquation(data.formationEquations().at(row));
    record_.EqCoefficients = terms.coefficients;
    record_.EqFormulas = terms.formulas;
    const QString& metal = terms.formulas[0];
    const QString& nonMetal = terms.formulas[1];
    for (const ReactingSpecies& species : data.reactingSpecies()) {
        if (species.species == metal) {
            record_.MetalOuter = species.outerElectrons;
            record_.MetalIon = species.ion;
            record_.MetalNobleSymbol = NobleGasOf(metal);
            record_.MetalNobleName = NobleGasName(state_, record_.MetalNobleSymbol);
        }
        if (species.species == nonMetal) {
            record_.NonMetalSymbol = NonMetalSymbolOf(nonMetal);
            record_.NonMetalOuter = species.outerElectrons;
            record_.NonMetalIon = species.ion;
            record_.NonMetalNobleSymbol = NobleGasOf(nonMetal);
            record_.NonMetalNobleName = NobleGasName(state_, record_.NonMetalNobleSymbol);
        }
    }
    const QVector<SpeciesName>& names = data.speciesNames();
    auto nameAt = [&](qsizetype j) {
        return j < names.size() ? names.at(j).name(state_.LangIndex) : QString();
    };
    for (int i = 0; i < 3; ++i) {
        // Every matching row overwrites the names: the last one wins.
        for (qsizetype j = 0; j < names.size(); ++j) {
            if (names.at(j).formula != terms.formulas[i])
                continue;
            for (int k = 0; k < 3; ++k)
                record_.EqNames[3 * i + k] = nameAt(j + k);
        }
    }
}

NextStep IonExercise::Next() {
    return steps_.Next();
}

QString IonExercise::Question() const {
    switch (state_.LevelIndex) {
    case 0:
        return R(92) + record_.AtomName + R(138);
    case 2:
        return R(131) + FrenchDe(state_, record_.EqNames[6]) + R(132);
    default:
        return R(29) + record_.SaltName + R(91);
    }
}

QString IonExercise::NuclideInstruction() const {
    return R(97) + record_.AtomName + R(98);
}

QString IonExercise::ElectronsToDistribute() const {
    return Num(record_.AtomZ) + R(43);
}

QString IonExercise::HalfEquation(int option) const {
    return option == 0 ? R(51) : option == 1 ? R(48) : QString();
}

QString IonExercise::KindLine(int option) const {
    return option == 0 ? R(49) : option == 1 ? R(44) : QString();
}

QString IonExercise::Sign(int option) const {
    return option == 0 ? QStringLiteral("-") : option == 1 ? QStringLiteral("+") : QString();
}

JudgedItems IonExercise::CheckNuclide(const NuclideAnswer& a) const {
    const IonExerciseRecord& r = record_;
    const QString z = Num(r.AtomZ);
    const QString article = FrenchArticle(state_, r.AtomName, false);
    JudgedItems items;
    items.push_back(Judged(IonField::TxtSymb, a.symbol == r.AtomSymbol,
                           R(36) + article + R(37) + r.AtomSymbol + PunctuationMark(state_, u'!'),
                           R(22), r.AtomSymbol));
    items.push_back(Judged(IonField::TxtOrdz, ValueIs(a.atomicNumber, r.AtomZ),
                           R(38) + article + R(37) + z + PunctuationMark(state_, u'!'), R(23), z));
    items.push_back(Judged(IonField::TxtMasz, ValueIs(a.massNumber, r.AtomA),
                           R(39) + article + R(37) + Num(r.AtomA) + PunctuationMark(state_, u'!'),
                           R(24), Num(r.AtomA)));
    items.push_back(Judged(IonField::TxtElek, ValueIs(a.electrons, r.AtomZ),
                           R(40) + r.AtomName + R(41) + z + R(42), R(25), z));
    return items;
}

JudgedItems IonExercise::CheckKind(int option) const {
    const bool metal = IsMetal();
    const bool right = option == (metal ? 0 : 1);
    JudgedItem item =
        Judged(IonField::Fra1, right,
               R(45) + record_.AtomSymbol + (metal ? R(50) : R(46)) + PunctuationMark(state_, u'!'),
               R(47), QString());
    item.correctionOption = metal ? 0 : 1;
    return {item};
}

JudgedItems IonExercise::CheckShellModel(const ShellModelAnswer& a) const {
    const IonExerciseRecord& r = record_;
    const int z = r.AtomZ;
    const int n = Outer();
    const bool metal = IsMetal();
    const std::array<int, 4> atom = AtomShells(z);
    const std::array<int, 3> ion = IonShells(atom, metal);
    const int e = Exchanged();
    auto ps = [this](int x) { return PluralSuffix(state_, x); };
    const QString bang = PunctuationMark(state_, u'!');
    JudgedItems items;

    // The neutral atom's shells.
    const IonField atomFields[4] = {IonField::LblEk0, IonField::LblEl0, IonField::LblEm0,
                                    IonField::LblEn0};
    const int atomRows[4] = {52, 55, 56, 57};
    for (int s = 0; s < 4; ++s)
        items.push_back(Judged(atomFields[s], a.shells[0][s] == atom[s],
                               R(atomRows[s]) + Num(atom[s]) + R(53) + ps(atom[s]) + bang, R(54),
                               Num(atom[s])));

    // The electrons exchanged.
    const QString exchange =
        metal ? R(58) + FrenchDe(state_, r.AtomName) + R(62) + Num(e) + R(53) + ps(e) + R(63)
              : R(58) + FrenchDe(state_, r.AtomName) + R(59) + Num(e) + R(53) + ps(e) + R(60);
    items.push_back(
        Judged(IonField::TxtElek0, ValueIs(a.electronsExchanged, e), exchange, R(61), Num(e)));

    // The ion's shells: L and M only where the ion keeps electrons there, N
    // always (it must stay empty).
    items.push_back(Judged(IonField::LblEk1, a.shells[1][0] == ion[0],
                           R(64) + Num(ion[0]) + R(53) + ps(ion[0]) + bang, R(65), Num(ion[0])));
    if (ion[1] > 0)
        items.push_back(Judged(IonField::LblEl1, a.shells[1][1] == ion[1],
                               R(66) + Num(ion[1]) + R(53) + ps(ion[1]) + bang, R(65),
                               Num(ion[1])));
    if (ion[2] > 0)
        items.push_back(Judged(IonField::LblEm1, a.shells[1][2] == ion[2],
                               R(67) + Num(ion[2]) + R(53) + ps(ion[2]) + bang, R(65),
                               Num(ion[2])));
    items.push_back(
        Judged(IonField::LblEn1, a.shells[1][3] == 0, R(68) + bang, R(65), QStringLiteral("0")));

    // Charges.
    items.push_back(Judged(IonField::TxtLK0, ValueIs(a.nucleusCharge[0], z), R(69) + Num(z) + bang,
                           R(70), Num(z)));
    // An empty box is no answer, although it reads as 0.
    const bool neutral =
        !a.particleCharge[0].trimmed().isEmpty() && ValueIs(a.particleCharge[0], 0);
    items.push_back(Judged(IonField::TxtLA0, neutral, R(71) + bang, R(70), QStringLiteral("0")));
    items.push_back(Judged(IonField::TxtLK1, ValueIs(a.nucleusCharge[1], z), R(72) + Num(z) + bang,
                           R(74), Num(z)));
    const int ionCharge = metal ? n : n - 8;
    items.push_back(Judged(IonField::TxtLA1, ValueIs(a.particleCharge[1], ionCharge),
                           metal ? R(75) + Num(n) + bang : R(73) + Num(8 - n) + bang, R(74),
                           Num(ionCharge)));

    // The noble gas.
    const QString nobleName = r.AtomNobleName;
    const bool nobleRight = NameMatches(a.nobleGas, nobleName, state_.LangIndex) || a.nobleGas == r.AtomNobleSymbol;
    items.push_back(Judged(IonField::TxTEG, nobleRight,
                           R(76) + nobleName + QStringLiteral(" (") + r.AtomNobleSymbol + u')' +
                               PunctuationMark(state_, u'!'),
                           R(11), CapitalizeFirst(nobleName)));

    // The Lewis symbols.
    const QString outerEnding =
        state_.LangIndex == 1 ? QStringLiteral(" externe") + ps(n) : QString();
    items.push_back(Judged(IonField::Pic1Atom, a.lewisCounts[0] == n,
                           R(77) + Num(n) + R(78) + ps(n) + outerEnding + bang, R(13), Num(n)));
    const int ionLewis = metal ? 0 : 8;
    items.push_back(Judged(IonField::Pic1Ion, a.lewisCounts[1] == ionLewis,
                           metal ? R(81) : R(79) + R(80), R(13), Num(ionLewis)));

    // The ion's charge, written digit first.
    const QString chargeText =
        metal ? (n == 1 ? QStringLiteral("+") : Num(n) + QStringLiteral("+"))
              : (n == 7 ? QStringLiteral("-") : Num(8 - n) + QStringLiteral("-"));
    const bool chargeRight =
        a.ionCharge == chargeText ||
        a.ionCharge == (metal ? Num(n) + QStringLiteral("+") : Num(8 - n) + QStringLiteral("-"));
    items.push_back(Judged(IonField::TxtLion, chargeRight,
                           metal ? R(83) + Num(n) + bang : R(82) + Num(n - 8) + bang, R(13),
                           chargeText));

    // The ion's name.
    const bool nameRight = NameMatches(a.ionName, r.AtomIonName, state_.LangIndex);
    items.push_back(Judged(IonField::TxtNion, nameRight, R(84) + r.AtomIonName + bang, R(85),
                           CapitalizeFirst(r.AtomIonName)));
    return items;
}

ShellModelSolution IonExercise::ShellSolution() const {
    const IonExerciseRecord& r = record_;
    const int z = r.AtomZ;
    const int n = Outer();
    const bool metal = IsMetal();
    const std::array<int, 4> atom = AtomShells(z);
    ShellModelSolution s;
    for (int i = 0; i < 3; ++i)
        s.legendVisible[i] = atom[i + 1] > 0;
    s.nucleusCharge = {QStringLiteral("+") + Num(z), QStringLiteral("+") + Num(z)};
    s.shellCharge[0] = Num(-z);
    s.particleCharge[0] = QStringLiteral("0");
    const QString blanks(r.AtomSymbol.size(), u' ');
    if (metal) {
        s.sign = QStringLiteral("-");
        s.exchanged = n > 1 ? Num(n) : QString();
        s.shellCharge[1] = Num(n - z);
        s.particleCharge[1] = QStringLiteral("+") + Num(n);
        s.ionCharge = blanks + (n == 1 ? QStringLiteral("+") : Num(n) + QStringLiteral("+"));
    } else {
        s.sign = QStringLiteral("+");
        s.exchanged = 8 - n > 1 ? Num(8 - n) : QString();
        s.shellCharge[1] = Num(n - z - 8);
        s.particleCharge[1] = Num(n - 8);
        s.ionCharge = blanks + (n == 7 ? QStringLiteral("-") : Num(8 - n) + QStringLiteral("-"));
    }
    s.ionLine = CapitalizeFirst(r.AtomIonName) + R(86) + FrenchDu(state_, r.AtomNobleName) +
                QStringLiteral(", ") + r.AtomNobleSymbol + QStringLiteral(")");
    return s;
}
