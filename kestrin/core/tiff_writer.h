// Encodes images as baseline TIFF, the form in which thumbnails and scaled attachment images are
// stored. The encoder is our own so that what gets stored never depends on an image plugin being
// present at run time; reading the result back needs Qt's TIFF plugin like any other TIFF.

#pragma once

#include <QByteArray>
#include <QImage>

namespace kestrin {

// Uncompressed little-endian RGBA TIFF (8 bits per sample, unassociated alpha, one strip) at
// 72 pixels per inch, so one pixel is one point. Empty for a null image or one whose pixel data
// would not fit the format's 32-bit offsets. Safe to call from any thread.
QByteArray tiffRepresentation(const QImage& image);

}  // namespace kestrin
