/*
 * Intercepts image loading so that any picture wider than pictureWidthLimit_ comes back scaled
 * down to that width.
 */
#include "ui/HelpBrowser.h"

#include <QImage>
#include <QTextDocument>

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    const QVariant loaded = QTextBrowser::loadResource(type, name);
    if (type != QTextDocument::ImageResource || pictureWidthLimit_ <= 0)
        return loaded;
    QImage picture = loaded.value<QImage>();
    // The base loader may return raw bytes rather than a decoded image, so the bytes are decoded
    // here.
    if (picture.isNull())
        picture = QImage::fromData(loaded.toByteArray());
    if (picture.isNull() || picture.width() <= pictureWidthLimit_)
        return loaded;
    return picture.scaledToWidth(pictureWidthLimit_, Qt::SmoothTransformation);
}
