/*
 * Paints the small periodic table. BlockOf decides a cell's block from its column and row alone,
 * and both HasCell and Outline rely on it. Canvas sets the device pixel ratio to the scale, so
 * every painter call works in drawing units whatever the scale. Compose paints the captions and
 * the optional marker over an Outline, and PixelAt reads such an image back in drawing units.
 */
#include "modules/elements/ui/LocationPicture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace LocationPicture {

namespace {

constexpr int CellWidth = 6;
constexpr int CellHeight = 5;
const QColor Background{0x2b, 0x30, 0x3b};
const QColor Grid{0x16, 0x19, 0x1f};
const QColor FBlockColour{0x9c, 0xea, 0xee};

enum class Block { None, Main, Transition, FBlock };

// Row 0 holds only columns 0 and 31. Columns 0–1 and 26–31 are main group from row 1 on, and rows
// 1 and 2 hold nothing between them. From row 3, column 2 and columns 17–25 are transition metals.
// Columns 3–16 are filled only in rows 5 and 6.
Block BlockOf(int column, int row) {
    if (row == 0)
        return column == 0 || column == 31 ? Block::Main : Block::None;
    if (column <= 1)
        return Block::Main;
    if (column >= 26)
        return row >= 1 ? Block::Main : Block::None;
    if (row <= 2)
        return Block::None;
    if (column == 2 || column >= 17)
        return Block::Transition;
    // Ce-Lu and Th-Lr.
    return row >= 5 ? Block::FBlock : Block::None;
}

// The image is left unfilled, so every caller must paint it completely. Sizes round up, so scale 3
// gives 579 by 108 pixels.
QImage Canvas(qreal scale) {
    QImage image(static_cast<int>(std::ceil(Width * scale)),
                 static_cast<int>(std::ceil(Height * scale)), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    return image;
}

} // namespace

bool HasCell(int column, int row) {
    return BlockOf(column, row) != Block::None;
}

QImage Outline(qreal scale) {
    QImage image = Canvas(scale);
    image.fill(Background);
    QPainter p(&image);
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 32; ++column) {
            const Block block = BlockOf(column, row);
            if (block == Block::None)
                continue;
            const QColor fill = block == Block::Main         ? MainGroupColour
                                : block == Block::Transition ? TransitionColour
                                                             : FBlockColour;
            // Each frame is 7 by 6 at a 6 by 5 pitch, so neighbouring frames share one border
            // line, and the 5 by 4 fill starts one unit in. For column 31, row 6 the frame spans x
            // 186–193 and y 30–36, exactly Width by Height.
            const QRectF cell(CellWidth * column, CellHeight * row, CellWidth + 1, CellHeight + 1);
            p.fillRect(cell, Grid);
            p.fillRect(QRectF(cell.x() + 1, cell.y() + 1, CellWidth - 1, CellHeight - 1), fill);
        }
    }
    return image;
}

QImage Compose(const QString& mainGroupsCaption, const QString& transitionGroupsCaption,
               std::optional<std::pair<int, int>> marker, qreal scale) {
    QImage image = Outline(scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The captions sit in the empty first period, right of hydrogen, in the
    // colours of the blocks they name.
    QFont font;
    font.setPixelSize(4);
    font.setHintingPreference(QFont::PreferNoHinting);
    p.setFont(font);
    const QFontMetricsF metrics(font);
    const qreal baseline = 1 + metrics.ascent() - 0.3;
    qreal x = 8;
    p.setPen(MainGroupColour.lighter(120));
    p.drawText(QPointF(x, baseline), mainGroupsCaption);
    // The second caption starts where the first one's advance ends.
    x += metrics.horizontalAdvance(mainGroupsCaption);
    p.setPen(TransitionColour.lighter(115));
    p.drawText(QPointF(x, baseline), transitionGroupsCaption);
    // The marker is the same 5 by 4 as a cell's fill, so a marker placed at (1 + 6c, 1 + 5r)
    // covers exactly that cell.
    if (marker)
        p.fillRect(QRectF(marker->first, marker->second, 5, 4), MarkerColour);
    return image;
}

QColor PixelAt(const QImage& image, int x, int y) {
    // Samples the centre of the pixel block for a drawing pixel. With scale 3, x = 2 gives 2.5 · 3
    // = 7.5, which is read as pixel 7 of pixels 6–8.
    const qreal scale = image.devicePixelRatio();
    return image.pixelColor(static_cast<int>((x + 0.5) * scale),
                            static_cast<int>((y + 0.5) * scale));
}

} // namespace LocationPicture
