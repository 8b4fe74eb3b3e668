// Thumbnails, images scaled to a largest side, the image scaler registration and the TIFF form
// they are stored in, including unreadable files and data.

#include "kestrin/core/image_utilities.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QFile>
#include <QImage>

#include "kestrin/core/image_scaler.h"
#include "kestrin/core/tiff_writer.h"
#include "support/temp_folder.h"

namespace {

QImage solidImage(int width, int height, QColor color = QColor(40, 90, 160)) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// EXPECT is used because a fatal ASSERT returns without a value and so does not compile in a
// function that returns data.
QByteArray encoded(const QImage& image, const char* format = "PNG") {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return data;
}

// Qt reads TIFF through an image format plugin, which must be present at run time. Data that can't
// be read gives a null image of size 0 x 0, so the size comparisons in the tests fail on it too.
QImage decodedTiff(const QByteArray& data) {
    return QImage::fromData(data, "TIFF");
}

// A failed ASSERT leaves this helper but not the test that called it. The file is closed when the
// function returns, so the bytes are written out before the caller reads the path.
void writeFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// Puts back the built-in scaler and icon whatever a test installed.
struct RegistrationReset {
    // A destructor also runs when a failed ASSERT leaves the test early. The registrations outlive
    // a test, and the lambdas installed below hold references to its local variables, so one left
    // in place would point to variables that are gone.
    ~RegistrationReset() {
        kestrin::setImageScaler({});
        kestrin::setFileIconProvider({});
    }
};

struct SizeCase {
    QSize source;
    QSize expected;
};

// Parameter values are attached to a fixture by its name, so the two suites that share SizeCase
// need a class each.
class ThumbnailSizeTest : public testing::TestWithParam<SizeCase> {};

TEST_P(ThumbnailSizeTest, ThumbnailOfDataIsEightyWideOrOwnSize) {
    const SizeCase& c = GetParam();
    const QImage thumbnail = decodedTiff(
        kestrin::thumbnailFromData(encoded(solidImage(c.source.width(), c.source.height()))));
    ASSERT_FALSE(thumbnail.isNull());
    EXPECT_EQ(thumbnail.size(), c.expected);
}

// Width alone decides, and nothing is enlarged. 100 x 400 shrinks by 0.8 to 80 x 320, with no
// limit on the height, while 79 x 500 is narrow enough to stay as it is.
INSTANTIATE_TEST_SUITE_P(Sizes, ThumbnailSizeTest,
                         testing::Values(SizeCase{{60, 40}, {60, 40}},
                                         SizeCase{{160, 120}, {80, 60}},
                                         SizeCase{{100, 400}, {80, 320}},
                                         SizeCase{{80, 80}, {80, 80}},
                                         SizeCase{{79, 500}, {79, 500}}));

class MaximumDimensionTest : public testing::TestWithParam<SizeCase> {};

// Unlike the thumbnail, this also enlarges: 100 x 50 grows to 512 x 256. For 1000 x 2000 the
// factor is 512 / 2000 = 0.256, so the width becomes 256.
TEST_P(MaximumDimensionTest, LongerSideBecomesTheMaximum) {
    const SizeCase& c = GetParam();
    const std::optional<QByteArray> scaled = kestrin::imageDataWithMaximumDimension(
        encoded(solidImage(c.source.width(), c.source.height())), 512);
    // Reading an empty optional is undefined, so the test must stop here when there is no result.
    ASSERT_TRUE(scaled.has_value());
    EXPECT_EQ(decodedTiff(*scaled).size(), c.expected);
}

// The last case would round its width to nothing; it keeps one point.
INSTANTIATE_TEST_SUITE_P(Sizes, MaximumDimensionTest,
                         testing::Values(SizeCase{{2048, 1536}, {512, 384}},
                                         SizeCase{{1000, 2000}, {256, 512}},
                                         SizeCase{{100, 50}, {512, 256}},
                                         SizeCase{{300, 300}, {512, 512}},
                                         SizeCase{{1, 3000}, {1, 512}}));

// Failure is an empty optional here, while the thumbnail functions answer with empty data; callers
// have to check each in its own way.
TEST(ImageUtilities, MaximumDimensionOfNothingOrBadDataIsNone) {
    const QByteArray png = encoded(solidImage(20, 10));
    EXPECT_FALSE(kestrin::imageDataWithMaximumDimension(png, 0).has_value());
    EXPECT_FALSE(kestrin::imageDataWithMaximumDimension(png, -5).has_value());
    EXPECT_FALSE(kestrin::imageDataWithMaximumDimension(QByteArray(), 512).has_value());
    EXPECT_FALSE(kestrin::imageDataWithMaximumDimension("not an image at all", 512).has_value());
    EXPECT_FALSE(kestrin::imageDataWithMaximumDimension(png.left(png.size() / 2), 512));
}

TEST(ImageUtilities, ThumbnailOfUnreadableDataIsEmpty) {
    const QByteArray png = encoded(solidImage(200, 100));
    EXPECT_TRUE(kestrin::thumbnailFromData(QByteArray()).isEmpty());
    EXPECT_TRUE(kestrin::thumbnailFromData(QByteArray(64, '\xff')).isEmpty());
    // A PNG starts with an 8 byte signature and a 25 byte header chunk. The first 40 bytes
    // therefore still tell the size, 200 x 100, but hold no pixels, and a size that can be read
    // must not be enough for a thumbnail.
    EXPECT_TRUE(kestrin::thumbnailFromData(png.left(40)).isEmpty());
}

TEST(ImageUtilities, ImageFilesAreKnownByExtensionInAnyCase) {
    // The text after the last dot decides, whatever its case. A name without a dot has no
    // extension, even when it reads "jpg", and archive.png.zip counts as a zip.
    EXPECT_TRUE(kestrin::isImageFilePath("/a/photo.JPG"));
    EXPECT_TRUE(kestrin::isImageFilePath("scan.Tiff"));
    EXPECT_TRUE(kestrin::isImageFilePath("x.wmf"));
    EXPECT_FALSE(kestrin::isImageFilePath("notes.txt"));
    EXPECT_FALSE(kestrin::isImageFilePath("jpg"));
    EXPECT_FALSE(kestrin::isImageFilePath("archive.png.zip"));
}

TEST(ImageUtilities, ThumbnailOfImageFileWithCapitalExtension) {
    tarvo::test::TempFolder folder;
    const QString path = folder.filePath("photo.JPG");
    writeFile(path, encoded(solidImage(160, 120), "JPEG"));
    // 80 x 60 shows that the picture itself was read. Were the capital extension not recognised,
    // the file's icon would come back instead.
    EXPECT_EQ(decodedTiff(kestrin::thumbnailFromFile(path)).size(), QSize(80, 60));
}

TEST(ImageUtilities, ImageFileThatHoldsNoImageGivesEmptyData) {
    tarvo::test::TempFolder folder;
    const QString corrupt = folder.filePath("broken.png");
    // The text starts with the correct PNG signature, so the data looks like a PNG at first and
    // fails only when it is decoded.
    writeFile(corrupt, "\x89PNG\r\n\x1a\nthis is no image");
    const QString empty = folder.filePath("empty.jpg");
    writeFile(empty, QByteArray());
    // A file with an image extension that can't be read gives empty data and does not fall back to
    // the icon, which is for other kinds of file. The same goes for a path where no file exists.
    EXPECT_TRUE(kestrin::thumbnailFromFile(corrupt).isEmpty());
    EXPECT_TRUE(kestrin::thumbnailFromFile(empty).isEmpty());
    EXPECT_TRUE(kestrin::thumbnailFromFile(folder.filePath("missing.gif")).isEmpty());
}

TEST(ImageUtilities, OtherFilesGiveTheirIconAtItsOwnSize) {
    RegistrationReset reset;
    tarvo::test::TempFolder folder;
    const QString path = folder.filePath("notes.txt");
    writeFile(path, "Call time 7:00");

    // With no provider installed the generic icon is 32 x 32. Icons keep their size and are not
    // brought to the thumbnail width of 80.
    EXPECT_EQ(decodedTiff(kestrin::thumbnailFromFile(path)).size(), QSize(32, 32));

    QString askedFor;
    kestrin::setFileIconProvider([&](const QString& file) {
        askedFor = file;
        return solidImage(48, 40);
    });
    EXPECT_EQ(decodedTiff(kestrin::thumbnailFromFile(path)).size(), QSize(48, 40));
    EXPECT_EQ(askedFor, path);

    // A provider with no icon falls back to the generic one.
    kestrin::setFileIconProvider([](const QString&) { return QImage(); });
    EXPECT_EQ(decodedTiff(kestrin::thumbnailFromFile(path)).size(), QSize(32, 32));
}

TEST(ImageScaler, InstalledScalerIsUsedAndCanBeRemoved) {
    RegistrationReset reset;
    QSizeF requested;
    // The scaler is told the size wanted, 80 x 60 for a source of 160 x 120, but the image it
    // returns is taken as it is, here 7 x 5.
    kestrin::setImageScaler([&](const QImage&, const QSizeF& size) {
        requested = size;
        return solidImage(7, 5);
    });
    const QByteArray png = encoded(solidImage(160, 120));
    EXPECT_EQ(decodedTiff(kestrin::thumbnailFromData(png)).size(), QSize(7, 5));
    EXPECT_EQ(requested, QSizeF(80, 60));

    // A null image from the scaler means failure. There is no second try with the built-in one,
    // and both functions report it in their own way.
    kestrin::setImageScaler([](const QImage&, const QSizeF&) { return QImage(); });
    EXPECT_TRUE(kestrin::thumbnailFromData(png).isEmpty());
    EXPECT_FALSE(kestrin::imageDataWithMaximumDimension(png, 512).has_value());

    kestrin::setImageScaler({});
    EXPECT_EQ(decodedTiff(kestrin::thumbnailFromData(png)).size(), QSize(80, 60));
}

TEST(ImageScaler, BuiltInScalingRefusesSizesItCannotDraw) {
    const QImage image = solidImage(40, 20);
    EXPECT_TRUE(kestrin::proportionalScaledImage(QImage(), {10, 10}).isNull());
    EXPECT_TRUE(kestrin::proportionalScaledImage(image, {0, 0}).isNull());
    EXPECT_TRUE(kestrin::proportionalScaledImage(image, {-10, 5}).isNull());
    // NaN compares false with every number, so a test for sizes of zero or less would let it
    // through.
    EXPECT_TRUE(kestrin::proportionalScaledImage(image, {qQNaN(), 5}).isNull());
    // 1e12 does not fit an int, and converting such a double to int is undefined, so the size has
    // to be refused before it is converted.
    EXPECT_TRUE(kestrin::proportionalScaledImage(image, {1e12, 1e12}).isNull());
    // Half a point rounds away from zero: 40 x 20 to width 25 is 12.5 high.
    EXPECT_EQ(kestrin::proportionalScaledImage(image, {25, 999}).size(), QSize(25, 13));
    // Only the side that leads is taken from the request.
    EXPECT_EQ(kestrin::proportionalScaledImage(solidImage(20, 40), {999, 25}).size(),
              QSize(13, 25));
}

TEST(TiffWriter, WritesReadableTiffThatKeepsColourAndAlpha) {
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(QColor(10, 200, 30));
    image.setPixelColor(1, 0, QColor(250, 0, 0, 128));
    image.setPixelColor(2, 1, QColor(0, 0, 255, 0));

    const QByteArray tiff = kestrin::tiffRepresentation(image);
    ASSERT_GE(tiff.size(), 8);
    // II marks little-endian byte order and the star is 42, the TIFF number. The length is passed
    // because the text ends in a zero byte, which would otherwise be taken as its end.
    EXPECT_EQ(tiff.left(4), QByteArray("II*\0", 4));

    const QImage read = decodedTiff(tiff);
    ASSERT_EQ(read.size(), image.size());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor expected = image.pixelColor(x, y);
            const QColor actual = read.pixelColor(x, y);
            EXPECT_EQ(actual.alpha(), expected.alpha()) << x << "," << y;
            // Colour is compared for opaque pixels only. Where colour is stored multiplied by
            // alpha, it is rounded at alpha 128 and lost at alpha 0, so for those two pixels only
            // the alpha can be relied on.
            if (expected.alpha() == 255) {
                EXPECT_EQ(actual.rgb(), expected.rgb()) << x << "," << y;
            }
        }
    }
    // One pixel per point.
    EXPECT_NEAR(read.dotsPerMeterX(), 2835, 2);
}

TEST(TiffWriter, OddSizedAndNullImages) {
    EXPECT_TRUE(kestrin::tiffRepresentation(QImage()).isEmpty());
    const QImage odd = solidImage(1, 1);  // 4 bytes of pixels
    EXPECT_EQ(decodedTiff(kestrin::tiffRepresentation(odd)).size(), QSize(1, 1));
    // An indexed image holds one byte per pixel and a colour table, and QImage pads each row of 5
    // bytes to 8. The writer must cope with both.
    const QImage indexed = solidImage(5, 3).convertToFormat(QImage::Format_Indexed8);
    EXPECT_EQ(decodedTiff(kestrin::tiffRepresentation(indexed)).size(), QSize(5, 3));
}

}  // namespace
