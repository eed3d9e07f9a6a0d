#pragma once

#include <QScrollBar>

// A vertical scroll bar used as a counter (the electrons of a shell, the
// dots of a Lewis symbol): pushed up it counts up. Its own value runs the
// other way, the top being the minimum, so the count is the maximum less the
// value. Assistive technologies meet it as a spin box whose value is the
// count, not the bar's position.
class CountScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit CountScrollBar(QWidget* parent = nullptr);

    int count() const { return maximum() - value(); }
    void setCount(int count) { setValue(maximum() - count); }
};
