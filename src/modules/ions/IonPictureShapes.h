#pragma once

#include <QString>

#include <vector>

// What the Bohr and Lewis pictures of the ions module are made of, in canvas
// pixels (origin top left, y downwards). The widget layer rasterises these
// shapes; keeping them here lets the rules be checked without any painting.

enum class PictureColour { KShell, LShell, MShell, NShell, Electron, Blue, Black, White };

// A filled circle: every pixel whose centre lies closer than radius + 1/2 to
// the centre; those of them next to a pixel outside form the 1-pixel outline.
struct PictureDisc {
    int x = 0;
    int y = 0;
    int radius = 0;
    PictureColour fill = PictureColour::Blue;
    PictureColour outline = PictureColour::Black;
};

// The Bohr model canvas and its shapes.
inline constexpr int BohrCanvasWidth = 103;
inline constexpr int BohrCanvasHeight = 100;
inline constexpr int BohrCentreX = 49;
inline constexpr int BohrCentreY = 48;

// Radius of the background disc for the shell counts (K, L, M, N).
int BohrBackgroundRadius(int k, int l, int m, int n);

// Where the electrons of a shell (0 K … 3 N) holding count electrons sit; a
// count outside 1 to 8 has none drawn.
struct PicturePoint {
    int x = 0;
    int y = 0;
    bool operator==(const PicturePoint&) const = default;
};
std::vector<PicturePoint> BohrElectronCentres(int shell, int count);

// Every disc of the model in drawing order: background, then each occupied
// shell from the outside in with its electrons, then the nucleus.
std::vector<PictureDisc> BohrModelDiscs(int k, int l, int m, int n);

// The Lewis symbol canvas.
inline constexpr int LewisCanvasWidth = 49;
inline constexpr int LewisCanvasHeight = 25;
// The part of the canvas the Lewis picture boxes show: the marks of a
// two-letter symbol with as much blank on the right as on the left.
inline constexpr int LewisBoxWidth = 29;
inline constexpr int LewisBoxHeight = 17;

// A Lewis dot (a filled circle of radius 1 at from) or bar (a line of width 2
// from from to to).
struct LewisMark {
    bool bar = false;
    PicturePoint from;
    PicturePoint to;
};

// The dots, then the bars, around a symbol of symbolLength characters for
// count outer electrons; nothing for a count outside 0 to 8.
std::vector<LewisMark> LewisSymbolMarks(int count, int symbolLength);

// A box of canvas pixels: x from left to right - 1, y from top to bottom - 1.
struct PictureBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

// The pixels between the four sides of a Lewis symbol of symbolLength
// characters that no dot or bar of any count reaches, a blank pixel away
// from them: the letters are printed inside it so that no mark ever covers
// or touches them.
PictureBox LewisLetterBox(int symbolLength);
