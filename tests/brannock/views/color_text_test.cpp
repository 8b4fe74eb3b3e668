// Tests of colour text reading against Kestrin's writer, and of the hue operations.

#include "brannock/views/color_text.h"

#include "kestrin/core/stored_text_forms.h"

#include <gtest/gtest.h>

namespace brannock {
namespace {

// Reads colour texts of the form red|green|blue|alpha and checks them against stringFromColor,
// which goes the other way. The hue tests then use withHueOffset and complement, where hue is a
// fraction of the full circle and results outside 0 to 1 must wrap. QColor keeps its components in
// limited precision, so most computed values are compared with a tolerance.
TEST(ColorTextTest, ReadsTheFieldsAsComponentsOf255) {
    const QColor red = colorFromColorString(QStringLiteral("255|0|0|255"));
    EXPECT_EQ(red, QColor(255, 0, 0, 255));
    const QColor grey = colorFromColorString(QStringLiteral("128|128|128|255"));
    EXPECT_FLOAT_EQ(grey.redF(), 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(grey.greenF(), 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(grey.blueF(), 128.0f / 255.0f);
    EXPECT_EQ(colorFromColorString(QStringLiteral("0|0|0|0")), QColor(0, 0, 0, 0));
    EXPECT_EQ(colorFromColorString(QStringLiteral("255|255|255|255|9")), QColor(Qt::white));
    EXPECT_EQ(colorFromColorString(QString()), QColor(Qt::white));
    EXPECT_EQ(colorFromColorString(QStringLiteral("")), QColor(Qt::white));
}

TEST(ColorTextTest, FieldsReadByTheirLeadingNumber) {
    // Leading space and trailing letters are dropped, giving 12, while a field with no number and
    // an empty field both count as 0.
    EXPECT_EQ(colorFromColorString(QStringLiteral(" 12abc|x||255")), QColor(12, 0, 0, 255));
    // Missing fields are 0 too, alpha included, so this colour is fully transparent.
    EXPECT_EQ(colorFromColorString(QStringLiteral("10|20")), QColor(10, 20, 0, 0));
    // Above 255 is passed on, not clamped.
    const QColor bright = colorFromColorString(QStringLiteral("300|0|0|255"));
    EXPECT_TRUE(bright.isValid());
    EXPECT_NEAR(bright.redF(), 300.0 / 255.0, 1e-3);
}

TEST(ColorTextTest, EveryWholeComponentWritesBackUnchanged) {
    for (int value = 0; value <= 255; ++value) {
        // One field varies while the others stay fixed, so a swapped component shows up as well as
        // a rounding error.
        const QString fields[] = {
            QStringLiteral("%1|0|0|255").arg(value),
            QStringLiteral("0|%1|0|255").arg(value),
            QStringLiteral("0|0|%1|255").arg(value),
            QStringLiteral("0|0|0|%1").arg(value),
        };
        for (const QString& text : fields) {
            EXPECT_EQ(kestrin::stringFromColor(colorFromColorString(text)), text);
        }
    }
}

TEST(ColorTextTest, HueOperationsTurnTheWheel) {
    const QColor quarter = QColor::fromHsvF(0.25f, 0.8f, 0.6f, 0.5f);
    const QColor complemented = complement(quarter);
    EXPECT_NEAR(complemented.hsvHueF(), 0.75, 1e-4);
    EXPECT_NEAR(complemented.hsvSaturationF(), 0.8, 1e-4);
    EXPECT_NEAR(complemented.valueF(), 0.6, 1e-4);
    EXPECT_NEAR(complemented.alphaF(), 0.5, 1e-4);
    // 0.75 plus half a turn is 1.25, which wraps to 0.25.
    EXPECT_NEAR(complement(complemented).hsvHueF(), 0.25, 1e-4);
    // 0.9 + 0.3 = 1.2, which wraps to 0.2.
    EXPECT_NEAR(withHueOffset(QColor::fromHsvF(0.9f, 1.0f, 1.0f), 0.3).hsvHueF(), 0.2, 1e-4);
}

TEST(ColorTextTest, ANegativeSumWrapsIntoTheWheel) {
    // 0.1 - 0.3 = -0.2, one turn below 0.8.
    const QColor turned = withHueOffset(QColor::fromHsvF(0.1f, 1.0f, 1.0f), -0.3);
    EXPECT_NEAR(turned.hsvHueF(), 0.8, 1e-4);
    // 0.5 - 2.25 = -1.75, so adding a single turn would still leave the hue negative; two turns
    // give 0.25.
    EXPECT_NEAR(withHueOffset(QColor::fromHsvF(0.5f, 1.0f, 1.0f), -2.25).hsvHueF(), 0.25, 1e-4);
    // Qt reads a hue below 0 as "no hue", which would turn the colour grey.
    EXPECT_GT(turned.hsvSaturationF(), 0.99);
}

}  // namespace
}  // namespace brannock
