#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The size a window of the wanted size gets on its screen: the wanted size
// where it fits, else as large as the free area allows with room for the
// title bar and border, and for a scroll bar across the other way.
QSize SizeWithinScreen(const QWidget& window, QSize wanted);

// The same rules without a window: the free area of the screen, the frame
// the window system draws around a window, and a scroll bar's thickness.
QSize SizeWithinArea(QSize wanted, const QRect& area, const QMargins& frame, int scrollBar);
// Where a window's frame of that size goes: the middle of the free area, or
// its top left corner when the frame is larger, so the title bar and the
// menu stay on the screen.
QPoint CentredWithinArea(QSize frameSize, const QRect& area);
