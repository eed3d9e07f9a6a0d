/*
 * Checks how the atoms exercise draws a particle and judges its first step. Each test builds a
 * Fixture for a language and level, then either scripts the random source and calls Draw, or
 * places a table row directly with Fill. It then reads current(), the question and prompt texts,
 * or the items that CheckSymbolStep returns for a RightAnswer or an empty AtomAnswer. As the
 * expected texts show, language 0 is German, 1 French and 2 English, and levels 0 to 3 are easy,
 * middle, hard and max. Items are compared by field order, right flag, weight, message, title and
 * correction text.
 */
#include "modules/atoms/AtomExercise.h"

#include "AtomExerciseSupport.h"
#include "support/LanguageState.h"
#include "support/RowName.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// --- Drawing ---------------------------------------------------------------

struct DrawCase {
    const char* name;
    int level;
    // The first number the scripted source returns; it picks the row.
    double random;
    int row;
};

class AtomDrawRows : public testing::TestWithParam<DrawCase> {};

// Easy and hard draw from the atom rows 0 to 53, middle and max from 55 to 85. A number just under
// 1 stops one row short of each block's end: row 53 rather than row 54, and row 85 rather than the
// table's last row 86.
TEST_P(AtomDrawRows, AtomsAtEvenLevelsIonsAtOddOnesNeverTheLastOfEither) {
    const DrawCase& c = GetParam();
    Fixture f(2, c.level);
    // The source returns these in order: the first picks the row, the second the variant, which
    // only hard and max read.
    f.ts.random.push(c.random);
    f.ts.random.push(0.5);
    EXPECT_EQ(f.exercise.Draw().row, c.row);
    // Each Draw seeds the source once, at every level.
    EXPECT_EQ(f.ts.random.seeds, 1);
    // Levels hard and max draw the variant after the row; the others nothing more.
    EXPECT_EQ(f.ts.random.drawn, c.level >= 2 ? 2 : 1);
    // A variant of -1 marks a test without the single dialog; at hard and max, 0.5 selects variant
    // 1.
    EXPECT_EQ(f.exercise.current().variant, c.level >= 2 ? 1 : -1);
}

// A number of 1.0, which lies outside the usual [0,1) of a random source, still gives a drawable
// row: at max, the first of the ion block.
INSTANTIATE_TEST_SUITE_P(Ends, AtomDrawRows,
                         testing::Values(DrawCase{"EasyFirst", 0, 0.0, 0},
                                         DrawCase{"EasyLastIsGoldNotMercury", 0, 0.99999, 53},
                                         DrawCase{"MiddleFirst", 1, 0.0, 55},
                                         DrawCase{"MiddleLastIsLeadNotCadmium", 1, 0.99999, 85},
                                         DrawCase{"HardLast", 2, 0.99999, 53},
                                         DrawCase{"MaxFirst", 3, 0.0, 55},
                                         DrawCase{"BrokenSourceStaysInRange", 3, 1.0, 55}),
                         RowName());

// The second number picks one of three variants: 0.0 falls in the first third, 0.34 in the middle
// third and 0.99 in the last.
TEST(AtomExercise, VariantFollowsTheSecondNumber) {
    for (const auto& [random, variant] :
         std::vector<std::pair<double, int>>{{0.0, 0}, {0.34, 1}, {0.99, 2}}) {
        // Each number needs a fresh fixture, because Draw consumes the scripted numbers in order;
        // the leading 0.0 fixes the row.
        Fixture f(2, 3);
        f.ts.random.push(0.0);
        f.ts.random.push(random);
        EXPECT_EQ(f.exercise.Draw().variant, variant) << random;
    }
}

TEST(AtomExercise, ParticleFromTheTablesAndItsName) {
    Fixture f(0, 1);
    // The iron(III) ion in German at level middle. z and a are the element's atomic and mass
    // numbers, c comes from the stored charge "+3", and the name carries the roman numeral in the
    // form that IonName builds.
    const AtomDrawn& d = f.Fill(IronIIIIon);
    EXPECT_EQ(d.symbol, "Fe");
    EXPECT_EQ(d.charge, "+3");
    EXPECT_EQ(d.z, 26);
    EXPECT_EQ(d.a, 56);
    EXPECT_EQ(d.c, 3);
    EXPECT_EQ(d.particleName, "Eisen(III)-Ion");
    // The symbol followed by the charge written as ChargeSuffix gives it, so "+3" becomes "3+".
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

// Easy names an atom. Middle names an ion with its count and sign of charges, in the singular for
// one charge. Hard and max use general wording that names no particle, because the pupil works it
// out from the given boxes.
TEST_P(AtomQuestions, QuestionAndPromptOfTheLevel) {
    const QuestionCase& c = GetParam();
    Fixture f(c.lang, c.level);
    const AtomDrawn& d = f.Fill(c.row);
    EXPECT_EQ(d.question, QString::fromUtf8(c.question));
    EXPECT_EQ(d.prompt, QString::fromUtf8(c.prompt));
}

// The French texts put a narrow no-break space before "!".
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
    // At easy, the symbol weighs 2 and the atomic and mass numbers 1 each, so an all-right step
    // adds 4.
    Fixture easy(2, 0);
    easy.Fill(LithiumAtom);
    const JudgedItems e = easy.exercise.CheckSymbolStep(RightAnswer(easy.exercise));
    EXPECT_EQ(Fields(e),
              (std::vector{AtomField::Symbol, AtomField::AtomicNumber, AtomField::MassNumber}));
    EXPECT_TRUE(AllRight(e));
    EXPECT_EQ(Weight(e), 4);

    // Middle asks for an ion's name as a fourth item, which raises the weight to 5.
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
    // Ion rows are judged at middle and atom rows at easy, the levels whose draws contain them.
    Fixture f(2, c.row >= AtomExercise::FirstIonRow ? 1 : 0);
    f.Fill(c.row);
    AtomAnswer a = RightAnswer(f.exercise);
    a[AtomField::Symbol] = c.typed;
    // front() is always the symbol item, the first in the order shown above.
    const JudgedItem item = f.exercise.CheckSymbolStep(a).front();
    EXPECT_EQ(item.right, c.right);
    // The symbol adds 2, whether it is right or wrong.
    EXPECT_EQ(item.right ? item.rightWeight : item.wrongWeight, 2);
}

// The typed symbol is compared exactly, including case and blanks. An ion's charge is written with
// the digit before the sign, a single charge has no "1", and an atom has no charge at all.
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
        // An empty answer makes every item wrong, so each one shows its message and correction.
        // The corrections come from lithium's atomic number 3 and mass number 7.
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
    // Each item's title is the heading shown with it; the symbol item is titled "Charge".
    EXPECT_EQ(items[0].title, "Charge");
    EXPECT_EQ(items[1].title, "Atomic number");
    EXPECT_EQ(items[2].message, "The mass number for lithium is 7!");
    EXPECT_EQ(items[2].title, "Mass number");
}

// In German, the name must match the stored ion name. Both a lower-case first letter and the bare
// element name fail.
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

    // The French stored name begins "ion sodium". Both that form and the one with a capital first
    // letter pass, and the correction shows the capitalised form.
    Fixture fr(1, 1);
    fr.Fill(SodiumIon);
    a = RightAnswer(fr.exercise);
    for (const char* typed : {"ion sodium", "Ion sodium"}) {
        a[AtomField::Name] = typed;
        EXPECT_TRUE(fr.exercise.CheckSymbolStep(a).back().right) << typed;
    }
    EXPECT_EQ(fr.exercise.CheckSymbolStep(AtomAnswer{}).back().correctionText, "Ion sodium");
}

} // namespace
