#include "ui/ProgramIcon.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

// The pictures of the flask are renderings of its SVG made in advance
// (packaging's zolvek-render-icon); they must still match the SVG, so a
// changed SVG is noticed here: render them again when this fails.
TEST(ProgramIcon, PicturesMatchTheSvgAtEverySize) {
    QSvgRenderer svg(QStringLiteral(":/pictures/icon/zolvek.svg"));
    ASSERT_TRUE(svg.isValid());
    for (int size : {16, 24, 32, 48, 64, 72, 128, 144}) {
        QImage rendered(size, size, QImage::Format_ARGB32_Premultiplied);
        rendered.fill(Qt::transparent);
        QPainter painter(&rendered);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
        painter.end();
        const QImage stored = QImage(QStringLiteral(":/pictures/icon/zolvek-%1.png").arg(size))
                                  .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(stored.size(), QSize(size, size));
        int differing = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb a = stored.pixel(x, y);
                const QRgb b = rendered.pixel(x, y);
                if (std::abs(qRed(a) - qRed(b)) > 8 || std::abs(qGreen(a) - qGreen(b)) > 8 ||
                    std::abs(qBlue(a) - qBlue(b)) > 8 || std::abs(qAlpha(a) - qAlpha(b)) > 8)
                    ++differing;
            }
        EXPECT_EQ(differing, 0) << size;
    }
    // The icon offers each size as it is, for the title bar and the table of
    // contents.
    EXPECT_EQ(ProgramIcon().availableSizes().size(), 8);
}
