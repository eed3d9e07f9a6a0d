/*
 * Draws pictures of element samples in a 120-unit square: a framed gradient panel, then one
 * picture for each form a substance can take, such as ingots, lumps, crystals, powder, metal under
 * oil, flasks of gas or liquid, and more. The pictures share a few pieces. Metal gives a polished
 * gradient between two points, Shadow lays a soft ellipse under an object, and the watch glass,
 * jar and flask shapes serve several pictures. Each function sets the pen and brush it draws with
 * and paints back to front, so later shapes cover earlier ones. The coordinates are fixed, and
 * nothing here scales them.
 */
#include "modules/elements/ui/SampleDrawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace SampleDrawing {

namespace {
constexpr int Size = 120;
} // namespace

// The colour is darkened at both ends with a bright band about a third of the way along, which
// reads as polished metal. The direction and length of the sheen come from from and to.
static QLinearGradient Metal(const QColor& c, QPointF from, QPointF to) {
    QLinearGradient g(from, to);
    g.setColorAt(0, c.darker(125));
    g.setColorAt(0.35, c.lighter(135));
    g.setColorAt(0.5, c.lighter(110));
    g.setColorAt(1, c.darker(150));
    return g;
}

void Background(QPainter& p) {
    QLinearGradient g(0, 0, 0, Size);
    g.setColorAt(0, QColor(0xf7, 0xf8, 0xfb));
    g.setColorAt(1, QColor(0xd9, 0xdf, 0xe8));
    p.setPen(QPen(QColor(0x9a, 0xa5, 0xb5), 1));
    p.setBrush(g);
    // Inset by half a unit with Size - 1 so the 1-wide pen's stroke stays inside the 0–120 square.
    p.drawRoundedRect(QRectF(0.5, 0.5, Size - 1, Size - 1), 8, 8);
}

// A radial gradient is circular, so a circle of radius rx is drawn and squashed vertically by ry /
// rx. Shadow(60, 94, 50, 8) scales y by 0.16, giving an ellipse 100 wide and 16 tall. save and
// restore keep the translation, scale, pen and brush from reaching the caller.
static void Shadow(QPainter& p, qreal cx, qreal cy, qreal rx, qreal ry) {
    QRadialGradient g(QPointF(cx, cy), rx);
    g.setColorAt(0, QColor(0, 0, 0, 70));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.translate(cx, cy);
    p.scale(1, ry / rx);
    p.drawEllipse(QPointF(0, 0), rx, rx);
    p.restore();
}

static void Polygon(QPainter& p, std::initializer_list<QPointF> points, const QBrush& brush,
                    const QColor& outline) {
    p.setPen(QPen(outline, 0.8));
    p.setBrush(brush);
    p.drawPolygon(QPolygonF(QList<QPointF>(points)));
}

// Built from two trapezoids: the lower one forms the sloped sides, and the narrower upper one
// forms the top face in a lighter shade. The white line is a glint on the top.
void DrawIngot(QPainter& p, const QColor& c) {
    Shadow(p, 60, 94, 50, 8);
    Polygon(p, {{16, 92}, {104, 92}, {94, 66}, {26, 66}}, Metal(c, {16, 66}, {104, 92}),
            c.darker(170));
    Polygon(p, {{26, 66}, {94, 66}, {84, 50}, {36, 50}}, Metal(c.lighter(115), {36, 50}, {94, 66}),
            c.darker(170));
    p.setPen(QPen(QColor(255, 255, 255, 150), 2));
    p.drawLine(QPointF(40, 54), QPointF(70, 54));
}

// The facet joins the shape's first two vertices to the centre of its bounding box, so the vertex
// order chooses which edge catches the light.
static void DrawLump(QPainter& p, const QColor& c, QPolygonF shape) {
    const QRectF box = shape.boundingRect();
    p.setPen(QPen(c.darker(170), 0.8));
    p.setBrush(Metal(c, box.topLeft(), box.bottomRight()));
    p.drawPolygon(shape);
    // A facet in light.
    QPolygonF facet;
    facet << shape.at(0) << shape.at(1) << box.center();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawPolygon(facet);
}

void DrawLumps(QPainter& p, const QColor& c) {
    Shadow(p, 60, 96, 48, 8);
    // Lumps listed later overlap those before them, so the middle one sits in front.
    DrawLump(p, c.darker(108),
             QPolygonF{{20, 92}, {30, 70}, {50, 64}, {62, 78}, {56, 94}, {30, 98}});
    DrawLump(p, c, QPolygonF{{54, 62}, {76, 44}, {98, 56}, {102, 84}, {82, 96}, {60, 90}});
    DrawLump(p, c.lighter(106),
             QPolygonF{{40, 60}, {50, 42}, {66, 40}, {72, 52}, {58, 66}, {44, 68}});
}

// An invalid vapour colour, such as a default-constructed QColor, skips the halo.
void DrawCrystals(QPainter& p, const QColor& c, const QColor& vapour) {
    if (vapour.isValid()) {
        QRadialGradient g(QPointF(60, 40), 50);
        g.setColorAt(0, QColor(vapour.red(), vapour.green(), vapour.blue(), 110));
        g.setColorAt(1, QColor(vapour.red(), vapour.green(), vapour.blue(), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(60, 40), 50, 34);
    }
    Shadow(p, 60, 98, 46, 7);
    struct Prism {
        qreal x, w, h, tilt;
    } prisms[] = {
        {28, 12, 46, -10}, {46, 14, 62, -3}, {62, 13, 54, 6}, {78, 11, 40, 14}, {38, 10, 30, -18}};
    // Each prism is built upright around the origin, moved to its base centre on y = 96 and turned
    // by tilt degrees about that point, so it leans without leaving the ground. For {46, 14, 62,
    // -3} the base centre is x = 53 with half-width 7, and the tip rises 62 + 9.8 units. save and
    // restore undo the move before the next prism.
    for (const Prism& s : prisms) {
        p.save();
        p.translate(s.x + s.w / 2, 96);
        p.rotate(s.tilt);
        const qreal hw = s.w / 2;
        QPolygonF body{{-hw, 0}, {hw, 0}, {hw, -s.h}, {0, -s.h - hw * 1.4}, {-hw, -s.h}};
        p.setPen(QPen(c.darker(180), 0.8));
        p.setBrush(Metal(c, {-hw, 0}, {hw, 0}));
        p.drawPolygon(body);
        p.setPen(QPen(c.lighter(160), 0.8));
        p.drawLine(QPointF(0, -2), QPointF(0, -s.h - hw * 1.3));
        p.restore();
    }
}

// A translucent dish that the powder, granules and droplets pictures draw on top of.
static void DrawWatchGlass(QPainter& p) {
    Shadow(p, 60, 98, 52, 8);
    p.setPen(QPen(QColor(0x8a, 0x9a, 0xaa), 1));
    p.setBrush(QColor(0xe6, 0xf0, 0xf6, 200));
    p.drawEllipse(QRectF(10, 82, 100, 18));
}

void DrawPowder(QPainter& p, const QColor& c) {
    DrawWatchGlass(p);
    QPainterPath heap;
    heap.moveTo(22, 92);
    heap.cubicTo(34, 60, 50, 46, 60, 46);
    heap.cubicTo(72, 46, 86, 62, 98, 92);
    heap.closeSubpath();
    QLinearGradient g(30, 50, 90, 92);
    g.setColorAt(0, c.lighter(130));
    g.setColorAt(1, c.darker(130));
    p.setPen(QPen(c.darker(150), 0.8));
    p.setBrush(g);
    p.drawPath(heap);
    // Grain, spread evenly (a low-discrepancy sequence looks natural, not striped).
    auto halton = [](int i, int base) {
        // Radical inverse: the digits of i in the given base are mirrored behind the point. For i
        // = 6 in base 2, binary 110 becomes 0.011, which is 0.375.
        qreal f = 1, r = 0;
        for (; i > 0; i /= base) {
            f /= base;
            r += f * (i % base);
        }
        return r;
    };
    p.setPen(Qt::NoPen);
    // Bases 2 and 3 spread the points over the heap's bounding box, x 22 to 98 and y 46 to 92.
    // Points outside the curved heap are skipped, and every third grain is light. i starts at 1
    // because i = 0 gives 0 in both bases, the box corner.
    for (int i = 1; i < 240; ++i) {
        const QPointF grain(22 + 76 * halton(i, 2), 46 + 46 * halton(i, 3));
        if (!heap.contains(grain))
            continue;
        p.setBrush(i % 3 == 0 ? c.lighter(150) : c.darker(135));
        p.drawEllipse(grain, 0.8, 0.8);
    }
}

void DrawGranules(QPainter& p, const QColor& c) {
    DrawWatchGlass(p);
    const QPointF centres[] = {{30, 88}, {42, 90}, {54, 91}, {66, 90}, {78, 89}, {90, 88},
                               {36, 80}, {48, 81}, {60, 80}, {72, 81}, {84, 80}, {44, 72},
                               {56, 71}, {68, 72}, {78, 73}, {52, 63}, {64, 63}};
    for (const QPointF& pt : centres) {
        // The gradient's centre is shifted 2 units up and left of each granule, which puts the
        // highlight on its upper left.
        QRadialGradient g(pt - QPointF(2, 2), 7);
        g.setColorAt(0, c.lighter(150));
        g.setColorAt(1, c.darker(140));
        p.setPen(QPen(c.darker(170), 0.6));
        p.setBrush(g);
        p.drawEllipse(pt, 6.5, 5);
    }
}

static QPainterPath Jar() {
    QPainterPath jar;
    jar.addRoundedRect(QRectF(28, 34, 64, 66), 8, 8);
    return jar;
}

void DrawUnderOil(QPainter& p, const QColor& c) {
    Shadow(p, 60, 100, 40, 6);
    // Oil, then the metal pieces in it, then the glass.
    p.setPen(Qt::NoPen);
    // The oil's top edge at y = 52 is where the gold surface line is drawn after the glass.
    p.setBrush(QColor(0xf2, 0xdc, 0x8a, 150));
    p.drawRoundedRect(QRectF(29, 52, 62, 47), 7, 7);
    DrawLump(p, c, QPolygonF{{36, 94}, {40, 80}, {56, 76}, {62, 88}, {54, 97}});
    DrawLump(p, c.darker(110), QPolygonF{{58, 96}, {62, 82}, {78, 78}, {86, 90}, {80, 97}});
    p.setPen(QPen(QColor(0x7a, 0x8c, 0x9e), 1.5));
    p.setBrush(QColor(0xdd, 0xee, 0xf8, 60));
    // The glass is drawn after the pieces, so its translucent tint lies over them.
    p.drawPath(Jar());
    p.setPen(QPen(QColor(0xc0, 0xa0, 0x40), 1));
    p.drawLine(QPointF(30, 52), QPointF(90, 52));
    // Lid.
    p.setPen(QPen(QColor(0x40, 0x40, 0x48), 1));
    p.setBrush(QColor(0x5a, 0x5e, 0x68));
    // The lid spans y 26 to 36, so it covers the jar's rounded top edge at 34.
    p.drawRoundedRect(QRectF(26, 26, 68, 10), 3, 3);
    p.setPen(QPen(QColor(255, 255, 255, 170), 2));
    p.drawLine(QPointF(34, 42), QPointF(34, 92));
}

void DrawAmpoule(QPainter& p, const QColor& c) {
    Shadow(p, 60, 100, 34, 6);
    QPainterPath glass;
    glass.addRoundedRect(QRectF(40, 40, 40, 58), 16, 16);
    QPainterPath neck;
    neck.moveTo(52, 42);
    neck.lineTo(56, 22);
    neck.lineTo(60, 12);
    neck.lineTo(64, 22);
    neck.lineTo(68, 42);
    // united merges the neck into the body as one outline, so the glass is stroked without a seam
    // where the two meet.
    glass = glass.united(neck);
    // The metal, molten-looking, fills the bottom.
    QPainterPath metal;
    metal.addRoundedRect(QRectF(42, 70, 36, 26), 14, 14);
    QLinearGradient g(42, 70, 78, 96);
    g.setColorAt(0, c.lighter(140));
    g.setColorAt(0.5, c);
    g.setColorAt(1, c.darker(150));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // The metal is drawn before the translucent glass so that the glass tints it.
    p.drawPath(metal);
    p.setPen(QPen(QColor(0x7a, 0x8c, 0x9e), 1.4));
    p.setBrush(QColor(0xdd, 0xee, 0xf8, 70));
    p.drawPath(glass);
    p.setPen(QPen(QColor(255, 255, 255, 170), 2));
    p.drawLine(QPointF(46, 52), QPointF(46, 86));
}

// A round body centred at (60, 74) joined to a neck running from y 22 to 54. The merged path
// serves both as a clip and as the glass outline.
static QPainterPath Flask() {
    QPainterPath flask;
    flask.addEllipse(QPointF(60, 74), 30, 26);
    QPainterPath neck;
    neck.addRect(QRectF(52, 22, 16, 32));
    return flask.united(neck);
}

static void DrawFlask(QPainter& p, const QBrush& content, qreal level) {
    Shadow(p, 60, 100, 32, 5);
    const QPainterPath flask = Flask();
    p.save();
    // Clipped to the flask, a rectangle from y = level down past the canvas fills only the part of
    // the flask below level. With level 24, that is everything except the top two units of the
    // neck.
    p.setClipPath(flask);
    p.setPen(Qt::NoPen);
    p.setBrush(content);
    p.drawRect(QRectF(0, level, Size, Size));
    p.restore();
    p.setPen(QPen(QColor(0x6c, 0x7e, 0x90), 1.5));
    p.setBrush(QColor(0xdd, 0xee, 0xf8, 50));
    p.drawPath(flask);
    // Stopper and a glint on the glass.
    p.setPen(QPen(QColor(0x70, 0x50, 0x30), 0.8));
    p.setBrush(QColor(0xa8, 0x80, 0x50));
    // The stopper spans y 14 to 24, so it covers the neck's open top at 22.
    p.drawRect(QRectF(50, 14, 20, 10));
    p.setPen(QPen(QColor(255, 255, 255, 180), 2.2));
    // Angles are in sixteenths of a degree, so the glint runs from 100° to 160°, on the upper left
    // of the body.
    p.drawArc(QRectF(38, 56, 30, 30), 100 * 16, 60 * 16);
}

void DrawGasFlask(QPainter& p, const QColor& c) {
    QColor gas = c;
    // Alpha 170 keeps the gas see-through; the colourless-gas picture uses a fainter 90.
    gas.setAlpha(170);
    DrawFlask(p, gas, 24);
}

void DrawLiquidFlask(QPainter& p, const QColor& liquid, const QColor& vapour) {
    // The vapour is densest just above the liquid.
    QLinearGradient v(0, 24, 0, 80);
    // Alpha rises from 70 at y = 24 to 230 at y = 80, the liquid's surface.
    v.setColorAt(0, QColor(vapour.red(), vapour.green(), vapour.blue(), 70));
    v.setColorAt(1, QColor(vapour.red(), vapour.green(), vapour.blue(), 230));
    DrawFlask(p, v, 24);
    const QPainterPath flask = Flask();
    p.save();
    p.setClipPath(flask);
    p.setPen(Qt::NoPen);
    p.setBrush(liquid);
    p.drawRect(QRectF(0, 80, Size, Size));
    p.restore();
    // The liquid was painted over the glass, so the outline is stroked again. No brush is set, so
    // the liquid is not tinted a second time.
    p.setPen(QPen(QColor(0x6c, 0x7e, 0x90), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(flask);
}

void DrawDroplets(QPainter& p, const QColor& c) {
    DrawWatchGlass(p);
    struct Drop {
        qreal x, y, r;
    } drops[] = {{50, 84, 14}, {76, 86, 9}, {30, 88, 6}, {88, 90, 4}, {64, 92, 4}};
    for (const Drop& d : drops) {
        // The highlight's centre sits a third of the radius left and half the radius above the
        // drop's centre. The ellipse is raised by 0.3 r and flattened to 0.75 r, so the drop rests
        // on the glass.
        QRadialGradient g(QPointF(d.x - d.r / 3, d.y - d.r / 2), d.r * 1.4);
        g.setColorAt(0, Qt::white);
        g.setColorAt(0.3, c);
        g.setColorAt(1, c.darker(190));
        p.setPen(QPen(c.darker(200), 0.6));
        p.setBrush(g);
        p.drawEllipse(QPointF(d.x, d.y - d.r * 0.3), d.r, d.r * 0.75);
    }
}

void DrawRibbon(QPainter& p, const QColor& c) {
    Shadow(p, 60, 98, 44, 7);
    // Six overlapping loops are stroked with a 5-wide pen whose brush is the metal gradient, so
    // the ribbon itself is shaded.
    for (int i = 0; i < 6; ++i) {
        const qreal x = 22 + i * 12;
        QPen pen(Metal(c, {x, 40}, {x + 30, 90}), 5);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(x, 40, 26, 52));
    }
    // Each edge ellipse is its loop grown by 2.5, half the pen width, on every side: x - 2.5, y
    // 37.5, 31 by 57. It therefore traces the ribbon's outer edge.
    QPen edge(c.darker(160), 0.6);
    p.setPen(edge);
    for (int i = 0; i < 6; ++i)
        p.drawEllipse(QRectF(22 + i * 12 - 2.5, 37.5, 31, 57));
}

void DrawFoil(QPainter& p, const QColor& c) {
    Shadow(p, 60, 98, 48, 7);
    const QPolygonF facets[] = {
        {{16, 90}, {30, 58}, {52, 66}, {44, 94}},
        {{30, 58}, {58, 36}, {64, 60}, {52, 66}},
        {{58, 36}, {92, 42}, {86, 64}, {64, 60}},
        {{52, 66}, {64, 60}, {86, 64}, {76, 94}, {44, 94}},
        {{86, 64}, {92, 42}, {106, 70}, {96, 94}, {76, 94}},
    };
    int i = 0;
    for (const QPolygonF& f : facets) {
        // Odd facets are lightened, and even ones are darkened more the further along they are:
        // 112, 120 and 128 for facets 0, 2 and 4.
        const QColor shade = (i % 2) ? c.lighter(112) : c.darker(112 + i * 4);
        p.setPen(QPen(c.darker(150), 0.6));
        p.setBrush(Metal(shade, f.boundingRect().topLeft(), f.boundingRect().bottomRight()));
        p.drawPolygon(f);
        ++i;
    }
}

void DrawWireCoil(QPainter& p, const QColor& c) {
    Shadow(p, 60, 100, 44, 6);
    // Nine loops 9 units apart and 22 wide overlap like the turns of a coil. A lighter arc from
    // 60° to 180° highlights the top of each loop.
    for (int i = 0; i < 9; ++i) {
        const qreal x = 18 + i * 9;
        p.setPen(QPen(c.darker(150), 4.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(x, 42, 22, 50));
        p.setPen(QPen(c.lighter(125), 2));
        p.drawArc(QRectF(x, 42, 22, 50), 60 * 16, 120 * 16);
    }
    // The wire's free ends.
    p.setPen(QPen(c.darker(120), 3.2, Qt::SolidLine, Qt::RoundCap));
    // The ends leave the outer loops at mid-height: the first loop's left edge is x = 18, and the
    // last loop's right edge is 18 + 8 · 9 + 22 = 112, both at y = 42 + 25 = 67.
    p.drawLine(QPointF(18, 67), QPointF(8, 60));
    p.drawLine(QPointF(112, 67), QPointF(114, 88));
}

void DrawNails(QPainter& p, const QColor& c) {
    Shadow(p, 60, 98, 48, 7);
    const qreal angles[] = {-14, 4, 20};
    const qreal xs[] = {34, 58, 82};
    for (int i = 0; i < 3; ++i) {
        p.save();
        // Each nail is drawn point-down around its own origin, moved to its x on y = 64 and turned
        // by its angle. The 5-high head starts at y = −33, so it rests on the shaft's top at −28.
        p.translate(xs[i], 64);
        p.rotate(angles[i]);
        p.setPen(QPen(c.darker(170), 0.8));
        p.setBrush(Metal(c, {-3, 0}, {3, 0}));
        QPolygonF shaft{{-3, -28}, {3, -28}, {3, 24}, {0, 34}, {-3, 24}};
        p.drawPolygon(shaft);
        p.setBrush(Metal(c.lighter(110), {-9, -32}, {9, -28}));
        p.drawRoundedRect(QRectF(-9, -33, 18, 5), 2, 2);
        p.restore();
    }
}

void DrawBulb(QPainter& p, const QColor& c) {
    Shadow(p, 60, 104, 22, 4);
    QRadialGradient glow(QPointF(60, 48), 42);
    glow.setColorAt(0, QColor(255, 240, 160, 220));
    glow.setColorAt(1, QColor(255, 240, 160, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(60, 48), 42, 42);
    p.setPen(QPen(QColor(0x8a, 0x9a, 0xaa), 1.4));
    p.setBrush(QColor(0xff, 0xfb, 0xe6, 120));
    QPainterPath bulb;
    bulb.addEllipse(QPointF(60, 46), 28, 30);
    QPainterPath neck;
    neck.addRect(QRectF(48, 66, 24, 16));
    p.drawPath(bulb.united(neck));
    // Screw base.
    p.setBrush(Metal(QColor(0xb0, 0xb0, 0xa8), {46, 82}, {74, 82}));
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 0.8));
    // Four rings 5 units apart form the thread from y 80 to 100, where the dark contact sits.
    for (int i = 0; i < 4; ++i)
        p.drawRoundedRect(QRectF(47, 80 + i * 5, 26, 5), 2, 2);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawEllipse(QRectF(56, 100, 8, 4));
    // Supports and the tungsten filament.
    p.setPen(QPen(c.darker(130), 1.2));
    p.drawLine(QPointF(54, 80), QPointF(50, 44));
    p.drawLine(QPointF(66, 80), QPointF(70, 44));
    QPainterPath filament;
    filament.moveTo(50, 44);
    // A zigzag between the tops of the two supports. Odd steps go up 5, so the points run (52,
    // 39), (54, 44), … and end at (70, 44), the right support's top.
    for (int i = 1; i <= 10; ++i)
        filament.lineTo(50 + i * 2, 44 + ((i % 2) ? -5 : 0));
    p.setPen(QPen(QColor(0xff, 0x9a, 0x20), 1.6));
    p.drawPath(filament);
}

void DrawHopper(QPainter& p, const QColor& c) {
    Shadow(p, 60, 100, 44, 6);
    // Stepped square frames in the temper colours of a grown crystal.
    const QColor tints[] = {QColor(0xd0, 0x5a, 0xb4), QColor(0x4a, 0x8c, 0xe8),
                            QColor(0x3c, 0xc8, 0xa0), QColor(0xe8, 0xc0, 0x40),
                            QColor(0xc8, 0x60, 0x50), QColor(0x8a, 0x6a, 0xe0)};
    // Six nested diamonds, each 7 units inside the last, are drawn from the outside in, so the
    // smaller ones lie on top. The innermost (inset 35) spans x 51 to 69 and y 57 to 63. Each
    // gradient ends in the tint two places further down the list, so neighbouring frames differ.
    for (int i = 0; i < 6; ++i) {
        const qreal inset = i * 7;
        QPolygonF outer{{60, 22 + inset}, {104 - inset, 60}, {60, 98 - inset}, {16 + inset, 60}};
        QLinearGradient g(16 + inset, 22 + inset, 104 - inset, 98 - inset);
        g.setColorAt(0, tints[i].lighter(130));
        g.setColorAt(0.5, c);
        g.setColorAt(1, tints[(i + 2) % 6]);
        p.setPen(QPen(c.darker(170), 0.8));
        p.setBrush(g);
        p.drawPolygon(outer);
    }
}

void DrawRadioactive(QPainter& p, const QColor& c) {
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(c);
    QPolygonF sign{{60, 12}, {108, 100}, {12, 100}};
    p.drawPolygon(sign);
    const QPointF centre(60, 70);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (int i = 0; i < 3; ++i) {
        QPainterPath blade;
        // The blades start at 60°, 180° and 300° and are each 60° wide. A blade follows the outer
        // circle of radius 24, returns along the inner circle of radius 8 and closes, forming a
        // ring sector. The centre disc of radius 5 stays clear of the inner circle.
        const qreal start = 90 + 120 * i - 30;
        blade.arcMoveTo(QRectF(centre.x() - 24, centre.y() - 24, 48, 48), start);
        blade.arcTo(QRectF(centre.x() - 24, centre.y() - 24, 48, 48), start, 60);
        blade.arcTo(QRectF(centre.x() - 8, centre.y() - 8, 16, 16), start + 60, -60);
        blade.closeSubpath();
        p.drawPath(blade);
    }
    p.drawEllipse(centre, 5, 5);
}

void DrawColourlessGas(QPainter& p, const QColor& c, const QString& caption) {
    QColor gas = c;
    gas.setAlpha(90);
    DrawFlask(p, gas, 24);
    // A label on the flask names what cannot be seen.
    QFont font = p.font();
    font.setPixelSize(13);
    font.setBold(true);
    // The font is based on the painter's current one and stays set on the painter after this
    // returns, since nothing here saves or restores it.
    p.setFont(font);
    const QRectF label(30, 64, 60, 20);
    p.setPen(QPen(QColor(0x6c, 0x7e, 0x90), 1));
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawRoundedRect(label, 3, 3);
    p.setPen(QColor(0x20, 0x30, 0x50));
    p.drawText(label, Qt::AlignCenter, caption);
}

} // namespace SampleDrawing
