/*
 * Implements the ions module's exercise logic without widgets. Free helpers split formation
 * equations into terms and derive shell counts and ion shells from an atomic number.
 * DrawIonExercise picks a row for the current level, taking due items first and then a random
 * number, and fills the record fields of that level. Question, the Check methods and ShellSolution
 * then read the record, so the draw must come first. Next only advances the step cycle. Every
 * pupil-facing text is a row of the module's text table in the current language, fetched through
 * R.
 */
#include "modules/ions/IonExercise.h"
#include "modules/ions/IonRows.h"

#include "app/NumberText.h"
#include "app/PracticeRun.h"
#include "app/TextTable.h"
#include "chem/LanguageHelpers.h"
#include "chem/NameMatch.h"
#include "modules/ions/IonData.h"
#include "modules/ions/IonLookups.h"

namespace {

// A right item carries only the field's index. A wrong one also carries the message, the title and
// the correction shown for it.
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
    // An empty part has no blank, so it yields coefficient 1 and an empty formula.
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

// Worked example: "4 Al + 3 O2 -> 2 Al2O3" gives a '+' at index 5, so the metal is "4 Al" and rest
// is " 3 O2 -> 2 Al2O3". The first '-' in rest ends the non-metal at "3 O2", and the text after
// the first '>' is the salt "2 Al2O3". The terms come out as 4/Al, 3/O2 and 2/Al2O3. A '-' or '>'
// inside the non-metal formula would cut it short.
FormationTerms SplitFormationEquation(const QString& equation) {
    FormationTerms terms;
    const qsizetype plus = equation.indexOf(u'+');
    // QString::left with a negative count returns the whole string, so the clamp to 0 makes a
    // missing '+' give an empty metal. The rest is then empty too, and all three terms come out as
    // coefficient 1 with an empty formula.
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

// Subtracts the electrons of the full inner shells, 2, 10 or 18. Examples: z = 11 gives 1, z = 17
// gives 7 and z = 20 gives 2.
int OuterElectrons(int z) {
    if (z < 3)
        return z;
    if (z < 11)
        return z - 2;
    if (z < 19)
        return z - 10;
    return z - 18;
}

// Fills K up to 2, L up to 8 and M up to 8, and puts the rest in N. Examples: z = 8 gives {2, 6,
// 0, 0}, z = 17 gives {2, 8, 7, 0} and z = 19 gives {2, 8, 8, 1}.
std::array<int, 4> AtomShells(int z) {
    if (z < 3)
        return {z, 0, 0, 0};
    if (z < 11)
        return {2, z - 2, 0, 0};
    if (z < 19)
        return {2, 8, z - 10, 0};
    return {2, 8, 8, z - 18};
}

// Only K, L and M are copied, so an N shell is dropped. For a metal, the outermost occupied shell
// empties: Na {2,8,1,0} gives {2,8,0}, Li {2,1,0,0} gives {2,0,0} and K {2,8,8,1} gives {2,8,8}.
// For a non-metal, the outermost shell fills to 8: O {2,6,0,0} gives {2,8,0} and Cl {2,8,7,0}
// gives {2,8,8}.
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

// Worked example: {2, 8, 7, 0} sums to 17 and gives "-17".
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

namespace {

// The rows a level draws from: easy the first ten elements, middle and hard
// the first fifty salts and equations, max the other salts but the last.
struct DrawnRows {
    // The drawn rows are first up to first + count - 1.
    int first = 0;
    int count = 0;
};
// Any level other than 0, 1 or 2 gets the max range: first 50 and count 273 - 50 + 1 = 224, that
// is rows 50 to 273.
DrawnRows DrawnRowsOf(int level) {
    switch (level) {
    case 0:
        return {0, IonData::EasyDrawnRows};
    case 1:
        return {0, IonData::MiddleSaltRows};
    case 2:
        return {0, IonData::DrawnEquationRows};
    default:
        return {IonData::MiddleSaltRows, IonData::LastDrawnSalt - IonData::MiddleSaltRows + 1};
    }
}

} // namespace

// The row must lie within the table the level reads, since at() is used. At level easy the key
// joins the symbol and the ion charge text. Level hard keys the salt formula, the third term of
// the equation. Every other level keys the salt formula from the salt table.
QString IonExercise::ItemKey(int level, int row) {
    const IonData& data = IonData::Get();
    switch (level) {
    case 0: {
        const EasyElement& e = data.easyElements().at(row);
        return e.symbol + e.ionCharge;
    }
    case 2:
        return SplitFormationEquation(data.formationEquations().at(row)).formulas[2];
    default:
        return data.salts().at(row).formula;
    }
}

QStringList IonExercise::LevelItems() const {
    const DrawnRows rows = DrawnRowsOf(state_.LevelIndex);
    QStringList items;
    for (int row = rows.first; row < rows.first + rows.count; ++row)
        items << ItemKey(state_.LevelIndex, row);
    return items;
}

// Seeding happens before any draw, so the random fallback below is reseeded on each exercise.
void IonExercise::DrawIonExercise() {
    services_.random.seedFromClock();
    const int level = state_.LevelIndex;
    const DrawnRows rows = DrawnRowsOf(level);
    int index = -1;
    // A due item the level no longer draws from is passed over.
    while (index < 0) {
        // Each due item is taken from the queue whether or not it matches. The loop stops at the
        // first one whose key belongs to a row of the level, choosing the lowest matching row. Due
        // items for other levels are consumed and dropped along the way.
        const auto due = TakeDueItem(state_);
        if (!due)
            break;
        for (int row = rows.first; row < rows.first + rows.count && index < 0; ++row)
            if (ItemKey(level, row) == *due)
                index = row;
    }
    if (index < 0) {
        const int n = rows.count;
        // A random source that ever answered 1 must not reach past the range.
        index = rows.first + std::clamp(static_cast<int>(services_.random.next() * n), 0, n - 1);
    }
    itemIndex_ = index;
    // Levels easy and hard ask again after Next; the salt levels are done
    // with their one dialog.
    steps_.BeginExercise(level == 0 || level == 2 ? 2 : 1);

    // The default branch covers the same levels as the default of DrawnRowsOf, so the filled table
    // matches the drawn range.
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

// The element's ion, symbol plus charge text, must exist in the ions table, because its index goes
// straight into at().
void IonExercise::FillEasy(int row) {
    const EasyElement& e = IonData::Get().easyElements().at(row);
    record_.AtomSymbol = e.symbol;
    record_.AtomZ = e.atomicNumber;
    record_.AtomA = e.massNumber;
    record_.AtomName = e.name(state_.LangIndex);
    // The noble gas name is looked up from the symbol just stored, so these two lines must stay in
    // this order.
    record_.AtomNobleSymbol = NobleGasOf(e.symbol);
    record_.AtomNobleName = NobleGasName(state_, record_.AtomNobleSymbol);
    record_.AtomIonName =
        IonData::Get().ions().at(IonIndex(e.symbol + e.ionCharge)).name(state_.LangIndex);
}

// The cation and anion are kept as rows of the ions table rather than as text.
void IonExercise::FillSalt(int row) {
    const Salt& s = IonData::Get().salts().at(row);
    record_.SaltFormula = s.formula;
    record_.SaltName = s.name(state_.LangIndex);
    record_.CationRow = IonIndex(s.cation);
    record_.AnionRow = IonIndex(s.anion);
}

// Each reacting-species row whose species equals the metal or the non-metal formula overwrites
// those fields, so the last match wins. If no row matches, the fields keep the values an earlier
// exercise left.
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
            // The symbol is derived from the non-metal formula, so "O2" becomes "O".
            record_.NonMetalSymbol = NonMetalSymbolOf(nonMetal);
            record_.NonMetalOuter = species.outerElectrons;
            record_.NonMetalIon = species.ion;
            record_.NonMetalNobleSymbol = NobleGasOf(nonMetal);
            record_.NonMetalNobleName = NobleGasName(state_, record_.NonMetalNobleSymbol);
        }
    }
    const QVector<SpeciesName>& names = data.speciesNames();
    // Rows past the end of the table give an empty name. A match in one of the table's last two
    // rows therefore leaves the trailing entries of that triple empty.
    auto nameAt = [&](qsizetype j) {
        return j < names.size() ? names.at(j).name(state_.LangIndex) : QString();
    };
    // Formula i fills entries 3i to 3i + 2 from rows j, j + 1 and j + 2. The salt (i = 2)
    // therefore fills entries 6 to 8, and Question reads entry 6.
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

// Level easy names the atom, level hard the salt made by the equation, and every other level the
// salt of the drawn row.
QString IonExercise::Question() const {
    switch (state_.LevelIndex) {
    case 0:
        return R(IonRow::WhichStableIon) + record_.AtomName + R(IonRow::Bilden);
    case 2:
        return R(IonRow::FormationOf) + FrenchDe(state_, record_.EqNames[6]) +
               R(IonRow::SetUpTheOverall);
    default:
        return R(IonRow::WhichIonsMake) + record_.SaltName + R(IonRow::Aufgebaut);
    }
}

QString IonExercise::NuclideInstruction() const {
    return R(IonRow::EnterTheSymbol) + record_.AtomName + R(IonRow::Ein);
}

QString IonExercise::ElectronsToDistribute() const {
    return Num(record_.AtomZ) + R(IonRow::ElectronsHaveTo);
}

// Any option other than 0 or 1 gives empty text. KindLine and Sign follow the same rule.
QString IonExercise::HalfEquation(int option) const {
    return option == 0   ? R(IonRow::MetalAtomNECationElectrons)
           : option == 1 ? R(IonRow::NonMetalAtomN)
                         : QString();
}

QString IonExercise::KindLine(int option) const {
    return option == 0   ? R(IonRow::MetalAtomNECation)
           : option == 1 ? R(IonRow::NonMetalAtom)
                         : QString();
}

QString IonExercise::Sign(int option) const {
    return option == 0 ? QStringLiteral("-") : option == 1 ? QStringLiteral("+") : QString();
}

// Yields four items in field order. The symbol must match the record exactly, with no trimming or
// case folding. The electron count is expected to equal Z, because the atom is neutral.
JudgedItems IonExercise::CheckNuclide(const IonAnswer& a) const {
    const IonExerciseRecord& r = record_;
    const QString z = Num(r.AtomZ);
    const QString article = FrenchArticle(state_, r.AtomName, false);
    JudgedItems items;
    items.push_back(Judged(IonField::Symbol, a[IonField::Symbol] == r.AtomSymbol,
                           R(IonRow::TheSymbolOf) + article + R(IonRow::Is) + r.AtomSymbol +
                               PunctuationMark(state_, u'!'),
                           R(IonRow::Symbol), r.AtomSymbol));
    items.push_back(Judged(IonField::AtomicNumber, ValueIs(a[IonField::AtomicNumber], r.AtomZ),
                           R(IonRow::TheAtomicNumber) + article + R(IonRow::Is) + z +
                               PunctuationMark(state_, u'!'),
                           R(IonRow::AtomicNumber), z));
    items.push_back(Judged(IonField::MassNumber, ValueIs(a[IonField::MassNumber], r.AtomA),
                           R(IonRow::TheMassNumber) + article + R(IonRow::Is) + Num(r.AtomA) +
                               PunctuationMark(state_, u'!'),
                           R(IonRow::MassNumber), Num(r.AtomA)));
    items.push_back(Judged(IonField::Electrons, ValueIs(a[IonField::Electrons], r.AtomZ),
                           R(IonRow::AnAtomOfTheElement) + r.AtomName + R(IonRow::Contains) + z +
                               R(IonRow::Electrons),
                           R(IonRow::NumberOfElectrons), z));
    return items;
}

// Metal means at most 3 outer electrons, so option 0 is right for a metal and 1 for a non-metal.
// Option -1 is never right. correctionOption marks the right option, and the correction text stays
// empty.
JudgedItems IonExercise::CheckKind(int option) const {
    const bool metal = IsMetal();
    const bool right = option == (metal ? 0 : 1);
    JudgedItem item = Judged(IonField::Kind, right,
                             R(IonRow::TheElement) + record_.AtomSymbol +
                                 (metal ? R(IonRow::IsAMetal) : R(IonRow::IsANonMetal)) +
                                 PunctuationMark(state_, u'!'),
                             R(IonRow::Stop), QString());
    item.correctionOption = metal ? 0 : 1;
    return {item};
}

JudgedItems IonExercise::CheckShellModel(const IonAnswer& a) const {
    const IonExerciseRecord& r = record_;
    const int z = r.AtomZ;
    const int n = Outer();
    const bool metal = IsMetal();
    const std::array<int, 4> atom = AtomShells(z);
    const std::array<int, 3> ion = IonShells(atom, metal);
    // A metal releases its outer electrons and a non-metal accepts 8 minus them: Na releases 1, Cl
    // accepts 1 and O accepts 2.
    const int e = Exchanged();
    auto ps = [this](int x) { return PluralSuffix(state_, x); };
    const QString bang = PunctuationMark(state_, u'!');
    JudgedItems items;

    // The neutral atom's shells.
    const IonField atomFields[4] = {IonField::AtomShellK, IonField::AtomShellL,
                                    IonField::AtomShellM, IonField::AtomShellN};
    const int atomRows[4] = {52, 55, 56, 57};
    for (int s = 0; s < 4; ++s)
        items.push_back(
            Judged(atomFields[s], ValueIs(a[atomFields[s]], atom[s]),
                   R(atomRows[s]) + Num(atom[s]) + R(IonRow::Electron) + ps(atom[s]) + bang,
                   R(IonRow::BohrModelOfThe), Num(atom[s])));

    // The electrons exchanged.
    const QString exchange =
        metal ? R(IonRow::The) + FrenchDe(state_, r.AtomName) + R(IonRow::AtomReleases) + Num(e) +
                    R(IonRow::Electron) + ps(e) + R(IonRow::Ab)
              : R(IonRow::The) + FrenchDe(state_, r.AtomName) + R(IonRow::AtomAccepts) + Num(e) +
                    R(IonRow::Electron) + ps(e) + R(IonRow::Auf);
    items.push_back(Judged(IonField::Exchanged, ValueIs(a[IonField::Exchanged], e), exchange,
                           R(IonRow::BohrModelOfTheAtom), Num(e)));

    // The ion's shells: L and M only where the ion keeps electrons there, N
    // always (it must stay empty).
    items.push_back(
        Judged(IonField::IonShellK, ValueIs(a[IonField::IonShellK], ion[0]),
               R(IonRow::TheKShellOfThe) + Num(ion[0]) + R(IonRow::Electron) + ps(ion[0]) + bang,
               R(IonRow::BohrModelOfTheIon), Num(ion[0])));
    // The number of items varies with the ion. Na, with ion shells {2,8,0}, gets an L item but no
    // M item. Li, with {2,0,0}, gets neither, so only K and N are judged.
    if (ion[1] > 0)
        items.push_back(Judged(IonField::IonShellL, ValueIs(a[IonField::IonShellL], ion[1]),
                               R(IonRow::TheLShellOfThe) + Num(ion[1]) + R(IonRow::Electron) +
                                   ps(ion[1]) + bang,
                               R(IonRow::BohrModelOfTheIon), Num(ion[1])));
    if (ion[2] > 0)
        items.push_back(Judged(IonField::IonShellM, ValueIs(a[IonField::IonShellM], ion[2]),
                               R(IonRow::TheMShellOfThe) + Num(ion[2]) + R(IonRow::Electron) +
                                   ps(ion[2]) + bang,
                               R(IonRow::BohrModelOfTheIon), Num(ion[2])));
    items.push_back(Judged(IonField::IonShellN, ValueIs(a[IonField::IonShellN], 0),
                           R(IonRow::TheNShellOfThe) + bang, R(IonRow::BohrModelOfTheIon),
                           QStringLiteral("0")));

    // Charges.
    items.push_back(Judged(IonField::AtomNucleusCharge, ValueIs(a[IonField::AtomNucleusCharge], z),
                           R(IonRow::TheNucleusOf) + Num(z) + bang, R(IonRow::ChargesOfThe),
                           Num(z)));
    // An empty box is no answer, although it reads as 0.
    const bool neutral =
        !a[IonField::AtomCharge].trimmed().isEmpty() && ValueIs(a[IonField::AtomCharge], 0);
    items.push_back(Judged(IonField::AtomCharge, neutral, R(IonRow::TheNeutralAtom) + bang,
                           R(IonRow::ChargesOfThe), QStringLiteral("0")));
    items.push_back(Judged(IonField::IonNucleusCharge, ValueIs(a[IonField::IonNucleusCharge], z),
                           R(IonRow::TheNucleusOfThe) + Num(z) + bang, R(IonRow::ChargesOfTheIon),
                           Num(z)));
    // Worked example: Mg (n = 2) expects 2 and O (n = 6) expects -2. The non-metal message shows
    // the unsigned 8 - n instead.
    const int ionCharge = metal ? n : n - 8;
    items.push_back(Judged(IonField::IonParticleCharge,
                           ValueIs(a[IonField::IonParticleCharge], ionCharge),
                           metal ? R(IonRow::TheIonHasAChargeOf) + Num(n) + bang
                                 : R(IonRow::TheIonHasACharge) + Num(8 - n) + bang,
                           R(IonRow::ChargesOfTheIon), Num(ionCharge)));

    // The noble gas.
    const QString nobleName = r.AtomNobleName;
    const QString& noble = a[IonField::NobleGas];
    // The noble gas is right either by a name match in the current language or by its exact
    // symbol.
    const bool nobleRight =
        NameMatches(noble, nobleName, state_.LangIndex) || noble == r.AtomNobleSymbol;
    items.push_back(Judged(IonField::NobleGas, nobleRight,
                           R(IonRow::TheIonHasThe) + nobleName + QStringLiteral(" (") +
                               r.AtomNobleSymbol + u')' + PunctuationMark(state_, u'!'),
                           R(IonRow::ElectronConfiguration), CapitalizeFirst(nobleName)));

    // The Lewis symbols.
    const QString outerEnding =
        state_.LangIndex == 1 ? QStringLiteral(" externe") + ps(n) : QString();
    items.push_back(Judged(IonField::AtomLewis, ValueIs(a[IonField::AtomLewis], n),
                           R(IonRow::TheNeutralAtomHas) + Num(n) + R(IonRow::OuterElectron) +
                               ps(n) + outerEnding + bang,
                           R(IonRow::LewisEquation), Num(n)));
    // The ion's Lewis symbol is expected to have no dots for a metal and 8 for a non-metal.
    const int ionLewis = metal ? 0 : 8;
    items.push_back(Judged(IonField::IonLewis, ValueIs(a[IonField::IonLewis], ionLewis),
                           metal ? R(IonRow::TheIonHasNoMore)
                                 : R(IonRow::TheIonHas8) + R(IonRow::OuterElectrons),
                           R(IonRow::LewisEquation), Num(ionLewis)));

    // The ion's charge, written digit first.
    const QString chargeText =
        metal ? (n == 1 ? QStringLiteral("+") : Num(n) + QStringLiteral("+"))
              : (n == 7 ? QStringLiteral("-") : Num(8 - n) + QStringLiteral("-"));
    const QString& charge = a[IonField::IonCharge];
    // The form that always carries the count is also accepted, so "1+" counts for Na and "1-" for
    // Cl. The comparison is exact text.
    const bool chargeRight =
        charge == chargeText ||
        charge == (metal ? Num(n) + QStringLiteral("+") : Num(8 - n) + QStringLiteral("-"));
    items.push_back(Judged(IonField::IonCharge, chargeRight,
                           metal ? R(IonRow::TheIonHasAPositiveChargeOf) + Num(n) + bang
                                 : R(IonRow::TheIonHasAChargeOfUnsigned) + Num(n - 8) + bang,
                           R(IonRow::LewisEquation), chargeText));

    // The ion's name.
    const bool nameRight = NameMatches(a[IonField::IonName], r.AtomIonName, state_.LangIndex);
    items.push_back(Judged(IonField::IonName, nameRight,
                           R(IonRow::TheNameOfThe) + r.AtomIonName + bang, R(IonRow::NameOfTheIon),
                           CapitalizeFirst(r.AtomIonName)));
    return items;
}

// Worked example for Cl (z = 17, n = 7): L and M legends show and N stays hidden. The nucleus
// charge is "+17", the atom's shell charge "-17" and its particle charge "0". The ion's shell
// charge is 7 - 17 - 8 = -18 and its particle charge -1. The exchanged count is empty because 8 -
// 7 = 1, and the ion charge is two blanks then "-".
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
    // Worked example for Mg (z = 12, n = 2): the ion's shell charge is 2 - 12 = -10, its particle
    // charge "+2", the exchanged count "2" and the ion charge "  2+".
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
    s.ionLine = CapitalizeFirst(r.AtomIonName) + R(IonRow::ElectronConfigurationOf) +
                FrenchDu(state_, r.AtomNobleName) + QStringLiteral(", ") + r.AtomNobleSymbol +
                QStringLiteral(")");
    return s;
}
