/*
 * Checks the drawn pictures. Each sample picture entry must render to a distinct image of the
 * expected size, and every element that has a picture index must resolve to a drawable entry in
 * each of the three languages. The location picture must place each table block where the 5 by 4
 * pixel marker lands.
 */
#include "modules/elements/ElementData.h"
#include "modules/elements/ElementRecord.h"
#include "modules/elements/ui/LocationPicture.h"
#include "modules/elements/ui/SamplePictures.h"

#include <QCryptographicHash>
#include <QSet>

#include <gtest/gtest.h>

namespace {

QByteArray Fingerprint(const QImage& image) {
    // Converting to ARGB32 first makes equal drawings hash alike whatever format they were made
    // in; the hash covers every byte of the image data.
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    return QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(plain.constBits()), plain.sizeInBytes()),
        QCryptographicHash::Sha1);
}

} // namespace

TEST(SamplePictures, EveryEntryIsItsOwnDrawing) {
    QSet<QByteArray> seen;
    for (int entry = 1; entry <= SamplePictures::EntryCount; ++entry) {
        const QImage image = SamplePictures::Picture(entry, 1);
        ASSERT_FALSE(image.isNull()) << entry;
        EXPECT_EQ(image.size(), QSize(SamplePictures::Size, SamplePictures::Size));
        EXPECT_FALSE(seen.contains(Fingerprint(image))) << "entry " << entry << " repeats another";
        seen.insert(Fingerprint(image));
    }
    // The test expects null images for entry 0 and entry 54, which lie outside the drawn entries.
    EXPECT_TRUE(SamplePictures::Picture(0, 1).isNull());
    EXPECT_TRUE(SamplePictures::Picture(54, 1).isNull());
    // Drawn sharper, not bigger, for dense screens.
    const QImage sharp = SamplePictures::Picture(16, 2);
    // Scale 2 doubles the pixels while the device-independent size stays Size by Size.
    EXPECT_EQ(sharp.size(), QSize(2 * SamplePictures::Size, 2 * SamplePictures::Size));
    EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(SamplePictures::Size, SamplePictures::Size));
}

TEST(SamplePictures, EveryElementWithAPictureHasOneInEveryLanguage) {
    for (const QString& record : ElementData::AllData()) {
        const ElementRecord e = ElementRecord::Decode(record);
        for (int lang = 0; lang < 3; ++lang) {
            const int entry = SamplePictureEntry(e.pictureIndex, lang);
            // Entry 0 stands for no picture and must occur exactly when the picture index is
            // negative.
            EXPECT_EQ(entry == 0, e.pictureIndex < 0) << e.symbol.toStdString();
            if (entry > 0) {
                EXPECT_FALSE(SamplePictures::Picture(entry, 1).isNull()) << e.symbol.toStdString();
            }
        }
    }
}

TEST(LocationPicture, BlocksSitWhereTheMarkerExpectsThem) {
    // Scale 3 only sharpens the drawing; in device-independent units the image stays Width by
    // Height.
    const QImage image = LocationPicture::Compose(QString(), QString(), std::nullopt, 3);
    EXPECT_EQ(image.deviceIndependentSize(),
              QSizeF(LocationPicture::Width, LocationPicture::Height));
    struct Cell {
        int column, row;
        QColor colour;
    };
    const Cell cells[] = {
        {0, 0, LocationPicture::MainGroupColour},   {31, 0, LocationPicture::MainGroupColour},
        {1, 1, LocationPicture::MainGroupColour},   {26, 1, LocationPicture::MainGroupColour},
        {2, 3, LocationPicture::TransitionColour},  {17, 3, LocationPicture::TransitionColour},
        {25, 6, LocationPicture::TransitionColour}, {26, 6, LocationPicture::MainGroupColour},
    };
    // Cells sit at a 6-pixel column pitch and a 5-pixel row pitch after a 1-pixel margin, so
    // column 31, row 0 covers x 187 to 191 and y 1 to 4.
    for (const Cell& c : cells) {
        // Every pixel the marker would cover shows the block's colour.
        for (int dy = 0; dy < 4; ++dy)
            for (int dx = 0; dx < 5; ++dx)
                EXPECT_EQ(
                    LocationPicture::PixelAt(image, 1 + 6 * c.column + dx, 1 + 5 * c.row + dy),
                    c.colour)
                    << c.column << "," << c.row;
    }
    // Lanthanides and actinides apart, and no cell where the table is empty.
    EXPECT_TRUE(LocationPicture::HasCell(3, 5));
    // Rows 5 and 6 hold cells, and the pairs checked below lie where the table has no element.
    EXPECT_TRUE(LocationPicture::HasCell(16, 6));
    for (const auto& [column, row] :
         std::vector<std::pair<int, int>>{{1, 0}, {30, 0}, {2, 2}, {25, 2}, {3, 4}})
        EXPECT_FALSE(LocationPicture::HasCell(column, row)) << column << "," << row;
}
