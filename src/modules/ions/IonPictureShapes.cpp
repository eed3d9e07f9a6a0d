/*
 * Computes the Bohr model and Lewis symbol pictures as plain shapes: coloured discs for the Bohr
 * model and dot or bar marks for the Lewis symbol. BohrModelDiscs combines BohrBackgroundRadius
 * and BohrElectronCentres into one drawing list, where later discs paint over earlier ones.
 * LewisSymbolMarks places marks on four sides of the letters. LewisLetterBox derives, from the
 * same side constants, the area those marks leave clear. Coordinates are canvas pixels with y
 * downwards, and electron positions are rounded half-even.
 */
#include "modules/ions/IonPictureShapes.h"

#include "app/NumberText.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int ElectronRadius = 2;
constexpr int NucleusRadius = 2;

// Every shell index past M, including any above 3, shares the N colour.
PictureColour ShellColour(int shell) {
    switch (shell) {
    case 0:
        return PictureColour::KShell;
    case 1:
        return PictureColour::LShell;
    case 2:
        return PictureColour::MShell;
    default:
        return PictureColour::NShell;
    }
}

int RoundedHalfEven(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

} // namespace

// The background grows in 10-pixel steps with the outermost occupied shell: 17 for K only, 27 up
// to L, 37 up to M, 47 with N. A model with no electrons at all also gets 47.
int BohrBackgroundRadius(int k, int l, int m, int n) {
    const bool empty = k == 0 && l == 0 && m == 0 && n == 0;
    if (empty || n > 0)
        return 47;
    if (m > 0)
        return 37;
    if (l > 0)
        return 27;
    return 17;
}

std::vector<PicturePoint> BohrElectronCentres(int shell, int count) {
    if (count < 1 || count > 8)
        return {};
    // Right, top, left, bottom, then the diagonals.
    static constexpr int Angles[8] = {90, 180, 270, 360, 45, 135, 225, 315};
    // Shell s sits on radius 10s + 10 (K 10, L 20, M 30, N 40), five pixels inside the 10s + 15
    // disc drawn for that shell.
    const double r = 10.0 * shell + 10.0;
    std::vector<PicturePoint> centres;
    for (int e = 0; e < count; ++e) {
        // Two electrons face each other: right and left.
        const int angle = count == 2 && e == 1 ? 270 : Angles[e];
        // sin gives x and cos gives y, so with y downwards 90° lies right of centre, 180° above
        // it, 270° left and 360° below. A lone K electron at 90° lands at (59, 48).
        const double a = angle * std::numbers::pi / 180.0;
        centres.push_back({RoundedHalfEven(r * std::sin(a) + BohrCentreX),
                           RoundedHalfEven(r * std::cos(a) + BohrCentreY)});
    }
    return centres;
}

std::vector<PictureDisc> BohrModelDiscs(int k, int l, int m, int n) {
    std::vector<PictureDisc> discs;
    // The background goes first with a black outline, so every later disc is painted over it.
    discs.push_back({BohrCentreX, BohrCentreY, BohrBackgroundRadius(k, l, m, n),
                     PictureColour::Blue, PictureColour::Black});
    const int counts[4] = {k, l, m, n};
    // Shells are drawn from N inwards, so each smaller shell disc and its electrons lie on top of
    // the larger ones. A zero or negative count skips the shell. A count above 8 draws the shell
    // disc but no electrons, because BohrElectronCentres returns none.
    for (int shell = 3; shell >= 0; --shell) {
        if (counts[shell] <= 0)
            continue;
        const PictureColour colour = ShellColour(shell);
        discs.push_back({BohrCentreX, BohrCentreY, 10 * shell + 15, colour, colour});
        for (const PicturePoint& p : BohrElectronCentres(shell, counts[shell]))
            discs.push_back(
                {p.x, p.y, ElectronRadius, PictureColour::Electron, PictureColour::Electron});
    }
    // The nucleus is the last disc, so nothing covers it.
    discs.push_back(
        {BohrCentreX, BohrCentreY, NucleusRadius, PictureColour::White, PictureColour::White});
    return discs;
}

namespace {

// x of the right-hand dot and bar.
int LewisRightX(int symbolLength) {
    // The right side moves 7 pixels further for each character after the first: x 17 for one
    // letter, 24 for two.
    return 7 * symbolLength - 7 + 17;
}

constexpr int LewisSideX = 4;
constexpr int LewisTopY = 2;
constexpr int LewisBottomY = 14;
// A dot reaches one pixel around its centre; a bar covers its line and the
// pixels right of or below it.
constexpr int DotReach = 1;
// A blank pixel between the marks and the letters, so that no mark seems to
// touch them.
constexpr int Gap = 1;

} // namespace

// A bar covers its own line plus one pixel right or below, so the left and top edges add DotReach
// + 1 + Gap. The right and bottom edges are exclusive, so they subtract only reach and gap. A
// one-letter symbol gives left 7, top 5, right 15, bottom 12.
PictureBox LewisLetterBox(int symbolLength) {
    return {LewisSideX + DotReach + 1 + Gap, LewisTopY + DotReach + 1 + Gap,
            LewisRightX(symbolLength) - DotReach - Gap, LewisBottomY - DotReach - Gap};
}

std::vector<LewisMark> LewisSymbolMarks(int count, int symbolLength) {
    if (count < 0 || count > 8)
        return {};
    // a is the width added by characters past the first, and h = a / 2 centres the top and bottom
    // marks. The dot sits at h + 10 and the bar runs from h + 8 to h + 14; for two letters a = 7
    // and h = 3, so the dot is at 13 and the bar from 11 to 17.
    const int a = 7 * symbolLength - 7;
    const int b = LewisRightX(symbolLength);
    const int h = a / 2;
    const int c = h + 10;
    const int d = h + 8;
    const int e = h + 14;

    enum Side { Left, Right, Top, Bottom };
    auto dot = [&](Side side) -> LewisMark {
        switch (side) {
        case Left:
            // Left and right dots sit at mid-height y 7, while left and right bars run from y 4 to
            // 11.
            return {false, {LewisSideX, 7}, {LewisSideX, 7}};
        case Right:
            return {false, {b, 7}, {b, 7}};
        case Top:
            return {false, {c, LewisTopY}, {c, LewisTopY}};
        case Bottom:
            return {false, {c, LewisBottomY}, {c, LewisBottomY}};
        }
        // Reached by none of the four enumerators; it keeps every path returning a value.
        return {};
    };
    auto bar = [&](Side side) -> LewisMark {
        switch (side) {
        case Left:
            return {true, {LewisSideX, 4}, {LewisSideX, 11}};
        case Right:
            return {true, {b, 4}, {b, 11}};
        case Top:
            return {true, {d, LewisTopY}, {e, LewisTopY}};
        case Bottom:
            return {true, {d, LewisBottomY}, {e, LewisBottomY}};
        }
        return {};
    };

    struct Row {
        std::vector<Side> dots;
        std::vector<Side> bars;
    };
    // Row n gives, for n outer electrons, the sides with a single dot and the sides with a bar
    // standing for a pair. Up to four electrons each get their own side, and each further electron
    // turns a dot into a bar. For 6 that leaves dots right and bottom and bars left and top,
    // counting 2 + 2·2 = 6.
    static const Row Rows[9] = {
        {{}, {}},
        {{Right}, {}},
        {{Left, Right}, {}},
        {{Left, Right, Top}, {}},
        {{Left, Right, Top, Bottom}, {}},
        {{Right, Top, Bottom}, {Left}},
        {{Right, Bottom}, {Left, Top}},
        {{Right}, {Left, Top, Bottom}},
        {{}, {Left, Right, Top, Bottom}},
    };
    std::vector<LewisMark> marks;
    // All dots are pushed before any bar, which is the order the caller receives.
    for (Side s : Rows[count].dots)
        marks.push_back(dot(s));
    for (Side s : Rows[count].bars)
        marks.push_back(bar(s));
    return marks;
}
