/*
 * Tests the text stages of the equation checker. EquationCheckerText::Normalise uses its helpers
 * SelectCharacters and RemoveEmptyParts; ParseCheckerEquation and ReadCheckerFormula then turn the
 * normalised text into the formulas, coefficients and per-symbol atom counts of a ParsedEquation.
 * Normalise hands on a spaced text (Normalised, sometimes with a message), rejects the text with a
 * message (Rejected), or gives up (Failed), with messages in the state's language. Formula reading
 * also flags counts beyond two digits and counts too large to keep.
 */
#include "chem/EquationCheckerText.h"
#include "chem/EquationCheckerParse.h"
#include "support/LanguageState.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

namespace {

using TextEnd = CheckerTextResult::End;

struct TextCase {
    const char* raw;
    int lang;
    TextEnd end;
    const char* normalised;
    std::vector<const char*> messages;
};

class NormaliseTest : public testing::TestWithParam<TextCase> {};

TEST_P(NormaliseTest, GivesTextOrMessagesInOrder) {
    const TextCase& c = GetParam();
    const CheckerTextResult r =
        EquationCheckerText::Normalise(StateIn(c.lang), QString::fromUtf8(c.raw));
    EXPECT_EQ(r.end, c.end);
    // Only a Normalised end carries text; Rejected and Failed leave normalised empty.
    EXPECT_EQ(r.normalised, QString::fromUtf8(c.normalised));
    QStringList expected;
    for (const char* m : c.messages)
        expected << QString::fromUtf8(m);
    EXPECT_EQ(r.messages, expected);
}

// A bracket left open before the arrow is "not opened or closed correctly", and one still open at
// the end is "opened but not closed". An extra closing bracket is "closed but not opened", and ((
// is refused as nesting. Five reactants fail while four pass; five products pass as they are.
INSTANTIATE_TEST_SUITE_P(
    Checker, NormaliseTest,
    testing::Values(
        TextCase{"2H2+O2->2H2O", 2, TextEnd::Normalised, "2 H2 + O2 -> 2 H2O", {}},
        TextCase{" Fe2O3 +  3CO ->2 Fe+3CO2 ",
                 2,
                 TextEnd::Normalised,
                 "Fe2O3 + 3 CO -> 2 Fe + 3 CO2",
                 {}},
        // Only the first arrow stays; stray signs and other characters go.
        TextCase{"H2,+ O2 --> H2O->x", 2, TextEnd::Normalised, "H2 + O2 -> H2Ox", {}},
        // Trailing "+" and empty brackets are removed before anything is judged.
        TextCase{"H2+O2->()H2O()++", 2, TextEnd::Normalised, "H2 + O2 -> H2O", {}},
        TextCase{"H2 + O2 = H2O",
                 2,
                 TextEnd::Rejected,
                 "",
                 {"Please separate reactants and products by an arrow:\nReactants -> Products"}},
        TextCase{"H2 + O2 = H2O",
                 0,
                 TextEnd::Rejected,
                 "",
                 {"Edukte und Produkte mit Hilfe eines Pfeils trennen:\nEdukte -> Produkte"}},
        TextCase{
            "H2 + O2 = H2O",
            1,
            TextEnd::Rejected,
            "",
            {"Séparer les réactifs et les produits par une flèche\u00a0:\nRéactifs -> Produits"}},
        TextCase{
            "CaO + H2O -> Ca(OH2", 2, TextEnd::Rejected, "", {"Bracket opened but not closed!"}},
        TextCase{"Ca(OH2 -> CaO + H2O",
                 2,
                 TextEnd::Rejected,
                 "",
                 {"Bracket not opened or closed correctly!"}},
        TextCase{"Ca(OH2 -> CaO + H2O",
                 0,
                 TextEnd::Rejected,
                 "",
                 {"Klammer nicht richtig geöffnet oder geschlossen!"}},
        TextCase{
            "Ca(OH))2 -> CaO + H2O", 2, TextEnd::Rejected, "", {"Bracket closed but not opened!"}},
        TextCase{"Ca(OH))2 -> CaO + H2O",
                 1,
                 TextEnd::Rejected,
                 "",
                 {"Parenthèse fermée mais pas ouverte\u202f!"}},
        TextCase{"Ca((OH))2 -> CaO + H2O",
                 2,
                 TextEnd::Rejected,
                 "",
                 {"Nested brackets are not allowed!"}},
        TextCase{"Ca((OH))2 -> CaO + H2O",
                 0,
                 TextEnd::Rejected,
                 "",
                 {"Verschachtelung von Klammern ist nicht erlaubt!"}},
        TextCase{"CaO + H2O -> Ca(OH2",
                 1,
                 TextEnd::Rejected,
                 "",
                 {"Parenthèse ouverte mais pas fermée\u202f!"}},
        TextCase{"A + B + C + D + E -> F", 2, TextEnd::Failed, "", {"Too many reactants!"}},
        TextCase{"A + B + C + D + E -> F", 0, TextEnd::Failed, "", {"Zu viele Edukte!"}},
        TextCase{"A + B + C + D -> E", 2, TextEnd::Normalised, "A + B + C + D -> E", {}},
        // A sixth product: the message, then the first four products.
        TextCase{"A -> B + C + D + E + F + G",
                 2,
                 TextEnd::Normalised,
                 "A -> B + C + D + E",
                 {"Too many products!"}},
        TextCase{"A -> B + C + D + E + F", 2, TextEnd::Normalised, "A -> B + C + D + E + F", {}},
        // Terms without any formula cannot be read.
        TextCase{"H2 + -> H2O", 2, TextEnd::Failed, "", {}},
        TextCase{"H2 -> 2", 2, TextEnd::Failed, "", {}},
        TextCase{"->", 2, TextEnd::Failed, "", {}}),
    [](const testing::TestParamInfo<TextCase>& info) {
        return LanguageRowName(info.param.lang) + "_" + TextRowName(info.param.raw);
    });

TEST(CheckerCharacterSelection, KeepsOnlyTheFirstArrow) {
    // A - or > outside the first -> is dropped, so a-b->c->d>e- becomes ab->cde.
    EXPECT_EQ(EquationCheckerText::SelectCharacters(QStringLiteral("a-b->c->d>e-")),
              QStringLiteral("ab->cde"));
    // RemoveEmptyParts removes bracket pairs with nothing inside, level by level, and plus signs
    // with no term after them; brackets around a kept part stay, as (()(A)())+ becoming ((A))
    // shows.
    EXPECT_EQ(EquationCheckerText::RemoveEmptyParts(QStringLiteral("A(())+(B)++")),
              QStringLiteral("A+(B)"));
    EXPECT_EQ(EquationCheckerText::RemoveEmptyParts(QStringLiteral("(()(A)())+")),
              QStringLiteral("((A))"));
    // A pasted text of any length is handled at once.
    const QString deep = QString(200000, u'(') + QString(200000, u')');
    EXPECT_EQ(EquationCheckerText::RemoveEmptyParts(QStringLiteral("H2") + deep),
              QStringLiteral("H2"));
}

struct ParseCase {
    const char* text;
    std::vector<const char*> formulas;
    std::vector<int> coefficients;
    int reactants;
};

class CheckerParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(CheckerParseTest, RebuildsFormulasAndCoefficients) {
    const ParseCase& c = GetParam();
    ParsedEquation eq;
    ASSERT_TRUE(ParseCheckerEquation(QString::fromUtf8(c.text), eq));
    EXPECT_EQ(eq.ReactantCount, c.reactants);
    ASSERT_EQ(eq.FormulaCount(), static_cast<int>(c.formulas.size()));
    for (int k = 0; k < eq.FormulaCount(); ++k) {
        EXPECT_EQ(eq.Formulas[k], QString::fromUtf8(c.formulas[k])) << k;
        EXPECT_EQ(eq.Coefficients[k], c.coefficients[k]) << k;
    }
}

// 150 H2 + 100 O2 gives 1 and 100: the 150 is dropped while 100 is kept. In 2+ H2 + +3 O2, a plus
// right after or right before a number does not part it from its formula, so H2 gets 2 and O2 gets
// 3. In hH2 and H2O0, the lowercase h and the trailing 0 are dropped.
INSTANTIATE_TEST_SUITE_P(
    Checker, CheckerParseTest,
    testing::Values(
        ParseCase{"2 H2 + O2 -> 2 H2O", {"H2", "O2", "H2O"}, {2, 1, 2}, 2},
        ParseCase{"150 H2 + 100 O2 -> 2 H2O", {"H2", "O2", "H2O"}, {1, 100, 2}, 2},
        // Unrecognised characters are dropped from the formula.
        ParseCase{"hH2 + O2 -> H2O0", {"H2", "O2", "H2O"}, {1, 1, 1}, 2},
        ParseCase{
            "C6H12O6 + 6 O2 -> 6 CO2 + 6 H2O", {"C6H12O6", "O2", "CO2", "H2O"}, {1, 6, 6, 6}, 2},
        // Counts are read whole, also inside a group and after a two-letter
        // symbol there: nothing is cut to another compound.
        ParseCase{
            "Al(Cl2O4)3 -> Al + Cl2 + O2", {"Al(Cl2O4)3", "Al", "Cl2", "O2"}, {1, 1, 1, 1}, 1},
        ParseCase{"C57H110O6 + H999999999999 -> (C17H35COO)2Ca",
                  {"C57H110O6", "H999999999999", "(C17H35COO)2Ca"},
                  {1, 1, 1},
                  2},
        // A group without a multiplier takes the previous group's.
        ParseCase{"Ca(OH)2 + Mg(OH) -> CaO + H2O + Mg",
                  {"Ca(OH)2", "Mg(OH)2", "CaO", "H2O", "Mg"},
                  {1, 1, 1, 1, 1},
                  2},
        // A coefficient that is no number is no coefficient: its term vanishes.
        ParseCase{"a H2 -> H2", {"H2", "H2"}, {1, 1}, 1},
        ParseCase{"2+ H2 + +3 O2 -> H2O", {"H2", "O2", "H2O"}, {2, 3, 1}, 2}),
    [](const testing::TestParamInfo<ParseCase>& info) { return TextRowName(info.param.text); });

// Each symbol occurrence is listed separately and multiplied by its group factor: Ca3(PO4)2 gives
// P 1*2 = 2 and O 4*2 = 8. Mg(OH) has no factor and takes 2 from the group in the formula before
// it.
TEST(CheckerParse, CountsGroupsWithTheirMultipliers) {
    ParsedEquation eq;
    ASSERT_TRUE(ParseCheckerEquation(QStringLiteral("Ca3(PO4)2 + Mg(OH) -> Al(Cl2O4)3"), eq));
    auto occurrences = [&](int k) {
        QStringList s;
        for (int i = 0; i < eq.SymbolCounts[k]; ++i)
            s << eq.ElementSymbols[k][i] + QString::number(eq.AtomCounts[k][i]);
        return s.join(u' ');
    };
    EXPECT_EQ(occurrences(0), QStringLiteral("Ca3 P2 O8"));
    EXPECT_EQ(occurrences(1), QStringLiteral("Mg1 O2 H2"));
    EXPECT_EQ(occurrences(2), QStringLiteral("Al1 Cl6 O12"));
    // Parsing again into the same eq replaces the earlier equation. (C17H35COO)2 doubles every
    // occurrence: C 34, H 70, C 2, O 2, O 2.
    ASSERT_TRUE(ParseCheckerEquation(QStringLiteral("(C17H35COO)2Ca -> C57H110O6"), eq));
    EXPECT_EQ(occurrences(0), QStringLiteral("C34 H70 C2 O2 O2 Ca1"));
    EXPECT_EQ(occurrences(1), QStringLiteral("C57 H110 O6"));
}

// The number after a hydrate dot multiplies what follows it: 5H2O gives H 2*5 = 10 and O 5.
TEST(CheckerFormula, ReadsCountsWholeAndHydrateDots) {
    struct Row {
        const char* formula;
        const char* atoms;
        bool beyondNotation;
        bool tooLarge;
    };
    // beyondNotation marks counts or multipliers of three or more digits, such as 110 or 100.
    // tooLarge marks a run too long to keep whole; it is read here as eighteen nines.
    const Row rows[] = {
        {"H2O", "H2 O1", false, false},
        {"C57H110O6", "C57 H110 O6", true, false},
        {"(CH2)100", "C100 H200", true, false},
        {"CuSO4.5H2O", "Cu1 S1 O4 H10 O5", false, false},
        {"Na2CO3.10H2O", "Na2 C1 O3 H20 O10", false, false},
        // A run that starts with 0 is no count.
        {"H02", "H1", false, false},
        {"H99999999999999999999", "H999999999999999999", true, true},
    };
    for (const Row& row : rows) {
        QString multiplier;
        // multiplier is an out-parameter that this test does not check.
        const FormulaReading r = ReadCheckerFormula(QString::fromUtf8(row.formula), multiplier);
        QStringList atoms;
        for (const FormulaReading::Atom& a : r.atoms)
            atoms << a.symbol + QString::number(a.count);
        EXPECT_EQ(atoms.join(u' '), QString::fromUtf8(row.atoms)) << row.formula;
        EXPECT_EQ(r.beyondNotation, row.beyondNotation) << row.formula;
        EXPECT_EQ(r.tooLarge, row.tooLarge) << row.formula;
    }
}

TEST(CheckerParse, RefusesTextBeyondTheLimits) {
    // Each of these texts makes ParseCheckerEquation return false: no arrow, long runs of
    // capitals, and a reactant that is only a number.
    ParsedEquation eq;
    EXPECT_FALSE(ParseCheckerEquation(QStringLiteral("H2 + O2"), eq));
    EXPECT_FALSE(ParseCheckerEquation(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVW -> A"), eq));
    EXPECT_FALSE(ParseCheckerEquation(QStringLiteral("ABCDEFGH + IJKLMNOPQ -> A"), eq));
    EXPECT_FALSE(ParseCheckerEquation(QStringLiteral("2 -> H2"), eq));
}

} // namespace
