/*
 * Shows a bold particle count with a bold charge sign set high after it, using two overlapping
 * labels that are both children of this widget. Show sets both texts and calls Arrange. Arrange
 * lowers the count label by Raise() and places the sign label at the top, so that the sign's first
 * visible glyph starts where the count text ends. The widget's size comes from a fixed sample
 * string, not from the current texts.
 */
#include "modules/atoms/ui/RaisedSignCount.h"

#include <QFontMetrics>
#include <QLabel>

RaisedSignCount::RaisedSignCount(const QString& countName, const QString& signName, QWidget* parent)
    : QWidget(parent), count_(new QLabel(this)), sign_(new QLabel(this)) {
    count_->setObjectName(countName);
    sign_->setObjectName(signName);
    count_->setTextFormat(Qt::PlainText);
    sign_->setTextFormat(Qt::PlainText);
    QFont bold = count_->font();
    bold.setBold(true);
    count_->setFont(bold);
    sign_->setFont(bold);
    // The sign label lies over the count label, so it lets mouse events pass through to what lies
    // below it.
    sign_->setAttribute(Qt::WA_TransparentForMouseEvents);
    Arrange();
}

void RaisedSignCount::Show(const QString& count, const QString& sign) {
    count_->setText(count);
    sign_->setText(sign);
    Arrange();
}

int RaisedSignCount::Raise() const {
    // The count is lowered by two fifths of the line height, for example a height of 15 gives 15 *
    // 2 / 5 = 6 pixels.
    return QFontMetrics(count_->font()).height() * 2 / 5;
}

QSize RaisedSignCount::sizeHint() const {
    const QFontMetrics metrics(count_->font());
    // Room for "118 n" and its sign, so the layout does not move between
    // exercises.
    return {metrics.horizontalAdvance(QStringLiteral("000 n_")) + 4, metrics.height() + Raise()};
}

void RaisedSignCount::Arrange() {
    const QSize size = sizeHint();
    const QFontMetrics metrics(count_->font());
    const int raise = Raise();
    count_->setGeometry(0, raise, size.width(), metrics.height());
    const QString text = sign_->text();
    const QString trimmed = text.trimmed();
    // Measures the width of the sign text's leading blanks. Moving the label left by that width
    // puts the first visible glyph exactly at the end of the count, at x = advance(count).
    const int blanks = metrics.horizontalAdvance(text.left(text.size() - trimmed.size()));
    const int left = metrics.horizontalAdvance(count_->text()) - blanks;
    // The underscore stands for the electron's minus: lift it to the
    // middle of the raised line.
    const int lift = trimmed == u"_" ? metrics.ascent() / 2 : 0;
    // A negative y lifts the label above the widget's top edge. The width runs to the sizeHint
    // edge.
    sign_->setGeometry(left, -lift, size.width() - left, metrics.height());
    sign_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Keeps the sign label stacked above the count label.
    sign_->raise();
    updateGeometry();
}
