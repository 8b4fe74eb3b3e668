// The named status colours: components given as fractions of 255.

#include "app/shell/dialogs/named_colors.h"

namespace tarvo {

namespace {

QColor colorOf(int red, int green, int blue) {
    // Dividing by 255.0 keeps the fraction: 131 gives about 0.514, where integer division by 255
    // would give 0 for every component below 255.
    return QColor::fromRgbF(static_cast<float>(red / 255.0), static_cast<float>(green / 255.0),
                            static_cast<float>(blue / 255.0), 1.0f);
}

}  // namespace

QColor NamedColors::color(NamedColor name) {
    switch (name) {
        case NamedColor::Green:
            return greenColor();
        case NamedColor::Yellow:
            return yellowColor();
        case NamedColor::Orange:
            return orangeColor();
        case NamedColor::Red:
            return redColor();
        case NamedColor::Cyan:
            return cyanColor();
    }
    // Reached only by a value outside the enumerators, which gives an invalid QColor. Without a
    // default case, compilers can warn when a new name has no branch.
    return {};
}

QColor NamedColors::greenColor() {
    return colorOf(131, 246, 0);
}

QColor NamedColors::yellowColor() {
    return colorOf(255, 255, 105);
}

QColor NamedColors::orangeColor() {
    return colorOf(255, 161, 62);
}

QColor NamedColors::redColor() {
    return colorOf(255, 34, 67);
}

QColor NamedColors::cyanColor() {
    return colorOf(190, 255, 255);
}

}  // namespace tarvo
