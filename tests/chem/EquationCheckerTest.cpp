/*
 * Runs EquationChecker::Check end to end on typed equations and checks how it ends, the text it
 * puts back into the input box and its messages, across language indices 0, 1 and 2. The ends are
 * Rejected for text with no usable arrow or brackets, Failed where the text cannot be read into
 * formulas (five reactants, for instance), Implausible for readable but impossible equations, and
 * Ready otherwise. The checker also remembers the raw text and fills the shared ParsedEquation,
 * which WriteTrialEquation and WriteParsedEquation then read. A failed check leaves that equation
 * unchanged.
 */
#include "chem/EquationChecker.h"
#include "support/LanguageState.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

namespace {

using End = CheckerResult::End;

struct CheckCase {
    const char* raw;
    int lang;
    End end;
    const char* boxText;
    std::vector<const char*> messages;
};

class CheckerPipelineTest : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckerPipelineTest, JudgesInOrder) {
    const CheckCase& c = GetParam();
    AppState state = StateIn(c.lang);
    ParsedEquation eq;
    EquationChecker checker(state, eq);
    const CheckerResult r = checker.Check(QString::fromUtf8(c.raw));
    EXPECT_EQ(r.end, c.end);
    // boxText is normalised whenever the text could be split, and is the raw text as typed when it
    // is rejected.
    EXPECT_EQ(r.boxText, QString::fromUtf8(c.boxText));
    QStringList expected;
    for (const char* m : c.messages)
        expected << QString::fromUtf8(m);
    EXPECT_EQ(r.messages, expected);
}

// 150 H2 loses its coefficient, so the box shows plain H2. A formula on both sides, a formula
// twice on one side, an unknown symbol and an element on one side only each end Implausible with
// one message. Five reactants end Failed, with the reason followed by a general message.
INSTANTIATE_TEST_SUITE_P(
    Checker, CheckerPipelineTest,
    testing::Values(
        CheckCase{"2H2+O2->2H2O", 2, End::Ready, "2 H2 + O2 -> 2 H2O", {}},
        CheckCase{"150 H2 + O2 -> H2O", 2, End::Ready, "H2 + O2 -> H2O", {}},
        CheckCase{"H2O -> H2O",
                  2,
                  End::Implausible,
                  "H2O -> H2O",
                  {"H2O appears as reactant and as product!"}},
        CheckCase{"H2O -> H2O",
                  0,
                  End::Implausible,
                  "H2O -> H2O",
                  {"H2O kommt als Edukt und als Produkt vor!"}},
        CheckCase{"H2 + H2 -> H4",
                  1,
                  End::Implausible,
                  "H2 + H2 -> H4",
                  {"H2 est présent plusieurs fois comme réactif\u202f!"}},
        CheckCase{"H4 -> H2 + 2H2",
                  2,
                  End::Implausible,
                  "H4 -> H2 + 2 H2",
                  {"H2 appears several times as product!"}},
        CheckCase{"Xx2 + O2 -> Xx2O",
                  2,
                  End::Implausible,
                  "Xx2 + O2 -> Xx2O",
                  {"Element Xx does not exist!"}},
        CheckCase{"Xx2 + O2 -> Xx2O",
                  0,
                  End::Implausible,
                  "Xx2 + O2 -> Xx2O",
                  {"Das Element Xx gibt es nicht!"}},
        // Reactant elements are judged before product elements.
        CheckCase{"H2 + O2 -> Qq + H2O",
                  2,
                  End::Implausible,
                  "H2 + O2 -> Qq + H2O",
                  {"Element Qq does not exist!"}},
        CheckCase{"H2 + Cl2 -> HCl + O2",
                  2,
                  End::Implausible,
                  "H2 + Cl2 -> HCl + O2",
                  {"Element O not present in reactants!"}},
        CheckCase{"H2 + Cl2 -> HCl + O2",
                  1,
                  End::Implausible,
                  "H2 + Cl2 -> HCl + O2",
                  {"L'élément O ne se trouve pas parmi les réactifs\u202f!"}},
        CheckCase{"H2 + O2 + Na -> H2O",
                  2,
                  End::Implausible,
                  "H2 + O2 + Na -> H2O",
                  {"Element Na not present in products!"}},
        CheckCase{"H2 + O2 + Na -> H2O",
                  0,
                  End::Implausible,
                  "H2 + O2 + Na -> H2O",
                  {"Das Element Na fehlt bei den Produkten!"}},
        CheckCase{"H2 + O2 + N2 + C + S -> H2O",
                  2,
                  End::Failed,
                  "H2 + O2 + N2 + C + S -> H2O",
                  {"Too many reactants!", "The equation still contains unknown errors!"}},
        CheckCase{
            "H2 + O2 + N2 + C + S -> H2O",
            1,
            End::Failed,
            "H2 + O2 + N2 + C + S -> H2O",
            {"Trop de réactifs\u202f!", "L'équation contient encore des erreurs inconnues\u202f!"}},
        // A count the notation cannot hold is refused, naming the formula,
        // instead of being cut to another compound.
        CheckCase{"C57H110O6 + O2 -> CO2 + H2O",
                  2,
                  End::Implausible,
                  "C57H110O6 + O2 -> CO2 + H2O",
                  {"C57H110O6: counts and multipliers have at most two digits here!"}},
        CheckCase{"H999999999999 + O2 -> H2O",
                  0,
                  End::Implausible,
                  "H999999999999 + O2 -> H2O",
                  {"H999999999999: Anzahlen und Faktoren haben hier höchstens zwei Ziffern!"}},
        CheckCase{
            "(CH2)100 -> C + H2",
            1,
            End::Implausible,
            "(CH2)100 -> C + H2",
            {"(CH2)100\u00a0: les indices et les facteurs ont ici au plus deux chiffres\u202f!"}},
        CheckCase{"no arrow",
                  2,
                  End::Rejected,
                  "no arrow",
                  {"Please separate reactants and products by an arrow:\nReactants -> Products"}},
        CheckCase{"Ca(OH2 -> CaO + H2O",
                  2,
                  End::Rejected,
                  "Ca(OH2 -> CaO + H2O",
                  {"Bracket not opened or closed correctly!"}}),
    [](const testing::TestParamInfo<CheckCase>& info) {
        return LanguageRowName(info.param.lang) + "_" + TextRowName(info.param.raw);
    });

TEST(EquationChecker, RemembersTheRawTextBlanksIncluded) {
    AppState state;
    ParsedEquation eq;
    EquationChecker checker(state, eq);
    // HasChecked turns true with the first Check; RememberedText keeps the raw text with its
    // blanks, while boxText is normalised.
    EXPECT_FALSE(checker.HasChecked());
    const QString raw = QStringLiteral("  2H2 +O2  ->2H2O ");
    EXPECT_EQ(checker.Check(raw).boxText, QStringLiteral("2 H2 + O2 -> 2 H2O"));
    EXPECT_TRUE(checker.HasChecked());
    EXPECT_EQ(checker.RememberedText(), raw);
}

TEST(EquationChecker, WritesTrialCoefficients) {
    AppState state;
    ParsedEquation eq;
    EquationChecker checker(state, eq);
    ASSERT_EQ(checker.Check(QStringLiteral("Fe2O3 + CO -> Fe + CO2")).end, End::Ready);
    eq.TrialCoefficients = {1, 3, 2, 3};
    // WriteTrialEquation uses the TrialCoefficients set after the check, and WriteParsedEquation
    // uses the coefficients read from the text, here all 1.
    EXPECT_EQ(checker.WriteTrialEquation(), QStringLiteral("Fe2O3 + 3 CO -> 2 Fe + 3 CO2"));
    EXPECT_EQ(checker.WriteParsedEquation(), QStringLiteral("Fe2O3 + CO -> Fe + CO2"));
}

// A failed check must not write an earlier equation over the user's text.
TEST(EquationChecker, FailureKeepsTheTypedText) {
    AppState state;
    ParsedEquation eq;
    EquationChecker checker(state, eq);
    ASSERT_EQ(checker.Check(QStringLiteral("2H2+O2->2H2O")).end, End::Ready);
    // H2 -> 2 has no product formula and fails.
    const CheckerResult r = checker.Check(QStringLiteral("H2 -> 2"));
    EXPECT_EQ(r.end, End::Failed);
    EXPECT_EQ(r.boxText, QStringLiteral("H2 -> 2"));
    // Formula 2 is still the H2O of the earlier, successful check.
    EXPECT_EQ(eq.Formulas[2], QStringLiteral("H2O"));
}

} // namespace
