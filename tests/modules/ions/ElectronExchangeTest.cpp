/*
 * Tests the electron-exchange exercise, which judges a pupil's half-equations, charges, ion names,
 * noble gases, coefficients and ionic formula for a salt. The helpers build a task from the
 * formation-equation table (TaskOf), build the fully right answer for it (RightExchangeAnswer),
 * and run one fresh ElectronExchange through Check before reading its corrected answer, expected
 * ionic formula and solution (CheckExchange). The tests then check several things: the factor
 * arithmetic, every table equation in all three languages, single changed boxes, complete wrong
 * answers with their messages and solution texts, the symbol check, and that drawn exercises match
 * the table tasks.
 */
#include "modules/ions/ElectronExchange.h"

#include "IonTestTasks.h"
#include "modules/ions/IonicFormula.h"
#include "support/RowName.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

namespace {

// One check of the electron exchange and what it leaves for the solution.
struct Checked {
    // Judged boxes in the order Check returns them; for a full exchange answer there are 19, with
    // the ionic formula last.
    JudgedItems items;
    // The answer as Check left it, with wrong or missing boxes replaced by accepted values.
    ExchangeAnswer corrected;
    QString ionicFormula;
    InterpretationSolution solution;
};

// A new ElectronExchange is built for every call, so nothing judged in an earlier check can leak
// into this one; the three accessors are read only after Check, because the expected ionic formula
// depends on the charges as they were judged.
Checked CheckExchange(const AppState& state, const ExchangeTask& task,
                      const ExchangeAnswer& answer) {
    ElectronExchange exchange(state, task);
    JudgedItems items = exchange.Check(answer);
    return {items, exchange.Corrected(), exchange.ExpectedIonicFormula(), exchange.Solution()};
}

// Requiring a blank or "> " before the salt stops a salt from matching only the tail of a longer
// formula; when no equation ends with the salt, an empty string is returned.
QString EquationOf(const QString& salt) {
    for (const QString& e : IonData::Get().formationEquations()) {
        if (e.endsWith(" " + salt) || e.endsWith("> " + salt))
            return e;
    }
    return {};
}

// Builds the task from the table row whose product is the salt, with texts in the given language.
ExchangeTask TaskOf(const QString& salt, int lang) {
    return TaskFromTables(EquationOf(salt), lang);
}

// The answer of a pupil who knows everything.
ExchangeAnswer RightExchangeAnswer(const ExchangeTask& t, int lang) {
    // How often each half-equation is taken so released and accepted electrons balance, e.g. Al
    // (3) and O (6) give 2 and 3.
    const ExchangeFactors f = HalfEquationFactors(t.metalOuter, t.nonMetalOuter);
    const auto& ions = IonData::Get().ions();
    const auto number = [](int n) { return QString::number(n); };
    using F = ExchangeField;
    ExchangeAnswer a;
    // The metal atom's Lewis box holds its outer electron count, e.g. "2" for Mg.
    a[F::MetalAtomLewis] = number(t.metalOuter);
    // Released electrons are written with a minus and a blank, e.g. "- 2" for Mg; the box cases
    // show the blank may be left out but the sign may not.
    a[F::Released] = "- " + number(t.metalOuter);
    a[F::CationLewis] = "0";
    // Charge text puts the digit before the sign and drops a digit of one: Li gives "+", Mg gives
    // "2+".
    a[F::CationCharge] = t.metalOuter == 1 ? "+" : number(t.metalOuter) + "+";
    // FactorText gives an empty text for a factor of one, as the lithium fluoride test expects an
    // empty factor box.
    a[F::MetalFactor] = FactorText(f.metal);
    a[F::CationName] = ions.at(IonIndex(t.metalIon)).name(lang);
    // The cation's noble gas is given by symbol and the anion's by name; the box cases show that
    // both forms are judged right.
    a[F::CationNobleGas] = t.metalNobleSymbol;
    a[F::NonMetalAtomLewis] = number(t.nonMetalOuter);
    // accepted() is the number of electrons the non-metal takes, e.g. "+ 1" for chlorine in MgCl2.
    a[F::Accepted] = "+ " + number(t.accepted());
    a[F::AnionLewis] = "8";
    a[F::AnionCharge] = t.accepted() == 1 ? "-" : number(t.accepted()) + "-";
    a[F::NonMetalFactor] = FactorText(f.nonMetal);
    a[F::AnionName] = ions.at(IonIndex(t.nonMetalIon)).name(lang);
    a[F::AnionNobleGas] = t.nonMetalNobleName;
    // The four coefficients reuse the factors, so Al2O3 gives "2", "3", "2", "3" and LiF gives
    // four empty texts.
    a[F::MetalCoefficient] = FactorText(f.metal);
    a[F::NonMetalCoefficient] = FactorText(f.nonMetal);
    a[F::CationCoefficient] = FactorText(f.metal);
    a[F::AnionCoefficient] = FactorText(f.nonMetal);
    // Built from the charge texts chosen above, so the formula always agrees with the charge
    // boxes, e.g. "(Al3+)2(O2-)3" or "Li+F-".
    a[F::IonicFormula] =
        BuildIonicFormula(t.metal, a[F::CationCharge], t.nonMetal, a[F::AnionCharge]);
    return a;
}

SymbolAnswer Symbols(const QString& metal, const QString& nonMetal) {
    SymbolAnswer a;
    a[SymbolField::Metal] = metal;
    a[SymbolField::NonMetal] = nonMetal;
    return a;
}

// The four coefficients of the global equation.
std::array<QString, 4> Coefficients(const ExchangeAnswer& a) {
    return {a[ExchangeField::MetalCoefficient], a[ExchangeField::NonMetalCoefficient],
            a[ExchangeField::CationCoefficient], a[ExchangeField::AnionCoefficient]};
}

// One row of the factor table: outer electrons of the metal (m) and of the non-metal (q), and the
// expected factor of each half-equation.
struct FactorCase {
    const char* name;
    int m;
    int q;
    int metal;
    int nonMetal;
};

class FactorCases : public testing::TestWithParam<FactorCase> {};

TEST_P(FactorCases, BalanceReleasedAndAcceptedElectrons) {
    const FactorCase& c = GetParam();
    // E.g. Li (1) and O (6): oxygen accepts 8 - 6 = 2, so the lithium half-equation is doubled to
    // give {2, 1}.
    EXPECT_EQ(HalfEquationFactors(c.m, c.q), (ExchangeFactors{c.metal, c.nonMetal}));
}

// The last row has a full octet (q = 8) and no released electrons, and still expects factors of
// one, not zero.
INSTANTIATE_TEST_SUITE_P(Rows, FactorCases,
                         testing::Values(FactorCase{"LithiumFluorine", 1, 7, 1, 1},
                                         FactorCase{"LithiumOxygen", 1, 6, 2, 1},
                                         FactorCase{"MagnesiumOxygen", 2, 6, 1, 1},
                                         FactorCase{"MagnesiumChlorine", 2, 7, 1, 2},
                                         FactorCase{"AluminiumOxygen", 3, 6, 2, 3},
                                         FactorCase{"AluminiumChlorine", 3, 7, 1, 3},
                                         FactorCase{"NoElectronsToExchange", 0, 8, 1, 1}),
                         RowName());

// Number of atoms of the element symbol in a formula without brackets
// ("Al2O3", "O2", "S").
int AtomsOf(const QString& formula, const QString& symbol) {
    // Each element starts at i with one letter followed by lower-case letters, then an optional
    // count; a missing count means one. E.g. "Al2O3" with "Al": "Al" then 2, "O" then 3, giving 2.
    int total = 0;
    for (int i = 0; i < formula.size();) {
        int j = i + 1;
        while (j < formula.size() && formula[j].isLower())
            ++j;
        const QString element = formula.mid(i, j - i);
        int k = j;
        while (k < formula.size() && formula[k].isDigit())
            ++k;
        // A count only exists when digits followed the symbol (k > j); otherwise the atom counts
        // once.
        const int n = k > j ? formula.mid(j, k - j).toInt() : 1;
        if (element == symbol)
            total += n;
        i = k;
    }
    return total;
}

TEST(ElectronExchangeTable, EveryFormationEquationGivesOneConsistentAnswer) {
    int checked = 0;
    for (const QString& equation : IonData::Get().formationEquations()) {
        SCOPED_TRACE(equation.toStdString());
        // formulas[1] is the non-metal element and formulas[2] the salt, as the atom counts below
        // rely on.
        const FormationTerms e = SplitFormationEquation(equation);
        // Language 2 is used for the language-independent checks; the loop below repeats the
        // judging in all three.
        const ExchangeTask t = TaskFromTables(equation, 2);
        ASSERT_GT(t.metalOuter, 0);
        ASSERT_GT(t.nonMetalOuter, 0);
        const ExchangeFactors f = HalfEquationFactors(t.metalOuter, t.nonMetalOuter);
        // As many electrons released as accepted.
        EXPECT_EQ(f.metal * t.metalOuter, f.nonMetal * t.accepted());
        // The factors are the ion counts of the ionic formula and of the salt.
        const IonCounts n =
            IonicCounts(t.metalIon.mid(t.metal.size()), t.nonMetalIon.mid(t.nonMetal.size()));
        EXPECT_EQ(n.cations, f.metal);
        EXPECT_EQ(n.anions, f.nonMetal);
        EXPECT_EQ(AtomsOf(e.formulas[2], t.metal), f.metal);
        EXPECT_EQ(AtomsOf(e.formulas[2], t.nonMetal), f.nonMetal);
        // The equation balances.
        EXPECT_EQ(e.coefficients[0], e.coefficients[2] * f.metal);
        EXPECT_EQ(e.coefficients[1] * AtomsOf(e.formulas[1], t.nonMetal),
                  e.coefficients[2] * f.nonMetal);
        // The right answer passes in every language, and so does an empty
        // answer once corrected.
        for (int lang = 0; lang < 3; ++lang) {
            const AppState state = StateIn(lang, 2);
            const ExchangeTask task = TaskFromTables(equation, lang);
            const Checked right = CheckExchange(state, task, RightExchangeAnswer(task, lang));
            // Every box of the exchange answer is judged, even the ones that are right.
            ASSERT_EQ(right.items.size(), 19u);
            for (const JudgedItem& item : right.items)
                EXPECT_TRUE(item.right) << lang << " " << item.field;
            // Both Lewis boxes are set to "4", which is wrong for cation (0) and anion (8);
            // checking the corrected result again proves that correction fills every box with a
            // value Check accepts.
            ExchangeAnswer empty;
            empty[ExchangeField::CationLewis] = empty[ExchangeField::AnionLewis] = "4";
            const Checked fixed =
                CheckExchange(state, task, CheckExchange(state, task, empty).corrected);
            for (const JudgedItem& item : fixed.items)
                EXPECT_TRUE(item.right) << lang << " " << item.field;
            // The symbol step, given the task's own element symbols, must also pass in every
            // language.
            for (const JudgedItem& item :
                 ElectronExchange(state, task).CheckSymbols(Symbols(t.metal, t.nonMetal)))
                EXPECT_TRUE(item.right);
        }
        ++checked;
    }
    // Guards that no equation was skipped: the table is expected to hold 51 formation equations.
    EXPECT_EQ(checked, 51);
}

// One box of an otherwise right answer changed.
struct ExchangeCase {
    const char* name;
    const char* salt;
    ExchangeField field;
    const char* typed;
    bool right;
};

class ExchangeBoxCases : public testing::TestWithParam<ExchangeCase> {};

// The right answer with one box replaced must leave every other box right and judge the replaced
// one as the row says.
TEST_P(ExchangeBoxCases, JudgesOneBox) {
    const ExchangeCase& c = GetParam();
    const AppState state = StateIn(2, 2);
    const ExchangeTask task = TaskOf(c.salt, 2);
    ExchangeAnswer a = RightExchangeAnswer(task, 2);
    a[c.field] = QString::fromUtf8(c.typed);
    const Checked v = CheckExchange(state, task, a);
    for (const JudgedItem& item : v.items) {
        SCOPED_TRACE(item.field);
        // A typed charge changes the expected ionic formula (item 19) only
        // when it is accepted.
        if (item.field == static_cast<int>(ExchangeField::IonicFormula) &&
            (c.field == ExchangeField::CationCharge || c.field == ExchangeField::AnionCharge))
            continue;
        EXPECT_EQ(item.right, item.field == static_cast<int>(c.field) ? c.right : true);
    }
}

// Rows cover the accepted spellings: digit before sign for charges, an optional sign for accepted
// electrons, a required minus for released ones, an empty factor box where the factor is one, and
// noble gas by symbol or capitalised name.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ExchangeBoxCases,
    testing::Values(
        ExchangeCase{"CationChargeDigitFirst", "MgCl2", ExchangeField::CationCharge, "2+", true},
        ExchangeCase{"CationChargeSignFirst", "MgCl2", ExchangeField::CationCharge, "+2", false},
        ExchangeCase{"AnionChargeSignAlone", "MgCl2", ExchangeField::AnionCharge, "-", true},
        ExchangeCase{"AnionChargeWithOne", "MgCl2", ExchangeField::AnionCharge, "1-", true},
        ExchangeCase{"AnionChargeSignFirst", "MgCl2", ExchangeField::AnionCharge, "-1", false},
        ExchangeCase{"AcceptedPlusBlankOne", "MgCl2", ExchangeField::Accepted, "+ 1", true},
        ExchangeCase{"AcceptedOne", "MgCl2", ExchangeField::Accepted, "1", true},
        ExchangeCase{"AcceptedPlusOne", "MgCl2", ExchangeField::Accepted, "+1", true},
        ExchangeCase{"AcceptedNegative", "MgCl2", ExchangeField::Accepted, "- 1", false},
        ExchangeCase{"ReleasedMinusBlankTwo", "MgCl2", ExchangeField::Released, "- 2", true},
        ExchangeCase{"ReleasedMinusTwo", "MgCl2", ExchangeField::Released, "-2", true},
        ExchangeCase{"ReleasedWithoutSign", "MgCl2", ExchangeField::Released, "2", false},
        ExchangeCase{"FactorOneTyped", "LiF", ExchangeField::MetalFactor, "1", false},
        ExchangeCase{"AluminiumFactor", "Al2O3", ExchangeField::MetalFactor, "2", true},
        ExchangeCase{"AluminiumFactorMissing", "Al2O3", ExchangeField::NonMetalFactor, "", false},
        ExchangeCase{"NobleGasSymbol", "MgCl2", ExchangeField::CationNobleGas, "Ne", true},
        ExchangeCase{"NobleGasCapitalised", "MgCl2", ExchangeField::AnionNobleGas, "Argon", true},
        ExchangeCase{"NobleGasWrong", "MgCl2", ExchangeField::AnionNobleGas, "Ne", false},
        ExchangeCase{"CationNameCapitalised", "LiF", ExchangeField::CationName, "Lithium ion",
                     true},
        ExchangeCase{"CoefficientOfAnions", "Al2O3", ExchangeField::AnionCoefficient, "2", false},
        ExchangeCase{"IonicFormulaWithoutBrackets", "Al2O3", ExchangeField::IonicFormula,
                     "Al3+2O2-3", false}),
    RowName());

// With both factors one, the factor and coefficient boxes must stay empty, the solution hides the
// factors, and the arrows and charge labels are padded instead of showing a number.
TEST(ElectronExchange, LithiumFluorideWantsEveryFactorBoxEmptyAndHidesTheFactors) {
    const AppState state = StateIn(2, 2);
    const ExchangeTask task = TaskOf("LiF", 2);
    const ExchangeAnswer a = RightExchangeAnswer(task, 2);
    EXPECT_EQ(a[ExchangeField::MetalFactor], "");
    EXPECT_EQ(Coefficients(a), (std::array<QString, 4>{"", "", "", ""}));
    const Checked v = CheckExchange(state, task, a);
    EXPECT_EQ(v.ionicFormula, "Li+F-");
    const InterpretationSolution s = v.solution;
    EXPECT_FALSE(s.metalFactorShown);
    EXPECT_FALSE(s.nonMetalFactorShown);
    EXPECT_EQ(s.metalArrow, "  - é ->");
    EXPECT_EQ(s.nonMetalArrow, "  + é ->");
    EXPECT_EQ(s.cationChargeLabel, "  +");
    EXPECT_EQ(s.anionChargeLabel, " -");
    EXPECT_EQ(s.coefficients, (std::array<QString, 4>{"", "", "", ""}));
    EXPECT_EQ(s.ionicFormula, "Li+F-");
    EXPECT_EQ(s.metalComments[0], "• The lithium atom (metal!) releases 1 electron");
    EXPECT_EQ(s.metalComments[1], "• A cation, the lithium ion, is formed");
    EXPECT_EQ(s.metalComments[2], "• The cation has the electron configuration of helium");
    EXPECT_EQ(s.nonMetalComments[1], "• An anion, the fluoride ion, is formed");
}

// Only the Lewis boxes are typed, swapped, so every one of the 19 boxes is wrong and each message
// and correction can be checked.
TEST(ElectronExchange, AluminiumOxideWithEveryBoxWrong) {
    const AppState state = StateIn(2, 2);
    const ExchangeTask task = TaskOf("Al2O3", 2);
    ExchangeAnswer wrong;
    wrong[ExchangeField::CationLewis] = "8";
    wrong[ExchangeField::AnionLewis] = "0";
    const Checked v = CheckExchange(state, task, wrong);
    struct Expected {
        ExchangeField field;
        const char* message;
        const char* correction;
    };
    const std::vector<Expected> expected = {
        {ExchangeField::MetalAtomLewis, "The aluminium atom has 3 outer electrons!", "3"},
        {ExchangeField::Released, "The aluminium atom releases 3 electrons!", "- 3"},
        {ExchangeField::CationLewis, "The aluminium ion has no more outer electrons!", "0"},
        {ExchangeField::CationCharge, "The ion of aluminium has a charge of +3!", "3+"},
        {ExchangeField::MetalFactor, "The first half-equation has to be multiplied by 2!", "2"},
        {ExchangeField::CationName, "The name of the cation is aluminium ion!", "Aluminium ion"},
        {ExchangeField::CationNobleGas,
         "The cation has the electron configuration of the noble gas neon!", "Neon"},
        {ExchangeField::NonMetalAtomLewis, "The oxygen atom has 6 outer electrons!", "6"},
        {ExchangeField::Accepted, "The oxygen atom accepts 2 electrons!", "+ 2"},
        {ExchangeField::AnionLewis, "The ion of oxygen has 8 outer electrons!", "8"},
        {ExchangeField::AnionCharge, "The ion of oxygen has a charge of -2!", "2-"},
        {ExchangeField::NonMetalFactor, "The second half-equation has to be multiplied by 3!", "3"},
        {ExchangeField::AnionName, "The name of the anion is oxide ion!", "Oxide ion"},
        {ExchangeField::AnionNobleGas, "The anion has the electron configuration of neon!", "Neon"},
        {ExchangeField::MetalCoefficient, "The coefficient of the metal is 2!", "2"},
        {ExchangeField::NonMetalCoefficient, "The coefficient of the non-metal is 3!", "3"},
        {ExchangeField::CationCoefficient, "The coefficient of the cation is 2!", "2"},
        {ExchangeField::AnionCoefficient, "The coefficient of the anion is 3!", "3"},
        {ExchangeField::IonicFormula, "The ionic formula of the salt is (Al3+)2(O2-)3!",
         "(Al3+)2(O2-)3"},
    };
    ASSERT_EQ(v.items.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(v.items[i].field, static_cast<int>(expected[i].field));
        EXPECT_FALSE(v.items[i].right);
        EXPECT_EQ(v.items[i].message, QString::fromUtf8(expected[i].message));
        EXPECT_EQ(v.items[i].correctionText, QString::fromUtf8(expected[i].correction));
        // Items 0 to 6 belong to the metal half-equation, 7 to 13 to the non-metal one, and the
        // last five to the overall equation.
        EXPECT_EQ(v.items[i].title, i < 7    ? "Half-equation of the metal atom"
                                    : i < 14 ? "Half-equation of the non-metal atom"
                                             : "Overall equation");
    }
    const InterpretationSolution s = v.solution;
    EXPECT_TRUE(s.metalFactorShown);
    // Shown factors get a bullet before the number, e.g. "•2".
    EXPECT_EQ(s.metalFactor, "•2");
    EXPECT_EQ(s.nonMetalFactor, "•3");
    EXPECT_EQ(s.metalArrow, "- 3 é ->");
    EXPECT_EQ(s.nonMetalArrow, "+ 2 é ->");
    EXPECT_EQ(s.coefficients, (std::array<QString, 4>{"2", "3", "2", "3"}));
    EXPECT_EQ(s.cationChargeLabel, "  3+");
    EXPECT_EQ(s.ionicFormula, "(Al3+)2(O2-)3");
}

// "1+" is accepted as typed, so the expected formula becomes "Li1+F-" and the pupil's "Li+F-"
// fails; "+2" is rejected and corrected to "2+", so the expected formula uses "2+" and the right
// formula passes.
TEST(ElectronExchange, TheIonicFormulaUsesTheChargesAsTheyStandAfterTheirItems) {
    const AppState state = StateIn(2, 2);
    ExchangeTask task = TaskOf("LiF", 2);
    ExchangeAnswer a = RightExchangeAnswer(task, 2);
    a[ExchangeField::CationCharge] = "1+";
    a[ExchangeField::IonicFormula] = "Li+F-";
    Checked v = CheckExchange(state, task, a);
    EXPECT_EQ(v.ionicFormula, "Li1+F-");
    EXPECT_FALSE(v.items.back().right);
    EXPECT_EQ(v.items.back().message, "The ionic formula of the salt is Li1+F-!");

    task = TaskOf("MgCl2", 2);
    a = RightExchangeAnswer(task, 2);
    a[ExchangeField::CationCharge] = "+2";
    v = CheckExchange(state, task, a);
    EXPECT_EQ(v.ionicFormula, "Mg2+(Cl-)2");
    EXPECT_EQ(v.corrected[ExchangeField::CationCharge], "2+");
    EXPECT_TRUE(v.items.back().right);
}

TEST(ElectronExchange, GermanAbAufAndFrenchExterne) {
    const AppState german = StateIn(0, 2);
    ExchangeTask task = TaskOf("Li2O", 0);
    // An empty answer makes every box wrong, so each message listed below is produced.
    Checked v = CheckExchange(german, task, ExchangeAnswer{});
    EXPECT_EQ(v.items[1].message, "Das Lithiumatom gibt 1 Elektron ab!");
    EXPECT_EQ(v.items[7].message, "Das Sauerstoffatom besitzt 6 Außenelektronen!");
    EXPECT_EQ(v.items[8].message, "Das Sauerstoffatom nimmt 2 Elektronen auf!");
    EXPECT_EQ(v.items[4].message, "Die erste Teilgleichung muss mit 2 multipliziert werden!");
    EXPECT_EQ(v.items[3].message, "Das Ion des Lithiumatoms besitzt eine Ladung von +1!");
    InterpretationSolution s = v.solution;
    EXPECT_EQ(s.nonMetalComments[0], "• Das Sauerstoffatom (Nichtmetall!) nimmt 2 Elektronen auf");
    EXPECT_EQ(s.nonMetalComments[1], "• Es bildet sich ein Oxid-Ion (Anion)");

    const AppState french = StateIn(1, 2);
    task = TaskOf("LiF", 1);
    // Every coefficient box gets "5"; for LiF the message still names the value 1 even though the
    // right box stays empty.
    ExchangeAnswer wrong;
    for (ExchangeField coefficient :
         {ExchangeField::MetalCoefficient, ExchangeField::NonMetalCoefficient,
          ExchangeField::CationCoefficient, ExchangeField::AnionCoefficient})
        wrong[coefficient] = "5";
    v = CheckExchange(french, task, wrong);
    // French messages put a narrow no-break space before the exclamation mark.
    EXPECT_EQ(v.items[0].message, "L'atome de lithium possède 1 électron externe\u202f!");
    EXPECT_EQ(v.items[7].message, "L'atome de fluor possède 7 électrons externes\u202f!");
    EXPECT_EQ(v.items[17].message, "Le coefficient de l'anion vaut 1\u202f!");
    s = v.solution;
    EXPECT_EQ(s.nonMetalComments[1], "• Un ion fluorure (anion) est formé");

    const AppState english = StateIn(2, 2);
    task = TaskOf("MgCl2", 2);
    // wrong keeps the coefficient "5"s from above and adds a wrong cation Lewis box, now for
    // MgCl2.
    wrong[ExchangeField::CationLewis] = "8";
    v = CheckExchange(english, task, wrong);
    EXPECT_EQ(v.items[2].message, "The magnesium ion has no more outer electrons!");
    EXPECT_EQ(v.items[3].message, "The ion of magnesium has a charge of +2!");
    EXPECT_EQ(v.items[18].message, "The ionic formula of the salt is Mg2+(Cl-)2!");
}

TEST(ExchangeSymbols, MetalReleasesNonMetalAccepts) {
    const AppState state = StateIn(2, 2);
    const ExchangeTask task = TaskOf("LiF", 2);
    EXPECT_EQ(task.nonMetal, "F");
    // CheckSymbols returns the metal item then the non-metal item; "F2" fails because the expected
    // symbol is the atom "F".
    const JudgedItems items = ElectronExchange(state, task).CheckSymbols(Symbols("Li", "F2"));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_TRUE(items[0].right);
    EXPECT_FALSE(items[1].right);
    EXPECT_EQ(items[1].message, "The symbol of the atom that accepts electrons is F!");
    EXPECT_EQ(items[1].title, "Stop!");
    EXPECT_EQ(items[1].correctionText, "F");
    // The non-metal is the bare atom symbol for sulphur too, not its element formula.
    EXPECT_EQ(TaskOf("Li2S", 2).nonMetal, "S");
}

} // namespace

namespace {

// Compares the listed task fields one by one; a field left out of this list is not compared.
bool SameTask(const ExchangeTask& a, const ExchangeTask& b) {
    return a.metal == b.metal && a.nonMetal == b.nonMetal && a.metalOuter == b.metalOuter &&
           a.nonMetalOuter == b.nonMetalOuter && a.metalName == b.metalName &&
           a.nonMetalAtomName == b.nonMetalAtomName && a.nonMetalIonName == b.nonMetalIonName &&
           a.metalIon == b.metalIon && a.nonMetalIon == b.nonMetalIon &&
           a.metalNobleSymbol == b.metalNobleSymbol && a.metalNobleName == b.metalNobleName &&
           a.nonMetalNobleSymbol == b.nonMetalNobleSymbol &&
           a.nonMetalNobleName == b.nonMetalNobleName;
}

// For every language and table row, a draw value in the middle of that row's share of the range is
// pushed; the draw must land on that row, and the task read from the exercise record must match
// the one built from the table.
TEST(ElectronExchangeTable, EveryDrawnEquationGivesTheQuestionsOfTheTables) {
    for (int lang = 0; lang < 3; ++lang) {
        AppState state = StateIn(lang, 2);
        TestServices ts;
        IonExercise exercise(state, ts.services);
        for (int row = 0; row < IonData::DrawnEquationRows; ++row) {
            ts.random.push((row + 0.5) / IonData::DrawnEquationRows);
            exercise.DrawIonExercise();
            ASSERT_EQ(exercise.ItemIndex(), row);
            const QString& equation = IonData::Get().formationEquations().at(row);
            EXPECT_TRUE(SameTask(ExchangeTaskOf(exercise.record()), TaskFromTables(equation, lang)))
                << equation.toStdString() << " " << lang;
        }
    }
}

} // namespace
