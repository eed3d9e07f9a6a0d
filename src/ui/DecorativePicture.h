#pragma once

class QWidget;

// A picture that only decorates (the program's flask, the face beside a
// message): a screen reader passes over it instead of announcing an unnamed
// image. Its accessible interface has no role, no name and the invisible
// state.
void MarkDecorative(QWidget* picture);

// Whether MarkDecorative was called for the widget.
bool IsDecorative(const QWidget* widget);
