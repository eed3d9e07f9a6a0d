#pragma once

#include <QMargins>

class QWidget;

// The frame the window system puts around the window: the real one once the
// window is on the screen, before that room for a usual title bar and border.
QMargins FrameOf(const QWidget& window);

// Places a window in the middle of its screen (the screen of its parent, or
// the primary screen), after its layout has fixed its size.
void CentreOnScreen(QWidget& window);
