/*
 * Tests the widget-free logic behind the coefficient dialog: CoefficientJudge's box validation,
 * trial values, judging, hints and balanced text, and the twip positions from
 * CoefficientLayout::Compute. Judging is checked against 2 H2 + O2 -> 2 H2O, whose formulas and
 * right coefficients are fixed at the top; the resulting items are tallied with CountJudgedItem on
 * a fresh AppState. Judge yields two items per box. The even index holds the rule against writing
 * 1, and the odd index holds the value check, which carries the box's text after judging.
 */
#include "chem/CoefficientJudge.h"
#include "chem/CoefficientLayout.h"
#include "support/LanguageState.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

namespace {

// Index-aligned with WaterCoefficients: formula k has right coefficient k.
const QStringList WaterFormulas{"H2", "O2", "H2O"};
const QList<int> WaterCoefficients{2, 1, 2};

struct Tally {
    int correct = 0;
    int errors = 0;
};

// The counters the items leave, counted as the answer dialog counts them.
Tally Count(const JudgedItems& items) {
    // A fresh state for each call, so counts start at zero and the tallies of different rows never
    // mix.
    AppState s;
    for (const JudgedItem& item : items)
        CountJudgedItem(s, item);
    return {s.CorrectCount, s.ErrorCount};
}

} // namespace

struct TypedRow {
    const char* name;
    const char* typed;
    std::optional<QString> becomes; // none: the box keeps what was typed
};

class CoefficientTyped : public testing::TestWithParam<TypedRow> {};

// ValidatedBoxText returns nullopt to keep the typed text, an empty string to clear the box, or a
// replacement. Anything that is not a whole number of at least 1 is cleared, including 0.5 and -2,
// and whole numbers above 999 become 999.
TEST_P(CoefficientTyped, EmptiesBelowOneAndCapsAt999) {
    EXPECT_EQ(CoefficientJudge::ValidatedBoxText(QString::fromLatin1(GetParam().typed)),
              GetParam().becomes);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, CoefficientTyped,
    testing::Values(TypedRow{"Empty", "", std::nullopt}, TypedRow{"Zero", "0", QString()},
                    TypedRow{"Negative", "-2", QString()}, TypedRow{"Fraction", "0.5", QString()},
                    TypedRow{"Letters", "ab", QString()}, TypedRow{"One", "1", std::nullopt},
                    TypedRow{"TwoDigits", "12", std::nullopt},
                    TypedRow{"Largest", "999", std::nullopt}, TypedRow{"Thousand", "1000", "999"},
                    TypedRow{"FourDigits", "4711", "999"}),
    RowName());

TEST(CoefficientJudge, TrialCoefficientOfABox) {
    // An empty box stands for 1. 1.5 and 2.5 both give 2, so the value is neither truncated (1.5
    // would give 1) nor rounded half up (2.5 would give 3).
    EXPECT_EQ(CoefficientJudge::TrialCoefficient(""), 1);
    EXPECT_EQ(CoefficientJudge::TrialCoefficient("3"), 3);
    EXPECT_EQ(CoefficientJudge::TrialCoefficient("1.5"), 2);
    EXPECT_EQ(CoefficientJudge::TrialCoefficient("2.5"), 2);
}

struct WaterRow {
    const char* name;
    QStringList boxes; // 2 H2 + O2 -> 2 H2O
    int correct;
    int errors;
    QStringList after;
};

class CoefficientOk : public testing::TestWithParam<WaterRow> {};

// The odd item of each box carries correctionText, the box's text after judging.
TEST_P(CoefficientOk, JudgesTwoItemsPerBox) {
    const WaterRow& r = GetParam();
    const auto items =
        CoefficientJudge::Judge(StateIn(2), r.boxes, WaterCoefficients, WaterFormulas);
    ASSERT_EQ(items.size(), 6u);
    const Tally t = Count(items);
    EXPECT_EQ(t.correct, r.correct);
    EXPECT_EQ(t.errors, r.errors);
    for (int box = 0; box < 3; ++box)
        EXPECT_EQ(items.at(2 * box + 1).correctionText, r.after.at(box)) << "box " << box;
}

// WrittenOneWhereTwoIsRight traced: box 0's 1 breaks the rule (error) and its value 1 is wrong
// (error), while boxes 1 and 2 earn two points each. That gives 4 correct and 2 errors, and box 0
// becomes 2. Decimal rows keep their typed text because their values count as right.
INSTANTIATE_TEST_SUITE_P(
    Water, CoefficientOk,
    testing::Values(
        WaterRow{"AllRightOneLeftOut", {"2", "", "2"}, 6, 0, {"2", "", "2"}},
        WaterRow{"WrittenOne", {"2", "1", "2"}, 5, 1, {"2", "", "2"}},
        WaterRow{
            "OnePointFiveAndTwoPointFiveCountAsTwo", {"1.5", "", "2.5"}, 6, 0, {"1.5", "", "2.5"}},
        WaterRow{"EmptyWhereTwoIsRight", {"", "", "2"}, 5, 1, {"2", "", "2"}},
        WaterRow{"WrittenOneWhereTwoIsRight", {"1", "", "2"}, 4, 2, {"2", "", "2"}}),
    RowName());

TEST(CoefficientJudge, MessagesNameTheRuleAndTheRightCoefficient) {
    const AppState s = StateIn(2);
    const auto written =
        CoefficientJudge::Judge(s, {"2", "1", "2"}, WaterCoefficients, WaterFormulas);
    // Items 2 and 3 are box 1's: first the written 1, then its value.
    EXPECT_EQ(written.at(2).field, 1);
    EXPECT_EQ(written.at(3).field, 1);
    EXPECT_FALSE(written.at(2).right);
    EXPECT_TRUE(written.at(3).right);
    EXPECT_EQ(written.at(2).message, "A coefficient of 1 is not written in an equation!");
    EXPECT_EQ(written.at(2).title, "Stop!");

    // An empty box whose right value is 3: nothing written is right, the value is not.
    const auto empty = CoefficientJudge::Judge(s, {"", "2"}, {3, 2}, {"O2", "O3"});
    EXPECT_TRUE(empty.at(0).right);
    EXPECT_FALSE(empty.at(1).right);
    EXPECT_EQ(empty.at(1).message, "The coefficient for O2 is 3!");
    EXPECT_EQ(empty.at(1).correctionText, "3");
}

// EquationHint takes the boxes, a second per-box list, the right coefficients and the formulas,
// and reports the first box that fails either check.
TEST(CoefficientJudge, HintRevealsTheFirstWrongBoxOnly) {
    AppState s = StateIn(2);
    auto hint = CoefficientJudge::EquationHint(s, {"2", "", "2"}, {2, 1, 2}, WaterCoefficients,
                                               WaterFormulas);
    EXPECT_TRUE(hint.allRight);
    EXPECT_EQ(hint.message, "All coefficients are correct!");
    EXPECT_EQ(hint.title, "Hint");

    hint = CoefficientJudge::EquationHint(s, {"", "1", "3"}, {1, 1, 3}, WaterCoefficients,
                                          WaterFormulas);
    EXPECT_FALSE(hint.allRight);
    EXPECT_EQ(hint.box, 0);
    EXPECT_EQ(hint.message,
              QString::fromUtf8("óThe coefficient for H2 is 2!¥(This counts as 1 error)"));
    EXPECT_EQ(hint.title, "Hint");

    hint = CoefficientJudge::EquationHint(s, {"2", "1", "3"}, {2, 1, 3}, WaterCoefficients,
                                          WaterFormulas);
    EXPECT_EQ(hint.box, 1);
    EXPECT_EQ(hint.message,
              QString::fromUtf8(
                  "óA coefficient of 1 is not written in an equation!¥(This counts as 1 error)"));
    // A written 1 keeps the rule's own "Stop!" title, even inside a hint.
    EXPECT_EQ(hint.title, "Stop!");

    // Language index 0 gives the German texts.
    SetLanguage(s, 0);
    hint = CoefficientJudge::EquationHint(s, {"2", "", "3"}, {2, 1, 3}, WaterCoefficients,
                                          WaterFormulas);
    EXPECT_EQ(hint.message,
              QString::fromUtf8("óDer Koeffizient für H2O ist 2!¥(Dies kostet Sie 1 Punkt)"));
}

TEST(CoefficientJudge, BalancedEquationText) {
    // The first argument is the reactant count; a coefficient of 1 is left out, so Ag2S and S
    // stand bare.
    EXPECT_EQ(CoefficientJudge::BalancedEquationText(2, WaterCoefficients, WaterFormulas),
              "2 H2 + O2 -> 2 H2O");
    EXPECT_EQ(CoefficientJudge::BalancedEquationText(1, {1, 2, 1}, {"Ag2S", "Ag", "S"}),
              "Ag2S -> 2 Ag + S");
}

TEST(CoefficientLayout, FourFormulasOnEachSideUseEveryControl) {
    // Four on each side (the largest built-in equations have 4 + 4 as well).
    const QStringList formulas{"Na2Cr2O7",  "NaI", "H2SO4",  "HCl",
                               "Cr2(SO4)3", "I2",  "Na2SO4", "H2O"};
    // Compute gets 4, 4, 4 here and 1, 1, 1 below; with these, the frame height checked below is
    // 210 * 4 + 885 = 1725.
    const auto l = CoefficientLayout::Compute(formulas, 4, 4, 4);
    for (int i = 0; i < 8; ++i) {
        EXPECT_LT(l.boxLeft.at(i), CoefficientLayout::OutOfSight) << i;
        // Each formula label starts 610 twips after its box.
        EXPECT_EQ(l.formulaLeft.at(i), l.boxLeft.at(i) + 610) << i;
        if (i > 0) {
            // No box overlaps the formula before it.
            EXPECT_GT(l.boxLeft.at(i), l.formulaLeft.at(i - 1) + l.formulaWidth.at(i - 1)) << i;
        }
    }
    EXPECT_EQ(l.visiblePlusSigns, 6);
    for (int j = 0; j < 6; ++j)
        EXPECT_LT(l.plusLeft.at(j), CoefficientLayout::OutOfSight);
    // Box 0 at 255; Na2Cr2O7 is 8 characters wide: 105 * 8 + 210.
    EXPECT_EQ(l.boxLeft.at(0), 255);
    EXPECT_EQ(l.formulaWidth.at(0), 1050);
    EXPECT_EQ(l.plusLeft.at(0), 255 + 610 + 1050);
    // After the formula that ends at 1915 come 135 and a gap of 50, so box 1 starts at 2100.
    EXPECT_EQ(l.boxLeft.at(1), 255 + 610 + 1050 + 135 + 50);
    // The arrow follows the last reactant; products start 50 after it.
    EXPECT_EQ(l.arrowLeft, l.formulaLeft.at(3) + l.formulaWidth.at(3));
    // Products start 305 past the arrow, the same offset the two-formula test checks.
    EXPECT_EQ(l.productStart, l.arrowLeft + 255 + 50);
    EXPECT_EQ(l.boxLeft.at(4), l.productStart);
    EXPECT_EQ(l.productEnd, l.formulaLeft.at(7) + l.formulaWidth.at(7));
    // Wide equation: the buttons sit centred right of the atom frame.
    EXPECT_EQ(l.frameWidth, l.productStart + 1260);
    EXPECT_EQ(l.dialogWidth, l.productEnd + 400);
    // Wide case: the buttons take half of what remains of productEnd - productStart once 860 and
    // 1215 are taken off.
    EXPECT_EQ(l.buttonLeft, l.frameWidth + (l.productEnd - l.productStart - 860 - 1215) / 2);
    EXPECT_EQ(l.shapeWidth, l.dialogWidth - 300);
    EXPECT_EQ(l.frameHeight, 210 * 4 + 885);
    EXPECT_EQ(l.dialogHeight, CoefficientLayout::FrameTop + l.frameHeight + 420);
    EXPECT_EQ(l.okTop + CoefficientLayout::ButtonHeight,
              CoefficientLayout::FrameTop + l.frameHeight);
}

TEST(CoefficientLayout, TwoFormulasLeaveOnlyTwoBoxesAndTheArrow) {
    // Ag2S is 4 characters, so it is 105 * 4 + 210 = 630 wide: the arrow sits at 255 + 610 + 630 =
    // 1495 and the only product box at 1800.
    const auto l = CoefficientLayout::Compute({"Ag2S", "Ag"}, 1, 1, 1);
    EXPECT_EQ(l.boxLeft.at(0), 255);
    EXPECT_EQ(l.arrowLeft, 255 + 610 + 630);
    EXPECT_EQ(l.boxLeft.at(1), l.arrowLeft + 305);
    // Unused boxes and plus signs stay in the layout, placed at OutOfSight.
    for (int i = 2; i < 8; ++i)
        EXPECT_EQ(l.boxLeft.at(i), CoefficientLayout::OutOfSight);
    for (int j = 0; j < 6; ++j)
        EXPECT_EQ(l.plusLeft.at(j), CoefficientLayout::OutOfSight);
    EXPECT_EQ(l.visiblePlusSigns, 0);
    // Narrow equation: the buttons go 400 right of the atom frame.
    EXPECT_EQ(l.buttonLeft, l.productStart + 1660);
    // Narrow case: the buttons start at productStart + 1260 + 400, and the dialog reaches 1215
    // past them plus another 400.
    EXPECT_EQ(l.dialogWidth, 1215 + l.productStart + 2060);
}
