// Whether a painted row button stands on a given background colour: a pixel of its face, a few
// points inside its frame and clear of its caption, has that colour's hue, as the style draws it
// (lighter and softer than given), where a button in the style's own colour has a grey face.

#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstdlib>

namespace tarvo::test {

inline bool rowButtonStandsOn(const QImage& picture, const QRect& button, const QColor& colour) {
    const QColor face = picture.pixelColor(button.left() + 4, button.top() + 4);
    const int apart = std::abs(face.hsvHue() - colour.hsvHue()) % 360;
    return face.hsvSaturation() > 40 && std::min(apart, 360 - apart) < 30;
}

}  // namespace tarvo::test
