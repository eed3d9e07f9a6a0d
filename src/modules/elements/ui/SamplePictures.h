#pragma once

#include <QImage>

// The element sample pictures (the picture list ImgLst): entry 1 to 53, each
// a drawn sample of the element in its state and colour; entries 37 to 39 are
// the colourless-gas picture with its caption in German, French and English,
// entry 36 the radioactivity warning shared by the radioactive elements.
namespace SamplePictures {

inline constexpr int Size = 120; // drawing size in pixels (square)
inline constexpr int EntryCount = 53;

// The picture of an entry at Size times scale (device pixel ratio set); a
// null image for an entry outside 1..53.
QImage Picture(int entry, qreal scale);

} // namespace SamplePictures
