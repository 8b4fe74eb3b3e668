// Counting the pixels of a picture's area that are none of the given colours: nothing of a text
// shows where only a fill, a border and the grey between rows may.

#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <initializer_list>

namespace tarvo::test {

inline int pixelsOtherThan(const QImage& image, const QRect& area,
                           std::initializer_list<QColor> allowed) {
    int others = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            bool known = false;
            for (const QColor& color : allowed) {
                known = known || pixel == color;
            }
            others += known ? 0 : 1;
        }
    }
    return others;
}

}  // namespace tarvo::test
