/*
 * Tests the text helpers used to build reaction sentences in German, French and English (languages
 * 0, 1 and 2): French article elision and du/de, the German dative, plural suffixes, first-letter
 * case, padding and CSV field access. It also tests DescribeReaction, which combines these helpers
 * with the compound names of a parsed equation. StateIn(lang) supplies an AppState set to a
 * language. ScriptedRandom feeds fixed draws, so the choice of phrasing is predictable, and each
 * sentence test checks that exactly one draw was taken.
 */
#include "chem/LanguageHelpers.h"
#include "chem/EquationParser.h"

#include "support/LanguageState.h"
#include "support/RowName.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

namespace {

// The capital flag asks for the article to start with a capital, as at the start of a sentence.
struct ArticleCase {
    int lang;
    const char* name;
    bool capital;
    const char* expected;
};

class FrenchArticleCases : public testing::TestWithParam<ArticleCase> {};

// Only language 1 gets an article; names in other languages come back unchanged.
TEST_P(FrenchArticleCases, ElidesBeforeVowelsAndH) {
    const ArticleCase& c = GetParam();
    EXPECT_EQ(FrenchArticle(StateIn(c.lang), QString::fromUtf8(c.name), c.capital),
              QString::fromUtf8(c.expected));
}

// Before a vowel, including É, or before h, the article is elided: "eau" becomes "l'eau". After an
// article the name's first letter is lowered, so "Eau" with capital set gives "L'eau" and "Chlore"
// gives "Le chlore". An empty name gives an empty string.
INSTANTIATE_TEST_SUITE_P(
    Names, FrenchArticleCases,
    testing::Values(ArticleCase{0, "Eau", false, "Eau"}, ArticleCase{2, "water", true, "water"},
                    ArticleCase{1, "eau", false, "l'eau"}, ArticleCase{1, "Eau", true, "L'eau"},
                    ArticleCase{1, "Hydrogène", false, "l'hydrogène"},
                    ArticleCase{1, "uranium", false, "le uranium"},
                    ArticleCase{1, "Uranium", false, "l'uranium"},
                    ArticleCase{1, "Élément", false, "l'élément"},
                    ArticleCase{1, "Chlore", true, "Le chlore"},
                    ArticleCase{1, "sodium", false, "le sodium"}, ArticleCase{1, "", false, ""}),
    [](const testing::TestParamInfo<ArticleCase>& info) {
        // The row name joins the language, the text and a capital marker, so rows that differ only
        // in the flag get distinct names.
        return LanguageRowName(info.param.lang) + "_" + TextRowName(info.param.name) +
               (info.param.capital ? "_Capital" : "");
    });

// FrenchDu gives "de l'" before a lowercase vowel ("de l'eau") and "du" before a consonant.
// FrenchDe elides to "d'" before h. In German and English both helpers return the name unchanged.
TEST(FrenchPrepositions, DuAndDe) {
    const AppState fr = StateIn(1);
    EXPECT_EQ(FrenchDu(fr, "eau"), "de l'eau");
    EXPECT_EQ(FrenchDu(fr, "Eau"), "du Eau");
    EXPECT_EQ(FrenchDu(fr, "sodium"), "du sodium");
    EXPECT_EQ(FrenchDu(fr, "uranium"), "du uranium");
    EXPECT_EQ(FrenchDe(fr, "hydrogène"), "d'hydrogène");
    EXPECT_EQ(FrenchDe(fr, "sodium"), "de sodium");
    EXPECT_EQ(FrenchDu(StateIn(0), "Wasser"), "Wasser");
    EXPECT_EQ(FrenchDe(StateIn(2), "water"), "water");
}

// GermanDative turns the adjective ending "e" into "er" ("Schweflige" becomes "Schwefliger") and
// leaves a single noun as it is. A count of 1 gives no suffix in any language. A count of 3 gives
// "en" in German, and a count of 0 gives "s" in French and English. The case helpers accept an
// empty string.
TEST(TextHelpers, DativePluralCase) {
    EXPECT_EQ(GermanDative("Schweflige Säure"), "Schwefliger Säure");
    EXPECT_EQ(GermanDative("Wasser"), "Wasser");
    for (int lang : {0, 1, 2})
        EXPECT_EQ(PluralSuffix(StateIn(lang), 1), "");
    EXPECT_EQ(PluralSuffix(StateIn(0), 3), "en");
    EXPECT_EQ(PluralSuffix(StateIn(1), 0), "s");
    EXPECT_EQ(PluralSuffix(StateIn(2), 0), "s");
    EXPECT_EQ(CapitalizeFirst("water"), "Water");
    EXPECT_EQ(CapitalizeFirst(""), "");
    EXPECT_EQ(LowercaseFirst("Eau"), "eau");
    EXPECT_EQ(LowercaseFirst(""), "");
}

// PadRight takes the string by reference. When padding, it returns a longer copy and leaves the
// variable alone. When the width is shorter, it cuts the caller's variable as well as returning
// the cut text.
TEST(TextHelpers, PadRightCutsCallersVariable) {
    QString easy = "easy";
    EXPECT_EQ(PadRight(easy, 8), "easy    ");
    EXPECT_EQ(easy, "easy");
    QString setting = "Setting";
    EXPECT_EQ(PadRight(setting, 3), "Set");
    EXPECT_EQ(setting, "Set");
}

// Fields are numbered from 1. Field 0, a field past the end and an empty field between two commas
// all give an empty string; in the record, field 5 is the empty text after the trailing comma.
TEST(TextHelpers, CsvField) {
    const QString record = "H,1,1,Wasserstoff,";
    EXPECT_EQ(CsvField(record, 1), "H");
    EXPECT_EQ(CsvField(record, 4), "Wasserstoff");
    EXPECT_EQ(CsvField(record, 5), "");
    EXPECT_EQ(CsvField(record, 6), "");
    EXPECT_EQ(CsvField(record, 0), "");
    EXPECT_EQ(CsvField("a,,c", 2), "");
    EXPECT_EQ(CsvField("a,,c", 3), "c");
    EXPECT_EQ(CsvField("a", 1), "");
}

struct SentenceCase {
    int lang;
    const char* equation;
    double random; // >= 0.5 phrasing A
    const char* expected;
};

class DescribeReactionCases : public testing::TestWithParam<SentenceCase> {};

// The equation is parsed in the sentence's own language, so its names come from that language;
// DescribeReaction must then consume exactly one random draw.
TEST_P(DescribeReactionCases, Sentence) {
    const SentenceCase& c = GetParam();
    ParsedEquation eq;
    QString text = QString::fromUtf8(c.equation);
    ASSERT_EQ(ParseEquation(text, eq, c.lang), ParseError::None);
    ScriptedRandom random({c.random});
    EXPECT_EQ(DescribeReaction(eq, StateIn(c.lang), random), QString::fromUtf8(c.expected));
    EXPECT_EQ(random.drawn, 1);
}

// A draw of 0.5 or more picks the "is obtained by" phrasing, and a smaller one picks "the reaction
// ... gives". A single reactant switches to decomposition wording. Lists are joined with commas
// and a final "and" (und, et). The French "obtained" phrasing instead links each reactant with
// "et".
INSTANTIATE_TEST_SUITE_P(
    Phrasings, DescribeReactionCases,
    testing::Values(
        SentenceCase{2, "2 H2 + O2 -> 2 H2O", 0.5,
                     "Water is obtained by the reaction of hydrogen with oxygen."},
        SentenceCase{2, "2 H2 + O2 -> 2 H2O", 0.49,
                     "The reaction between hydrogen and oxygen gives water."},
        SentenceCase{0, "2 H2 + O2 -> 2 H2O", 0.9,
                     "Man erhält Wasser bei der Reaktion von Wasserstoff mit Sauerstoff."},
        SentenceCase{0, "2 H2 + O2 -> 2 H2O", 0.0,
                     "Die Reaktion zwischen Wasserstoff und Sauerstoff ergibt Wasser."},
        SentenceCase{1, "2 H2 + O2 -> 2 H2O", 0.7,
                     "On obtient de l'eau par réaction entre l'hydrogène et l'oxygène."},
        SentenceCase{1, "2 H2 + O2 -> 2 H2O", 0.2,
                     "La réaction entre l'hydrogène et l'oxygène donne de l'eau."},
        // one reactant: decomposition
        SentenceCase{2, "2 H2O2 -> 2 H2O + O2", 0.6,
                     "Water and oxygen are obtained by decomposition of hydrogen peroxide."},
        SentenceCase{2, "2 H2O2 -> 2 H2O + O2", 0.1,
                     "The decomposition of hydrogen peroxide gives water and oxygen."},
        SentenceCase{0, "2 H2O2 -> 2 H2O + O2", 0.6,
                     "Man erhält Wasser und Sauerstoff durch Zersetzung von Wasserstoffperoxid."},
        SentenceCase{0, "2 H2O2 -> 2 H2O + O2", 0.1,
                     "Die Zersetzung von Wasserstoffperoxid ergibt Wasser und Sauerstoff."},
        SentenceCase{1, "2 H2O2 -> 2 H2O + O2", 0.6,
                     "On obtient de l'eau et de l'oxygène par décomposition du peroxyde "
                     "d'hydrogène."},
        SentenceCase{1, "2 H2O2 -> 2 H2O + O2", 0.1,
                     "La décomposition du peroxyde d'hydrogène donne de l'eau et de l'oxygène."},
        // three reactants
        SentenceCase{0, "H2 + O2 + N2 -> H2O + NO + NH3", 0.5,
                     "Man erhält Wasser, Stickstoff(II)-oxid und Ammoniak bei der Reaktion von "
                     "Wasserstoff mit Sauerstoff und Stickstoff."},
        SentenceCase{0, "H2 + O2 + N2 -> H2O", 0.3,
                     "Die Reaktion zwischen Wasserstoff, Sauerstoff und Stickstoff ergibt Wasser."},
        SentenceCase{1, "H2 + O2 + N2 -> H2O", 0.5,
                     "On obtient de l'eau par réaction entre l'hydrogène et l'oxygène et "
                     "le diazote."},
        SentenceCase{1, "H2 + O2 + N2 -> H2O", 0.3,
                     "La réaction entre l'hydrogène, l'oxygène et le diazote donne de l'eau."},
        SentenceCase{2, "H2 + O2 + N2 -> H2O + NO", 0.5,
                     "Water and nitrogen(II) oxide are obtained by the reaction of hydrogen with "
                     "oxygen and nitrogen."},
        SentenceCase{2, "H2 + O2 + N2 -> H2O", 0.3,
                     "The reaction between hydrogen, oxygen and nitrogen gives water."},
        // four reactants
        SentenceCase{0, "H2 + O2 + N2 + C -> H2O", 0.5,
                     "Man erhält Wasser bei der Reaktion von Wasserstoff mit Sauerstoff, "
                     "Stickstoff und Kohlenstoff."},
        SentenceCase{2, "H2 + O2 + N2 + C -> H2O", 0.5,
                     "Water is obtained by the reaction of hydrogen with oxygen, nitrogen and "
                     "carbon."},
        SentenceCase{1, "H2 + O2 + N2 + C -> H2O", 0.1,
                     "La réaction entre l'hydrogène, l'oxygène, le diazote et le carbone donne de "
                     "l'eau."}),
    [](const testing::TestParamInfo<SentenceCase>& info) {
        // The draw times 100 ends the row name, so 0.5 becomes 50 and two phrasings of the same
        // equation get different names.
        return LanguageRowName(info.param.lang) + "_" + TextRowName(info.param.equation) + "_" +
               std::to_string(static_cast<int>(info.param.random * 100));
    });

// The equation is filled by hand, without parsing, to give a reactant a two-word name. The
// "between" phrasing (draw 0.0) puts it in the dative, adjective ending included.
TEST(DescribeReactionCases, GermanDativeOfMultiWordNames) {
    ParsedEquation eq;
    eq.ReactantCount = 2;
    eq.ProductCount = 1;
    eq.FormulaNames[0] = "Schweflige Säure";
    eq.FormulaNames[1] = "Sauerstoff";
    eq.FormulaNames[2] = "Schwefelsäure";
    ScriptedRandom random({0.0});
    EXPECT_EQ(DescribeReaction(eq, StateIn(0), random),
              "Die Reaktion zwischen Schwefliger Säure und Sauerstoff ergibt Schwefelsäure.");
}

} // namespace
