/*
 * Builds the element sample pictures as images. Picture maps a 1-based entry to a sample index,
 * and SampleOf turns that index into a Sample: a drawing kind plus one or two colours. Picture
 * then paints the framed background and hands the sample to the matching SampleDrawing function on
 * a 120 x 120 logical canvas, scaled to the requested device pixel ratio. The colourless-gas
 * picture also takes its caption from the "FrmElmData" text table, chosen by entry.
 */
#include "modules/elements/ui/SamplePictures.h"
#include "app/ElementRows.h"

#include "app/TextTable.h"
#include "modules/elements/ui/SampleDrawing.h"

#include <QPainter>

#include <cmath>

namespace SamplePictures {

using namespace SampleDrawing;

namespace {

// One value per SampleDrawing function; Picture's switch turns each value into exactly one drawing
// call, so a new kind needs a new case there.
enum class Kind {
    Ingot,
    Lumps,
    Crystals,
    Powder,
    Granules,
    UnderOil,
    Ampoule,
    GasFlask,
    LiquidFlask,
    Droplets,
    Ribbon,
    Foil,
    WireCoil,
    Nails,
    Bulb,
    Hopper,
    Radioactive,
    ColourlessGas,
};

// accent is read only for Crystals and LiquidFlask, as their vapour colour. Every other sample
// leaves it default-constructed, and so do the Crystals samples without a vapour.
struct Sample {
    Kind kind;
    QColor colour;
    QColor accent;
};

// One sample per picture index 0..52 (37 and 38 are the caption variants of 36).
Sample SampleOf(int index) {
    // Picture only passes indices 0..52, because it checks the entry against 1..EntryCount first.
    // The default case therefore only serves direct calls with other numbers.
    switch (index) {
    case 0:
        return {Kind::Ingot, QColor(0xc9, 0xcd, 0xd3), {}}; // silver
    case 1:
        return {Kind::Crystals, QColor(0x7d, 0x80, 0x88), {}}; // arsenic
    case 2:
        return {Kind::Ingot, QColor(0xe3, 0xb0, 0x1e), {}}; // gold
    case 3:
        return {Kind::UnderOil, QColor(0xc9, 0xc6, 0xb8), {}}; // barium
    case 4:
        return {Kind::Lumps, QColor(0xa7, 0xad, 0xb3), {}}; // beryllium
    case 5:
        return {Kind::Hopper, QColor(0xb8, 0xb8, 0xc4), {}}; // bismuth
    case 6:
        return {Kind::LiquidFlask, QColor(0x6e, 0x14, 0x08), QColor(0xb8, 0x40, 0x10)}; // bromine
    case 7:
        return {Kind::Lumps, QColor(0x2f, 0x2f, 0x33), {}}; // carbon
    case 8:
        return {Kind::Granules, QColor(0xd8, 0xd6, 0xcc), {}}; // calcium
    case 9:
        return {Kind::Ingot, QColor(0xb4, 0xbc, 0xc8), {}}; // cadmium
    case 10:
        return {Kind::GasFlask, QColor(0xb5, 0xd8, 0x3c), {}}; // chlorine
    case 11:
        return {Kind::Lumps, QColor(0xc6, 0xcf, 0xd9), {}}; // chromium
    case 12:
        return {Kind::Ampoule, QColor(0xe0, 0xbe, 0x5a), {}}; // caesium
    case 13:
        return {Kind::WireCoil, QColor(0xc4, 0x6a, 0x3a), {}}; // copper
    case 14:
        return {Kind::GasFlask, QColor(0xec, 0xe8, 0x88), {}}; // fluorine
    case 15:
        return {Kind::Nails, QColor(0x86, 0x8c, 0x94), {}}; // iron
    case 16:
        return {Kind::Droplets, QColor(0xcf, 0xd3, 0xd9), {}}; // mercury
    case 17:
        return {Kind::Crystals, QColor(0x3b, 0x2c, 0x50), QColor(0x9b, 0x4f, 0xc8)}; // iodine
    case 18:
        return {Kind::UnderOil, QColor(0xcf, 0xcf, 0xc8), {}}; // potassium
    case 19:
        return {Kind::UnderOil, QColor(0xc4, 0xc4, 0xbc), {}}; // lithium
    case 20:
        return {Kind::Ribbon, QColor(0xc9, 0xcc, 0xd1), {}}; // magnesium
    case 21:
        return {Kind::Lumps, QColor(0x9b, 0x9a, 0x9c), {}}; // manganese
    case 22:
        return {Kind::UnderOil, QColor(0xd9, 0xd9, 0xcf), {}}; // sodium
    case 23:
        return {Kind::Ingot, QColor(0xbb, 0xb6, 0xaa), {}}; // nickel
    case 24:
        return {Kind::Powder, QColor(0xa8, 0x32, 0x1e), {}}; // phosphorus
    case 25:
        return {Kind::Ingot, QColor(0x6f, 0x74, 0x7c), {}}; // lead
    case 26:
        return {Kind::Ingot, QColor(0xd6, 0xd8, 0xdb), {}}; // platinum
    case 27:
        return {Kind::Lumps, QColor(0xa9, 0xae, 0xb5), {}}; // ruthenium
    case 28:
        return {Kind::Powder, QColor(0xf0, 0xd0, 0x1a), {}}; // sulfur
    case 29:
        return {Kind::Crystals, QColor(0xa6, 0xa9, 0xb0), {}}; // antimony
    case 30:
        return {Kind::Crystals, QColor(0x5a, 0x63, 0x76), {}}; // silicon
    case 31:
        return {Kind::Granules, QColor(0xc8, 0xc8, 0xc8), {}}; // tin
    case 32:
        return {Kind::UnderOil, QColor(0xd6, 0xd2, 0xc0), {}}; // strontium
    case 33:
        return {Kind::Lumps, QColor(0x9a, 0xa0, 0xa8), {}}; // titanium
    case 34:
        return {Kind::Granules, QColor(0xa9, 0xb2, 0xba), {}}; // zinc
    case 35:
        // The radioactivity warning, reached by entry 36.
        return {Kind::Radioactive, QColor(0xf5, 0xcc, 0x00), {}};
    case 36:
    case 37:
    case 38:
        // Picture sends entries 37 to 39 all to index 36, so the cases 37 and 38 are only reached
        // by calling SampleOf directly.
        return {Kind::ColourlessGas, QColor(0xd8, 0xec, 0xf6), {}};
    case 39:
        return {Kind::Foil, QColor(0xd0, 0xd4, 0xd8), {}}; // aluminium
    case 40:
        return {Kind::Lumps, QColor(0x8e, 0x96, 0x9f), {}}; // cobalt
    case 41:
        return {Kind::Bulb, QColor(0x9a, 0x9c, 0xa0), {}}; // tungsten
    case 42:
        return {Kind::Powder, QColor(0x4a, 0x3b, 0x2e), {}}; // boron
    case 43:
        return {Kind::Ingot, QColor(0xc3, 0xc6, 0xcc), {}}; // indium
    case 44:
        return {Kind::Lumps, QColor(0x4a, 0x4d, 0x52), {}}; // selenium
    case 45:
        return {Kind::Crystals, QColor(0xb3, 0xb6, 0xbb), {}}; // tellurium
    case 46:
        return {Kind::Lumps, QColor(0x9e, 0xa4, 0xad), {}}; // vanadium
    case 47:
        return {Kind::Ingot, QColor(0xa3, 0xa8, 0xae), {}}; // molybdenum
    case 48:
        return {Kind::Lumps, QColor(0xc9, 0xc6, 0xbd), {}}; // scandium
    case 49:
        return {Kind::Crystals, QColor(0xb5, 0xb8, 0xbc), {}}; // zirconium
    case 50:
        return {Kind::Ingot, QColor(0x9c, 0xa3, 0xb4), {}}; // niobium
    case 51:
        return {Kind::Lumps, QColor(0xb0, 0xb3, 0xb8), {}}; // hafnium
    case 52:
        return {Kind::Ingot, QColor(0x98, 0x9e, 0xa8), {}}; // tantalum
    default:
        return {Kind::Lumps, QColor(0xa0, 0xa0, 0xa0), {}};
    }
}

// A metallic fill: a bright band across the colour.
} // namespace

// Entry n normally uses index n - 1. For example, entry 1 gives index 0 and entry 40 gives index
// 39. The exceptions are entries 37 to 39, which share index 36.
QImage Picture(int entry, qreal scale) {
    // A null QImage is returned for entries below 1 or above 53; nothing is painted.
    if (entry < 1 || entry > EntryCount)
        return {};
    // Entries 37..39 are index 36 in German, French and English.
    const int index = entry >= 37 && entry <= 39 ? 36 : entry - 1;
    const Sample s = SampleOf(index);
    // The pixel size is rounded up so that the scaled canvas is never cut short. For example,
    // scale 1.5 gives ceil(180) = 180 pixels a side.
    QImage image(static_cast<int>(std::ceil(Size * scale)),
                 static_cast<int>(std::ceil(Size * scale)), QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, the painter still works in 120 x 120 logical units, and the drawing
    // functions rely on those units at any scale.
    image.setDevicePixelRatio(scale);
    // A newly constructed QImage holds undefined pixels, so it is cleared to transparent before
    // anything is drawn.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The background must come first, because every sample is painted over it.
    Background(p);
    switch (s.kind) {
    case Kind::Ingot:
        DrawIngot(p, s.colour);
        break;
    case Kind::Lumps:
        DrawLumps(p, s.colour);
        break;
    case Kind::Crystals:
        DrawCrystals(p, s.colour, s.accent);
        break;
    case Kind::Powder:
        DrawPowder(p, s.colour);
        break;
    case Kind::Granules:
        DrawGranules(p, s.colour);
        break;
    case Kind::UnderOil:
        DrawUnderOil(p, s.colour);
        break;
    case Kind::Ampoule:
        DrawAmpoule(p, s.colour);
        break;
    case Kind::GasFlask:
        DrawGasFlask(p, s.colour);
        break;
    case Kind::LiquidFlask:
        DrawLiquidFlask(p, s.colour, s.accent);
        break;
    case Kind::Droplets:
        DrawDroplets(p, s.colour);
        break;
    case Kind::Ribbon:
        DrawRibbon(p, s.colour);
        break;
    case Kind::Foil:
        DrawFoil(p, s.colour);
        break;
    case Kind::WireCoil:
        DrawWireCoil(p, s.colour);
        break;
    case Kind::Nails:
        DrawNails(p, s.colour);
        break;
    case Kind::Bulb:
        DrawBulb(p, s.colour);
        break;
    case Kind::Hopper:
        DrawHopper(p, s.colour);
        break;
    case Kind::Radioactive:
        DrawRadioactive(p, s.colour);
        break;
    case Kind::ColourlessGas:
        // The caption's first argument is entry - 37: entry 37 gives 0, 38 gives 1 and 39 gives 2.
        DrawColourlessGas(
            p, s.colour, TextTable(QStringLiteral("FrmElmData")).text(entry - 37, ElementRow::Gas));
        break;
    }
    return image;
}

} // namespace SamplePictures
