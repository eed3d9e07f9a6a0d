/*
 * Checks the pictures the ions module draws: Bohr models as rings with electrons on a 103 by 100
 * canvas, Lewis symbols as letters with dots and bars on a 49 by 25 canvas, scaled copies of both,
 * and the Lewis picture box that prints a symbol inside a border. Most checks read single canvas
 * pixels through CanvasPixel and compare them with fixed colours, so the colour constants and
 * coordinates here must follow the drawing code exactly. The letter tests first print a symbol
 * with no electrons to find the box its letters fill. They then draw every count from one to eight
 * and require no blue pixel in or right beside that box. The last test checks the text a picture
 * box gives a screen reader.
 */
#include "modules/ions/ui/IonDrawings.h"
#include "modules/ions/IonData.h"
#include "modules/ions/IonExercise.h"
#include "support/RowName.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Expected colours: blue for the rim, dots and bars, black for the outline, white where the Empty
// case shows the centre and the area past the outline, yellow for electrons, and one shade per
// shell ring from K to N, with more green the further out the shell lies.
const QColor Blue(0, 0, 255);
const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
const QColor Yellow(255, 255, 0);
const QColor KShell(0, 100, 255);
const QColor LShell(0, 150, 255);
const QColor MShell(0, 200, 255);
const QColor NShell(0, 255, 255);

// One expected colour at canvas coordinates x, y.
struct Pixel {
    int x;
    int y;
    QColor colour;
};

// k, l, m and n are passed to DrawBohrModel in that order; pixels lists the spots to check, and
// name labels the row.
struct BohrCase {
    const char* name;
    int k, l, m, n;
    std::vector<Pixel> pixels;
};

class BohrModel : public testing::TestWithParam<BohrCase> {};

// The size is asserted first so that the pixel reads stay inside the image, and each mismatch
// reports its coordinates. The cases fix the radii: electrons of K sit 10 pixels from the centre,
// L 20, M 30 and N 40. The outermost ring drawn reaches 5 pixels past its electrons before the
// blue rim, e.g. K colour at 64 and blue at 65 for the lithium ion. Diagonal electrons of L sit 14
// pixels along each axis (20 sin 45 = 14.14), as at (63, 62).
TEST_P(BohrModel, HasItsColoursWhereThePartPutsThem) {
    const BohrCase& c = GetParam();
    const QImage image = DrawBohrModel(c.k, c.l, c.m, c.n);
    ASSERT_EQ(image.size(), QSize(103, 100));
    for (const Pixel& p : c.pixels)
        EXPECT_EQ(CanvasPixel(image, p.x, p.y), p.colour) << "at " << p.x << "," << p.y;
}

// Along the line y = 48 from the centre (49, 48): nucleus, rings and their
// electrons, the blue rim, the black outline, then the cleared canvas.
INSTANTIATE_TEST_SUITE_P(
    Pixels, BohrModel,
    testing::Values(
        BohrCase{"Empty",
                 0,
                 0,
                 0,
                 0,
                 {{49, 48, White},
                  {59, 48, Blue},
                  {95, 48, Blue},
                  {96, 48, Black},
                  {97, 48, White},
                  {49, 1, Black},
                  {2, 48, Black}}},
        BohrCase{"LithiumIon",
                 2,
                 0,
                 0,
                 0,
                 {{49, 48, White},
                  {59, 48, Yellow},
                  {39, 48, Yellow},
                  {49, 38, KShell},
                  {64, 48, KShell},
                  {65, 48, Blue},
                  {66, 48, Black},
                  {67, 48, White}}},
        BohrCase{"LithiumAtom",
                 2,
                 1,
                 0,
                 0,
                 {{59, 48, Yellow},
                  {39, 48, Yellow},
                  {69, 48, Yellow},
                  {29, 48, LShell},
                  {49, 28, LShell},
                  {74, 48, LShell},
                  {75, 48, Blue},
                  {76, 48, Black},
                  {77, 48, White}}},
        BohrCase{"SodiumAtom",
                 2,
                 8,
                 1,
                 0,
                 {{79, 48, Yellow},
                  {19, 48, MShell},
                  {84, 48, MShell},
                  {85, 48, Blue},
                  {86, 48, Black},
                  {87, 48, White},
                  {63, 62, Yellow},
                  {35, 34, Yellow}}},
        BohrCase{"PotassiumAtom",
                 2,
                 8,
                 8,
                 1,
                 {{89, 48, Yellow},
                  {9, 48, NShell},
                  {49, 8, NShell},
                  {94, 48, NShell},
                  {95, 48, Blue},
                  {96, 48, Black}}},
        BohrCase{"CalciumAtom",
                 2,
                 8,
                 8,
                 2,
                 {{89, 48, Yellow}, {9, 48, Yellow}, {49, 8, NShell}, {49, 88, NShell}}},
        BohrCase{"FiveElectronsReachTheFirstDiagonal",
                 2,
                 5,
                 0,
                 0,
                 {{69, 48, Yellow},
                  {49, 28, Yellow},
                  {29, 48, Yellow},
                  {49, 68, Yellow},
                  {63, 62, Yellow},
                  {35, 62, LShell}}},
        BohrCase{"CountAboveEightDrawsTheRingWithoutElectrons",
                 2,
                 9,
                 0,
                 0,
                 {{69, 48, LShell}, {49, 28, LShell}, {59, 48, Yellow}, {76, 48, Black}}}),
    RowName());

// Shell 0 has radius 10, so its single electron lands 10 to the right of the centre at (59, 48).
// Shell 3 has radius 40, so its eighth electron lies 28 left and 28 below the centre: 49 - 28 =
// 21, 48 + 28 = 76. A count of 9 gives no centres, matching the ring without electrons in the Bohr
// cases.
TEST(BohrModel, ElectronAnglesRoundHalvesToEven) {
    // 90 degrees on the K shell: sin = 1, cos = 6e-17; the diagonals of the
    // N shell: 40 sin 45 = 28.28.
    EXPECT_EQ(BohrElectronCentres(0, 1), (std::vector<PicturePoint>{{59, 48}}));
    EXPECT_EQ(BohrElectronCentres(3, 8).back(), (PicturePoint{21, 76}));
    EXPECT_TRUE(BohrElectronCentres(1, 9).empty());
}

// At scale 2.0 both sides double to 206 by 200. Each canvas pixel must reappear unchanged at all
// four device pixels of its 2 by 2 block, with d % 2 and d / 2 giving the offsets (0,0), (1,0),
// (0,1) and (1,1), so any blending at ring edges fails. ASSERT stops at the first bad pixel.
TEST(BohrModel, ScaledPictureRepeatsEveryCanvasPixelAsASharpBlock) {
    const QImage plain = DrawBohrModel(2, 8, 8, 1);
    const QImage doubled = DrawBohrModel(2, 8, 8, 1, 2.0);
    ASSERT_EQ(doubled.size(), QSize(206, 200));
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 103; ++x) {
            const QRgb expected = plain.pixel(x, y);
            for (int d = 0; d < 4; ++d)
                ASSERT_EQ(doubled.pixel(2 * x + d % 2, 2 * y + d / 2), expected) << x << "," << y;
        }
    }
}

// What one side of a Lewis symbol shows.
enum class Side { None, Dot, Bar };

struct LewisCase {
    const char* name;
    int count;
    Side left, right, top, bottom;
};

class LewisSymbol : public testing::TestWithParam<std::tuple<LewisCase, const char*>> {};

// Classifies one side from two canvas pixels. A bar covers both the mark's centre and a point
// toward the bar's end, and a dot covers only the centre. A centre that is not blue means no mark,
// whatever the end shows.
Side SideAt(const QImage& image, PicturePoint centre, PicturePoint barEnd) {
    const bool centreBlue = CanvasPixel(image, centre.x, centre.y) == Blue;
    const bool endBlue = CanvasPixel(image, barEnd.x, barEnd.y) == Blue;
    if (centreBlue && endBlue)
        return Side::Bar;
    return centreBlue ? Side::Dot : Side::None;
}

// Each side is read at its mark's centre and at the point a bar would reach: left at column 4,
// right at column b, top at row 2 and bottom at row 14. For "Na", for instance, the right side is
// read at (24, 7) and (24, 11).
TEST_P(LewisSymbol, ShowsDotsAndBarsPerCount) {
    const auto& [c, symbol] = GetParam();
    const QString text = QString::fromLatin1(symbol);
    const QImage image = DrawLewisSymbol(c.count, text);
    ASSERT_EQ(image.size(), QSize(49, 25));
    // b, c and d of the Part for one and two letters.
    const bool two = text.size() == 2;
    const int b = two ? 24 : 17;
    const int cx = two ? 13 : 10;
    const int d = two ? 11 : 8;
    EXPECT_EQ(SideAt(image, {4, 7}, {4, 4}), c.left);
    EXPECT_EQ(SideAt(image, {b, 7}, {b, 11}), c.right);
    EXPECT_EQ(SideAt(image, {cx, 2}, {d, 2}), c.top);
    EXPECT_EQ(SideAt(image, {cx, 14}, {d, 14}), c.bottom);

    // The symbol itself is printed in dark ink.
    int ink = 0;
    // Counts dark pixels, those with lightness under 100, in rows 0 to 13 between the left and
    // right marks: 9 columns for one letter, 16 for two. More than six shows that the letters were
    // printed at every count, 0 and the out-of-range 9 included.
    for (int y = 0; y < 14; ++y)
        for (int x = 6; x < (two ? 22 : 15); ++x)
            ink += CanvasPixel(image, x, y).lightness() < 100 ? 1 : 0;
    EXPECT_GT(ink, 6);
}

// Every count from 0 to 9 runs with a one-letter and a two-letter symbol, giving 20 cases named
// like Five_Na. Up to four electrons add dots in the order right, left, top, bottom. From five on,
// sides change from dot to bar in the order left, top, bottom, right, and 9 draws no mark.
INSTANTIATE_TEST_SUITE_P(
    Counts, LewisSymbol,
    testing::Combine(
        testing::Values(LewisCase{"Zero", 0, Side::None, Side::None, Side::None, Side::None},
                        LewisCase{"One", 1, Side::None, Side::Dot, Side::None, Side::None},
                        LewisCase{"Two", 2, Side::Dot, Side::Dot, Side::None, Side::None},
                        LewisCase{"Three", 3, Side::Dot, Side::Dot, Side::Dot, Side::None},
                        LewisCase{"Four", 4, Side::Dot, Side::Dot, Side::Dot, Side::Dot},
                        LewisCase{"Five", 5, Side::Bar, Side::Dot, Side::Dot, Side::Dot},
                        LewisCase{"Six", 6, Side::Bar, Side::Dot, Side::Bar, Side::Dot},
                        LewisCase{"Seven", 7, Side::Bar, Side::Dot, Side::Bar, Side::Bar},
                        LewisCase{"Eight", 8, Side::Bar, Side::Bar, Side::Bar, Side::Bar},
                        LewisCase{"OutOfRange", 9, Side::None, Side::None, Side::None, Side::None}),
        testing::Values("O", "Na")),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
    });

// For count 1 on "Na", the dot covers (24, 7) and (25, 8) but neither (26, 7) nor (24, 9). For
// count 8 on "O", the left bar fills columns 4 and 5 from row 4 to row 11 and no further, and the
// top bar fills row 3 from column 8 to 14, with (15, 2) left clear.
TEST(LewisSymbolPicture, DotIsThreePixelsWideAndBarTwoPixelsThick) {
    const QImage one = DrawLewisSymbol(1, QStringLiteral("Na"));
    EXPECT_EQ(CanvasPixel(one, 24, 7), Blue);
    EXPECT_EQ(CanvasPixel(one, 25, 8), Blue);
    EXPECT_NE(CanvasPixel(one, 26, 7), Blue);
    EXPECT_NE(CanvasPixel(one, 24, 9), Blue);

    const QImage eight = DrawLewisSymbol(8, QStringLiteral("O"));
    for (int y = 4; y <= 11; ++y) {
        EXPECT_EQ(CanvasPixel(eight, 4, y), Blue);
        EXPECT_EQ(CanvasPixel(eight, 5, y), Blue);
    }
    EXPECT_NE(CanvasPixel(eight, 4, 12), Blue);
    EXPECT_NE(CanvasPixel(eight, 3, 7), Blue);
    for (int x = 8; x <= 14; ++x)
        EXPECT_EQ(CanvasPixel(eight, x, 3), Blue);
    EXPECT_NE(CanvasPixel(eight, 15, 2), Blue);
}

// Only the blue pixels of the plain picture are compared. They are read in the doubled image
// through CanvasPixel at the same canvas coordinates, after its size of 98 by 50 has been
// asserted.
TEST(LewisSymbolPicture, ScaledMarksCoverTheSameCanvasPixels) {
    const QImage plain = DrawLewisSymbol(6, QStringLiteral("Mg"));
    const QImage doubled = DrawLewisSymbol(6, QStringLiteral("Mg"), 2.0);
    ASSERT_EQ(doubled.size(), QSize(98, 50));
    for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 49; ++x) {
            if (plain.pixelColor(x, y) == Blue) {
                ASSERT_EQ(CanvasPixel(doubled, x, y), Blue) << x << "," << y;
            }
        }
    }
}

// Every symbol a Lewis picture of the module prints: the atoms of level easy
// and the metals and non-metals of the formation equations.
QStringList LewisSymbolsOfTheTables() {
    // removeDuplicates keeps the first occurrence, so a symbol listed both as an easy atom and as
    // a reacting non-metal is tested once.
    QStringList symbols;
    for (const EasyElement& e : IonData::Get().easyElements())
        symbols << e.symbol;
    for (const ReactingSpecies& s : IonData::Get().reactingSpecies())
        symbols << NonMetalSymbolOf(s.species);
    symbols.removeDuplicates();
    return symbols;
}

// The device pixels the letters tint (anything but the cleared canvas) of a
// symbol printed without electrons.
QRect InkBox(const QImage& image) {
    // Uniting an empty QRect with a pixel's rect yields that rect, so the box grows from the first
    // tinted pixel. An image with no tint returns an empty box, which callers assert against.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != CanvasBackground)
                box |= QRect(x, y, 1, 1);
    return box;
}

class LewisLetters : public testing::TestWithParam<qreal> {};

// "Br" must not read "BT", nor "S" be struck through, nor "Li" lose the dot
// of its "i": no dot or bar of any count lies on or beside the letters, whatever
// the symbol and the screen's scale.
TEST_P(LewisLetters, NoMarkTouchesTheLettersOfAnySymbol) {
    // gap is one canvas pixel in device pixels: 1 at scale 1, 2 at scale 2. The letter box from
    // count 0 is widened by it on every side, and every count from 1 to 8 must leave that area
    // free of blue. The test fails at once if the tables yield fewer than 15 symbols.
    const qreal scale = GetParam();
    const QStringList symbols = LewisSymbolsOfTheTables();
    ASSERT_GE(symbols.size(), 15);
    for (const QString& symbol : symbols) {
        const QRect letters = InkBox(DrawLewisSymbol(0, symbol, scale));
        ASSERT_FALSE(letters.isEmpty()) << symbol.toStdString();
        // The letters keep a readable size: at least 6 canvas pixels high.
        EXPECT_GE(letters.height(), 6 * scale) << symbol.toStdString();
        // No mark touches them either: a blank canvas pixel lies between.
        const int gap = static_cast<int>(scale);
        const QRect ink = letters.adjusted(-gap, -gap, gap, gap);
        for (int count = 1; count <= 8; ++count) {
            const QImage image = DrawLewisSymbol(count, symbol, scale);
            for (int y = ink.top(); y <= ink.bottom(); ++y)
                for (int x = ink.left(); x <= ink.right(); ++x)
                    ASSERT_NE(image.pixelColor(x, y), Blue)
                        << symbol.toStdString() << " count " << count << " at " << x << "," << y;
        }
    }
}

// Cases are named Single and Double.
INSTANTIATE_TEST_SUITE_P(Scales, LewisLetters, testing::Values(1.0, 2.0),
                         [](const auto& info) { return info.param > 1.0 ? "Double" : "Single"; });

// The ink of text in a font as a label draws it, at a device pixel ratio.
QRect TextInk(const QFont& font, const QString& text, qreal dpr) {
    // The image is 200 by 80 logical pixels at dpr, filled with the canvas background so that
    // InkBox sees only the text. The baseline at (10, 50) leaves room above and below the letters,
    // and the box comes back in device pixels, like the pictures it is compared with.
    QImage image(QSize(200, 80) * dpr, QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(CanvasBackground);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(10, 50), text);
    painter.end();
    return InkBox(image);
}

class LewisBoxLetters : public testing::TestWithParam<qreal> {};

// A pupil reads "Mg" in the picture as easily as in the label beside it: the
// letters of a Lewis box are as tall as the same letters in the box's font,
// at 100, 150 and 200 %, still clear of every mark, inside a border that is
// one unbroken line.
TEST_P(LewisBoxLetters, AreAsTallAsTheTextBesideThemAndClearOfTheMarks) {
    // block is one canvas pixel in device pixels, truncated, and the border is taken as one block
    // thick: the letters are measured inside it, then translated back to image coordinates. Their
    // height must lie within 0.8 to 1.25 times that of the same text in the box's font at the same
    // dpr; for example, 16 device pixels of label text allows 13 to 20. PrintSymbol comes first so
    // that the measured ink holds letters only.
    const qreal dpr = GetParam();
    std::unique_ptr<IonPicture> lewis(IonPicture::LewisBox(nullptr));
    const QRgb border = lewis->palette().color(QPalette::Dark).rgb();
    const int block = static_cast<int>(lewis->magnification() * dpr);
    for (const QString& symbol : LewisSymbolsOfTheTables()) {
        SCOPED_TRACE(symbol.toStdString());
        lewis->PrintSymbol(symbol);
        const QImage plain = lewis->Image(dpr);
        const QRect inner = plain.rect().adjusted(block, block, -block, -block);
        const QRect letters = InkBox(plain.copy(inner)).translated(inner.topLeft());
        const QRect text = TextInk(lewis->font(), symbol, dpr);
        EXPECT_GE(letters.height(), 0.8 * text.height())
            << letters.height() << " " << text.height();
        EXPECT_LE(letters.height(), 1.25 * text.height())
            << letters.height() << " " << text.height();

        // The forbidden area is the letter box widened by one block on each side, checked for
        // every count from 1 to 8.
        const QRect near = letters.adjusted(-block, -block, block, block);
        for (int count = 1; count <= 8; ++count) {
            lewis->ShowLewisSymbol(count, symbol);
            const QImage image = lewis->Image(dpr);
            for (int y = near.top(); y <= near.bottom(); ++y)
                for (int x = near.left(); x <= near.right(); ++x)
                    ASSERT_NE(image.pixelColor(x, y), Blue) << count << " at " << x << "," << y;
            // Every pixel of the outer rows and columns must be the palette's Dark colour at every
            // count, so no mark may break the border.
            for (int x = 0; x < image.width(); ++x)
                ASSERT_TRUE(image.pixel(x, 0) == border &&
                            image.pixel(x, image.height() - 1) == border)
                    << x;
            for (int y = 0; y < image.height(); ++y)
                ASSERT_TRUE(image.pixel(0, y) == border &&
                            image.pixel(image.width() - 1, y) == border)
                    << y;
        }
    }
}

// Cases are named Percent100, Percent150 and Percent200.
INSTANTIATE_TEST_SUITE_P(Scales, LewisBoxLetters, testing::Values(1.0, 1.5, 2.0),
                         [](const auto& info) {
                             return "Percent" + std::to_string(static_cast<int>(info.param * 100));
                         });

} // namespace

// A picture box tells a screen reader what it shows: the electrons of each
// shell up to the outermost one drawn, or the symbol with its dots.
TEST(IonPictureBox, DescribesWhatItShows) {
    // A Bohr description names shells up to the last one with electrons, and only K when all are
    // zero. A Lewis picture names its symbol and count, while a printed symbol alone gives just
    // the symbol. ShowPictureOf brings the description along with the picture, and Clear leaves it
    // empty.
    IonPicture bohr(BohrCanvasWidth, BohrCanvasHeight);
    bohr.ShowBohrModel(2, 8, 1, 0);
    EXPECT_EQ(bohr.accessibleDescription(), QString::fromUtf8("K: 2 é, L: 8 é, M: 1 é"));
    bohr.ShowBohrModel(0, 0, 0, 0);
    EXPECT_EQ(bohr.accessibleDescription(), QString::fromUtf8("K: 0 é"));

    IonPicture lewis(LewisBoxWidth, LewisBoxHeight);
    lewis.ShowLewisSymbol(7, "Cl");
    EXPECT_EQ(lewis.accessibleDescription(), QString::fromUtf8("Cl: 7 é"));
    lewis.PrintSymbol("Na");
    EXPECT_EQ(lewis.accessibleDescription(), "Na");
    bohr.ShowPictureOf(lewis);
    EXPECT_EQ(bohr.accessibleDescription(), "Na");
    bohr.Clear();
    EXPECT_EQ(bohr.accessibleDescription(), "");
}
