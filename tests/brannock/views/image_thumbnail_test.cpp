// Tests of the thumbnail scaler: the proportional sizes, images without proportions, and the
// scaler at work behind Kestrin's image utilities once installed.

#include "brannock/views/image_thumbnail.h"

#include "kestrin/core/image_scaler.h"
#include "kestrin/core/image_utilities.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QImageReader>

namespace brannock {
namespace {

// One row of the table below: the requested box may be fractional, while the expected size is in
// whole pixels.
struct ThumbnailCase {
    QSize source;
    QSizeF requested;
    QSize expected;
};

// One solid colour makes the result easy to check, as blending equal pixels while scaling gives
// the same colour again.
QImage filled(const QSize& size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(20, 120, 200));
    return image;
}

TEST(ImageThumbnailTest, KeepsTheSourceProportions) {
    // The box is a limit on the longer side of the source, not a size to fill: 400 x 200 asked for
    // as 80 x 10 still gives 80 x 40. The other side is rounded to the nearest pixel, 80 * 200 /
    // 300 = 53.3 giving 53 and 80 * 201 / 300 = 53.6 giving 54. A small source is enlarged, 40 x
    // 30 to 200 x 150.
    const ThumbnailCase cases[] = {
        {{400, 200}, {80, 40}, {80, 40}},   {{400, 200}, {80, 10}, {80, 40}},
        {{200, 400}, {40, 80}, {40, 80}},   {{100, 100}, {50, 70}, {50, 50}},
        {{300, 200}, {80, 80}, {80, 53}},   {{300, 201}, {80, 80}, {80, 54}},
        {{40, 30}, {200, 200}, {200, 150}},
    };
    for (const ThumbnailCase& c : cases) {
        const QImage source = filled(c.source);
        const QImage thumbnail = thumbnailImageWithSize(source, c.requested);
        EXPECT_EQ(thumbnail.size(), c.expected) << c.source.width() << "x" << c.source.height();
        EXPECT_EQ(source.size(), c.source);
        EXPECT_EQ(thumbnail.pixelColor(thumbnail.width() / 2, thumbnail.height() / 2),
                  QColor(20, 120, 200));
    }
}

TEST(ImageThumbnailTest, AnImageWithoutProportionsGivesNoThumbnail) {
    EXPECT_TRUE(thumbnailImageWithSize(QImage(), {80, 40}).isNull());
    EXPECT_TRUE(thumbnailImageWithSize(QImage(0, 20, QImage::Format_ARGB32), {80, 40}).isNull());
    EXPECT_TRUE(thumbnailImageWithSize(QImage(20, 0, QImage::Format_ARGB32), {80, 40}).isNull());
    // Here the source is sound and the empty request alone leads to the null image.
    EXPECT_TRUE(thumbnailImageWithSize(filled({40, 20}), {0, 0}).isNull());
}

TEST(ImageThumbnailTest, KestrinsThumbnailsGoThroughTheInstalledScaler) {
    int calls = 0;
    kestrin::setImageScaler([&calls](const QImage& image, const QSizeF& size) {
        ++calls;
        return thumbnailImageWithSize(image, size);
    });
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    filled({300, 200}).save(&buffer, "PNG");
    const QByteArray tiff = kestrin::thumbnailFromData(png);
    // The installed lambda refers to the local counter, so it is replaced by an empty function
    // before the counter goes out of scope.
    kestrin::setImageScaler({});

    EXPECT_EQ(calls, 1);
    QBuffer stored;
    stored.setData(tiff);
    QImageReader reader(&stored, "tiff");
    // The same 300 x 200 source gives 80 x 53 in the table above, so the stored TIFF has the
    // scaler's proportions and rounding.
    EXPECT_EQ(reader.read().size(), QSize(80, 53));
}

}  // namespace
}  // namespace brannock
