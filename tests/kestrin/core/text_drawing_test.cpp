// Turned text and watermarks drawn into images: where the ink lands, that the painter comes back
// as it was, and the watermark's font size.

#include "kestrin/core/text_drawing.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <cmath>

#include "kestrin/core/text_measuring.h"

namespace {

// Draws into white in-memory pages and then reads the pixels back, so each drawing check works on
// the bounding box of whatever isn't white. In those tests the painter lives in its own block and
// has ended before the image is read. Tolerances are a few pixels wide because glyph shapes depend
// on the font, while the font size checks measure the text at the returned size. One test keeps
// its painter open instead, since it compares the painter's state and not the ink.
const QColor kInk(0, 0, 0);
const QColor kWatermarkGrey(220, 220, 220);

// A white page at 72 dpi, so one pixel is one point.
QImage page(int width, int height) {
    // 2835 dots per metre * 0.0254 is 72.009 dots per inch. Without it the image would take the
    // default resolution, and font sizes in points would no longer match pixel counts.
    QImage image(width, height, QImage::Format_ARGB32);
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    image.fill(Qt::white);
    return image;
}

// The bounding box of every pixel that isn't white; empty when nothing was drawn.
QRect inkBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The mask drops the alpha byte, so only the colour decides. Faint antialiased edge
            // pixels count as ink too.
            if ((line[x] & 0xffffff) != 0xffffff) {
                // Uniting with a null rectangle gives the other one, so the first ink pixel needs
                // no case of its own.
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

TEST(TextDrawing, TurnedTextIsCentredOnThePoint) {
    QImage image = page(400, 400);
    {
        QPainter painter(&image);
        kestrin::drawWithBasePoint(painter, "SCENE 42", {200, 200}, 0.0,
                                   kestrin::systemFont(24, true), kInk);
    }
    const QRect level = inkBounds(image);
    ASSERT_FALSE(level.isEmpty());
    // Looser across the line than along it: the ink of capitals and digits needn't be centred in
    // the height of the line. The turned text below swaps the two tolerances.
    EXPECT_NEAR(level.center().x(), 200, 4);
    EXPECT_NEAR(level.center().y(), 200, 8);
    EXPECT_GT(level.width(), level.height());

    QImage turned = page(400, 400);
    {
        QPainter painter(&turned);
        // The angle is in radians; a quarter turn makes the ink taller than it is wide.
        kestrin::drawWithBasePoint(painter, "SCENE 42", {200, 200}, M_PI / 2,
                                   kestrin::systemFont(24, true), kInk);
    }
    const QRect upright = inkBounds(turned);
    ASSERT_FALSE(upright.isEmpty());
    EXPECT_NEAR(upright.center().x(), 200, 8);
    EXPECT_NEAR(upright.center().y(), 200, 4);
    EXPECT_GT(upright.height(), upright.width());
}

TEST(TextDrawing, PainterStateComesBackAsItWas) {
    QImage image = page(300, 300);
    QPainter painter(&image);
    // Shift, uneven scale and turn together, so a painter left reset or only partly restored can't
    // compare equal.
    painter.translate(13.5, 7.25);
    painter.scale(1.5, 0.75);
    painter.rotate(12.0);
    const QFont font(QStringLiteral("DejaVu Serif"), 9);
    painter.setFont(font);
    painter.setPen(QColor(1, 2, 3));
    const QTransform before = painter.transform();

    kestrin::drawWithBasePoint(painter, "Watermark", {100, 80}, 0.7, kestrin::systemFont(30, true),
                               kInk);
    EXPECT_EQ(painter.transform(), before);
    EXPECT_EQ(painter.font(), font);
    EXPECT_EQ(painter.pen().color(), QColor(1, 2, 3));

    kestrin::drawWatermarkOnPaperSize(painter, "DRAFT", {300, 300}, kWatermarkGrey, true);
    EXPECT_EQ(painter.transform(), before);
}

TEST(TextDrawing, NothingDrawnWithoutAPageOrAFiniteAngle) {
    // This painter has no device, so there is no ink to look at; the call only has to return.
    QPainter inactive;
    kestrin::drawWithBasePoint(inactive, "x", {1, 1}, 0.0, kestrin::systemFont(12, false), kInk);

    QImage image = page(100, 100);
    {
        QPainter painter(&image);
        kestrin::drawWithBasePoint(painter, "x", {50, 50}, std::nan(""),
                                   kestrin::systemFont(12, false), kInk);
        kestrin::drawWithBasePoint(painter, "x", {INFINITY, 50}, 0.0,
                                   kestrin::systemFont(12, false), kInk);
    }
    EXPECT_TRUE(inkBounds(image).isEmpty());
}

TEST(Watermark, LetterPageSizeFitsWidthAndHeightLessMargin) {
    const QString text = QStringLiteral("CONFIDENTIAL");
    // The height less margin is 792 - 72 = 720. The result must lie strictly between the limits 1
    // and 299, or the check one size up would prove nothing.
    const int size = kestrin::watermarkFontSize(text, {612, 792});
    ASSERT_GT(size, 1);
    ASSERT_LT(size, 299);
    const QSizeF fitted = kestrin::oneLineSize(text, kestrin::systemFont(size, true));
    EXPECT_LE(fitted.width(), 612);
    EXPECT_LE(fitted.height(), 720);
    const QSizeF larger = kestrin::oneLineSize(text, kestrin::systemFont(size + 1, true));
    EXPECT_TRUE(larger.width() > 612 || larger.height() > 720);

    // A short text on a page is held by the height: H - 72.
    const int tall = kestrin::watermarkFontSize("I", {612, 172});
    EXPECT_LE(kestrin::oneLineSize("I", kestrin::systemFont(tall, true)).height(), 100);
}

TEST(Watermark, SizeLimits) {
    // Both sides leave 100000 points, far more than the text needs, so the cap of 300 answers. An
    // empty text gives 299, and a height of 50 leaves 50 - 72 = -22, which ends at the floor of 1.
    EXPECT_EQ(kestrin::watermarkFontSize("DRAFT", {100000, 100072}), 300);
    EXPECT_EQ(kestrin::watermarkFontSize("", {612, 792}), 299);
    EXPECT_EQ(kestrin::watermarkFontSize("DRAFT", {0, 0}), 1);
    EXPECT_EQ(kestrin::watermarkFontSize("DRAFT", {612, 50}), 1);
}

TEST(Watermark, LetterPageIsCentredAlongTheDiagonal) {
    QImage image = page(612, 792);
    {
        QPainter painter(&image);
        kestrin::drawWatermarkOnPaperSize(painter, "DRAFT", {612, 792}, kWatermarkGrey, true);
    }
    const QRect ink = inkBounds(image);
    ASSERT_FALSE(ink.isEmpty());
    // Capitals have no descenders, so the ink sits a little off the centre of the line box.
    EXPECT_NEAR(ink.center().x(), 306, 20);
    EXPECT_NEAR(ink.center().y(), 396, 20);
    // Turned by atan(792 / 612) clockwise: the top-left corner has ink, the top-right none.
    const int band = 150;
    EXPECT_FALSE(inkBounds(image.copy(0, 0, 306, 396)).isEmpty());
    EXPECT_TRUE(inkBounds(image.copy(612 - band, 0, band, band)).isEmpty());
    // Exactly 220 on a white page means a stroke covers this pixel fully, without blending.
    EXPECT_EQ(image.pixelColor(ink.center()).red(), 220);
}

TEST(Watermark, HalvesOfAPage) {
    // The size given is that of one half, while the images are the whole page, so the second half
    // has to be shifted by 306.
    const QSizeF half(306, 792);
    QImage left = page(612, 792);
    QImage right = page(612, 792);
    QImage none = page(612, 792);
    {
        QPainter painter(&left);
        kestrin::drawWatermarkOnPaperSize(painter, "SIDES", half, kWatermarkGrey, true, 1);
    }
    {
        QPainter painter(&right);
        kestrin::drawWatermarkOnPaperSize(painter, "SIDES", half, kWatermarkGrey, true, 2);
    }
    {
        QPainter painter(&none);
        // Only 1 and 2 name a half; other numbers draw nothing, whichever way the flag before them
        // is set.
        for (const int other : {0, 3, -1}) {
            kestrin::drawWatermarkOnPaperSize(painter, "SIDES", half, kWatermarkGrey, true, other);
            kestrin::drawWatermarkOnPaperSize(painter, "SIDES", half, kWatermarkGrey, false, other);
        }
    }
    const QRect leftInk = inkBounds(left);
    const QRect rightInk = inkBounds(right);
    ASSERT_FALSE(leftInk.isEmpty());
    ASSERT_FALSE(rightInk.isEmpty());
    // QRect::right() is the last column inside the rectangle, so 305 is the furthest the left half
    // may reach.
    EXPECT_LT(leftInk.right(), 306);
    EXPECT_GE(rightInk.left(), 306);
    EXPECT_NEAR(rightInk.center().x() - leftInk.center().x(), 306, 2);
    EXPECT_TRUE(inkBounds(none).isEmpty());
}

}  // namespace
