/*
 * Tests FormulaExercise through FormulaFixture, which is given a language and a level: drawing a
 * compound, the question text, the judging of every answer box, the corrected answer, the worked
 * solution, valence simplification and the crossing arrows. Most tests follow one path. Draw a
 * named record, build a fully right answer with RightAnswer, spoil some boxes, judge it with
 * Check, apply the corrections with Corrected, and sometimes pass the result to Solution. Drawing
 * by chance is steered through values queued on the fixture's random source. Find and Weight read
 * the JudgedItems that Check returns.
 */
#include "FormulaTestSupport.h"

#include "app/LineFile.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// JudgedItem::field is compared as an int, so the enum values are cast once here.
constexpr int S1 = static_cast<int>(FormulaField::Symbol1);
constexpr int S2 = static_cast<int>(FormulaField::Symbol2);
constexpr int V1 = static_cast<int>(FormulaField::Valence1);
constexpr int V2 = static_cast<int>(FormulaField::Valence2);
constexpr int F = static_cast<int>(FormulaField::Formula);
constexpr int N = static_cast<int>(FormulaField::Name);

// Sums the right weights of the right items when right is true, or the wrong weights of the wrong
// items when it is false; items on the other side add 0.
int Weight(const JudgedItems& items, bool right) {
    return std::accumulate(items.begin(), items.end(), 0, [right](int sum, const JudgedItem& j) {
        return sum + (j.right == right ? (right ? j.rightWeight : j.wrongWeight) : 0);
    });
}

// Returns the first item judged for the field, or nullptr. The pointer points into items.
const JudgedItem* Find(const JudgedItems& items, int field) {
    for (const JudgedItem& j : items)
        if (j.field == field)
            return &j;
    return nullptr;
}
// The items must outlive the pointer: a temporary list would leave it dangling.
const JudgedItem* Find(JudgedItems&& items, int field) = delete;

} // namespace

// ---- Drawing --------------------------------------------------------------

TEST(FormulaExercise, DrawReadsTheDefaultSetThenSeedsThenPicksRecordAndOrder) {
    // The fixture uses English at level 1.
    FormulaFixture f(2, 1);
    // A default set whose level 1 holds two compounds.
    FormulaLevelSet written;
    // Level 1 of the default set holds level-1 rows 28 and 5, in that order, so index 1 is row 5.
    written.setList(1, {FormulaData::BuiltInTable(1).at(28), FormulaData::BuiltInTable(1).at(5)});
    ASSERT_TRUE(
        FormulaLevelFile::WriteLevelSetFile(FormulaLevelFile::DefaultPath(f.dir.path()), written));
    f.ts.random.push(0.6); // the second of two
    f.ts.random.push(0.4); // order 0
    // Draw loads the default file into the working lists before seeding once, then draws two
    // values: the record first and the order second.
    const FormulaDrawn& d = f.exercise.Draw();
    EXPECT_EQ(f.ts.random.seeds, 1);
    EXPECT_EQ(f.ts.random.drawn, 2);
    // The working list of level 1 has been replaced by the file's two records.
    EXPECT_EQ(f.lists.count(1), 2);
    EXPECT_EQ(d.index, 1);
    EXPECT_EQ(d.record.text, FormulaData::BuiltInTable(1).at(5));
    EXPECT_FALSE(d.symbol1First);
    EXPECT_FALSE(d.levelFileRefused);
}

TEST(FormulaExercise, AnEmptyWorkingListDrawsFromTheBuiltInTable) {
    FormulaFixture f(2, 3);
    f.lists.setList(3, {});
    // The value points at the middle of the row's slot among the 22 level-3 rows: (row + 0.5) / 22
    // scaled back by 22 gives row + 0.5, which truncates to that row.
    f.ts.random.push((BuiltInRow(3, "CuSO4.5 H2O") + 0.5) / 22);
    const FormulaDrawn& d = f.exercise.Draw();
    EXPECT_TRUE(d.fromBuiltIn);
    EXPECT_EQ(d.record.Formula, "CuSO4.5 H2O");
}

TEST(FormulaExercise, ARefusedDefaultFileIsReportedAndTheListsStay) {
    FormulaFixture f(2, 0);
    f.lists.setList(0, {FormulaData::BuiltInTable(0).at(1)});
    // The file has a header line, a count and one record, but Draw rejects it.
    ASSERT_TRUE(LineFile::WriteLines(FormulaLevelFile::DefaultPath(f.dir.path()),
                                     {"ForData ", "1", FormulaData::BuiltInTable(0).at(0)}));
    const FormulaDrawn& d = f.exercise.Draw();
    ASSERT_EQ(f.ts.host.messages.size(), 1u);
    EXPECT_EQ(f.ts.host.messages[0].text, "Sorry, can't load, not a correct data file!");
    EXPECT_TRUE(d.levelFileRefused);
    // The working list is left as set above, so its single record, level 0 row 1, is drawn.
    EXPECT_EQ(d.record.Formula, "ZnO");
}

// ---- The question -----------------------------------------------------------

struct QuestionCase {
    const char* name;
    int lang;
    int level;
    const char* formula;
    int order;
    const char* question;
};

class FormulaQuestion : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(FormulaQuestion, Reads) {
    const QuestionCase& c = GetParam();
    FormulaFixture f(c.lang, c.level);
    // Order 1 names the first symbol's component first and order 0 the second's. At level 3 the
    // question names the compound itself instead of its parts.
    EXPECT_EQ(f.Draw(c.formula, c.order).question.toStdString(), std::string(c.question));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormulaQuestion,
    ::testing::Values(
        QuestionCase{"GermanRomanValenceWithBlank", 0, 0, "Fe2O3", 1,
                     "Stellen Sie die chemische Formel der Verbindung zwischen dem Element Eisen "
                     "(in dieser Verbindung III-wertig) und dem Element Sauerstoff auf!"},
        QuestionCase{"FrenchRomanValenceWithoutBlank", 1, 0, "Fe2O3", 1,
                     "Quelle est la formule chimique du corps pur composé contenant l'élément "
                     "fer(III) et l'élément oxygène\u202f?"},
        QuestionCase{"English", 2, 0, "Fe2O3", 1,
                     "What is the chemical formula of a compound containing iron(III) and "
                     "oxygen?"},
        QuestionCase{"OrderZeroNamesTheSecondComponentFirst", 2, 0, "Fe2O3", 0,
                     "What is the chemical formula of a compound containing oxygen and "
                     "iron(III)?"},
        QuestionCase{"GermanGroupArticle", 0, 1, "(NH4)2SO4", 1,
                     "Stellen Sie die chemische Formel der Verbindung zwischen der "
                     "Ammonium-Gruppe und der Sulfat-Gruppe auf!"},
        QuestionCase{"EnglishGroupArticle", 2, 1, "(NH4)2SO4", 0,
                     "What is the chemical formula of a compound containing the sulfate group "
                     "and the ammonium group?"},
        QuestionCase{"GermanValenceTwo", 0, 0, "CuO", 1,
                     "Stellen Sie die chemische Formel der Verbindung zwischen dem Element Kupfer "
                     "(in dieser Verbindung II-wertig) und dem Element Sauerstoff auf!"},
        QuestionCase{"MaxGerman", 0, 3, "Fe(SCN)3", 1,
                     "Stellen Sie die Formel für Eisen(III)-thiocyanat auf!"},
        QuestionCase{"MaxFrench", 1, 3, "Fe(SCN)3", 0,
                     "Établissez la formule chimique du corps pur composé suivant\u00a0: "
                     "thiocyanate de fer(III)\u202f!"},
        QuestionCase{"MaxEnglish", 2, 3, "Fe(SCN)3", 1,
                     "What is the chemical formula of iron(III) thiocyanate?"}),
    RowName());

// ---- The symbols --------------------------------------------------------------

struct SymbolCase {
    const char* name;
    const char* a;
    const char* b;
    bool right1;
    bool right2;
    const char* box1; // after the corrections
    const char* box2;
    std::vector<const char*> messages;
};

class FormulaSymbols : public ::testing::TestWithParam<SymbolCase> {};

// Symbols are judged as a set. Either order is right, a duplicate counts only once, matching is
// case-sensitive, and a wrong box is corrected to the symbol not yet covered. With "Cl","X", Cl is
// right in box 1, so box 2 becomes Zn. When both boxes are wrong they take record order, Zn then
// Cl.
TEST_P(FormulaSymbols, CountCorrectAndExplain) {
    const SymbolCase& c = GetParam();
    FormulaFixture f(2, 0);
    FormulaAnswer answer = RightAnswer(f.Draw("ZnCl2").record, 2);
    answer[FormulaField::Symbol1] = c.a;
    answer[FormulaField::Symbol2] = c.b;
    const JudgedItems items = f.exercise.Check(answer);
    // Both symbol items must exist before Find's results are dereferenced.
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(Find(items, S1)->right, c.right1);
    EXPECT_EQ(Find(items, S2)->right, c.right2);
    const FormulaAnswer after = FormulaExercise::Corrected(answer, items);
    EXPECT_EQ(after[FormulaField::Symbol1], c.box1);
    EXPECT_EQ(after[FormulaField::Symbol2], c.box2);
    QStringList messages;
    for (const JudgedItem& j : items)
        if (!j.right && (j.field == S1 || j.field == S2)) {
            messages << j.message;
            EXPECT_EQ(j.title, "Symbols");
        }
    QStringList expected;
    for (const char* m : c.messages)
        expected << m;
    EXPECT_EQ(messages, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormulaSymbols,
    ::testing::Values(SymbolCase{"InOrder", "Zn", "Cl", true, true, "Zn", "Cl", {}},
                      SymbolCase{"Swapped", "Cl", "Zn", true, true, "Cl", "Zn", {}},
                      SymbolCase{"FirstThenOther",
                                 "Zn",
                                 "Br",
                                 true,
                                 false,
                                 "Zn",
                                 "Cl",
                                 {"The symbol of the element chlorine is Cl!"}},
                      SymbolCase{"SecondThenOther",
                                 "Cl",
                                 "X",
                                 true,
                                 false,
                                 "Cl",
                                 "Zn",
                                 {"The symbol of the element zinc is Zn!"}},
                      SymbolCase{"OtherThenFirst",
                                 "Q",
                                 "Zn",
                                 false,
                                 true,
                                 "Cl",
                                 "Zn",
                                 {"The symbol of the element chlorine is Cl!"}},
                      SymbolCase{"OtherThenSecond",
                                 "",
                                 "Cl",
                                 false,
                                 true,
                                 "Zn",
                                 "Cl",
                                 {"The symbol of the element zinc is Zn!"}},
                      SymbolCase{"BothOther",
                                 "zn",
                                 "cl",
                                 false,
                                 false,
                                 "Zn",
                                 "Cl",
                                 {"The symbol of the element zinc is Zn!",
                                  "The symbol of the element chlorine is Cl!"}},
                      SymbolCase{"BothFirst",
                                 "Zn",
                                 "Zn",
                                 true,
                                 false,
                                 "Zn",
                                 "Cl",
                                 {"The symbol of the element chlorine is Cl!"}},
                      SymbolCase{"BothSecond",
                                 "Cl",
                                 "Cl",
                                 true,
                                 false,
                                 "Cl",
                                 "Zn",
                                 {"The symbol of the element zinc is Zn!"}},
                      SymbolCase{"WrongLetterCase",
                                 "zn",
                                 "Cl",
                                 false,
                                 true,
                                 "Zn",
                                 "Cl",
                                 {"The symbol of the element zinc is Zn!"}}),
    RowName());

TEST(FormulaExercise, SymbolMessagesUseTheGroupArticle) {
    FormulaFixture f(0, 1);
    // In German the message uses the group article "die", and correctionText is the text that
    // Corrected writes into the box.
    FormulaAnswer answer = RightAnswer(f.Draw("(NH4)2SO4").record, 0);
    answer[FormulaField::Symbol2] = "SO3";
    const JudgedItems items = f.exercise.Check(answer);
    const JudgedItem* item = Find(items, S2);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->message, "Das Symbol für die Sulfat-Gruppe ist SO4!");
    EXPECT_EQ(item->correctionText, "SO4");
}

// ---- The valences -----------------------------------------------------------

struct ValenceCase {
    const char* name;
    int lang;
    const char* a;
    const char* b;
    const char* valence1;
    const char* valence2;
    // Right or wrong of the valence boxes 1 and 2, their texts afterwards and
    // the messages, in the order judged.
    bool right1;
    bool right2;
    const char* after1;
    const char* after2;
    std::vector<const char*> messages;
    std::vector<int> order;
};

class FormulaValences : public ::testing::TestWithParam<ValenceCase> {};

// Valences are judged against the symbols as corrected, not as typed. When box 1 holds the
// record's second symbol, the valence of box 2 is judged first.
TEST_P(FormulaValences, AreJudgedUnderTheCorrectedSymbols) {
    const ValenceCase& c = GetParam();
    FormulaFixture f(c.lang, 0);
    // Fe2O3 has iron valence III and oxygen valence 2.
    FormulaAnswer answer = RightAnswer(f.Draw("Fe2O3").record, c.lang);
    answer[FormulaField::Symbol1] = c.a;
    answer[FormulaField::Symbol2] = c.b;
    answer[FormulaField::Valence1] = c.valence1;
    answer[FormulaField::Valence2] = c.valence2;
    const JudgedItems items = f.exercise.Check(answer);
    std::vector<int> order;
    QStringList messages;
    for (const JudgedItem& j : items) {
        if (j.field != V1 && j.field != V2)
            continue;
        order.push_back(j.field);
        if (!j.right)
            messages << j.message;
    }
    EXPECT_EQ(order, c.order);
    EXPECT_EQ(Find(items, V1)->right, c.right1);
    EXPECT_EQ(Find(items, V2)->right, c.right2);
    const FormulaAnswer after = FormulaExercise::Corrected(answer, items);
    EXPECT_EQ(after[FormulaField::Valence1], c.after1);
    EXPECT_EQ(after[FormulaField::Valence2], c.after2);
    QStringList expected;
    for (const char* m : c.messages)
        expected << QString::fromUtf8(m);
    EXPECT_EQ(messages, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormulaValences,
    ::testing::Values(
        ValenceCase{
            "RomanExpectedAsArabic", 2, "Fe", "O", "3", "2", true, true, "3", "2", {}, {V1, V2}},
        ValenceCase{"LeadingBlanksAndTrailingText",
                    2,
                    "Fe",
                    "O",
                    " 3",
                    "2x",
                    true,
                    true,
                    " 3",
                    "2x",
                    {},
                    {V1, V2}},
        ValenceCase{"RomanTypedIsZero",
                    2,
                    "Fe",
                    "O",
                    "III",
                    "2",
                    false,
                    true,
                    "3",
                    "2",
                    {"The valence for the element iron is 3!"},
                    {V1, V2}},
        ValenceCase{
            "SwappedSymbolsCrosswise", 2, "O", "Fe", "2", "3", true, true, "2", "3", {}, {V2, V1}},
        ValenceCase{
            "SwappedSymbolsWrongValences",
            2,
            "O",
            "Fe",
            "3",
            "2",
            false,
            false,
            "2",
            "3",
            {"The valence for the element iron is 3!", "The valence for the element oxygen is 2!"},
            {V2, V1}},
        ValenceCase{"AfterSymbolCorrection",
                    2,
                    "O",
                    "O",
                    "2",
                    "2",
                    true,
                    false,
                    "2",
                    "3",
                    {"The valence for the element iron is 3!"},
                    {V2, V1}},
        ValenceCase{"German",
                    0,
                    "Fe",
                    "O",
                    "2",
                    "2",
                    false,
                    true,
                    "3",
                    "2",
                    {"Die Wertigkeit für das Element Eisen beträgt 3!"},
                    {V1, V2}},
        ValenceCase{"French",
                    1,
                    "Fe",
                    "O",
                    "",
                    "2",
                    false,
                    true,
                    "3",
                    "2",
                    {"La valence pour l'élément fer vaut 3\u202f!"},
                    {V1, V2}}),
    RowName());

// ---- Formula, name and the count of items -----------------------------------

TEST(FormulaExercise, AWrongFormulaIsExplainedAndCorrected) {
    FormulaFixture f(2, 0);
    FormulaAnswer answer = RightAnswer(f.Draw("Fe2O3").record, 2);
    // Formulas are compared case-sensitively; the correction is the record formula.
    answer[FormulaField::Formula] = "fe2o3";
    const JudgedItems items = f.exercise.Check(answer);
    const JudgedItem* item = Find(items, F);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->right);
    EXPECT_EQ(item->message, "The chemical formula for this compound is Fe2O3!");
    EXPECT_EQ(item->title, "Chemical formula");
    EXPECT_EQ(item->correctionText, "Fe2O3");
}

struct NameCase {
    const char* name;
    int lang;
    int level;
    const char* formula;
    const char* answer;
    bool right;
};

class FormulaName : public ::testing::TestWithParam<NameCase> {};

TEST_P(FormulaName, AcceptsEitherAlternative) {
    const NameCase& c = GetParam();
    FormulaFixture f(c.lang, c.level);
    // A name is right if it matches one of its alternatives. The cases show that an uppercase
    // first letter is accepted, as is a name without its parenthesised oxidation number, but only
    // in the drawn language. The whole joined string, an empty name and a trailing blank are all
    // wrong.
    FormulaAnswer answer = RightAnswer(f.Draw(c.formula).record, c.lang);
    answer[FormulaField::Name] = QString::fromUtf8(c.answer);
    const JudgedItems items = f.exercise.Check(answer);
    const JudgedItem* item = Find(items, N);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->right, c.right);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormulaName,
    ::testing::Values(
        NameCase{"FirstAlternative", 2, 0, "SO2", "sulfur dioxide", true},
        NameCase{"SecondAlternative", 2, 0, "SO2", "sulfur(IV) oxide", true},
        NameCase{"WholeNameIsNotAName", 2, 0, "SO2", "sulfur dioxide or sulfur(IV) oxide", false},
        NameCase{"CapitalisedAsTheCorrectionShowsIt", 2, 0, "SO2", "Sulfur dioxide", true},
        NameCase{"Empty", 2, 0, "ZnCl2", "", false},
        NameCase{"TrailingBlank", 2, 0, "ZnCl2", "zinc chloride ", false},
        NameCase{"GermanFirst", 0, 0, "HI", "Iodwasserstoff", true},
        NameCase{"GermanSecond", 0, 0, "HI", "Wasserstoffiodid", true},
        NameCase{"FrenchSecond", 1, 0, "SO2", "dioxyde de soufre", true},
        NameCase{"AlternativeOnlyInGerman", 2, 0, "PCl3", "phosphorus chloride", true},
        NameCase{"WithItsOxidationNumber", 2, 0, "PCl3", "phosphorus(III) chloride", true},
        NameCase{"FormerNameWithoutTheNumber", 1, 0, "PbO2", "oxyde de plomb", true},
        NameCase{"TodaysName", 0, 0, "PbO2", "Blei(IV)-oxid", true},
        NameCase{"FormerNameOfAnotherLanguage", 2, 0, "PbO2", "oxyde de plomb", false}),
    RowName());

// The records whose group valence the tables once gave wrong: the pupil's
// right valences, symbols, formula and name are judged right in every
// language, and the solution crosses the right valences.
TEST(FormulaExercise, TheRightValencesOfTheMendedRecordsAreRight) {
    // Each row gives the formula, its level and the right valences of the first and second
    // components.
    const struct {
        const char* formula;
        int level;
        int valence1;
        int valence2;
    } rows[] = {{"K3PO4", 1, 1, 3}, {"LiNO3", 1, 1, 1}, {"CaCO3", 1, 2, 2}, {"Pb(OH)2", 1, 2, 1}};
    for (const auto& row : rows) {
        for (int lang = 0; lang < 3; ++lang) {
            FormulaFixture f(lang, row.level);
            const CompoundRecord& r = f.Draw(QString::fromLatin1(row.formula)).record;
            ASSERT_EQ(r.Formula, QString::fromLatin1(row.formula));
            FormulaAnswer answer = RightAnswer(r, lang);
            answer[FormulaField::Valence1] = QString::number(row.valence1);
            answer[FormulaField::Valence2] = QString::number(row.valence2);
            // Every item must be right, not only the valence items.
            for (const JudgedItem& item : f.exercise.Check(answer))
                EXPECT_TRUE(item.right)
                    << row.formula << " in language " << lang << ": " << item.message.toStdString();
        }
    }
}

TEST(FormulaExercise, AWrongNameShowsTheFullNameCapitalised) {
    FormulaFixture f(2, 0);
    FormulaAnswer answer = RightAnswer(f.Draw("SO2").record, 2);
    answer[FormulaField::Name] = "";
    const JudgedItems items = f.exercise.Check(answer);
    const JudgedItem* item = Find(items, N);
    // The message shows the full stored name with all alternatives; the correction capitalises
    // only its first letter.
    EXPECT_EQ(item->message, "The name for this compound is sulfur dioxide or sulfur(IV) oxide!");
    EXPECT_EQ(item->title, "Name");
    EXPECT_EQ(item->correctionText, "Sulfur dioxide or sulfur(IV) oxide");
}

TEST(FormulaExercise, NameAlternativesSplitAtTheLastSeparatorFound) {
    using V = QStringList;
    // Without a separator the whole name is the only alternative.
    EXPECT_EQ(FormulaExercise::NameAlternatives("zinc chloride"), V{"zinc chloride"});
    EXPECT_EQ(FormulaExercise::NameAlternatives("a oder b"), V({"a", "b"}));
    EXPECT_EQ(FormulaExercise::NameAlternatives("a ou b"), V({"a", "b"}));
    // " or " is tried after " oder ", and the last separator found decides.
    EXPECT_EQ(FormulaExercise::NameAlternatives("a oder b or c"), V({"a oder b", "c"}));
    // Only the first occurrence of a separator splits.
    EXPECT_EQ(FormulaExercise::NameAlternatives("a or b or c"), V({"a", "b or c"}));
}

TEST(FormulaExercise, SixItemsBelowMaxFiveAtMax) {
    for (int level = 0; level < 4; ++level) {
        // One compound per level; level 3 uses the hydrate.
        const char* formula = level == 3   ? "CuSO4.5 H2O"
                              : level == 2 ? "KMnO4"
                              : level == 1 ? "CuSO4"
                                           : "ZnS";
        FormulaFixture f(2, level);
        const FormulaAnswer right = RightAnswer(f.Draw(formula).record, 2);
        const JudgedItems items = f.exercise.Check(right);
        // Level 3 has no name item, so a fully right answer weighs 5 there and 6 elsewhere. An
        // empty answer loses that same weight.
        const int expected = level == 3 ? 5 : 6;
        EXPECT_EQ(Weight(items, true), expected) << level;
        EXPECT_EQ(Weight(items, false), 0) << level;
        EXPECT_EQ(Weight(f.exercise.Check(FormulaAnswer{}), false), expected) << level;
        EXPECT_EQ(Find(items, N) != nullptr, level < 3);
    }
}

// ---- The solution ---------------------------------------------------------------

struct SimplifyCase {
    int k, m, k2, m2;
};

class FormulaSimplify : public ::testing::TestWithParam<SimplifyCase> {};

TEST_P(FormulaSimplify, HalvesOnceThenThirdsOnce) {
    const SimplifyCase& c = GetParam();
    // Halves both numbers once if both are even, then divides both by 3 once if both are divisible
    // by 3. This is not a full reduction: 4,4 stays 2,2, while 6,6 goes to 3,3 and then to 1,1.
    EXPECT_EQ(SimplifyValences(c.k, c.m), std::make_pair(c.k2, c.m2));
}

INSTANTIATE_TEST_SUITE_P(Cases, FormulaSimplify,
                         ::testing::Values(SimplifyCase{2, 4, 1, 2}, SimplifyCase{6, 2, 3, 1},
                                           SimplifyCase{6, 6, 1, 1}, SimplifyCase{3, 2, 3, 2},
                                           SimplifyCase{4, 4, 2, 2}, SimplifyCase{3, 6, 1, 2},
                                           SimplifyCase{1, 1, 1, 1}),
                         [](const ::testing::TestParamInfo<SimplifyCase>& info) {
                             // Builds names such as "6_6_to_1_1" from the four numbers.
                             const SimplifyCase& c = info.param;
                             return std::to_string(c.k) + "_" + std::to_string(c.m) + "_to_" +
                                    std::to_string(c.k2) + "_" + std::to_string(c.m2);
                         });

TEST(FormulaExercise, TheSolutionSimplifiesTheCorrectedValences) {
    FormulaFixture f(2, 0);
    FormulaAnswer answer = RightAnswer(f.Draw("CO2").record, 2);
    answer[FormulaField::Valence1] = "1";
    answer[FormulaField::Valence2] = "1";
    const JudgedItems items = f.exercise.Check(answer);
    // The valences 1,1 are corrected to 4 and 2. They are exchanged crosswise to 2 and 4, and
    // halving gives 1 and 2, which spells CO2. The name is capitalised.
    const FormulaSolution s = f.exercise.Solution(FormulaExercise::Corrected(answer, items));
    EXPECT_EQ(s.symbol1, "C");
    EXPECT_EQ(s.symbol2, "O");
    EXPECT_EQ(s.valence1, "4");
    EXPECT_EQ(s.valence2, "2");
    EXPECT_EQ(s.exchanged1, "2");
    EXPECT_EQ(s.exchanged2, "4");
    EXPECT_EQ(s.simplified1, "1");
    EXPECT_EQ(s.simplified2, "2");
    EXPECT_EQ(s.formula, "CO2");
    EXPECT_EQ(s.exceptionNote, "");
    EXPECT_EQ(s.name, "Carbon dioxide");
}

TEST(FormulaExercise, TheSolutionKeepsThePupilsOrderAndNotesExceptions) {
    FormulaFixture f(0, 0);
    FormulaAnswer answer = RightAnswer(f.Draw("CH4").record, 0);
    // Both symbols and valences are swapped, so nothing is wrong and the pupil's order H then C
    // stands.
    std::swap(answer[FormulaField::Symbol1], answer[FormulaField::Symbol2]);
    std::swap(answer[FormulaField::Valence1], answer[FormulaField::Valence2]);
    const FormulaSolution s =
        f.exercise.Solution(FormulaExercise::Corrected(answer, f.exercise.Check(answer)));
    EXPECT_EQ(s.symbol1, "H");
    EXPECT_EQ(s.symbol2, "C");
    // H takes C's valence 4 and C takes H's 1. Neither halving nor thirding applies, so the
    // numbers stay 4 and 1.
    EXPECT_EQ(s.simplified1, "4");
    EXPECT_EQ(s.simplified2, "1");
    EXPECT_EQ(s.exceptionNote, "ACHTUNG: Ausnahme!");
    EXPECT_EQ(s.name, "Methan");
}

TEST(FormulaExercise, ArrowsFollowTheLengthsOfTheShownSymbols) {
    // H = 8 * len(B) + 54, O = 8 * len(A) - 8.
    const QList<QLine> lines = CrossingArrowLines("Fe", "SO4");
    const QList<QLine> expected = {
        QLine(0, 16, 78, 3), QLine(75, 2, 78, 3), QLine(76, 5, 78, 3), QLine(75, 2, 76, 6),
        QLine(56, 16, 8, 3), QLine(8, 5, 8, 2),   QLine(11, 4, 8, 2),  QLine(8, 5, 11, 1),
    };
    EXPECT_EQ(lines, expected);
    // For "H" and "O", H = 8 * 1 + 54 = 62 and O = 8 * 1 - 8 = 0.
    EXPECT_EQ(CrossingArrowLines("H", "O").at(0), QLine(0, 16, 62, 3));
    EXPECT_EQ(CrossingArrowLines("H", "O").at(4), QLine(56, 16, 0, 3));
}
