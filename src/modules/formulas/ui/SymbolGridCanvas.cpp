/*
 * Draws a symbol grid from an image that the painter callback renders at the widget's device pixel
 * ratio. While the widget has focus, it adds a dotted rectangle around the cell at focusIndex_.
 * Mouse presses map to a cell through the locate callback, arrow keys move focusIndex_ within 0 to
 * count_ - 1, and Space, Return or Enter report the focused cell through symbolClicked. After each
 * move or click, ShowFocusCell asks the describer again for the accessible description and
 * repaints.
 */
#include "modules/formulas/ui/SymbolGridCanvas.h"

#include "modules/formulas/FormulaLevelMarks.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

SymbolGridCanvas::SymbolGridCanvas(int width, int height, int count, Painter painter,
                                   Locator locate, QWidget* parent)
    : QWidget(parent), count_(count), painter_(std::move(painter)), locate_(std::move(locate)) {
    setFixedSize(width, height);
    setFocusPolicy(Qt::StrongFocus);
}

void SymbolGridCanvas::setCellDescriber(std::function<QString(int index)> describer) {
    describer_ = std::move(describer);
    // Called at once so the description is set for the starting cell 0 before any key or click.
    ShowFocusCell();
}

void SymbolGridCanvas::ShowFocusCell() {
    if (describer_)
        setAccessibleDescription(describer_(focusIndex_));
    update();
}

void SymbolGridCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(QPoint(0, 0), painter_(devicePixelRatioF()));
    if (hasFocus()) {
        constexpr int w = FormulaLevelMarks::CellWidth;
        constexpr int h = FormulaLevelMarks::CellHeight;
        // The cell's column is the index modulo Columns and its row is the index divided by
        // Columns, each scaled by the cell size.
        const QRect cell((focusIndex_ % FormulaLevelMarks::Columns) * w,
                         (focusIndex_ / FormulaLevelMarks::Columns) * h, w, h);
        p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        // The insets keep the 1 px dotted pen inside the cell, clear of the neighbouring cells'
        // borders.
        p.drawRect(cell.adjusted(2, 2, -3, -3));
    }
}

void SymbolGridCanvas::mousePressEvent(QMouseEvent* event) {
    const int index =
        locate_(static_cast<int>(event->position().x()), static_cast<int>(event->position().y()));
    // A negative index means no symbol lies under the press, so the press is ignored.
    if (index < 0)
        return;
    focusIndex_ = index;
    emit symbolClicked(index);
    // The describer is asked after the signal, so the description reflects the cell as the click
    // left it.
    ShowFocusCell();
}

void SymbolGridCanvas::keyPressEvent(QKeyEvent* event) {
    int index = focusIndex_;
    switch (event->key()) {
    case Qt::Key_Left:
        // Left and Right step through the flat index, so Left from a row's first cell lands on the
        // previous row's last cell.
        index -= 1;
        break;
    case Qt::Key_Right:
        index += 1;
        break;
    case Qt::Key_Up:
        index -= FormulaLevelMarks::Columns;
        break;
    case Qt::Key_Down:
        index += FormulaLevelMarks::Columns;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit symbolClicked(focusIndex_);
        ShowFocusCell();
        return;
    default:
        // Keys this grid does not handle, such as Tab, go to QWidget.
        QWidget::keyPressEvent(event);
        return;
    }
    // A move that would leave 0 to count_ - 1 is dropped, and focus stays where it was.
    if (index >= 0 && index < count_) {
        focusIndex_ = index;
        ShowFocusCell();
    }
}

void SymbolGridCanvas::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Repainting on focus changes draws or removes the focus rectangle.
    update();
}

void SymbolGridCanvas::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}
