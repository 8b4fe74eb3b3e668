// Registration of the image scaler and the built-in proportional scaling used without one.

#include "kestrin/core/image_scaler.h"

#include <QMutex>
#include <QMutexLocker>
#include <algorithm>
#include <cmath>

#include "kestrin/platform/logging.h"

namespace kestrin {

namespace {

// Larger sides are refused before they reach an int; QImage couldn't allocate them anyway.
constexpr double kLargestSide = 1 << 20;

QMutex& scalerMutex() {
    static QMutex mutex;
    return mutex;
}

ImageScaler& installedScaler() {
    static ImageScaler scaler;
    return scaler;
}

bool isUsableSide(double side) {
    return std::isfinite(side) && side > 0.0;
}

// Rounds half away from zero; a side that rounds to nothing still gets one point.
int wholeSide(double side) {
    return std::max(1, int(std::round(side)));
}

}  // namespace

void setImageScaler(ImageScaler scaler) {
    QMutexLocker locker(&scalerMutex());
    installedScaler() = std::move(scaler);
}

QImage thumbnailImageWithSize(const QImage& image, const QSizeF& requestedSize) {
    if (image.isNull()) {
        return {};
    }
    ImageScaler scaler;
    {
        QMutexLocker locker(&scalerMutex());
        scaler = installedScaler();
    }
    return scaler ? scaler(image, requestedSize) : proportionalScaledImage(image, requestedSize);
}

QImage proportionalScaledImage(const QImage& image, const QSizeF& requestedSize) {
    if (image.isNull()) {
        return {};
    }
    const double w = image.width();
    const double h = image.height();
    double targetWidth = 0.0;
    double targetHeight = 0.0;
    if (w >= h) {
        targetWidth = requestedSize.width();
        targetHeight = h * targetWidth / w;
    } else {
        targetHeight = requestedSize.height();
        targetWidth = w * targetHeight / h;
    }
    if (!isUsableSide(targetWidth) || !isUsableSide(targetHeight) || targetWidth > kLargestSide ||
        targetHeight > kLargestSide) {
        qCDebug(lcKestrin) << "Image can't be scaled to" << requestedSize;
        return {};
    }
    QImage scaled = image.scaled(wholeSide(targetWidth), wholeSide(targetHeight),
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull()) {
        qCDebug(lcKestrin) << "Image could not be allocated at" << requestedSize;
    }
    return scaled;
}

}  // namespace kestrin
