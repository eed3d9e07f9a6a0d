#include "modules/atoms/ui/NuclideView.h"

#include <QFontMetrics>
#include <QLabel>

namespace {

QLabel* NamedLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

NuclideView::NuclideView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("NuclideView"));
    LBLA = NamedLabel("LBLA", this);
    LblZ = NamedLabel("LblZ", this);
    LblS = NamedLabel("LblS", this);
    LblC = NamedLabel("LblC", this);

    QFont numbers = font();
    numbers.setPointSizeF(numbers.pointSizeF() * 1.1);
    numbers.setBold(true);
    LBLA->setFont(numbers);
    LblZ->setFont(numbers);
    LBLA->setAlignment(Qt::AlignRight | Qt::AlignTop);
    LblZ->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    QFont symbol = font();
    symbol.setPointSizeF(symbol.pointSizeF() * 2.4);
    symbol.setBold(true);
    LblS->setFont(symbol);
    LblS->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LblC->setFont(numbers);
    LblC->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The charge label lies over the symbol's place: it must not hide it.
    LblC->setAttribute(Qt::WA_TransparentForMouseEvents);
    Arrange();
}

void NuclideView::Show(const QString& symbol, const QString& chargeLabel, const QString& massNumber,
                       const QString& atomicNumber) {
    LblS->setText(symbol);
    LblC->setText(chargeLabel);
    LBLA->setText(massNumber);
    LblZ->setText(atomicNumber);
    Arrange();
}

void NuclideView::SetChargeVisible(bool visible) {
    LblC->setVisible(visible);
}

QSize NuclideView::sizeHint() const {
    const QFontMetrics numbers(LBLA->font());
    const QFontMetrics symbol(LblS->font());
    // Room for three-digit numbers, two letters and a charge such as "3+".
    const int width = numbers.horizontalAdvance(QStringLiteral("000")) + 4 +
                      symbol.horizontalAdvance(QStringLiteral("Ww")) +
                      numbers.horizontalAdvance(QStringLiteral("3+")) + 4;
    const int height = std::max(symbol.height(), 2 * numbers.height()) + numbers.height() / 2;
    return {width, height};
}

void NuclideView::Arrange() {
    const QSize size = sizeHint();
    const QFontMetrics numbers(LBLA->font());
    const QFontMetrics symbol(LblS->font());
    const int numberWidth = numbers.horizontalAdvance(QStringLiteral("000"));
    const int half = size.height() / 2;
    LBLA->setGeometry(0, 0, numberWidth, half);
    LblZ->setGeometry(0, size.height() - half, numberWidth, half);
    const int symbolLeft = numberWidth + 4;
    LblS->setGeometry(symbolLeft, 0, size.width() - symbolLeft, size.height());
    // The leading blanks of the charge label stand for the symbol's letters:
    // shift the label left by their width so the sign follows the symbol.
    const QString text = LblC->text();
    const qsizetype blanks = text.size() - QString(text).remove(QLatin1Char(' ')).size();
    const int shift = QFontMetrics(LblC->font()).horizontalAdvance(QString(blanks, u' '));
    const int symbolRight = symbolLeft + symbol.horizontalAdvance(LblS->text());
    const int chargeLeft = symbolRight - shift;
    LblC->setGeometry(chargeLeft, 0, size.width() - chargeLeft + shift, half);
    LblC->raise();
    updateGeometry();
}
