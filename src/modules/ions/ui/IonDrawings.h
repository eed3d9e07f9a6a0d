#pragma once

#include "modules/ions/IonPictureShapes.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

// The two drawings of the ions module. Each returns a fresh canvas (cleared
// to white): the Bohr model on 103 x 100 pixels, the Lewis symbol on 49 x 25
// pixels. At scale 1 every shape sits on the canvas pixels the rules give;
// a larger scale (a high-density screen, a magnified box) draws each canvas
// pixel as a block of device pixels, so the pictures stay sharp, and prints
// the symbol at the finer resolution. The image's device pixel ratio is the
// scale.

QColor PictureColourValue(PictureColour colour);
// The colour of shell 0 (K) to 3 (N); also the colour of the shell letters
// and of the legend labels.
QColor ShellColour(int shell);

QImage DrawBohrModel(int k, int l, int m, int n, qreal scale = 1.0);
// capHeight: how tall the symbol's capitals are, in canvas pixels (0: as in
// Courier New 9 pt); never more than the room between the marks allows.
QImage DrawLewisSymbol(int count, const QString& symbol, qreal scale = 1.0, qreal capHeight = 0);

// The background a cleared canvas shows.
inline const QColor CanvasBackground{255, 255, 255};

// The colour of canvas pixel (x, y) of an image made above, whatever its
// scale.
QColor CanvasPixel(const QImage& image, int x, int y);

// A picture box of the ions module (PicB, PicM, Pic1): shows the upper left
// part of a canvas inside a one-pixel border. It keeps what it shows as a
// recipe and redraws it for the screen it is on.
//
// A Bohr box shows each canvas pixel as one pixel. A Lewis box prints the
// symbol's letters as tall as the capitals of its own font (the text of the
// labels around it) and magnifies the canvas by a whole factor so that the
// marks keep clear of them: the box grows with the font, and every canvas
// pixel stays a sharp block at any screen scale.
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
    // The canvas of the picture shown, at scale 1 with the letters of the
    // rules (a null image when empty).
    QImage canvas() const;
    // The box as the screen shows it, border included, at a device pixel
    // ratio.
    QImage Image(qreal devicePixelRatio) const;
    // Screen pixels per canvas pixel.
    int magnification() const { return magnification_; }
    // The Lewis symbol's electron count or the Bohr model's shell counts.
    int lewisCount() const { return counts_[0]; }
    QString symbol() const { return symbol_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    IonPicture(int width, int height, bool lettersAtTextSize, QWidget* parent);
    QImage Render(qreal scale) const;
    void Describe();
    void FitToFont();

    int width_;
    int height_;
    bool lettersAtTextSize_ = false;
    int magnification_ = 1;
    Kind kind_ = Kind::Empty;
    int counts_[4] = {0, 0, 0, 0};
    QString symbol_;
};
