#pragma once

#include "modules/ions/IonPictureShapes.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

// The two drawings of the ions module. Each returns a fresh canvas (cleared
// to white): the Bohr model on 103 x 100 pixels, the Lewis symbol on 49 x 25
// pixels. At scale 1 every shape sits on the canvas pixels the rules give;
// a larger scale (a high-density screen) draws each canvas pixel as a block
// of device pixels, so the pictures stay sharp, and prints the symbol at the
// finer resolution. The image's device pixel ratio is the scale.

QColor PictureColourValue(PictureColour colour);
// The colour of shell 0 (K) to 3 (N); also the colour of the shell letters
// and of the legend labels.
QColor ShellColour(int shell);

QImage DrawBohrModel(int k, int l, int m, int n, qreal scale = 1.0);
QImage DrawLewisSymbol(int count, const QString& symbol, qreal scale = 1.0);

// The background a cleared canvas shows.
inline const QColor CanvasBackground{255, 255, 255};

// The colour of canvas pixel (x, y) of an image made above, whatever its
// scale.
QColor CanvasPixel(const QImage& image, int x, int y);

// A picture box of the ions module (PicB, PicM, Pic1): shows the upper left
// part of a canvas at its own size, inside a one-pixel border. It keeps what
// it shows as a recipe and redraws it for the screen it is on.
class IonPicture : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Empty, Bohr, Lewis };

    // width, height: the shown part of the canvas in pixels.
    IonPicture(int width, int height, QWidget* parent = nullptr);

    static IonPicture* BohrBox(QWidget* parent);
    static IonPicture* LewisBox(QWidget* parent);

    void ShowBohrModel(int k, int l, int m, int n);
    void ShowLewisSymbol(int count, const QString& symbol);
    // The symbol alone (what printing it into an empty box shows).
    void PrintSymbol(const QString& symbol) { ShowLewisSymbol(0, symbol); }
    // Copies the picture another box shows.
    void ShowPictureOf(const IonPicture& other);
    void Clear();

    Kind kind() const { return kind_; }
    // The canvas shown, at scale 1 (a null image when empty).
    QImage canvas() const;
    // The Lewis symbol's electron count or the Bohr model's shell counts.
    int lewisCount() const { return counts_[0]; }
    QString symbol() const { return symbol_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage Render(qreal scale) const;
    void Describe();

    int width_;
    int height_;
    Kind kind_ = Kind::Empty;
    int counts_[4] = {0, 0, 0, 0};
    QString symbol_;
};
