// The three colours a strip, a banner of the production or a saved banner carries (strip or
// background, border, text), each four components 0 to 255: red, green, blue and alpha.

#pragma once

#include <QtGlobal>
#include <array>

namespace kestrin {

enum class ColorPart { Strip, Border, Text };
using ColorComponents = std::array<qint64, 4>;

// Writes the four components of one colour into the record (a Strip, Banner or MasterBanner), in
// memory.
template <class R>
void setColorComponents(R& record, ColorPart part, const ColorComponents& c) {
    switch (part) {
        case ColorPart::Strip:
            record.setStripColorRed(c[0]);
            record.setStripColorGreen(c[1]);
            record.setStripColorBlue(c[2]);
            record.setStripColorAlpha(c[3]);
            break;
        case ColorPart::Border:
            record.setBorderColorRed(c[0]);
            record.setBorderColorGreen(c[1]);
            record.setBorderColorBlue(c[2]);
            record.setBorderColorAlpha(c[3]);
            break;
        case ColorPart::Text:
            record.setTextColorRed(c[0]);
            record.setTextColorGreen(c[1]);
            record.setTextColorBlue(c[2]);
            record.setTextColorAlpha(c[3]);
            break;
    }
}

}  // namespace kestrin
