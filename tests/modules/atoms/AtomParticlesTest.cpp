/*
 * Checks the atoms exercise's second step, the single dialog of levels hard and max, and the
 * solution views. CheckParticleStep judges the nine count, mass and charge boxes. At hard and max,
 * GivenBoxes lists the boxes filled in for the pupil according to the variant, and CheckAll judges
 * all the others in one list whose messages reason from those given values. SymbolView and
 * ParticlesView hold the solution's texts. Each test fills a Fixture with a fixed row and an
 * optional variant, so no result depends on the random source.
 */
#include "modules/atoms/AtomExercise.h"

#include "AtomExerciseSupport.h"
#include "support/LanguageState.h"
#include "support/RowName.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// --- Second step: particles, masses and charges -------------------------------

TEST(AtomParticleStep, NineItemsInOrder) {
    Fixture f(2, 1);
    f.Fill(MagnesiumIon);
    const JudgedItems items = f.exercise.CheckParticleStep(RightAnswer(f.exercise));
    EXPECT_EQ(
        Fields(items),
        (std::vector{AtomField::Protons, AtomField::Electrons, AtomField::Neutrons,
                     AtomField::MassNucleus, AtomField::MassShell, AtomField::MassAtom,
                     AtomField::ChargeNucleus, AtomField::ChargeShell, AtomField::ChargeAtom}));
    EXPECT_TRUE(AllRight(items));
    // Each of the nine boxes weighs 1.
    EXPECT_EQ(Weight(items), 9);
}

TEST(AtomParticleStep, MessagesAndCorrectionsForTheMagnesiumIon) {
    Fixture f(2, 1);
    f.Fill(MagnesiumIon);
    const JudgedItems items = f.exercise.CheckParticleStep(AtomAnswer{});
    // For Mg2+, with z 12, a 24 and c 2: electrons are z - c = 10, neutrons a - z = 12, the shell
    // charge is c - z = -10, and the atom's charge is the stored "+2".
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"This ion of magnesium contains 12 protons!", "12"},
        {"This ion of magnesium contains 12 - 2 = 10 electrons!", "10"},
        {"This ion of magnesium contains 24 - 12 = 12 neutrons!", "12"},
        {"The mass of the nucleus is 24 u!", "24"},
        {"The mass of the shell is practically 0 u!", "0"},
        {"The mass of the atom is 24 u!", "24"},
        {"The charge of the nucleus is 12!", "12"},
        {"The charge of the shell is -10!", "-10"},
        {"The charge of the atom is +2!", "+2"},
    };
    ASSERT_EQ(items.size(), expected.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_FALSE(items[i].right) << i;
        EXPECT_EQ(items[i].message, expected[i].first);
        EXPECT_EQ(items[i].correctionText, expected[i].second);
    }
    EXPECT_EQ(items[1].title, "Number of electrons");
    EXPECT_EQ(items[8].title, "Charge of the atom");
}

// The electron message shows its arithmetic. A cation subtracts its charge (12 - 2), an anion adds
// the charge's size (17 + 1 for chloride, 8 + 2 for oxide), and an atom states only the count.
TEST(AtomParticleStep, ElectronMessageByLevelAndSign) {
    struct Case {
        int lang;
        int level;
        int row;
        const char* message;
    };
    const Case cases[] = {
        {0, 1, MagnesiumIon, "Dieses Magnesium-Ion enthält 12 - 2 = 10 Elektronen!"},
        {2, 1, ChlorideIon, "This ion of chlorine contains 17 + 1 = 18 electrons!"},
        {2, 1, OxideIon, "This ion of oxygen contains 8 + 2 = 10 electrons!"},
        {2, 0, LithiumAtom, "This atom of lithium contains 3 electrons!"},
    };
    for (const Case& c : cases) {
        Fixture f(c.lang, c.level);
        f.Fill(c.row);
        EXPECT_EQ(f.exercise.CheckParticleStep(AtomAnswer{})[1].message,
                  QString::fromUtf8(c.message));
    }
}

struct BoxCase {
    const char* name;
    int row;
    AtomField field;
    const char* typed;
    bool right;
};

class AtomBoxTyped : public testing::TestWithParam<BoxCase> {};

TEST_P(AtomBoxTyped, ReadAsTheRuleOfTheBoxSays) {
    const BoxCase& c = GetParam();
    Fixture f(2, c.row >= AtomExercise::FirstIonRow ? 1 : 0);
    f.Fill(c.row);
    AtomAnswer a = RightAnswer(f.exercise);
    // Only one box differs from RightAnswer, so the judged item shows how that box's text is read.
    a[c.field] = c.typed;
    const JudgedItems items = f.exercise.CheckParticleStep(a);
    const JudgedItem* item = ItemOf(items, c.field);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->right, c.right);
}

// Each box has its own reading. The shell mass accepts only the exact text "0". The atom's charge
// needs "0", so empty or blank text is wrong. An ion's charge is read from its leading number,
// with the sign optional, so "2+" reads as 2. Number boxes skip leading blanks and a trailing
// unit. Empty text reads as 0, which is wrong wherever the answer is not 0. The shell charge must
// carry its minus sign.
INSTANTIATE_TEST_SUITE_P(
    Entries, AtomBoxTyped,
    testing::Values(
        BoxCase{"ShellMassZero", LithiumAtom, AtomField::MassShell, "0", true},
        BoxCase{"ShellMassZeroPointZero", LithiumAtom, AtomField::MassShell, "0.0", false},
        BoxCase{"ShellMassLeadingBlank", LithiumAtom, AtomField::MassShell, " 0", false},
        BoxCase{"ShellMassEmpty", LithiumAtom, AtomField::MassShell, "", false},
        BoxCase{"ShellMassFigure", LithiumAtom, AtomField::MassShell, "0.002", false},
        BoxCase{"AtomChargeZero", LithiumAtom, AtomField::ChargeAtom, "0", true},
        BoxCase{"AtomChargeEmpty", LithiumAtom, AtomField::ChargeAtom, "", false},
        BoxCase{"AtomChargeBlanks", LithiumAtom, AtomField::ChargeAtom, "  ", false},
        BoxCase{"IonChargeWithoutSign", MagnesiumIon, AtomField::ChargeAtom, "2", true},
        BoxCase{"IonChargeAsSuffixReadsTwo", MagnesiumIon, AtomField::ChargeAtom, "2+", true},
        BoxCase{"IonChargeEmpty", MagnesiumIon, AtomField::ChargeAtom, "", false},
        BoxCase{"AnionCharge", ChlorideIon, AtomField::ChargeAtom, "-1", true},
        BoxCase{"NumberWithLeadingBlanks", MagnesiumIon, AtomField::Protons, "  12", true},
        BoxCase{"NumberWithUnit", MagnesiumIon, AtomField::MassAtom, "24 u", true},
        BoxCase{"EmptyIsZeroAndWrong", MagnesiumIon, AtomField::Neutrons, "", false},
        BoxCase{"ShellChargeNegative", MagnesiumIon, AtomField::ChargeShell, "-10", true},
        BoxCase{"ShellChargePositiveIsWrong", MagnesiumIon, AtomField::ChargeShell, "10", false},
        BoxCase{"NucleusChargeWithSign", MagnesiumIon, AtomField::ChargeNucleus, "+12", true}),
    RowName());

// --- The single dialog of levels hard and max ---------------------------------

struct VariantCase {
    const char* name;
    int level;
    int variant;
    std::vector<AtomField> given;
    std::vector<AtomField> judged;
};

class AtomSingleDialog : public testing::TestWithParam<VariantCase> {};

TEST_P(AtomSingleDialog, GivenBoxesAreNotJudged) {
    const VariantCase& c = GetParam();
    Fixture f(2, c.level);
    // Hard draws atoms, so it uses carbon; max draws ions, so it uses magnesium.
    f.Fill(c.level == 2 ? CarbonAtom : MagnesiumIon, c.variant);
    std::vector<AtomField> given;
    for (const AtomGivenBox& box : f.exercise.GivenBoxes())
        given.push_back(box.field);
    EXPECT_EQ(given, c.given);
    const JudgedItems items = f.exercise.CheckAll(RightAnswer(f.exercise));
    EXPECT_EQ(Fields(items), c.judged);
    EXPECT_TRUE(AllRight(items));
    // Hard judges 11 fields and max 10; the symbol's extra point gives 12 and 11.
    EXPECT_EQ(Weight(items), c.level == 2 ? 12 : 11);
}

using F = AtomField;
// Variant 0 gives the nucleus mass, variant 1 the atom's mass, and variant 2 the nucleus charge
// with the atom's mass. Variants 0 and 1 also give the shell charge, and max adds the atom's
// charge as a third given. The judged list starts with what the givens lead to first: electrons
// from the shell charge in variants 0 and 1, protons from the nucleus charge in variant 2.
INSTANTIATE_TEST_SUITE_P(
    Variants, AtomSingleDialog,
    testing::Values(
        VariantCase{"Hard0",
                    2,
                    0,
                    {F::MassNucleus, F::ChargeShell},
                    {F::Electrons, F::Protons, F::Neutrons, F::MassShell, F::MassAtom,
                     F::ChargeNucleus, F::ChargeAtom, F::AtomicNumber, F::MassNumber, F::Symbol,
                     F::Name}},
        VariantCase{"Hard1",
                    2,
                    1,
                    {F::MassAtom, F::ChargeShell},
                    {F::Electrons, F::Protons, F::Neutrons, F::MassShell, F::MassNucleus,
                     F::ChargeNucleus, F::ChargeAtom, F::AtomicNumber, F::MassNumber, F::Symbol,
                     F::Name}},
        VariantCase{"Hard2",
                    2,
                    2,
                    {F::ChargeNucleus, F::MassAtom},
                    {F::Protons, F::Electrons, F::Neutrons, F::MassShell, F::MassNucleus,
                     F::ChargeShell, F::ChargeAtom, F::AtomicNumber, F::MassNumber, F::Symbol,
                     F::Name}},
        VariantCase{"Max0",
                    3,
                    0,
                    {F::MassNucleus, F::ChargeShell, F::ChargeNucleus},
                    {F::Electrons, F::Protons, F::Neutrons, F::MassShell, F::MassAtom,
                     F::ChargeAtom, F::AtomicNumber, F::MassNumber, F::Symbol, F::Name}},
        VariantCase{"Max1",
                    3,
                    1,
                    {F::MassAtom, F::ChargeShell, F::ChargeAtom},
                    {F::Electrons, F::Protons, F::Neutrons, F::MassShell, F::MassNucleus,
                     F::ChargeNucleus, F::AtomicNumber, F::MassNumber, F::Symbol, F::Name}},
        VariantCase{"Max2",
                    3,
                    2,
                    {F::ChargeNucleus, F::MassAtom, F::ChargeAtom},
                    {F::Protons, F::Electrons, F::Neutrons, F::MassShell, F::MassNucleus,
                     F::ChargeShell, F::AtomicNumber, F::MassNumber, F::Symbol, F::Name}}),
    RowName());

TEST(AtomSingleDialog, GivenValuesAreNumbersWithoutLeadingBlank) {
    Fixture f(2, 3);
    f.Fill(MagnesiumIon, 1);
    const std::vector<AtomGivenBox> given = f.exercise.GivenBoxes();
    ASSERT_EQ(given.size(), 3u);
    EXPECT_EQ(given[0].value, "24");
    EXPECT_EQ(given[1].value, "-10");
    EXPECT_EQ(given[2].value, "2"); // the charge "+2" as a number

    Fixture hard(2, 2);
    hard.Fill(CarbonAtom, 0);
    // Carbon with variant 0: after the nucleus mass comes the shell charge, -6 for six electrons.
    EXPECT_EQ(hard.exercise.GivenBoxes()[1].value, "-6");
    // At hard the atom's charge is never given, so the pupil must enter 0 for it.
    EXPECT_FALSE(hard.exercise.IsGiven(AtomField::ChargeAtom));
}

struct MessageCase {
    const char* name;
    int lang;
    int level;
    int row;
    int variant;
    AtomField field;
    const char* message;
};

class AtomSingleDialogMessages : public testing::TestWithParam<MessageCase> {};

TEST_P(AtomSingleDialogMessages, ExplainByTheGivenValues) {
    const MessageCase& c = GetParam();
    Fixture f(c.lang, c.level);
    f.Fill(c.row, c.variant);
    // With an empty answer every judged item is wrong, and its message cites the given boxes of
    // that variant.
    const JudgedItems items = f.exercise.CheckAll(AtomAnswer{});
    const JudgedItem* item = ItemOf(items, c.field);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->right);
    EXPECT_EQ(item->message, QString::fromUtf8(c.message));
}

// The same field is explained differently by variant. For example, protons at max come from the
// nucleus charge in variant 0, and in variant 1 from the shell charge -10 with the atom's charge
// +2, giving 12.
INSTANTIATE_TEST_SUITE_P(
    Texts, AtomSingleDialogMessages,
    testing::Values(
        MessageCase{"ElectronsByShellCharge", 2, 3, MagnesiumIon, 0, F::Electrons,
                    "óThis particle contains 10 electrons ¥(charge of the shell = -10)!"},
        MessageCase{"ElectronsByProtonsAndCharge", 2, 3, MagnesiumIon, 2, F::Electrons,
                    "óThe number of electrons is 12 - 2 = 10 ¥(number of protons = 12, charge of "
                    "the atom = +2)!"},
        MessageCase{"ElectronsOfAnAnion", 2, 3, ChlorideIon, 2, F::Electrons,
                    "óThe number of electrons is 17 + 1 = 18 ¥(number of protons = 17, charge of "
                    "the atom = -1)!"},
        MessageCase{"ElectronsOfAnAtom", 2, 2, CarbonAtom, 2, F::Electrons,
                    "óThe number of electrons is 6 ¥(number of protons = 6)!"},
        MessageCase{"ProtonsHard", 2, 2, CarbonAtom, 0, F::Protons,
                    "óThe number of protons is 6 ¥(number of protons = number of electrons)!"},
        MessageCase{"ProtonsMaxByNucleusCharge", 2, 3, MagnesiumIon, 0, F::Protons,
                    "óThe nucleus contains 12 protons ¥(charge of the nucleus = 12)!"},
        MessageCase{"ProtonsMaxByShellCharge", 2, 3, MagnesiumIon, 1, F::Protons,
                    "óThe number of protons is 12 ¥(charge of the shell = -10, charge of the "
                    "atom = +2)!"},
        MessageCase{"ProtonsByNucleusCharge", 2, 2, CarbonAtom, 2, F::Protons,
                    "óThe number of protons is 6 ¥(charge of the nucleus = 6)!"},
        MessageCase{"NeutronsByNucleusMass", 2, 3, MagnesiumIon, 0, F::Neutrons,
                    "óThe number of neutrons is 24 - 12 = 12 ¥(mass of the nucleus = 24 u)!"},
        MessageCase{"NeutronsByAtomMass", 2, 3, MagnesiumIon, 1, F::Neutrons,
                    "óThe number of neutrons is 24 - 12 = 12 ¥(mass of the atom = 24 u)!"},
        MessageCase{"AtomicNumber", 2, 3, MagnesiumIon, 1, F::AtomicNumber,
                    "óThe atomic number is 12 ¥(number of protons = 12)!"},
        MessageCase{"MassNumber", 2, 3, MagnesiumIon, 1, F::MassNumber,
                    "óThe mass number is 24 ¥(mass of the nucleus = 24 u)!"},
        MessageCase{"Symbol", 2, 3, MagnesiumIon, 1, F::Symbol, "The symbol for this ion is Mg2+!"},
        MessageCase{"Name", 2, 3, MagnesiumIon, 1, F::Name,
                    "The name of this particle is magnesium ion!"},
        MessageCase{"NameGerman", 0, 2, CarbonAtom, 1, F::Name,
                    "Der Name dieses Teilchens ist Kohlenstoff!"},
        MessageCase{"ShellMassAsInTheSecondStep", 0, 3, MagnesiumIon, 1, F::MassShell,
                    "Die Masse der Hülle beträgt praktisch 0 u!"}),
    RowName());

TEST(AtomSingleDialog, SymbolTitleAndCorrections) {
    Fixture f(2, 3);
    // The chloride ion in variant 2: the shell charge is -(17 + 1) = -18, and the wrong symbol
    // still weighs 2.
    f.Fill(ChlorideIon, 2);
    const JudgedItems items = f.exercise.CheckAll(AtomAnswer{});
    const JudgedItem* symbol = ItemOf(items, F::Symbol);
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->title, "Charge of the ion");
    EXPECT_EQ(symbol->correctionText, "Cl-");
    EXPECT_EQ(symbol->wrongWeight, 2);
    // The name's correction starts with a capital, while the name message uses lower case.
    EXPECT_EQ(ItemOf(items, F::Name)->correctionText, "Chloride ion");
    EXPECT_EQ(ItemOf(items, F::ChargeShell)->correctionText, "-18");
}

// --- The solution -------------------------------------------------------------

TEST(AtomSolution, ShellMassFigureRoundedToThousandthsInTheLocale) {
    // The count is rounded to thousandths in the given locale's decimal separator, with trailing
    // zeros dropped, so 18 gives "0.01" and not "0.010".
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(AtomExercise::ShellMassFigure(3, english), "0.002");
    EXPECT_EQ(AtomExercise::ShellMassFigure(18, english), "0.01");
    EXPECT_EQ(AtomExercise::ShellMassFigure(12, english), "0.007");
    EXPECT_EQ(AtomExercise::ShellMassFigure(83, english), "0.045");
    EXPECT_EQ(AtomExercise::ShellMassFigure(3, QLocale(QLocale::German, QLocale::Germany)),
              "0,002");
}

TEST(AtomSolution, IonShownWithItsCountsMassesAndCharges) {
    Fixture f(2, 1);
    f.Fill(MagnesiumIon);
    const AtomSymbolView s = f.exercise.SymbolView();
    EXPECT_EQ(s.particleName, "Magnesium ion");
    EXPECT_EQ(s.kind, "cation");
    EXPECT_EQ(s.symbol, "Mg");
    // The charge label is two blanks followed by the charge suffix; an atom's label keeps only the
    // blanks.
    EXPECT_EQ(s.chargeLabel, "  2+");
    EXPECT_EQ(s.massNumber, "24");
    EXPECT_EQ(s.atomicNumber, "12");

    // The shell mass uses the atomic number also for an ion.
    const AtomParticlesView p = f.exercise.ParticlesView(QLocale(QLocale::English));
    EXPECT_EQ(p.protons, "12");
    EXPECT_EQ(p.electrons, "10");
    EXPECT_EQ(p.neutrons, "12");
    EXPECT_EQ(p.massNucleus, "24 u");
    // The figure in brackets is ShellMassFigure for 12, the atomic number, and not for the ion's
    // 10 electrons.
    EXPECT_EQ(p.massShell, "0 u (0.007)");
    EXPECT_EQ(p.massAtom, "24 u");
    EXPECT_EQ(p.chargeNucleus, "+12");
    EXPECT_EQ(p.chargeShell, "-10");
    EXPECT_EQ(p.chargeAtom, "+2");
    EXPECT_EQ(p.electronCount, "10 e");
    // Each sign is padded with four leading blanks, the same width for all three particles.
    EXPECT_EQ(p.electronSign, "    _");
    EXPECT_EQ(p.protonCount, "12 p");
    EXPECT_EQ(p.protonSign, "    +");
    EXPECT_EQ(p.neutronCount, "12 n");
    EXPECT_EQ(p.neutronSign, "    o");

    Fixture anion(0, 1);
    anion.Fill(ChlorideIon);
    // The kind is written in the fixture's language, here the German "Anion". An atom has no kind.
    EXPECT_EQ(anion.exercise.SymbolView().kind, "Anion");
    EXPECT_EQ(anion.exercise.SymbolView().chargeLabel, "  -");
    Fixture atom(0, 0);
    atom.Fill(LithiumAtom);
    EXPECT_EQ(atom.exercise.SymbolView().kind, "");
    EXPECT_EQ(atom.exercise.SymbolView().chargeLabel, "  ");
}

TEST(AtomSolution, CommentOnIonsAndAtomsInEveryLanguage) {
    struct Case {
        int lang;
        int row;
        const char* comment;
    };
    const Case cases[] = {
        {0, MagnesiumIon, "Das Magnesium-Ion besitzt eine Ladung von +2!"},
        // The French table has no article row: the article comes capitalised.
        {1, MagnesiumIon, "L'ion magnésium possède une charge de +2\u202f!"},
        {2, MagnesiumIon, "The magnesium ion has a charge of +2!"},
        {0, LithiumAtom, "Dieses Lithiumatom ist neutral!"},
        {1, LithiumAtom, "Cet atome de l'élément lithium est neutre\u202f!"},
        {2, LithiumAtom, "This lithium atom is neutral!"},
        {2, ArgonAtom, "This argon atom is neutral!"},
    };
    for (const Case& c : cases) {
        // As in the symbol tests, the level follows the row's kind, so the argon atom is judged at
        // easy.
        Fixture f(c.lang, c.row >= AtomExercise::FirstIonRow ? 1 : 0);
        f.Fill(c.row);
        EXPECT_EQ(f.exercise.ParticlesView().comment, QString::fromUtf8(c.comment));
    }
}

} // namespace
