#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

// The level editor's grid picture: shows a drawing made at its pixel size,
// reports the cell under a mouse press, and lets the keyboard walk the cells
// (arrow keys) and click one (Space or Enter).
class ElementGridCanvas : public QWidget {
    Q_OBJECT
public:
    using Painter = std::function<QImage(qreal scale)>;
    ElementGridCanvas(int width, int height, Painter painter, QWidget* parent = nullptr);

    int focusCell() const { return focusCell_; }

signals:
    void cellClicked(int cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    Painter painter_;
    int focusCell_ = 0;
};
