// Colour text reading and hue turning. Whole components (k/255) fit Qt's 16-bit RGB storage
// exactly, so a colour read here is written back to the same text by stringFromColor.

#include "brannock/views/color_text.h"

#include "kestrin/core/string_utilities.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>

namespace brannock {

namespace {

constexpr qsizetype kFieldCount = 4;

}  // namespace

QColor colorFromColorString(const QString& text) {
    if (text.isEmpty()) {
        return QColor(Qt::white);
    }
    const QStringList fields = text.split(u'|');
    std::array<double, kFieldCount> components{};
    for (qsizetype i = 0; i < kFieldCount && i < fields.size(); ++i) {
        components[i] = double(kestrin::floatValue(fields[i])) / 255.0;
    }
    const double alpha = std::clamp(components[3], 0.0, 1.0);
    const auto inRange = [](double component) { return component >= 0.0 && component <= 1.0; };
    if (inRange(components[0]) && inRange(components[1]) && inRange(components[2])) {
        return QColor::fromRgbF(float(components[0]), float(components[1]), float(components[2]),
                                float(alpha));
    }
    QColor extended = QColor::fromRgbF(0.0f, 0.0f, 0.0f, float(alpha)).toExtendedRgb();
    extended.setRedF(float(components[0]));
    extended.setGreenF(float(components[1]));
    extended.setBlueF(float(components[2]));
    return extended;
}

QColor withHueOffset(const QColor& color, double offset) {
    float hue = 0.0f;
    float saturation = 0.0f;
    float value = 0.0f;
    float alpha = 0.0f;
    color.getHsvF(&hue, &saturation, &value, &alpha);
    // Qt answers -1 for the hue of a grey.
    const double startHue = hue < 0.0f ? 0.0 : double(hue);
    double turned = std::fmod(offset + startHue, 1.0);
    if (turned < 0.0) {
        turned += 1.0;
    }
    if (!(turned < 1.0)) {
        // A tiny negative remainder plus one rounds to a whole turn; a NaN offset names no hue.
        turned = 0.0;
    }
    return QColor::fromHsvF(float(turned), saturation, value, alpha);
}

QColor complement(const QColor& color) {
    return withHueOffset(color, 0.5);
}

}  // namespace brannock
