/*
 * Checks that ParseEquation splits equation text into formulas, coefficients, sides and names, and
 * that CollectReactantElements, CollectProductElements and CountAtoms work on the ParsedEquation
 * it fills. The Parse helper wraps each call and records a failure for any error. FormulaAtoms
 * turns the parallel per-formula arrays into lists that can be compared. Table-driven suites cover
 * how formulas break into symbol occurrences and which ParseError each malformed text gives.
 * Single tests cover separators, name choice by language and marker, reparsing into an existing
 * equation, and the order of collecting elements before counting atoms.
 */
#include "chem/EquationParser.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

namespace {

// One symbol occurrence with its count. The defaulted equality and the PrintTo below let EXPECT_EQ
// compare whole vectors of these and print a readable mismatch.
struct Atoms {
    QString symbol;
    int count;
    bool operator==(const Atoms&) const = default;
};

// Reads formula k from the parallel arrays. Only the first SymbolCounts[k] entries of
// ElementSymbols[k] and AtomCounts[k] belong to it, so entries past that point are never compared.
std::vector<Atoms> FormulaAtoms(const ParsedEquation& eq, int k) {
    std::vector<Atoms> out;
    for (int s = 0; s < eq.SymbolCounts[k]; ++s)
        out.push_back({eq.ElementSymbols[k][s], eq.AtomCounts[k][s]});
    return out;
}

// gtest finds this overload by argument-dependent lookup, because it sits in the same namespace as
// Atoms, and uses it in failure output.
void PrintTo(const Atoms& a, std::ostream* os) {
    *os << a.symbol.toStdString() << " " << a.count;
}

// ParseEquation takes the text by non-const reference and can rewrite it (see the gas marker
// test), so it gets a copy. The returned equation is whatever eq holds even after an error; the
// EXPECT only records the failure.
ParsedEquation Parse(const QString& text, int lang = 2) {
    ParsedEquation eq;
    QString t = text;
    const ParseError e = ParseEquation(t, eq, lang);
    EXPECT_EQ(e, ParseError::None) << text.toStdString() << ": " << ParseErrorName(e);
    return eq;
}

struct FormulaCase {
    const char* formula;
    std::vector<Atoms> atoms;
};

class FormulaScan : public testing::TestWithParam<FormulaCase> {};

TEST_P(FormulaScan, GivesSymbolOccurrencesWithCounts) {
    const FormulaCase& c = GetParam();
    // An arrow and a product are appended so the text is a full equation; the formula under test
    // is then index 0.
    const ParsedEquation eq = Parse(QString::fromUtf8(c.formula) + QStringLiteral(" -> H2"));
    EXPECT_EQ(FormulaAtoms(eq, 0), c.atoms) << c.formula;
}

// Bracket counts multiply their contents: Ca3(PO4)2 gives P 1*2 = 2 and O 4*2 = 8. A repeated
// symbol stays a separate occurrence, as N does twice in NH4NO3, and H0 comes out as H with count
// 1.
INSTANTIATE_TEST_SUITE_P(
    Formulas, FormulaScan,
    testing::Values(FormulaCase{"Ca3(PO4)2", {{"Ca", 3}, {"P", 2}, {"O", 8}}},
                    FormulaCase{"(NH4)2SO4", {{"N", 2}, {"H", 8}, {"S", 1}, {"O", 4}}},
                    FormulaCase{"Al(ClO4)3", {{"Al", 1}, {"Cl", 3}, {"O", 12}}},
                    FormulaCase{"NH4NO3", {{"N", 1}, {"H", 4}, {"N", 1}, {"O", 3}}},
                    FormulaCase{"C6H12O6", {{"C", 6}, {"H", 12}, {"O", 6}}},
                    FormulaCase{"H0", {{"H", 1}}},
                    // a digit after a two-letter symbol inside a group is not read
                    FormulaCase{"Fe(Cl2)3", {{"Fe", 1}, {"Cl", 3}}},
                    FormulaCase{"Fe2(SO4)3", {{"Fe", 2}, {"S", 3}, {"O", 12}}}),
    [](const testing::TestParamInfo<FormulaCase>& info) {
        // Each row is named after its formula text.
        return TextRowName(info.param.formula);
    });

// O2 has no number in front, so its coefficient reads as 1. Formulas are indexed reactants first,
// which makes H2O index 2. With no marker, AltNameFlag stays 0 and the first name is used.
TEST(ParseEquation, ReadsTermsCoefficientsAndSides) {
    const ParsedEquation eq = Parse(QStringLiteral("2 H2 + O2 -> 2 H2O"));
    EXPECT_EQ(eq.ReactantCount, 2);
    EXPECT_EQ(eq.ProductCount, 1);
    EXPECT_EQ((std::vector<int>{eq.Coefficients[0], eq.Coefficients[1], eq.Coefficients[2]}),
              (std::vector<int>{2, 1, 2}));
    EXPECT_EQ(FormulaAtoms(eq, 2), (std::vector<Atoms>{{"H", 2}, {"O", 1}}));
    EXPECT_EQ(eq.FormulaNames[2], QStringLiteral("water"));
    EXPECT_EQ(eq.AltNameFlag, 0);
}

// A plus glued to the next coefficient ("+3") must split exactly like "+ 3": H2O stays formula 1
// with coefficient 3 in both texts.
TEST(ParseEquation, PlusGluedToCoefficientIsSeparatorAndCoefficient) {
    const ParsedEquation glued = Parse(QStringLiteral("P2O3 +3 H2O -> 2 H3PO3"));
    const ParsedEquation normal = Parse(QStringLiteral("P2O3 + 3 H2O -> 2 H3PO3"));
    for (const ParsedEquation* eq : {&glued, &normal}) {
        EXPECT_EQ(eq->ReactantCount, 2);
        EXPECT_EQ(eq->ProductCount, 1);
        EXPECT_EQ(eq->Formulas[1], QStringLiteral("H2O"));
        EXPECT_EQ(eq->Coefficients[1], 3);
        EXPECT_EQ(eq->Formulas[2], QStringLiteral("H3PO3"));
        EXPECT_EQ(eq->Coefficients[2], 2);
    }
}

// A trailing x on the last formula is removed from the caller's text, sets AltNameFlag and selects
// the formula's second name. HCl is hydrochloric acid without the marker and hydrogen chloride
// with it; in language 0 the German name is used.
TEST(ParseEquation, GasNameMarkerChoosesSecondNameAndLeavesText) {
    QString text = QStringLiteral("H2 + Cl2 -> 2 HClx");
    ParsedEquation eq;
    ASSERT_EQ(ParseEquation(text, eq, 2), ParseError::None);
    EXPECT_EQ(text, QStringLiteral("H2 + Cl2 -> 2 HCl"));
    EXPECT_EQ(eq.AltNameFlag, 1);
    EXPECT_EQ(eq.Formulas[2], QStringLiteral("HCl"));
    EXPECT_EQ(eq.FormulaNames[2], QStringLiteral("hydrogen chloride"));

    const ParsedEquation plain = Parse(QStringLiteral("H2 + Cl2 -> 2 HCl"));
    EXPECT_EQ(plain.FormulaNames[2], QStringLiteral("hydrochloric acid"));
    EXPECT_EQ(Parse(QStringLiteral("H2 + Cl2 -> 2 HClx"), 0).FormulaNames[2],
              QStringLiteral("Chlorwasserstoff"));
}

// Reparsing into an equation that is already filled: Xq has no known name, so FormulaNames[0]
// keeps "hydrogen" from the first parse, while O2 is named again.
TEST(ParseEquation, UnknownFormulaKeepsEarlierName) {
    ParsedEquation eq = Parse(QStringLiteral("2 H2 + O2 -> 2 H2O"));
    QString text = QStringLiteral("Xq + O2 -> XqO2");
    ASSERT_EQ(ParseEquation(text, eq, 2), ParseError::None);
    EXPECT_EQ(eq.FormulaNames[0], QStringLiteral("hydrogen"));
    EXPECT_EQ(eq.FormulaNames[1], QStringLiteral("oxygen"));
}

// A blank after the last formula must not open another, empty product.
TEST(ParseEquation, TrailingBlankEndsProducts) {
    const ParsedEquation eq = Parse(QStringLiteral("2 H2 + O2 -> 2 H2O "));
    EXPECT_EQ(eq.ProductCount, 1);
}

struct BadCase {
    const char* text;
    ParseError error;
};

class ParseRejects : public testing::TestWithParam<BadCase> {};

// After a rejected parse, eq must still hold the earlier water equation, so the reactant count,
// formulas and symbol counts are compared with a copy taken before the call.
TEST_P(ParseRejects, TextOutsideTheNotationAndLeavesEquationAlone) {
    ParsedEquation eq = Parse(QStringLiteral("2 H2 + O2 -> 2 H2O"));
    const ParsedEquation before = eq;
    QString text = QString::fromUtf8(GetParam().text);
    EXPECT_EQ(ParseEquation(text, eq, 2), GetParam().error) << GetParam().text;
    EXPECT_EQ(eq.ReactantCount, before.ReactantCount);
    EXPECT_EQ(eq.Formulas, before.Formulas);
    EXPECT_EQ(eq.SymbolCounts, before.SymbolCounts);
}

// Each row pairs a text with the error it should produce. The empty string counts as having no
// arrow. The long rows go past a limit on formulas, blanks, symbols per formula, occurrences per
// side or distinct elements per side.
INSTANTIATE_TEST_SUITE_P(
    Errors, ParseRejects,
    testing::Values(BadCase{"H2 + O2 = H2O", ParseError::NoArrow}, BadCase{"", ParseError::NoArrow},
                    BadCase{"H2 + O2", ParseError::NoArrow},
                    BadCase{"H2 ->", ParseError::MissingFormula},
                    BadCase{"H2 -> 2", ParseError::MissingFormula},
                    BadCase{"2 -> H2", ParseError::MissingFormula},
                    BadCase{"H2 -> +", ParseError::MissingFormula},
                    // Only a plus before the arrow: no reactant at all.
                    BadCase{"+ -> C ", ParseError::MissingFormula},
                    BadCase{"Ca(OH2 -> CaO + H2O", ParseError::UnbalancedBracket},
                    BadCase{"CaOH)2 -> CaO + H2O", ParseError::UnbalancedBracket},
                    BadCase{"40000 H2 -> H2", ParseError::CoefficientOutOfRange},
                    BadCase{"A + B + C + D + E + F -> G + H + I + J + K + L",
                            ParseError::TooManyFormulas},
                    BadCase{"H + H + H + H + H + H + H + H + H + H + H + H + H -> H2",
                            ParseError::TooManyBlanks},
                    BadCase{"CHCHCHCHCHCHCHCHCHCHCH -> C", ParseError::TooManySymbols},
                    BadCase{"CHCHCHCHCH + CHCHCHCH -> C", ParseError::TooManySideOccurrences},
                    BadCase{"HLiNaKRbCsBeMgCaSrBa -> H", ParseError::TooManySideElements}),
    [](const testing::TestParamInfo<BadCase>& info) { return TextRowName(info.param.text); });

// Distinct elements are listed per side in order of first appearance. ReactantElementLast is the
// index of the last one (4 for five elements), and the slot after it is empty. Collecting also
// sets every TrialCoefficients entry to 0, which the fill(7) beforehand makes visible.
TEST(CollectElements, DistinctSymbolsInOrderOfFirstAppearance) {
    ParsedEquation eq = Parse(QStringLiteral("2 NaCl + H2SO4 -> Na2SO4 + 2 HCl"));
    eq.TrialCoefficients.fill(7);
    ASSERT_EQ(CollectReactantElements(eq), ParseError::None);
    ASSERT_EQ(CollectProductElements(eq), ParseError::None);
    EXPECT_EQ(eq.ReactantElementLast, 4);
    EXPECT_EQ(QStringList(eq.ReactantElements.begin(), eq.ReactantElements.begin() + 5),
              (QStringList{"Na", "Cl", "H", "S", "O"}));
    EXPECT_EQ(eq.ReactantElements[5], QString());
    EXPECT_EQ(eq.ProductElementLast, 4);
    EXPECT_EQ(QStringList(eq.ProductElements.begin(), eq.ProductElements.begin() + 5),
              (QStringList{"Na", "S", "O", "H", "Cl"}));
    for (int c : eq.TrialCoefficients)
        EXPECT_EQ(c, 0);
}

// Only reactant elements are collected. With trial coefficients 2, 1, 1, 2, Na is 1*2 = 2 on the
// left and 2*1 = 2 on the right. Product lines follow the reactant element order Na, Cl, H, S, O,
// and a one-letter symbol is padded with a blank before the colon.
TEST(CountAtoms, LinesPerReactantElementOnBothSides) {
    ParsedEquation eq = Parse(QStringLiteral("2 NaCl + H2SO4 -> Na2SO4 + 2 HCl"));
    ASSERT_EQ(CollectReactantElements(eq), ParseError::None);
    eq.TrialCoefficients[0] = 2;
    eq.TrialCoefficients[1] = 1;
    eq.TrialCoefficients[2] = 1;
    eq.TrialCoefficients[3] = 2;
    CountAtoms(eq);
    const QStringList expected{"Na: 2", "Cl: 2", "H : 2", "S : 1", "O : 4"};
    EXPECT_EQ(QStringList(eq.ReactantAtomLines.begin(), eq.ReactantAtomLines.begin() + 5),
              expected);
    EXPECT_EQ(QStringList(eq.ProductAtomLines.begin(), eq.ProductAtomLines.begin() + 5), expected);

    // With every coefficient set to 1, the sides differ: the left has H 2 (from H2SO4), and the
    // right has Na 2 and Cl 1.
    eq.TrialCoefficients.fill(1);
    CountAtoms(eq);
    EXPECT_EQ(eq.ReactantAtomLines[2], QStringLiteral("H : 2"));
    EXPECT_EQ(eq.ProductAtomLines[0], QStringLiteral("Na: 2"));
    EXPECT_EQ(eq.ProductAtomLines[1], QStringLiteral("Cl: 1"));
}

// Oxygen appears only among the products, so it gets no line. ProductAtomLines holds one line per
// reactant element, H then Cl, each summed over the products with coefficient 1.
TEST(CountAtoms, ElementOnlyAmongProductsHasNoLine) {
    ParsedEquation eq = Parse(QStringLiteral("H2 + Cl2 -> HCl + O2"));
    ASSERT_EQ(CollectReactantElements(eq), ParseError::None);
    eq.TrialCoefficients.fill(1);
    CountAtoms(eq);
    EXPECT_EQ(eq.ReactantElementLast, 1);
    EXPECT_EQ(eq.ReactantAtomLines[0], QStringLiteral("H : 2"));
    EXPECT_EQ(eq.ProductAtomLines[0], QStringLiteral("H : 1"));
    EXPECT_EQ(eq.ProductAtomLines[1], QStringLiteral("Cl: 1"));
}

} // namespace
