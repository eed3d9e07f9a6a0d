#include "modules/atoms/AtomExercise.h"

#include "support/LanguageState.h"
#include "support/RowName.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Rows of the particle table used below.
constexpr int LithiumAtom = 0;
constexpr int CarbonAtom = 13;
constexpr int ArgonAtom = 33;
constexpr int SodiumIon = 56;
constexpr int MagnesiumIon = 59;
constexpr int OxideIon = 66;
constexpr int ChlorideIon = 69;
constexpr int IronIIIIon = 75;

struct Fixture {
    explicit Fixture(int lang = 2, int level = 0) {
        SetLanguage(state, lang);
        state.LevelIndex = level;
    }
    // A particle of the table, with the variant of the single dialog.
    const AtomDrawn& Fill(int row, int variant = -1) { return exercise.Fill(row, variant); }

    AppState state;
    TestServices ts;
    AtomExercise exercise{state, ts.services};
};

// Everything right for the drawn particle, in every box.
AtomAnswer RightAnswer(const AtomExercise& e) {
    const AtomDrawn& d = e.current();
    AtomAnswer a;
    a[AtomField::Symbol] = e.SymbolWithCharge();
    a[AtomField::AtomicNumber] = QString::number(d.z);
    a[AtomField::MassNumber] = QString::number(d.a);
    a[AtomField::Name] = d.particleName;
    a[AtomField::Protons] = QString::number(d.z);
    a[AtomField::Electrons] = QString::number(d.z - d.c);
    a[AtomField::Neutrons] = QString::number(d.a - d.z);
    a[AtomField::MassNucleus] = QString::number(d.a);
    a[AtomField::MassShell] = "0";
    a[AtomField::MassAtom] = QString::number(d.a);
    a[AtomField::ChargeNucleus] = QString::number(d.z);
    a[AtomField::ChargeShell] = QString::number(d.c - d.z);
    a[AtomField::ChargeAtom] = d.charge;
    return a;
}

std::vector<AtomField> Fields(const JudgedItems& items) {
    std::vector<AtomField> fields;
    for (const JudgedItem& item : items)
        fields.push_back(static_cast<AtomField>(item.field));
    return fields;
}

// What the items add to the counters when all are right.
int Weight(const JudgedItems& items) {
    int sum = 0;
    for (const JudgedItem& item : items)
        sum += item.right ? item.rightWeight : item.wrongWeight;
    return sum;
}

const JudgedItem* ItemOf(const JudgedItems& items, AtomField field) {
    for (const JudgedItem& item : items)
        if (item.field == static_cast<int>(field))
            return &item;
    return nullptr;
}

bool AllRight(const JudgedItems& items) {
    for (const JudgedItem& item : items)
        if (!item.right)
            return false;
    return true;
}

// --- Drawing ---------------------------------------------------------------

struct DrawCase {
    const char* name;
    int level;
    double random;
    int row;
};

class AtomDrawRows : public testing::TestWithParam<DrawCase> {};

TEST_P(AtomDrawRows, AtomsAtEvenLevelsIonsAtOddOnesNeverTheLastOfEither) {
    const DrawCase& c = GetParam();
    Fixture f(2, c.level);
    f.ts.random.push(c.random);
    f.ts.random.push(0.5);
    EXPECT_EQ(f.exercise.Draw().row, c.row);
    EXPECT_EQ(f.ts.random.seeds, 1);
    // Levels hard and max draw the variant after the row; the others nothing more.
    EXPECT_EQ(f.ts.random.drawn, c.level >= 2 ? 2 : 1);
    EXPECT_EQ(f.exercise.current().variant, c.level >= 2 ? 1 : -1);
}

INSTANTIATE_TEST_SUITE_P(Ends, AtomDrawRows,
                         testing::Values(DrawCase{"EasyFirst", 0, 0.0, 0},
                                         DrawCase{"EasyLastIsGoldNotMercury", 0, 0.99999, 53},
                                         DrawCase{"MiddleFirst", 1, 0.0, 55},
                                         DrawCase{"MiddleLastIsLeadNotCadmium", 1, 0.99999, 85},
                                         DrawCase{"HardLast", 2, 0.99999, 53},
                                         DrawCase{"MaxFirst", 3, 0.0, 55},
                                         DrawCase{"BrokenSourceStaysInRange", 3, 1.0, 55}),
                         RowName());

TEST(AtomExercise, VariantFollowsTheSecondNumber) {
    for (const auto& [random, variant] :
         std::vector<std::pair<double, int>>{{0.0, 0}, {0.34, 1}, {0.99, 2}}) {
        Fixture f(2, 3);
        f.ts.random.push(0.0);
        f.ts.random.push(random);
        EXPECT_EQ(f.exercise.Draw().variant, variant) << random;
    }
}

TEST(AtomExercise, ParticleFromTheTablesAndItsName) {
    Fixture f(0, 1);
    const AtomDrawn& d = f.Fill(IronIIIIon);
    EXPECT_EQ(d.symbol, "Fe");
    EXPECT_EQ(d.charge, "+3");
    EXPECT_EQ(d.z, 26);
    EXPECT_EQ(d.a, 56);
    EXPECT_EQ(d.c, 3);
    EXPECT_EQ(d.particleName, "Eisen(III)-Ion");
    EXPECT_EQ(f.exercise.SymbolWithCharge(), "Fe3+");
}

// --- Questions and prompts ---------------------------------------------------

struct QuestionCase {
    const char* name;
    int lang;
    int level;
    int row;
    const char* question;
    const char* prompt;
};

class AtomQuestions : public testing::TestWithParam<QuestionCase> {};

TEST_P(AtomQuestions, QuestionAndPromptOfTheLevel) {
    const QuestionCase& c = GetParam();
    Fixture f(c.lang, c.level);
    const AtomDrawn& d = f.Fill(c.row);
    EXPECT_EQ(d.question, QString::fromUtf8(c.question));
    EXPECT_EQ(d.prompt, QString::fromUtf8(c.prompt));
}

INSTANTIATE_TEST_SUITE_P(
    Levels, AtomQuestions,
    testing::Values(
        QuestionCase{"EasyGerman", 0, 0, LithiumAtom,
                     "Berechnen Sie die Anzahl Elementarteilchen, Ladungen und Massen in einem "
                     "Lithiumatom!",
                     "Geben Sie das Symbol für ein Lithiumatom ein!"},
        QuestionCase{"EasyFrench", 1, 0, LithiumAtom,
                     "Calculez le nombre de particules élémentaires, les charges et les masses "
                     "d'un atome de l'élément lithium\u202f!",
                     "Entrez le symbole pour un atome de l'élément lithium\u202f!"},
        QuestionCase{"EasyEnglish", 2, 0, LithiumAtom,
                     "What are the numbers of protons, neutrons and electrons and the "
                     "charges and masses of an atom of lithium?",
                     "Enter the symbol of an atom of lithium!"},
        QuestionCase{"MiddleTwoPositiveGerman", 0, 1, MagnesiumIon,
                     "Berechnen Sie die Anzahl Elementarteilchen, Ladungen und Massen in einem "
                     "Magnesium-Ion, welches 2 positive Ladungen besitzt!",
                     "Geben Sie das Symbol und den Namen für ein Magnesium-Ion, welches 2 "
                     "positive Ladungen besitzt, ein!"},
        QuestionCase{"MiddleOnePositiveIsSingular", 2, 1, SodiumIon,
                     "What are the numbers of protons, neutrons and electrons and the "
                     "charges and masses of an ion of sodium with 1 positive charge?",
                     "Enter the symbol and the name of an ion of sodium with 1 positive charge!"},
        QuestionCase{"MiddleOneNegativeIsSingular", 1, 1, ChlorideIon,
                     "Calculez le nombre de particules élémentaires, les charges et les masses "
                     "d'un ion de l'élément chlore portant 1 charge négative\u202f!",
                     "Entrez le symbole et le nom d'un ion de l'élément chlore portant 1 "
                     "charge négative\u202f!"},
        QuestionCase{"MiddleTwoNegative", 0, 1, OxideIon,
                     "Berechnen Sie die Anzahl Elementarteilchen, Ladungen und Massen in einem "
                     "Sauerstoff-Ion, welches 2 negative Ladungen besitzt!",
                     "Geben Sie das Symbol und den Namen für ein Sauerstoff-Ion, welches 2 "
                     "negative Ladungen besitzt, ein!"},
        QuestionCase{"Hard", 2, 2, CarbonAtom,
                     "Determine the number of protons, electrons and neutrons of a neutral atom "
                     "and give its symbol and name!",
                     "Complete the following table and give the symbol and name of the "
                     "corresponding atom as well as the atomic and the mass number!"},
        QuestionCase{"Max", 2, 3, MagnesiumIon,
                     "Determine the number of protons, electrons and neutrons of an ion and "
                     "give its symbol and name!",
                     "Complete the following table and give the symbol and name of the "
                     "corresponding ion as well as the atomic number, the mass number and the "
                     "charge!"}),
    RowName());

// --- First step: the symbol --------------------------------------------------

TEST(AtomSymbolStep, ItemsInOrderWithTheSymbolCountingTwice) {
    Fixture easy(2, 0);
    easy.Fill(LithiumAtom);
    const JudgedItems e = easy.exercise.CheckSymbolStep(RightAnswer(easy.exercise));
    EXPECT_EQ(Fields(e),
              (std::vector{AtomField::Symbol, AtomField::AtomicNumber, AtomField::MassNumber}));
    EXPECT_TRUE(AllRight(e));
    EXPECT_EQ(Weight(e), 4);

    Fixture middle(2, 1);
    middle.Fill(MagnesiumIon);
    const JudgedItems m = middle.exercise.CheckSymbolStep(RightAnswer(middle.exercise));
    EXPECT_EQ(Fields(m), (std::vector{AtomField::Symbol, AtomField::AtomicNumber,
                                      AtomField::MassNumber, AtomField::Name}));
    EXPECT_TRUE(AllRight(m));
    EXPECT_EQ(Weight(m), 5);
}

struct SymbolCase {
    const char* name;
    int row;
    const char* typed;
    bool right;
};

class AtomSymbolTyped : public testing::TestWithParam<SymbolCase> {};

TEST_P(AtomSymbolTyped, ExactTextWithTheChargeAsWrittenAfterASymbol) {
    const SymbolCase& c = GetParam();
    Fixture f(2, c.row >= AtomExercise::FirstIonRow ? 1 : 0);
    f.Fill(c.row);
    AtomAnswer a = RightAnswer(f.exercise);
    a[AtomField::Symbol] = c.typed;
    const JudgedItem item = f.exercise.CheckSymbolStep(a).front();
    EXPECT_EQ(item.right, c.right);
    EXPECT_EQ(item.right ? item.rightWeight : item.wrongWeight, 2);
}

INSTANTIATE_TEST_SUITE_P(Texts, AtomSymbolTyped,
                         testing::Values(SymbolCase{"AtomWithoutSign", LithiumAtom, "Li", true},
                                         SymbolCase{"AtomWithZero", LithiumAtom, "Li0", false},
                                         SymbolCase{"AtomLowerCase", LithiumAtom, "li", false},
                                         SymbolCase{"AtomTrailingBlank", LithiumAtom, "Li ", false},
                                         SymbolCase{"IonDigitFirst", MagnesiumIon, "Mg2+", true},
                                         SymbolCase{"IonSignFirst", MagnesiumIon, "Mg+2", false},
                                         SymbolCase{"IonWithoutCharge", MagnesiumIon, "Mg", false},
                                         SymbolCase{"SingleChargeNoOne", SodiumIon, "Na+", true},
                                         SymbolCase{"SingleChargeWithOne", SodiumIon, "Na1+",
                                                    false},
                                         SymbolCase{"Anion", ChlorideIon, "Cl-", true}),
                         RowName());

TEST(AtomSymbolStep, WrongItemsExplainAndCorrect) {
    struct Case {
        int lang;
        const char* symbol;
        const char* atomicNumber;
    };
    const Case cases[] = {
        {0, "Das Symbol für dieses Lithiumatom ist Li!", "Die Ordnungszahl für Lithium ist 3!"},
        {1, "Le symbole pour cet atome de lithium est Li\u202f!",
         "Le numéro atomique pour l'élément lithium est 3\u202f!"},
        {2, "The symbol for this atom of lithium is Li!", "The atomic number for lithium is 3!"},
    };
    for (const Case& c : cases) {
        Fixture f(c.lang, 0);
        f.Fill(LithiumAtom);
        const JudgedItems items = f.exercise.CheckSymbolStep(AtomAnswer{});
        ASSERT_EQ(items.size(), 3u);
        EXPECT_EQ(items[0].message, QString::fromUtf8(c.symbol));
        EXPECT_EQ(items[0].correctionText, "Li");
        EXPECT_EQ(items[1].message, QString::fromUtf8(c.atomicNumber));
        EXPECT_EQ(items[1].correctionText, "3");
        EXPECT_EQ(items[2].correctionText, "7");
        EXPECT_EQ(Weight(items), 4);
    }
    Fixture en(2, 0);
    en.Fill(LithiumAtom);
    const JudgedItems items = en.exercise.CheckSymbolStep(AtomAnswer{});
    EXPECT_EQ(items[0].title, "Charge");
    EXPECT_EQ(items[1].title, "Atomic number");
    EXPECT_EQ(items[2].message, "The mass number for lithium is 7!");
    EXPECT_EQ(items[2].title, "Mass number");
}

TEST(AtomSymbolStep, NameAsStoredOrCapitalisedAtLevelMiddle) {
    Fixture f(0, 1);
    f.Fill(MagnesiumIon);
    AtomAnswer a = RightAnswer(f.exercise);
    for (const auto& [typed, right] : std::vector<std::pair<QString, bool>>{
             {"Magnesium-Ion", true}, {"magnesium-Ion", false}, {"Magnesium", false}}) {
        a[AtomField::Name] = typed;
        EXPECT_EQ(f.exercise.CheckSymbolStep(a).back().right, right) << typed.toStdString();
    }
    const JudgedItem name = f.exercise.CheckSymbolStep(AtomAnswer{}).back();
    EXPECT_EQ(name.message, "Dieses Ion heißt Magnesium-Ion!");
    EXPECT_EQ(name.title, "Name");
    EXPECT_EQ(name.correctionText, "Magnesium-Ion");

    Fixture fr(1, 1);
    fr.Fill(SodiumIon);
    a = RightAnswer(fr.exercise);
    for (const char* typed : {"ion sodium", "Ion sodium"}) {
        a[AtomField::Name] = typed;
        EXPECT_TRUE(fr.exercise.CheckSymbolStep(a).back().right) << typed;
    }
    EXPECT_EQ(fr.exercise.CheckSymbolStep(AtomAnswer{}).back().correctionText, "Ion sodium");
}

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
    EXPECT_EQ(Weight(items), 9);
}

TEST(AtomParticleStep, MessagesAndCorrectionsForTheMagnesiumIon) {
    Fixture f(2, 1);
    f.Fill(MagnesiumIon);
    const JudgedItems items = f.exercise.CheckParticleStep(AtomAnswer{});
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
    a[c.field] = c.typed;
    const JudgedItems items = f.exercise.CheckParticleStep(a);
    const JudgedItem* item = ItemOf(items, c.field);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->right, c.right);
}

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
    f.Fill(c.level == 2 ? CarbonAtom : MagnesiumIon, c.variant);
    std::vector<AtomField> given;
    for (const AtomGivenBox& box : f.exercise.GivenBoxes())
        given.push_back(box.field);
    EXPECT_EQ(given, c.given);
    const JudgedItems items = f.exercise.CheckAll(RightAnswer(f.exercise));
    EXPECT_EQ(Fields(items), c.judged);
    EXPECT_TRUE(AllRight(items));
    EXPECT_EQ(Weight(items), c.level == 2 ? 12 : 11);
}

using F = AtomField;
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
    EXPECT_EQ(hard.exercise.GivenBoxes()[1].value, "-6");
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
    const JudgedItems items = f.exercise.CheckAll(AtomAnswer{});
    const JudgedItem* item = ItemOf(items, c.field);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->right);
    EXPECT_EQ(item->message, QString::fromUtf8(c.message));
}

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
    f.Fill(ChlorideIon, 2);
    const JudgedItems items = f.exercise.CheckAll(AtomAnswer{});
    const JudgedItem* symbol = ItemOf(items, F::Symbol);
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->title, "Charge of the ion");
    EXPECT_EQ(symbol->correctionText, "Cl-");
    EXPECT_EQ(symbol->wrongWeight, 2);
    EXPECT_EQ(ItemOf(items, F::Name)->correctionText, "Chloride ion");
    EXPECT_EQ(ItemOf(items, F::ChargeShell)->correctionText, "-18");
}

// --- The solution -------------------------------------------------------------

TEST(AtomSolution, ShellMassFigureRoundedToThousandthsInTheLocale) {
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
    EXPECT_EQ(s.chargeLabel, "  2+");
    EXPECT_EQ(s.massNumber, "24");
    EXPECT_EQ(s.atomicNumber, "12");

    // The shell mass uses the atomic number also for an ion.
    const AtomParticlesView p = f.exercise.ParticlesView(QLocale(QLocale::English));
    EXPECT_EQ(p.protons, "12");
    EXPECT_EQ(p.electrons, "10");
    EXPECT_EQ(p.neutrons, "12");
    EXPECT_EQ(p.massNucleus, "24 u");
    EXPECT_EQ(p.massShell, "0 u (0.007)");
    EXPECT_EQ(p.massAtom, "24 u");
    EXPECT_EQ(p.chargeNucleus, "+12");
    EXPECT_EQ(p.chargeShell, "-10");
    EXPECT_EQ(p.chargeAtom, "+2");
    EXPECT_EQ(p.electronCount, "10 e");
    EXPECT_EQ(p.electronSign, "    _");
    EXPECT_EQ(p.protonCount, "12 p");
    EXPECT_EQ(p.protonSign, "    +");
    EXPECT_EQ(p.neutronCount, "12 n");
    EXPECT_EQ(p.neutronSign, "    o");

    Fixture anion(0, 1);
    anion.Fill(ChlorideIon);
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
        Fixture f(c.lang, c.row >= AtomExercise::FirstIonRow ? 1 : 0);
        f.Fill(c.row);
        EXPECT_EQ(f.exercise.ParticlesView().comment, QString::fromUtf8(c.comment));
    }
}

} // namespace
