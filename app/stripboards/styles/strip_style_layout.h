// The geometry of the strip-style editor: the row grid a field snaps to on the template, the
// palette's columns of unused fields, the field types each kind of style offers, and the window
// size a style's placed fields ask for.

#pragma once

#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <Qt>
#include <vector>

namespace tarvo {

class StripStyleLayout {
public:
    static constexpr double kMargin = 4.0;
    static constexpr double kRowPitch = 21.0;
    static constexpr int kResetWidth = 775;
    static constexpr int kResetHeight = 620;
    static constexpr int kDefaultStyleWidth = 735;

    // The top of the template row a field let go at `y` lands in: rows 21 points apart from 4
    // down; anything above the first row lands in it.
    static double snapTop(double y);
    // The field types a style of the kind offers, ascending (1 scene-based, 2 non-scene); none
    // for another kind.
    static std::vector<qint64> offeredTypes(qint64 stripStyleType);
    // The palette's frames for fields of these sizes in order: columns top to bottom, then left
    // to right, 4 points around every field. `width` is the palette's visible width; the answer's
    // document width grows to the right edge of the last column + 4 when that lies further.
    struct Palette {
        std::vector<QRectF> frames;
        double documentWidth = 0;
    };
    static Palette paletteFrames(const std::vector<QSizeF>& sizes, double width, double height);
    // The window a style's placed fields need (width W + 40, height H + 588 where W is the
    // style's width, at least each field's right edge + 8, and H is 36, at least each field's top
    // + 21); none (an empty size) when the template already holds that much.
    struct Placed {
        double left;
        double top;
        double width;
    };
    static QSize wantedWindowSize(qint64 styleWidth, const std::vector<Placed>& fields,
                                  const QSizeF& templateSize);
    // The alignment of a stored field's `TextAlignment`, the text-alignment code of the system's
    // first platform: 0 left, 1 right, 2 centre, 3 justified, 4 natural (the reading direction's
    // start, left here); an unknown code aligns left.
    static Qt::Alignment alignmentForCode(qint64 code);
};

}  // namespace tarvo
