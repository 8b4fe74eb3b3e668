// A tiny image carries the resolution; nothing is ever drawn on it.

#include "kestrin/core/point_device.h"

#include <QImage>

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

}  // namespace kestrin
