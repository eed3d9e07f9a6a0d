#include "modules/ions/ui/IonDrawings.h"

#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>

#include <cmath>

namespace {

// The symbol is printed in Courier New 9 pt (12 pixels at 96 dpi) where its
// letters fit between the marks, else as large as they fit.
constexpr qreal SymbolPixelSize = 12.0;
// Room kept between the letters' outline and the box no mark reaches: the
// smoothed edge of a stroke may tint the pixel beside it.
constexpr qreal InkMargin = 0.25;

QImage Canvas(int width, int height, qreal scale) {
    QImage image(static_cast<int>(std::ceil(width * scale)),
                 static_cast<int>(std::ceil(height * scale)), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(CanvasBackground);
    return image;
}

// Fills canvas pixel (x, y): the device pixels it covers at the image's scale.
void SetPixel(QImage& image, int x, int y, QRgb colour) {
    const qreal s = image.devicePixelRatio();
    const int x0 = static_cast<int>(std::floor(x * s));
    const int x1 = static_cast<int>(std::floor((x + 1) * s));
    const int y0 = static_cast<int>(std::floor(y * s));
    const int y1 = static_cast<int>(std::floor((y + 1) * s));
    for (int dy = std::max(0, y0); dy < std::min(y1, image.height()); ++dy) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(dy));
        for (int dx = std::max(0, x0); dx < std::min(x1, image.width()); ++dx)
            line[dx] = colour;
    }
}

bool InDisc(int dx, int dy, int radius) {
    return dx * dx + dy * dy <= radius * radius + radius;
}

void FillDisc(QImage& image, const PictureDisc& disc) {
    const QRgb fill = PictureColourValue(disc.fill).rgb();
    const QRgb outline = PictureColourValue(disc.outline).rgb();
    const int r = disc.radius;
    for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
            if (!InDisc(dx, dy, r))
                continue;
            const bool edge = !InDisc(dx - 1, dy, r) || !InDisc(dx + 1, dy, r) ||
                              !InDisc(dx, dy - 1, r) || !InDisc(dx, dy + 1, r);
            SetPixel(image, disc.x + dx, disc.y + dy, edge ? outline : fill);
        }
    }
}

// A bar two pixels wide: the line's own pixels and those right of (vertical)
// or below (horizontal) it.
void DrawBar(QImage& image, const LewisMark& mark, QRgb colour) {
    const bool vertical = mark.from.x == mark.to.x;
    const int x0 = std::min(mark.from.x, mark.to.x);
    const int x1 = std::max(mark.from.x, mark.to.x) + (vertical ? 1 : 0);
    const int y0 = std::min(mark.from.y, mark.to.y);
    const int y1 = std::max(mark.from.y, mark.to.y) + (vertical ? 0 : 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            SetPixel(image, x, y, colour);
}

// The outline of the symbol's letters, placed from the font's real outline
// (not its nominal cell) in the box no Lewis mark reaches: the capitals as
// tall as capHeight (canvas pixels; 0: those of Courier New 9 pt) unless the
// box is too small for that, the band from their top to the baseline in the
// middle of the box, moved as little as a letter below the line needs.
QPainterPath LetterOutline(const QString& symbol, qreal capHeight) {
    // The outline is taken at a large size and scaled down, so the result
    // does not depend on the screen's resolution or the font's hinting.
    constexpr int OutlinePixelSize = 120;
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(OutlinePixelSize);
    QPainterPath outline;
    outline.addText(0, 0, font, symbol);
    const QRectF ink = outline.boundingRect();
    if (ink.isEmpty())
        return {};
    const qreal outlineCap = QFontMetricsF(font).capHeight();
    const PictureBox box = LewisLetterBox(static_cast<int>(symbol.size()));
    const qreal wanted =
        capHeight > 0 ? capHeight / outlineCap : SymbolPixelSize / OutlinePixelSize;
    const qreal factor = std::min({wanted, (box.width() - 2 * InkMargin) / ink.width(),
                                   (box.height() - 2 * InkMargin) / ink.height()});
    qreal baseline = box.top + (box.height() + outlineCap * factor) / 2;
    const qreal inkTop = baseline + ink.top() * factor;
    const qreal inkBottom = baseline + ink.bottom() * factor;
    if (inkBottom > box.bottom - InkMargin)
        baseline -= inkBottom - (box.bottom - InkMargin);
    else if (inkTop < box.top + InkMargin)
        baseline += box.top + InkMargin - inkTop;
    QTransform place;
    place.translate(box.left + (box.width() - ink.width() * factor) / 2 - ink.left() * factor,
                    baseline);
    place.scale(factor, factor);
    return place.map(outline);
}

} // namespace

QColor PictureColourValue(PictureColour colour) {
    switch (colour) {
    case PictureColour::KShell:
        return {0, 100, 255};
    case PictureColour::LShell:
        return {0, 150, 255};
    case PictureColour::MShell:
        return {0, 200, 255};
    case PictureColour::NShell:
        return {0, 255, 255};
    case PictureColour::Electron:
        return {255, 255, 0};
    case PictureColour::Blue:
        return {0, 0, 255};
    case PictureColour::Black:
        return {0, 0, 0};
    case PictureColour::White:
        return {255, 255, 255};
    }
    return {};
}

QColor ShellColour(int shell) {
    static constexpr PictureColour Shells[4] = {PictureColour::KShell, PictureColour::LShell,
                                                PictureColour::MShell, PictureColour::NShell};
    return PictureColourValue(Shells[std::clamp(shell, 0, 3)]);
}

QImage DrawBohrModel(int k, int l, int m, int n, qreal scale) {
    QImage image = Canvas(BohrCanvasWidth, BohrCanvasHeight, scale);
    for (const PictureDisc& disc : BohrModelDiscs(k, l, m, n))
        FillDisc(image, disc);
    return image;
}

QImage DrawLewisSymbol(int count, const QString& symbol, qreal scale, qreal capHeight) {
    QImage image = Canvas(LewisCanvasWidth, LewisCanvasHeight, scale);
    if (!symbol.isEmpty()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(LetterOutline(symbol, capHeight), Qt::black);
    }
    const QRgb blue = PictureColourValue(PictureColour::Blue).rgb();
    for (const LewisMark& mark : LewisSymbolMarks(count, static_cast<int>(symbol.size()))) {
        if (mark.bar)
            DrawBar(image, mark, blue);
        else
            FillDisc(image,
                     {mark.from.x, mark.from.y, 1, PictureColour::Blue, PictureColour::Blue});
    }
    return image;
}

QColor CanvasPixel(const QImage& image, int x, int y) {
    const qreal s = image.devicePixelRatio();
    const int dx = static_cast<int>(std::floor((x + 0.5) * s));
    const int dy = static_cast<int>(std::floor((y + 0.5) * s));
    if (dx < 0 || dy < 0 || dx >= image.width() || dy >= image.height())
        return {};
    return image.pixelColor(dx, dy);
}

namespace {

// Screen pixels per canvas pixel of a Lewis box whose letters stand as tall
// as the capitals of font: the letter room of the canvas (7 pixels, less a
// little margin) holds the capitals and a letter below the line, about a
// third more.
int LewisMagnification(const QFont& font) {
    const qreal cap = QFontMetricsF(font).capHeight();
    return std::max(1, static_cast<int>(std::ceil(cap / 5.0)));
}

} // namespace

IonPicture::IonPicture(int width, int height, QWidget* parent)
    : IonPicture(width, height, false, parent) {}

IonPicture::IonPicture(int width, int height, bool lettersAtTextSize, QWidget* parent)
    : QWidget(parent), width_(width), height_(height), lettersAtTextSize_(lettersAtTextSize) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    FitToFont();
}

IonPicture* IonPicture::BohrBox(QWidget* parent) {
    return new IonPicture(BohrCanvasWidth, BohrCanvasHeight, parent);
}

IonPicture* IonPicture::LewisBox(QWidget* parent) {
    return new IonPicture(LewisBoxWidth, LewisBoxHeight, true, parent);
}

void IonPicture::FitToFont() {
    magnification_ = lettersAtTextSize_ ? LewisMagnification(font()) : 1;
    setFixedSize(sizeHint());
}

QSize IonPicture::sizeHint() const {
    return {width_ * magnification_ + 2, height_ * magnification_ + 2};
}

void IonPicture::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        FitToFont();
    QWidget::changeEvent(event);
}
void IonPicture::ShowBohrModel(int k, int l, int m, int n) {
    kind_ = Kind::Bohr;
    counts_[0] = k;
    counts_[1] = l;
    counts_[2] = m;
    counts_[3] = n;
    symbol_.clear();
    Describe();
    update();
}

void IonPicture::ShowLewisSymbol(int count, const QString& symbol) {
    kind_ = Kind::Lewis;
    counts_[0] = count;
    counts_[1] = counts_[2] = counts_[3] = 0;
    symbol_ = symbol;
    Describe();
    update();
}

void IonPicture::ShowPictureOf(const IonPicture& other) {
    kind_ = other.kind_;
    std::copy(std::begin(other.counts_), std::end(other.counts_), counts_);
    symbol_ = other.symbol_;
    Describe();
    update();
}

void IonPicture::Clear() {
    kind_ = Kind::Empty;
    symbol_.clear();
    Describe();
    update();
}

// What the picture shows, for a screen reader: the electrons of each shell up
// to the outermost one drawn ("K: 2 é, L: 1 é"), or the symbol with its dots
// ("Li: 1 é").
void IonPicture::Describe() {
    static const QString Electrons = QStringLiteral(": %1 é");
    QString text;
    if (kind_ == Kind::Bohr) {
        static const char Shells[4] = {'K', 'L', 'M', 'N'};
        int last = 0;
        for (int s = 0; s < 4; ++s)
            if (counts_[s] > 0)
                last = s;
        QStringList shells;
        for (int s = 0; s <= last; ++s)
            shells << QLatin1Char(Shells[s]) + Electrons.arg(counts_[s]);
        text = shells.join(QStringLiteral(", "));
    } else if (kind_ == Kind::Lewis) {
        text = counts_[0] > 0 ? symbol_ + Electrons.arg(counts_[0]) : symbol_;
    }
    setAccessibleDescription(text);
}

QImage IonPicture::Render(qreal scale) const {
    switch (kind_) {
    case Kind::Bohr:
        return DrawBohrModel(counts_[0], counts_[1], counts_[2], counts_[3], scale);
    case Kind::Lewis:
        if (lettersAtTextSize_)
            return DrawLewisSymbol(counts_[0], symbol_, scale,
                                   QFontMetricsF(font()).capHeight() / magnification_);
        return DrawLewisSymbol(counts_[0], symbol_, scale);
    case Kind::Empty:
        break;
    }
    return {};
}

QImage IonPicture::canvas() const {
    switch (kind_) {
    case Kind::Bohr:
        return DrawBohrModel(counts_[0], counts_[1], counts_[2], counts_[3]);
    case Kind::Lewis:
        return DrawLewisSymbol(counts_[0], symbol_);
    case Kind::Empty:
        break;
    }
    return {};
}

// Drawn in device pixels, so that the border is a whole number of them on
// every side and each canvas pixel a block of the same size at any scale.
QImage IonPicture::Image(qreal devicePixelRatio) const {
    const QSize size(static_cast<int>(std::ceil(width() * devicePixelRatio)),
                     static_cast<int>(std::ceil(height() * devicePixelRatio)));
    QImage image(size, QImage::Format_RGB32);
    image.fill(palette().color(QPalette::Dark));
    const int border = std::max(1, static_cast<int>(std::floor(devicePixelRatio)));
    const QRect inner(border, border, size.width() - 2 * border, size.height() - 2 * border);
    QPainter painter(&image);
    painter.fillRect(inner, CanvasBackground);
    QImage canvas = Render(magnification_ * devicePixelRatio);
    if (!canvas.isNull()) {
        canvas.setDevicePixelRatio(1.0);
        painter.setClipRect(inner);
        painter.drawImage(inner.topLeft(), canvas);
    }
    painter.end();
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

void IonPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), Image(devicePixelRatioF()));
}
