// The fraction arithmetic of the resizer's records, kept in 32-bit floats as the records are.

#include "brannock/views/control_info.h"

namespace brannock {

// Fills in only the geometry; the name, tag and font size keep their defaults until the caller
// sets them. A frame at x 50 in a container 200 wide gets a left fraction of 0.25, which frameIn
// turns into 100 at a width of 400.
ControlInfo ControlInfo::fromFrame(const QRectF& frame, const QSizeF& container) {
    float width = float(container.width());
    float height = float(container.height());
    if (width == 0.0f) {
        width = 1.0f;
    }
    if (height == 0.0f) {
        height = 1.0f;
    }
    ControlInfo info;
    info.topOffsetPercentage = float(frame.y() / double(height));
    info.leftOffsetPercentage = float(frame.x() / double(width));
    info.heightPercentage = float(frame.height() / double(height));
    info.widthPercentage = float(frame.width() / double(width));
    info.originalHeight = qint64(frame.height());
    info.originalWidth = qint64(frame.width());
    return info;
}

// A side of 0 is not replaced by 1 here, so an empty container gives an empty frame.
QRectF ControlInfo::frameIn(const QSizeF& container) const {
    const float width = float(container.width());
    const float height = float(container.height());
    return QRectF(leftOffsetPercentage * width, topOffsetPercentage * height,
                  widthPercentage * width, heightPercentage * height);
}

}  // namespace brannock
