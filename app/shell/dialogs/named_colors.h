// The application's named status colours (calibrated RGB, alpha 1), with which the lists of
// stripboards, calendars, participants and actors colour their status texts.

#pragma once

#include <QColor>

namespace tarvo {

enum class NamedColor { Green, Yellow, Orange, Red, Cyan };

// Stateless; each call answers a new colour.
class NamedColors {
public:
    static QColor color(NamedColor name);
    static QColor greenColor();   // 131, 246, 0
    static QColor yellowColor();  // 255, 255, 105
    static QColor orangeColor();  // 255, 161, 62
    static QColor redColor();     // 255, 34, 67
    static QColor cyanColor();    // 190, 255, 255
};

}  // namespace tarvo
