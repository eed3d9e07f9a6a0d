#pragma once

class QWidget;

// Places a window in the middle of its screen (the screen of its parent, or
// the primary screen), after its layout has fixed its size.
void CentreOnScreen(QWidget& window);
