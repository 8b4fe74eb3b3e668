// The image scaler that Kestrin's image utilities draw their thumbnails and scaled photos with.
// The application installs it at start-up:
//     kestrin::setImageScaler(&brannock::thumbnailImageWithSize);

#pragma once

#include <QImage>
#include <QSizeF>

namespace brannock {

// A new image of the source scaled in proportion: a wide or square source takes the requested
// width, a tall one the requested height, and the other side follows (rounded half away from
// zero); the other requested side is not used. Null for a null source or one with a side of 0
// (its proportions are not defined), and when the result can't be drawn. The source is not
// changed. Reentrant: Kestrin may call it from a worker thread.
QImage thumbnailImageWithSize(const QImage& image, const QSizeF& requestedSize);

}  // namespace brannock
