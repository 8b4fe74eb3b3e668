// Tests of a report layout: texts laid out once (the height measured is the height of the lines
// drawn, shared by items drawing the same text), text and rules painted alike after whatever pen
// went before, and turned text, whose box turns with it for page indexing and which paints down
// the page inside that turned box.

#include "app/reports/report_layout.h"
#include "app/reports/report_text.h"
#include "kestrin/core/bundled_fonts.h"
#include "kestrin/core/text_measuring.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <vector>

namespace tarvo {
namespace {

struct MeasuredText {
    QString text;
    qreal width;
};

// Wrapped at words, a word wider than the line between characters, line feeds in every spelling.
const MeasuredText kMeasuredTexts[] = {
    {QStringLiteral(""), 100.0},
    {QStringLiteral("One line"), 280.0},
    {QStringLiteral("A sentence long enough to wrap onto a few lines in a narrow box"), 90.0},
    {QStringLiteral("Unbreakablewordwiderthanitsline"), 40.0},
    {QStringLiteral("First\nSecond\r\nThird\rFourth"), 280.0},
};

TEST(ReportLayoutTest, TheHeightMeasuredIsTheHeightOfTheLinesDrawn) {
    const QFont font = kestrin::BundledFonts::generalFont(9);
    for (const MeasuredText& measured : kMeasuredTexts) {
        SCOPED_TRACE(measured.text.toStdString());
        ReportLayout layout(200.0);
        const qreal height = layout.textHeight(measured.text, measured.width, font);
        EXPECT_DOUBLE_EQ(height,
                         qreal(kestrin::heightInWidth(measured.text, float(measured.width), font)));
        layout.addText(QRectF(5, 5, measured.width, height), measured.text, font);
        const ReportItem& item = layout.items().back();
        ASSERT_TRUE(item.lines);
        EXPECT_EQ(int(item.lines->size()),
                  ReportText::lineCount(measured.text, measured.width, font));
        // The item draws the lines measured, not a second layout of its own.
        ReportLayout again(200.0);
        again.textHeight(measured.text, measured.width, font);
        again.addText(QRectF(5, 5, measured.width, height), measured.text, font);
        again.addText(QRectF(5, 100, measured.width, height), measured.text, font);
        EXPECT_EQ(again.items().front().lines, again.items().back().lines);
    }
}

QImage drawnItem(const ReportItem& item) {
    QImage image(300, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    ReportText::draw(painter, item);
    painter.end();
    return image;
}

// The lines laid out when an item is added paint what laying the item out at painting paints, for
// each alignment of the same text in the same box.
TEST(ReportLayoutTest, TextLaidOutWhenAddedPaintsAsTextLaidOutWhenDrawn) {
    const QFont font = kestrin::BundledFonts::generalFont(9);
    ReportLayout layout(200.0);
    const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    for (const Qt::Alignment alignment : alignments) {
        layout.addText(QRectF(10, 10, 200, 60), kMeasuredTexts[2].text, font, alignment);
    }
    std::vector<QImage> painted;
    for (const ReportItem& item : layout.items()) {
        ReportItem unlaid = item;
        unlaid.lines.reset();
        painted.push_back(drawnItem(item));
        EXPECT_EQ(painted.back(), drawnItem(unlaid)) << int(item.alignment);
    }
    EXPECT_NE(painted.front(), painted.back());
}

// Text takes only the colour of the pen the rules and boxes before it leave: a text after a thick
// rule, a box and a filled box of other colours paints as the text alone, and a rule after the
// text is as thick as drawn alone.
TEST(ReportLayoutTest, TextAndRulesPaintTheSameWhateverWasPaintedBefore) {
    const QFont font = kestrin::BundledFonts::generalFont(9);
    const QRectF textBox(10, 10, 200, 40);
    const QLineF rule(10, 150, 250, 150);
    const auto paintedPage = [](const ReportLayout& layout) {
        QImage image(300, 200, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        layout.paintPage(painter, 0);
        painter.end();
        return image;
    };
    ReportLayout alone(200.0);
    alone.addText(textBox, kMeasuredTexts[2].text, font, Qt::AlignLeft, Qt::blue);
    alone.addLine(rule.p1(), rule.p2(), 3.0);
    ReportLayout after(200.0);
    after.addLine(QPointF(10, 120), QPointF(250, 120), 6.0, Qt::red);
    after.addStrokeBox(QRectF(220, 60, 40, 40), 5.0, Qt::green);
    after.addFillBox(QRectF(220, 110, 40, 5), Qt::yellow);
    after.addText(textBox, kMeasuredTexts[2].text, font, Qt::AlignLeft, Qt::blue);
    after.addLine(rule.p1(), rule.p2(), 3.0);
    const QImage expected = paintedPage(alone);
    const QImage painted = paintedPage(after);
    const QRect text = textBox.toAlignedRect();
    EXPECT_EQ(painted.copy(text), expected.copy(text));
    const QRect ruled =
        QRectF(rule.p1() - QPointF(0, 5), rule.p2() + QPointF(0, 5)).toAlignedRect();
    EXPECT_EQ(painted.copy(ruled), expected.copy(ruled));
    QImage blank(text.size(), QImage::Format_ARGB32);
    blank.fill(Qt::white);
    EXPECT_NE(expected.copy(text), blank);
}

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
