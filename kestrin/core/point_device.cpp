// A tiny image carries the resolution; nothing is ever drawn on it.

#include "kestrin/core/point_device.h"

#include <QImage>
#include <cmath>

namespace kestrin {

namespace {

// 72 dots per inch is 2835 dots per metre.
constexpr int kPointsPerMetre = 2835;

}  // namespace

const QPaintDevice* pointDevice() {
    thread_local const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.setDotsPerMeterX(kPointsPerMetre);
        image.setDotsPerMeterY(kPointsPerMetre);
        return image;
    }();
    return &device;
}

qreal layoutScaleOf(const QFont& font) {
    const qreal size = font.pointSizeF();
    return size > 0.0 && size != std::round(size) ? kFineLayoutScale : 1.0;
}

QFont scaledForLayout(const QFont& font, qreal scale) {
    if (scale == 1.0) {
        return font;
    }
    QFont scaled(font);
    scaled.setPointSizeF(font.pointSizeF() * scale);
    return scaled;
}

}  // namespace kestrin
