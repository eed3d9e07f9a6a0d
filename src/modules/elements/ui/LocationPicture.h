#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <optional>
#include <utility>

// The small periodic table of the solution panel: 32 columns of 6 pixels and
// 7 rows of 5 pixels (column c from x = 1 + 6c, row r from y = 1 + 5r), the
// s- and p-blocks in light blue, the transition metals in light cyan, the
// lanthanides and actinides (columns 3 to 16 of the last two rows) paler.
namespace LocationPicture {

inline constexpr int Width = 193;
inline constexpr int Height = 36;
// Shown enlarged: the cells are too small to see at their drawing size.
inline constexpr int DisplayScale = 3;

inline const QColor MainGroupColour{0x50, 0x78, 0xff};
inline const QColor TransitionColour{0x20, 0xd8, 0xe0};
inline const QColor MarkerColour{255, 255, 0};

// The outline Img1 at its drawing size times scale (device pixel ratio set).
QImage Outline(qreal scale);

// Whether column c of row r holds an element.
bool HasCell(int column, int row);

// PicTp: the outline, the two coloured captions at its top and the marker
// (a filled 5 x 4 box from its top left corner), if any.
QImage Compose(const QString& mainGroupsCaption, const QString& transitionGroupsCaption,
               std::optional<std::pair<int, int>> marker, qreal scale);

// The colour of drawing pixel (x, y) of an image made by Compose.
QColor PixelAt(const QImage& image, int x, int y);

} // namespace LocationPicture
