/*
 * Draws a fixed schematic atom with QPainter: two dashed shells, a nucleus of seven balls and
 * seven electrons. Everything is scaled from a 150-unit design to the area given. paintEvent
 * passes the widget's rectangle and the vertical middles of the two target labels, measured by
 * TargetY, to the static Paint. Paint can also draw into any other painter. The targets are held
 * in QPointers, so a destroyed label turns null and its pointer is simply left out.
 */
#include "modules/atoms/ui/AtomPicture.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

const QColor ProtonColour(214, 48, 39);
const QColor NeutronColour(150, 150, 150);
const QColor ElectronColour(33, 90, 200);
const QColor ShellColour(120, 120, 160);
const QColor PointerColour(60, 60, 60);

// A ball with a light highlight and, when given, a sign drawn as strokes so
// that it stays sharp and centred at any size.
void Ball(QPainter& p, QPointF centre, double radius, const QColor& colour, QChar sign) {
    // The gradient's centre is shifted up-left by a third of the radius for the highlight. With
    // radius 8 the outline is 1 px wide, and the sign strokes are 2 px wide and reach 4 px to each
    // side.
    QRadialGradient shade(centre - QPointF(radius / 3, radius / 3), radius * 1.3);
    shade.setColorAt(0, colour.lighter(150));
    shade.setColorAt(1, colour);
    p.setPen(QPen(colour.darker(140), radius / 8));
    p.setBrush(shade);
    p.drawEllipse(centre, radius, radius);
    if (sign.isNull())
        return;
    const double arm = radius * 0.5;
    p.setPen(QPen(Qt::white, radius / 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
    if (sign == u'+')
        p.drawLine(centre - QPointF(0, arm), centre + QPointF(0, arm));
}

} // namespace

AtomPicture::AtomPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image1"));
    // The fixed policy keeps the widget at its 150 by 150 size hint.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void AtomPicture::SetPointerTargets(QWidget* shell, QWidget* nucleus) {
    shellTarget_ = shell;
    nucleusTarget_ = nucleus;
    update();
}

double AtomPicture::TargetY(const QWidget* target) const {
    // A missing or hidden target yields -1, which Paint reads as "draw no pointer".
    if (target == nullptr || !target->isVisible())
        return -1;
    // Both points are mapped into the window, so their difference is the target's middle measured
    // from this widget's top. Window heights of 220 and 180 give 40.
    return target->mapTo(window(), QPoint(0, target->height() / 2)).y() -
           mapTo(window(), QPoint(0, 0)).y();
}

void AtomPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter, QRectF(rect()), TargetY(shellTarget_), TargetY(nucleusTarget_));
}

void AtomPicture::Paint(QPainter& p, const QRectF& area, double shellPointerY,
                        double nucleusPointerY) {
    // save and restore leave the caller's painter state as it was.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double size = std::min(area.width(), area.height());
    // The drawing is a square with side size, flush left and centred vertically in the area.
    const QPointF centre(area.left() + size / 2, area.center().y());
    // All sizes are in 150ths of that side. At 150 px the inner shell radius is 38 px, the outer
    // 66 px and a nucleus ball 8 px.
    const double unit = size / 150.0;
    const double inner = 38 * unit;
    const double outer = 66 * unit;

    // Shells.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ShellColour, 1.5 * unit, Qt::DashLine));
    p.drawEllipse(centre, inner, inner);
    p.drawEllipse(centre, outer, outer);

    // Nucleus: a small cluster, protons and neutrons taking turns.
    const double ball = 8 * unit;
    const QPointF cluster[] = {{0, 0},      {-1.7, -1}, {1.7, -1}, {0, 2},
                               {-1.7, 1.1}, {1.7, 1.1}, {0, -2}};
    for (int i = 0; i < 7; ++i) {
        const QPointF at = centre + cluster[i] * ball * 0.95;
        // Even indices are protons, which gives four protons (0, 2, 4, 6) and three neutrons.
        // Later balls are drawn over earlier ones.
        const bool proton = i % 2 == 0;
        Ball(p, at, ball, proton ? ProtonColour : NeutronColour, proton ? QChar(u'+') : QChar());
    }

    // Electrons: two on the inner shell, five on the outer one.
    const double electron = 6 * unit;
    auto onShell = [&](double radius, double degrees) {
        const double a = degrees * std::numbers::pi / 180.0;
        // y is negated because screen y grows downward, so angles run counter-clockwise from the
        // right: 90 degrees is straight above the centre.
        return centre + QPointF(std::cos(a) * radius, -std::sin(a) * radius);
    };
    for (double degrees : {150.0, 330.0})
        Ball(p, onShell(inner, degrees), electron, ElectronColour, u'-');
    // The five outer electrons sit 72 degrees apart.
    for (double degrees : {90.0, 162.0, 234.0, 306.0, 18.0})
        Ball(p, onShell(outer, degrees), electron, ElectronColour, u'-');

    // Pointers to the labels beside the picture.
    p.setPen(QPen(PointerColour, 1.2 * unit));
    const double right = area.right();
    if (shellPointerY >= 0) {
        const QPointF from = onShell(outer, 40);
        p.drawLine(from, QPointF(right, shellPointerY));
    }
    if (nucleusPointerY >= 0) {
        // At 2.7 ball radii from the centre, the pointer starts just past the cluster's right
        // edge, which lies at 1.7 × 0.95 + 1 ≈ 2.62 radii.
        const QPointF from = centre + QPointF(2.7 * ball, 0);
        p.drawLine(from, QPointF(right, nucleusPointerY));
    }
    p.restore();
}
