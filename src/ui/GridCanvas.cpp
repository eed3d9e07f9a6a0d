/*
 * Draws the image supplied by the Painter callback and outlines the focus cell with a dotted
 * highlight while the widget has focus. After every mouse press, arrow move and activation,
 * ShowFocusCell brings focusCell_ and the accessible description into step.
 */
#include "ui/GridCanvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

GridCanvas::GridCanvas(QSize size, Cells cells, Painter painter, Locator locate, QWidget* parent)
    : QWidget(parent), cells_(cells), painter_(std::move(painter)), locate_(std::move(locate)) {
    setFixedSize(size);
    setFocusPolicy(Qt::StrongFocus);
}

void GridCanvas::setCellDescriber(std::function<QString(int cell)> describer) {
    describer_ = std::move(describer);
    ShowFocusCell();
}

void GridCanvas::ShowFocusCell() {
    if (describer_)
        setAccessibleDescription(describer_(focusCell_));
    update();
}

void GridCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(QPoint(0, 0), painter_(devicePixelRatioF()));
    if (hasFocus()) {
        // Cells are numbered row by row. With 3 columns of 20 by 20 cells, cell 7 is column 1, row
        // 2, so its rectangle starts at 20, 40.
        const QRect cell((focusCell_ % cells_.columns) * cells_.width,
                         (focusCell_ / cells_.columns) * cells_.height, cells_.width,
                         cells_.height);
        p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        p.drawRect(cell.adjusted(2, 2, -3, -3));
    }
}

void GridCanvas::mousePressEvent(QMouseEvent* event) {
    const int cell = locate_(event->position().x(), event->position().y());
    // A press outside every cell, or a Locator result beyond count, changes nothing and emits
    // nothing.
    if (cell < 0 || cell >= cells_.count)
        return;
    focusCell_ = cell;
    emit cellClicked(cell);
    ShowFocusCell();
}

void GridCanvas::keyPressEvent(QKeyEvent* event) {
    int cell = focusCell_;
    switch (event->key()) {
    case Qt::Key_Left:
        cell -= 1;
        break;
    case Qt::Key_Right:
        cell += 1;
        break;
    case Qt::Key_Up:
        cell -= cells_.columns;
        break;
    case Qt::Key_Down:
        cell += cells_.columns;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit cellClicked(focusCell_);
        ShowFocusCell();
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // Moves that leave 0..count-1 are dropped. Because the index is linear, Left from a row's
    // first cell and Right from its last cell step into the neighbouring row.
    if (cell >= 0 && cell < cells_.count) {
        focusCell_ = cell;
        ShowFocusCell();
    }
}

void GridCanvas::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void GridCanvas::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}
