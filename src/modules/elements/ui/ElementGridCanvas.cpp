/*
 * A fixed-size widget that shows a picture drawn on demand by its Painter callback. It keeps one
 * focus cell among ElementLevelGrid's element cells, numbered row by row over Columns columns. A
 * mouse press, Space or Enter reports a cell through cellClicked. Arrow keys move the focus cell,
 * and each change refreshes the accessible description from the describer and repaints.
 */
#include "modules/elements/ui/ElementGridCanvas.h"

#include "modules/elements/ElementLevelGrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

ElementGridCanvas::ElementGridCanvas(int width, int height, Painter painter, QWidget* parent)
    : QWidget(parent), painter_(std::move(painter)) {
    setFixedSize(width, height);
    // Strong focus lets both Tab and a click give the canvas the keyboard.
    setFocusPolicy(Qt::StrongFocus);
}

void ElementGridCanvas::setCellDescriber(std::function<QString(int cell)> describer) {
    // The description is brought up to date at once for the current focus cell.
    describer_ = std::move(describer);
    ShowFocusCell();
}

void ElementGridCanvas::ShowFocusCell() {
    if (describer_)
        setAccessibleDescription(describer_(focusCell_));
    update();
}

void ElementGridCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The painter is asked for a fresh image at every paint, at the screen's pixel ratio.
    p.drawImage(QPoint(0, 0), painter_(devicePixelRatioF()));
    if (hasFocus()) {
        const int size = ElementLevelGrid::CellSize;
        const QRect cell((focusCell_ % ElementLevelGrid::Columns) * size,
                         (focusCell_ / ElementLevelGrid::Columns) * size, size, size);
        QPen pen(palette().color(QPalette::Highlight), 1, Qt::DotLine);
        p.setPen(pen);
        // The dotted frame sits 2 pixels inside the cell and is drawn only while the canvas has
        // focus.
        p.drawRect(cell.adjusted(2, 2, -3, -3));
    }
}

void ElementGridCanvas::mousePressEvent(QMouseEvent* event) {
    const int cell = ElementLevelGrid::CellAt(event->position().x(), event->position().y());
    // Focus moves only to an element cell, but cellClicked is emitted for any result of CellAt,
    // including cells outside that range.
    if (cell >= 0 && cell < ElementLevelGrid::ElementCells)
        focusCell_ = cell;
    emit cellClicked(cell);
    ShowFocusCell();
}

void ElementGridCanvas::keyPressEvent(QKeyEvent* event) {
    const int columns = ElementLevelGrid::Columns;
    int cell = focusCell_;
    switch (event->key()) {
    case Qt::Key_Left:
        cell -= 1;
        break;
    case Qt::Key_Right:
        cell += 1;
        break;
    case Qt::Key_Up:
        cell -= columns;
        break;
    case Qt::Key_Down:
        cell += columns;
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
    // Cells run on in one line, so Left from a row's first cell reaches the previous row's last
    // cell. A move before the first or past the last element cell is ignored.
    if (cell >= 0 && cell < ElementLevelGrid::ElementCells) {
        focusCell_ = cell;
        ShowFocusCell();
    }
}

void ElementGridCanvas::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Repaints so the focus frame appears or disappears.
    update();
}

void ElementGridCanvas::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}
