#pragma once

// Positions given in form units (1/1440 inch) become pixels here, and only
// here: 15 form units are one pixel at 96 dpi.
constexpr int FormUnitsPerPixel = 15;

constexpr int TwipsToPixels(int twips) {
    return twips >= 0 ? (twips + FormUnitsPerPixel / 2) / FormUnitsPerPixel
                      : -((-twips + FormUnitsPerPixel / 2) / FormUnitsPerPixel);
}

constexpr int PixelsToTwips(int pixels) {
    return pixels * FormUnitsPerPixel;
}
