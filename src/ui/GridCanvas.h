#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

// A level editor's grid picture: shows a drawing made at its pixel size,
// reports the cell under a mouse press, and lets the keyboard walk the cells
// (arrow keys) and click one (Space or Enter). The cell under the keyboard
// focus is told to screen readers as the picture's accessible description.
class GridCanvas : public QWidget {
    Q_OBJECT
public:
    using Painter = std::function<QImage(qreal scale)>;
    // The cell under a pixel, -1 for none.
    using Locator = std::function<int(double x, double y)>;
    // How the cells lie: columns of cells of one size, from the top left;
    // count cells in all.
    struct Cells {
        int columns = 1;
        int width = 1;
        int height = 1;
        int count = 0;
    };
    GridCanvas(QSize size, Cells cells, Painter painter, Locator locate, QWidget* parent = nullptr);

    int focusCell() const { return focusCell_; }

    // What a cell holds, in words; asked again whenever the focus cell moves
    // or its content changes (ShowFocusCell).
    void setCellDescriber(std::function<QString(int cell)> describer);
    void ShowFocusCell();

signals:
    void cellClicked(int cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    Cells cells_;
    Painter painter_;
    Locator locate_;
    std::function<QString(int cell)> describer_;
    int focusCell_ = 0;
};
