// The record that the proportional resizer keeps for one child of its container: the child's
// frame as fractions of the container's size, and the font size it had when it was recorded.

#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>

namespace brannock {

struct ControlInfo {
    // A tag a caller may set on a record it looked up, to find it again by tag.
    qint64 viewTag = 0;
    // The child's object name; records are found by it, and an empty one is never found.
    QString controlName;
    // Fractions of the container (1.0 is the whole width or height), as 32-bit floats.
    float leftOffsetPercentage = 0.0f;
    float topOffsetPercentage = 0.0f;
    float heightPercentage = 0.0f;
    // The frame's size when recorded, truncated toward zero; kept for callers, read by nothing.
    qint64 originalHeight = 0;
    qint64 originalWidth = 0;
    float widthPercentage = 0.0f;
    // The point size of the child's font when recorded (text fields, buttons and sliders; 0 for
    // other kinds): the base of every font scaling.
    float originalFontSize = 0.0f;
    bool autoSize = false;

    // The record of `frame` within a container of `container` size. A side of 0 is measured
    // against 1, so an empty container yields the raw coordinates rather than a division by 0.
    static ControlInfo fromFrame(const QRectF& frame, const QSizeF& container);
    // The frame that the fractions give within a container of `container` size, each product
    // computed in 32-bit floats; the records are never changed, so repeated resizing does not
    // accumulate error.
    QRectF frameIn(const QSizeF& container) const;
};

}  // namespace brannock
