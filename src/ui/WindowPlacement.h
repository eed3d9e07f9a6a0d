#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// Places a window in the middle of the free area of its screen (the screen
// of its parent, or the primary screen), after its layout has fixed its
// size. A window taller or wider than that area starts at its top or left
// edge, so its title bar and menu stay on the screen.
void CentreOnScreen(QWidget& window);

// The size a window of the wanted size gets on its screen: the wanted size
// where it fits, else as large as the free area allows with room for the
// title bar and border, and for a scroll bar across the other way.
QSize SizeWithinScreen(const QWidget& window, QSize wanted);

// The same rules without a window: the free area of the screen, the frame
// the window system draws around a window, and a scroll bar's thickness.
QSize SizeWithinArea(QSize wanted, const QRect& area, const QMargins& frame, int scrollBar);
QPoint CentredWithinArea(QSize frameSize, const QRect& area);
