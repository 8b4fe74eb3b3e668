// The proportional image scaling that thumbnails and scaled attachment images go through. The
// utilities framework (or the application) installs its scaler at start-up; until one is
// installed, and after it is removed, a plain proportional QImage scaling does the work.

#pragma once

#include <QImage>
#include <QSizeF>
#include <functional>

namespace kestrin {

// Takes a valid image and a requested size in points; gives the scaled image, or a null image
// when it can't be drawn. Called on whichever thread makes the thumbnail, so it must be reentrant.
using ImageScaler = std::function<QImage(const QImage& image, const QSizeF& requestedSize)>;

// Installs the scaler used from now on; an empty function restores the built-in one. Thread-safe.
void setImageScaler(ImageScaler scaler);

// Scales with the installed scaler, or with proportionalScaledImage() when none is installed.
// A null image gives a null image without calling the scaler.
QImage thumbnailImageWithSize(const QImage& image, const QSizeF& requestedSize);

// The built-in scaling: with (w, h) the image's size, the result is (tw, h * tw / w) when w is at
// least h, else (w * th / h, th), each side rounded half away from zero and kept at least one
// point, drawn with smooth interpolation. Null for a null image, a requested side that isn't a
// positive finite number, or a result too large to allocate.
QImage proportionalScaledImage(const QImage& image, const QSizeF& requestedSize);

}  // namespace kestrin
