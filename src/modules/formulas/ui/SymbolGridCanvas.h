#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

// One of the level editor's symbol grids: shows a drawing made at its pixel
// size, reports the symbol under a mouse press, and lets the keyboard walk
// the symbols (arrow keys) and toggle one (Space or Enter). The symbol under
// the keyboard focus is told to screen readers as the picture's accessible
// description.
class SymbolGridCanvas : public QWidget {
    Q_OBJECT
public:
    using Painter = std::function<QImage(qreal scale)>;
    using Locator = std::function<int(int x, int y)>;
    // count: symbols in the grid; locate: the symbol index under a pixel, -1
    // for none.
    SymbolGridCanvas(int width, int height, int count, Painter painter, Locator locate,
                     QWidget* parent = nullptr);

    int focusIndex() const { return focusIndex_; }

    // What a symbol's cell holds, in words; asked again whenever the focus
    // moves or the symbol is toggled.
    void setCellDescriber(std::function<QString(int index)> describer);
    void ShowFocusCell();

signals:
    void symbolClicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int count_;
    Painter painter_;
    Locator locate_;
    std::function<QString(int index)> describer_;
    int focusIndex_ = 0;
};
