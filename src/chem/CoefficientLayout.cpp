/*
 * Computes in one pass, from character counts alone, the left edges of every box, formula and plus
 * sign and of the arrow. It then sizes the frame, dialog and buttons from where the products start
 * (p) and end (d). Slots beyond the equation stay at OutOfSight with width 0.
 */
#include "chem/CoefficientLayout.h"

#include "app/NumberText.h"
#include <algorithm>

CoefficientLayout CoefficientLayout::Compute(const QStringList& formulas, int reactantCount,
                                             int productCount, int reactantElementLast) {
    CoefficientLayout l;
    l.boxLeft.fill(OutOfSight);
    l.formulaLeft.fill(OutOfSight);
    l.formulaWidth.fill(0);
    l.plusLeft.fill(OutOfSight);

    const int total = std::clamp(reactantCount + productCount, 0, MaxFormulas);
    const int reactants = std::clamp(reactantCount, 0, total);
    auto formulaChars = [&](int i) {
        return i < formulas.size() ? static_cast<int>(formulas.at(i).size()) : 0;
    };

    int x = StartX;
    int j = 0;
    // Places box and formula i at x and returns the right end of the formula.
    auto place = [&](int i) {
        l.boxLeft.at(i) = x;
        l.formulaLeft.at(i) = x + BoxWidth + BoxToFormula;
        // Example: "H2" as the first formula puts its box at 255 and its formula at 865, with
        // width 105*2+210 = 420, ending at 1285. The plus sign goes there, and the next box starts
        // at 1285+135+50 = 1470.
        l.formulaWidth.at(i) = 105 * formulaChars(i) + 210;
        return l.formulaLeft.at(i) + l.formulaWidth.at(i);
    };

    for (int i = 0; i < reactants; ++i) {
        const int separator = place(i);
        if (i == reactants - 1) {
            l.arrowLeft = separator;
            x = separator + ArrowWidth + SeparatorGap;
        } else {
            // j counts plus signs across both sides, and only the first MaxPlusSigns of them get a
            // position.
            if (j < MaxPlusSigns)
                l.plusLeft.at(j) = separator;
            ++j;
            x = separator + PlusWidth + SeparatorGap;
        }
    }
    if (reactants == 0) {
        l.arrowLeft = x;
        x += ArrowWidth + SeparatorGap;
    }

    const int p = x;
    l.productStart = p;
    l.frameWidth = p + 1260;
    l.frameHeight = 210 * std::max(reactantElementLast, 0) + 885;

    int d = p;
    for (int i = reactants; i < total; ++i) {
        d = place(i);
        if (i < total - 1) {
            if (j < MaxPlusSigns)
                l.plusLeft.at(j) = d;
            ++j;
            x = d + PlusWidth + SeparatorGap;
        }
    }
    l.productEnd = d;
    l.visiblePlusSigns = std::min(j, static_cast<int>(MaxPlusSigns));

    // The products decide the width only when they reach past the frame and buttons, that is when
    // d − p > 2875. Otherwise the button sits 400 past the frame and the dialog ends 400 past the
    // button.
    if (l.frameWidth + OkWidth + 800 < d + 400) {
        l.buttonLeft =
            l.frameWidth + static_cast<int>(RoundHalfEven((d - p - 860 - OkWidth) / 2.0));
        l.dialogWidth = d + 400;
    } else {
        l.buttonLeft = p + 1660;
        l.dialogWidth = OkWidth + p + 2060;
    }
    l.shapeWidth = l.dialogWidth - 300;

    l.okTop = FrameTop + l.frameHeight - ButtonHeight;
    l.hintTop = l.okTop - ButtonGap - ButtonHeight;
    l.solveTop = l.hintTop - ButtonGap - ButtonHeight;
    l.dialogHeight = FrameTop + l.frameHeight + 420;
    return l;
}
