/*
 * Draws a nuclide symbol from four labels placed by hand rather than by a layout. Arrange computes
 * each label's geometry from the fonts and sizeHint; it runs after construction and after every
 * Show, so the charge always follows the current symbol's letters.
 */
#include "modules/atoms/ui/NuclideView.h"
#include "ui/NamedWidgets.h"

#include <QFontMetrics>
#include <QLabel>

namespace {} // namespace

NuclideView::NuclideView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("NuclideView"));
    lblA_ = PlainLabel("LBLA", this);
    lblZ_ = PlainLabel("LblZ", this);
    lblS_ = PlainLabel("LblS", this);
    lblC_ = PlainLabel("LblC", this);

    QFont numbers = font();
    // Numbers and charge are bold and 10 % larger than the base font; the symbol is bold at 2.4
    // times the base size.
    numbers.setPointSizeF(numbers.pointSizeF() * 1.1);
    numbers.setBold(true);
    lblA_->setFont(numbers);
    lblZ_->setFont(numbers);
    lblA_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblZ_->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    QFont symbol = font();
    symbol.setPointSizeF(symbol.pointSizeF() * 2.4);
    symbol.setBold(true);
    lblS_->setFont(symbol);
    lblS_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblC_->setFont(numbers);
    lblC_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The charge label lies over the symbol's place: it must not hide it.
    lblC_->setAttribute(Qt::WA_TransparentForMouseEvents);
    Arrange();
}

void NuclideView::Show(const QString& symbol, const QString& chargeLabel, const QString& massNumber,
                       const QString& atomicNumber) {
    lblS_->setText(symbol);
    lblC_->setText(chargeLabel);
    lblA_->setText(massNumber);
    lblZ_->setText(atomicNumber);
    Arrange();
}

void NuclideView::SetChargeVisible(bool visible) {
    lblC_->setVisible(visible);
}

QSize NuclideView::sizeHint() const {
    const QFontMetrics numbers(lblA_->font());
    const QFontMetrics symbol(lblS_->font());
    // Room for three-digit numbers, two letters and a charge such as "3+".
    const int width = numbers.horizontalAdvance(QStringLiteral("000")) + 4 +
                      symbol.horizontalAdvance(QStringLiteral("Ww")) +
                      numbers.horizontalAdvance(QStringLiteral("3+")) + 4;
    // Example: numbers 15 px high and symbol 35 px high give max(35, 30) + 7 = 42 px.
    const int height = std::max(symbol.height(), 2 * numbers.height()) + numbers.height() / 2;
    return {width, height};
}

void NuclideView::Arrange() {
    const QSize size = sizeHint();
    const QFontMetrics numbers(lblA_->font());
    const QFontMetrics symbol(lblS_->font());
    const int numberWidth = numbers.horizontalAdvance(QStringLiteral("000"));
    // The mass number takes the top half and the atomic number the bottom half; both are
    // right-aligned in a column the width of "000", and the symbol starts 4 px after it.
    const int half = size.height() / 2;
    lblA_->setGeometry(0, 0, numberWidth, half);
    lblZ_->setGeometry(0, size.height() - half, numberWidth, half);
    const int symbolLeft = numberWidth + 4;
    lblS_->setGeometry(symbolLeft, 0, size.width() - symbolLeft, size.height());
    // The leading blanks of the charge label stand for the symbol's letters:
    // shift the label left by their width so the sign follows the symbol.
    const QString text = lblC_->text();
    // Counts every blank in the text. Example: symbol "Mg" with charge "  2+" has two blanks, so
    // the label moves left by two blank widths and "2+" starts at the symbol's right edge.
    const qsizetype blanks = text.size() - QString(text).remove(QLatin1Char(' ')).size();
    const int shift = QFontMetrics(lblC_->font()).horizontalAdvance(QString(blanks, u' '));
    const int symbolRight = symbolLeft + symbol.horizontalAdvance(lblS_->text());
    const int chargeLeft = symbolRight - shift;
    // The shift is added back to the width so the label still reaches the widget's right edge.
    lblC_->setGeometry(chargeLeft, 0, size.width() - chargeLeft + shift, half);
    lblC_->raise();
    // Tells any enclosing layout that the size hint may have changed.
    updateGeometry();
}
