// Tests of turned text in a report layout: the item's box turns with it for page indexing, and
// painting draws the text down the page inside that turned box.

#include "app/reports/report_layout.h"
#include "kestrin/core/bundled_fonts.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

namespace tarvo {
namespace {

TEST(ReportLayoutTest, TurnedTextPaintsDownThePageWithinItsTurnedBox) {
    ReportLayout layout(200.0);
    layout.addTurnedText(QPointF(100.0, 100.0), QStringLiteral("WWWWWWWW"),
                         kestrin::BundledFonts::generalFont(12), 90.0);
    ASSERT_EQ(layout.itemsOnPage(0).size(), 1u);
    const ReportItem& item = *layout.itemsOnPage(0).front();
    const QRectF bounds = item.bounds();
    EXPECT_NEAR(bounds.width(), item.rect.height(), 0.01);
    EXPECT_NEAR(bounds.height(), item.rect.width(), 0.01);
    EXPECT_NEAR(bounds.center().x(), 100.0, 0.01);
    EXPECT_NEAR(bounds.center().y(), 100.0, 0.01);

    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        layout.paintPage(painter, 0);
    }
    QRect inked;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                inked |= QRect(x, y, 1, 1);
            }
        }
    }
    ASSERT_FALSE(inked.isEmpty());
    EXPECT_GT(inked.height(), 2 * inked.width());
    EXPECT_TRUE(bounds.adjusted(-1, -1, 1, 1).contains(QRectF(inked)));
}

// A turned item reaching over a page edge is painted on both pages.
TEST(ReportLayoutTest, TurnedTextBelongsToEveryPageItsTurnedBoxMeets) {
    ReportLayout layout(200.0);
    layout.addTurnedText(QPointF(100.0, 195.0), QStringLiteral("WWWWWWWW"),
                         kestrin::BundledFonts::generalFont(12), 90.0);
    EXPECT_EQ(layout.itemsOnPage(0).size(), 1u);
    EXPECT_EQ(layout.itemsOnPage(1).size(), 1u);
}

}  // namespace
}  // namespace tarvo
