#include "ui/WindowPlacement.h"

#include "ui/ScreenFit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

const QScreen* ScreenOf(const QWidget& window) {
    const QWidget* parent = window.parentWidget();
    if (parent != nullptr && parent->screen() != nullptr)
        return parent->screen();
    if (window.isVisible() && window.screen() != nullptr)
        return window.screen();
    return QGuiApplication::primaryScreen();
}

// The frame the window system puts around the window, once it is known
// (the window is on the screen).
QMargins KnownFrameOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

} // namespace

QMargins FrameOf(const QWidget& window) {
    const QMargins known = KnownFrameOf(window);
    if (window.isVisible() && known.top() > 0)
        return known;
    return {4, 30, 4, 4};
}

QSize SizeWithinArea(QSize wanted, const QRect& area, const QMargins& frame, int scrollBar) {
    const int maxWidth = std::max(1, area.width() - frame.left() - frame.right());
    const int maxHeight = std::max(1, area.height() - frame.top() - frame.bottom());
    QSize size = wanted;
    // A page cut in height gets a scroll bar at its side, which takes width,
    // and the other way round.
    if (size.height() > maxHeight)
        size.rwidth() += scrollBar;
    if (size.width() > maxWidth)
        size.rheight() += scrollBar;
    return {std::min(size.width(), maxWidth), std::min(size.height(), maxHeight)};
}

QPoint CentredWithinArea(QSize frameSize, const QRect& area) {
    return {area.x() + std::max(0, (area.width() - frameSize.width()) / 2),
            area.y() + std::max(0, (area.height() - frameSize.height()) / 2)};
}

QSize SizeWithinScreen(const QWidget& window, QSize wanted) {
    const QScreen* screen = ScreenOf(window);
    if (screen == nullptr)
        return wanted;
    const int scrollBar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return SizeWithinArea(wanted, screen->availableGeometry(), FrameOf(window), scrollBar);
}

void CentreOnScreen(QWidget& window) {
    window.adjustSize();
    const QScreen* screen = ScreenOf(window);
    if (screen == nullptr)
        return;
    // move() places the frame's top left corner, so a window as tall as the
    // free area keeps its title bar on the screen.
    const QSize frameSize = window.size().grownBy(KnownFrameOf(window));
    window.move(CentredWithinArea(frameSize, screen->availableGeometry()));
}
