/*
 * Tests how IonExercise judges answers against the element it draws. EasyFixture sets the language
 * and level 0, pushes a random value that selects a named symbol's row among the easy elements,
 * and draws the exercise. Right() then builds an answer in which every shell-model field is
 * correct, and tests replace single fields of it. Parameterised suites cover the ten elements'
 * shells, how single answer texts are judged, and the message and correction of each wrong item.
 * Plain tests cover the nuclide and metal-or-non-metal checks, the order of items and the texts of
 * the solution.
 */
#include "modules/ions/IonExercise.h"

#include "modules/ions/IonData.h"
#include "support/LanguageState.h"
#include "support/RowName.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// An easy exercise drawn for one element.
struct EasyFixture {
    // The value pushed for row i is (i + 0.5) / 10, e.g. 0.35 for row 3, the middle of the tenth
    // that belongs to that row; if the symbol is not in the table, nothing is pushed.
    EasyFixture(const char* symbol, int lang = 2) {
        SetLanguage(state, lang);
        state.LevelIndex = 0;
        const auto& rows = IonData::Get().easyElements();
        for (int i = 0; i < rows.size(); ++i)
            if (rows.at(i).symbol == QLatin1String(symbol))
                ts.random.push((i + 0.5) / 10);
        exercise.DrawIonExercise();
    }

    // Every item of BohrModelsDialog answered right.
    IonAnswer Right() const {
        // Builds the answer from the drawn record and the exercise's own outer count, metal flag
        // and exchange count, so it fits whichever element was drawn.
        const IonExerciseRecord& r = exercise.record();
        const int n = exercise.Outer();
        const bool metal = exercise.IsMetal();
        const auto atom = AtomShells(r.AtomZ);
        const auto ion = IonShells(atom, metal);
        const auto number = [](int value) { return QString::number(value); };
        IonAnswer a;
        a[IonField::AtomShellK] = number(atom[0]);
        a[IonField::AtomShellL] = number(atom[1]);
        a[IonField::AtomShellM] = number(atom[2]);
        a[IonField::AtomShellN] = number(atom[3]);
        a[IonField::Exchanged] = number(exercise.Exchanged());
        a[IonField::IonShellK] = number(ion[0]);
        a[IonField::IonShellL] = number(ion[1]);
        a[IonField::IonShellM] = number(ion[2]);
        // The ion's N shell is always empty, so "0" is right for every element.
        a[IonField::IonShellN] = "0";
        a[IonField::AtomNucleusCharge] = number(r.AtomZ);
        a[IonField::AtomCharge] = "0";
        a[IonField::IonNucleusCharge] = number(r.AtomZ);
        // A metal ion's charge is its outer count, e.g. Na gives 1; a non-metal's is the count
        // minus eight, e.g. O with 6 gives -2.
        a[IonField::IonParticleCharge] = number(metal ? n : n - 8);
        a[IonField::NobleGas] = r.AtomNobleSymbol;
        a[IonField::AtomLewis] = number(n);
        // A metal ion has no outer electrons left; a non-metal ion has a full eight.
        a[IonField::IonLewis] = number(metal ? 0 : 8);
        // The number comes before the sign: Na gives "1+", and O gives 8 - 6 = 2, so "2-".
        a[IonField::IonCharge] = metal ? number(n) + "+" : number(8 - n) + "-";
        a[IonField::IonName] = r.AtomIonName;
        return a;
    }

    AppState state;
    TestServices ts;
    IonExercise exercise{state, ts.services};
};

// Returns the first item judged for the field, or nullptr when the check produced no item for it.
const JudgedItem* Find(const JudgedItems& items, IonField field) {
    const auto it = std::find_if(items.begin(), items.end(), [field](const JudgedItem& i) {
        return i.field == static_cast<int>(field);
    });
    return it == items.end() ? nullptr : &*it;
}

// Counts the items judged wrong.
int Wrong(const JudgedItems& items) {
    return static_cast<int>(
        std::count_if(items.begin(), items.end(), [](const JudgedItem& i) { return !i.right; }));
}

// ---- The shell models and outer electrons of the ten drawn elements --------

struct ElementCase {
    // Expected values for one drawn element: symbol, outer electrons, the atom's K to N shells and
    // the ion's K to M shells.
    const char* symbol;
    int outer;
    std::array<int, 4> atom;
    std::array<int, 3> ion;
    // The count varies with the shells in use, e.g. 16 for Li and 18 for K.
    int shellItems; // items of BohrModelsDialog
};

// Runs once for each ElementCase in the Table instantiation.
class EasyElement : public testing::TestWithParam<ElementCase> {};

// The metal flag passed to IonShells is outer <= 3, so Li, Be, Na, K, Mg, Ca and Al count as
// metals, and O, S and F do not.
TEST_P(EasyElement, ShellsOuterElectronsAndItemCount) {
    const ElementCase& c = GetParam();
    EasyFixture f(c.symbol);
    const int z = f.exercise.record().AtomZ;
    EXPECT_EQ(OuterElectrons(z), c.outer);
    EXPECT_EQ(AtomShells(z), c.atom);
    EXPECT_EQ(IonShells(c.atom, c.outer <= 3), c.ion);

    // Judging the all-right answer must give exactly the expected number of items, with none
    // wrong.
    const JudgedItems items = f.exercise.CheckShellModel(f.Right());
    EXPECT_EQ(static_cast<int>(items.size()), c.shellItems);
    EXPECT_EQ(Wrong(items), 0);
    // With the four items of IonAtomDialog and the one of MetalOrNonMetalDialog.
    const int total = 4 + 1 + c.shellItems;
    // With the five other items, the range runs from Li's 16 + 5 = 21 up to K's 18 + 5 = 23.
    EXPECT_GE(total, 21);
    EXPECT_LE(total, 23);
}

// Each test is named after its element's symbol.
INSTANTIATE_TEST_SUITE_P(Table, EasyElement,
                         testing::Values(ElementCase{"Li", 1, {2, 1, 0, 0}, {2, 0, 0}, 16},
                                         ElementCase{"Be", 2, {2, 2, 0, 0}, {2, 0, 0}, 16},
                                         ElementCase{"Na", 1, {2, 8, 1, 0}, {2, 8, 0}, 17},
                                         ElementCase{"K", 1, {2, 8, 8, 1}, {2, 8, 8}, 18},
                                         ElementCase{"Mg", 2, {2, 8, 2, 0}, {2, 8, 0}, 17},
                                         ElementCase{"Ca", 2, {2, 8, 8, 2}, {2, 8, 8}, 18},
                                         ElementCase{"Al", 3, {2, 8, 3, 0}, {2, 8, 0}, 17},
                                         ElementCase{"O", 6, {2, 6, 0, 0}, {2, 8, 0}, 17},
                                         ElementCase{"S", 6, {2, 8, 6, 0}, {2, 8, 8}, 18},
                                         ElementCase{"F", 7, {2, 7, 0, 0}, {2, 8, 0}, 17}),
                         [](const auto& info) { return std::string(info.param.symbol); });

// ---- Single answers --------------------------------------------------------

struct AnswerCase {
    // name becomes the test's name through RowName.
    const char* name;
    const char* symbol;
    int lang;
    IonField field;
    const char* text;
    bool right;
};

// Takes the answer by value and returns a copy with one field replaced.
IonAnswer With(IonAnswer a, IonField field, const QString& text) {
    a[field] = text;
    return a;
}

class ShellModelAnswerText : public testing::TestWithParam<AnswerCase> {};

// Only the replaced field may change its verdict, so the number of wrong items is 0 or 1.
TEST_P(ShellModelAnswerText, IsJudgedAsThePartSays) {
    const AnswerCase& c = GetParam();
    EasyFixture f(c.symbol, c.lang);
    const JudgedItems items =
        f.exercise.CheckShellModel(With(f.Right(), c.field, QString::fromUtf8(c.text)));
    const JudgedItem* item = Find(items, c.field);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->right, c.right);
    EXPECT_EQ(Wrong(items), c.right ? 0 : 1);
}

// The cases show the formats each field accepts. A neutral charge needs a number, so blank is
// wrong. A particle charge takes the sign on either side, but "2-" for oxygen is rejected. An ion
// charge needs the number before the sign and may drop a 1 ("+" for Na but not for Mg). German
// noble gas names are case-sensitive, while French accepts either case.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShellModelAnswerText,
    testing::Values(
        AnswerCase{"NeutralChargeEmptyIsWrong", "Li", 2, IonField::AtomCharge, "", false},
        AnswerCase{"NeutralChargeBlankIsWrong", "Li", 2, IonField::AtomCharge, "  ", false},
        AnswerCase{"NeutralChargeZero", "Li", 2, IonField::AtomCharge, "0", true},
        AnswerCase{"NeutralChargePlusZero", "Li", 2, IonField::AtomCharge, "+0", true},
        AnswerCase{"SodiumCharge1", "Na", 2, IonField::IonParticleCharge, "1", true},
        AnswerCase{"SodiumChargePlus1", "Na", 2, IonField::IonParticleCharge, "+1", true},
        AnswerCase{"SodiumCharge1Plus", "Na", 2, IonField::IonParticleCharge, "1+", true},
        AnswerCase{"OxygenChargeMinus2", "O", 2, IonField::IonParticleCharge, "-2", true},
        AnswerCase{"OxygenCharge2Minus", "O", 2, IonField::IonParticleCharge, "2-", false},
        AnswerCase{"SodiumIonPlus", "Na", 2, IonField::IonCharge, "+", true},
        AnswerCase{"SodiumIon1Plus", "Na", 2, IonField::IonCharge, "1+", true},
        AnswerCase{"SodiumIonPlus1", "Na", 2, IonField::IonCharge, "+1", false},
        AnswerCase{"MagnesiumIonPlusAlone", "Mg", 2, IonField::IonCharge, "+", false},
        AnswerCase{"OxygenIon2Minus", "O", 2, IonField::IonCharge, "2-", true},
        AnswerCase{"OxygenIonMinus2", "O", 2, IonField::IonCharge, "-2", false},
        AnswerCase{"FluorineIonMinus", "F", 2, IonField::IonCharge, "-", true},
        AnswerCase{"FluorineIon1Minus", "F", 2, IonField::IonCharge, "1-", true},
        AnswerCase{"NeonGerman", "O", 0, IonField::NobleGas, "Neon", true},
        AnswerCase{"NeGerman", "O", 0, IonField::NobleGas, "Ne", true},
        AnswerCase{"LowerNeonGerman", "O", 0, IonField::NobleGas, "neon", false},
        AnswerCase{"NeonFrench", "O", 1, IonField::NobleGas, "néon", true},
        AnswerCase{"CapitalNeonFrench", "O", 1, IonField::NobleGas, "Néon", true},
        AnswerCase{"NeFrench", "O", 1, IonField::NobleGas, "Ne", true},
        AnswerCase{"IonNameCapital", "O", 2, IonField::IonName, "Oxide ion", true},
        AnswerCase{"IonNameOther", "O", 2, IonField::IonName, "oxygen ion", false},
        AnswerCase{"ExchangedNotANumber", "O", 2, IonField::Exchanged, "x", false}),
    RowName());

// For lithium the ion's L and M shells produce no items at all, so even 5 and 3 there leave
// nothing wrong; the N shell is judged.
TEST(ShellModelCheck, LithiumIonsLShellIsNotJudgedButItsNShellIs) {
    EasyFixture f("Li");
    const auto ionShells = [](IonAnswer a, const char* k, const char* l, const char* m,
                              const char* n) {
        a[IonField::IonShellK] = k;
        a[IonField::IonShellL] = l;
        a[IonField::IonShellM] = m;
        a[IonField::IonShellN] = n;
        return a;
    };
    IonAnswer a = ionShells(f.Right(), "2", "5", "3", "0");
    JudgedItems items = f.exercise.CheckShellModel(a);
    EXPECT_EQ(Find(items, IonField::IonShellL), nullptr);
    EXPECT_EQ(Find(items, IonField::IonShellM), nullptr);
    EXPECT_EQ(Wrong(items), 0);

    // Only the N shell is now wrong; its message and correction say it must hold no electrons.
    a = ionShells(a, "2", "0", "0", "1");
    items = f.exercise.CheckShellModel(a);
    const JudgedItem* n = Find(items, IonField::IonShellN);
    ASSERT_NE(n, nullptr);
    EXPECT_FALSE(n->right);
    EXPECT_EQ(n->message, "The N shell of the ion does not contain any electrons!");
    EXPECT_EQ(n->correctionText, "0");
}

// For sulfur, every field from AtomShellK through IonName is judged exactly once, in the order of
// the enum.
TEST(ShellModelCheck, ItemsComeInThePartsOrder) {
    EasyFixture f("S");
    const JudgedItems items = f.exercise.CheckShellModel(f.Right());
    std::vector<int> fields;
    for (const JudgedItem& i : items)
        fields.push_back(i.field);
    std::vector<int> expected;
    for (int i = static_cast<int>(IonField::AtomShellK); i <= static_cast<int>(IonField::IonName);
         ++i)
        expected.push_back(i);
    EXPECT_EQ(fields, expected);
}

// ---- Messages, titles and corrections of wrong items -----------------------

struct MessageCase {
    // Expected message and correction for one wrong item, in the given language.
    const char* name;
    const char* symbol;
    int lang;
    IonField field;
    const char* message;
    const char* correction;
};

class WrongShellItem : public testing::TestWithParam<MessageCase> {};

// Everything left empty or at zero: each item reports itself.
TEST_P(WrongShellItem, ExplainsAndCorrects) {
    // Both Lewis fields are set to -1 because no right answer has that count: the atom has at
    // least one outer electron, and the ion has 0 or 8.
    const MessageCase& c = GetParam();
    EasyFixture f(c.symbol, c.lang);
    IonAnswer blank;
    blank[IonField::AtomLewis] = "-1";
    blank[IonField::IonLewis] = "-1";
    const JudgedItems items = f.exercise.CheckShellModel(blank);
    const JudgedItem* item = Find(items, c.field);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->right);
    EXPECT_EQ(item->message, QString::fromUtf8(c.message));
    EXPECT_EQ(item->correctionText, QString::fromUtf8(c.correction));
}

// The French messages use a narrow no-break space before "!", and the German ones use the singular
// for a single electron. The correction follows each field's own format, e.g. "Neon" for the noble
// gas, "2-" or "+" for an ion charge and "-2" for a particle charge.
INSTANTIATE_TEST_SUITE_P(
    Messages, WrongShellItem,
    testing::Values(
        MessageCase{"KShell", "Li", 2, IonField::AtomShellK,
                    "The K shell of the neutral atom contains 2 electrons!", "2"},
        MessageCase{"LShellGermanSingular", "Li", 0, IonField::AtomShellL,
                    "Die L-Schale für das neutrale Atom enthält 1 Elektron!", "1"},
        MessageCase{"Releases", "Li", 2, IonField::Exchanged,
                    "The lithium atom releases 1 electron!", "1"},
        MessageCase{"AcceptsGerman", "O", 0, IonField::Exchanged,
                    "Das Sauerstoffatom nimmt 2 Elektronen auf!", "2"},
        MessageCase{"AcceptsFrench", "F", 1, IonField::Exchanged,
                    "L'atome de fluor accepte 1 électron\u202f!", "1"},
        MessageCase{"IonCharge", "O", 2, IonField::IonParticleCharge, "The ion has a charge of -2!",
                    "-2"},
        MessageCase{"NobleGas", "O", 2, IonField::NobleGas,
                    "The ion has the electron configuration of the noble gas neon (Ne)!", "Neon"},
        MessageCase{"OuterFrench", "O", 1, IonField::AtomLewis,
                    "L'atome neutre possède 6 électrons externes\u202f!", "6"},
        MessageCase{"OuterFrenchOne", "Na", 1, IonField::AtomLewis,
                    "L'atome neutre possède 1 électron externe\u202f!", "1"},
        MessageCase{"MetalIonLewis", "Na", 2, IonField::IonLewis,
                    "The ion has no more outer electrons!", "0"},
        MessageCase{"NonMetalIonLewis", "O", 2, IonField::IonLewis,
                    "The ion has 8 outer electrons!", "8"},
        MessageCase{"IonChargeSign", "O", 2, IonField::IonCharge, "The ion has a charge of -2!",
                    "2-"},
        MessageCase{"IonChargeSingle", "Na", 2, IonField::IonCharge, "The ion has a charge of +1!",
                    "+"},
        MessageCase{"IonName", "O", 2, IonField::IonName, "The name of the ion is oxide ion!",
                    "Oxide ion"}),
    RowName());

// ---- IonAtomDialog and MetalOrNonMetalDialog -----------------------------------------

TEST(NuclideCheck, SymbolIsCaseSensitiveAndNumbersAreValues) {
    // The symbol must match in case, while the numbers count by value, so " 3" and "7.0" are
    // accepted. Items come in the order symbol, atomic number, mass number, electrons.
    EasyFixture f("Li");
    IonAnswer a;
    a[IonField::Symbol] = "li";
    a[IonField::AtomicNumber] = " 3";
    a[IonField::MassNumber] = "7.0";
    a[IonField::Electrons] = "3";
    JudgedItems items = f.exercise.CheckNuclide(a);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_FALSE(items[0].right);
    EXPECT_EQ(items[0].message, "The symbol of lithium is Li!");
    EXPECT_EQ(items[0].title, "Symbol");
    EXPECT_EQ(items[0].correctionText, "Li");
    EXPECT_TRUE(items[1].right);
    EXPECT_TRUE(items[2].right);
    EXPECT_TRUE(items[3].right);
}

// An empty answer gets every nuclide item wrong, so each message can be read by its index: 0 for
// the symbol, 1 for the atomic number and 3 for the electrons.
TEST(NuclideCheck, MessagesInEachLanguage) {
    EasyFixture fr("Li", 1);
    EXPECT_EQ(fr.exercise.CheckNuclide({}).at(0).message,
              "Le symbole pour le lithium est Li\u202f!");
    EasyFixture ge("Na", 0);
    EXPECT_EQ(ge.exercise.CheckNuclide({}).at(1).message,
              QString::fromUtf8("Die Ordnungszahl für Natrium ist 11!"));
    EasyFixture o("O", 1);
    const JudgedItem electrons = o.exercise.CheckNuclide({}).at(3);
    EXPECT_EQ(electrons.message,
              QString::fromUtf8("Un atome de l'élément oxygène contient 8 électrons\u202f!"));
    EXPECT_EQ(electrons.correctionText, "8");
}

// Option 0 means metal, 1 means non-metal and -1 means no choice; a wrong or missing choice
// carries the right option as its correction.
TEST(KindCheck, MetalOrNonMetal) {
    EasyFixture li("Li");
    EXPECT_TRUE(li.exercise.CheckKind(0).at(0).right);
    const JudgedItem wrong = li.exercise.CheckKind(1).at(0);
    EXPECT_FALSE(wrong.right);
    EXPECT_EQ(wrong.message, "The element Li is a metal!");
    EXPECT_EQ(wrong.title, "Stop!");
    EXPECT_EQ(wrong.correctionOption, 0);

    EasyFixture o("O", 0);
    EXPECT_TRUE(o.exercise.CheckKind(1).at(0).right);
    const JudgedItem none = o.exercise.CheckKind(-1).at(0);
    EXPECT_FALSE(none.right);
    EXPECT_EQ(none.message, "Das Element O ist ein Nichtmetall!");
    EXPECT_EQ(none.correctionOption, 1);
}

// ---- Solution --------------------------------------------------------------

TEST(ShellSolution, MetalAndNonMetal) {
    // For lithium's single electron the exchanged text is empty and the sign is "-". Shell charges
    // are -3 for the atom and -2 for the ion, so the ion's particle charge is +3 - 2 = +1. Only
    // the first legend shows.
    EasyFixture li("Li");
    ShellModelSolution s = li.exercise.ShellSolution();
    EXPECT_EQ(s.ionLine, "Lithium ion (electron configuration of helium, He)");
    EXPECT_EQ(s.sign, "-");
    EXPECT_EQ(s.exchanged, "");
    EXPECT_EQ(s.nucleusCharge[0], "+3");
    EXPECT_EQ(s.shellCharge[0], "-3");
    EXPECT_EQ(s.shellCharge[1], "-2");
    EXPECT_EQ(s.particleCharge[1], "+1");
    EXPECT_EQ(s.ionCharge, "  +");
    EXPECT_EQ(s.legendVisible, (std::array<bool, 3>{true, false, false}));

    EasyFixture o("O", 0);
    s = o.exercise.ShellSolution();
    // Oxygen takes two electrons, so the sign is "+". The ion's shells hold 2 + 8 = 10 electrons,
    // giving -10 and a particle charge of +8 - 10 = -2.
    EXPECT_EQ(s.sign, "+");
    EXPECT_EQ(s.exchanged, "2");
    EXPECT_EQ(s.shellCharge[1], "-10");
    EXPECT_EQ(s.particleCharge[1], "-2");
    // The charge is padded to the width of the label, e.g. " 2-" with one blank and "  +" with
    // two.
    EXPECT_EQ(s.ionCharge, " 2-");

    EasyFixture fr("Li", 1);
    EXPECT_EQ(fr.exercise.ShellSolution().ionLine,
              QString::fromUtf8("Ion lithium (configuration électronique de l'hélium, He)"));
    EasyFixture ge("Ca", 0);
    s = ge.exercise.ShellSolution();
    // Calcium's ion uses three shells, so all three legends show.
    EXPECT_EQ(s.ionLine, "Calcium-Ion (Elektronenkonfiguration von Argon, Ar)");
    EXPECT_EQ(s.ionCharge, "  2+");
    EXPECT_EQ(s.legendVisible, (std::array<bool, 3>{true, true, true}));
}

// Adds the electrons of the shells and negates the sum, e.g. 2 + 1 gives "-3"; empty shells give a
// bare "0" with no sign.
TEST(ShellCharge, IsMinusTheElectronsOrZero) {
    EXPECT_EQ(ShellChargeText({0, 0, 0, 0}), "0");
    EXPECT_EQ(ShellChargeText({2, 1, 0, 0}), "-3");
}

} // namespace
