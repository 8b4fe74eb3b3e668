// Where the production's logo stands in the title block of a printed call sheet's first page:
// right of the centre box, above the weather rows. A logo wider than tall fills the room between
// the centre box and the content's right edge, as wide as that room or, when that makes it too
// tall, as tall as the block allows, centred either way; any other logo stands 54 points high at
// the right edge, at the top of the block, less high when the block is lower.

#pragma once

#include <QRectF>
#include <QSizeF>
#include <optional>

namespace tarvo {

// Stateless.
class CallSheetLogoBox {
public:
    struct Frame {
        qreal contentLeft = 0.0;   // the left margin, times the sides scale
        qreal contentWidth = 0.0;  // the content width
        qreal paperRight = 0.0;    // the paper width less the right margin, times the scale
        qreal blockTop = 0.0;      // the top margin, times the scale
        qreal blockHeight = 0.0;   // the room above the weather rows, from the block's top
        qreal scale = 1.0;         // the sides scale
    };

    // The rectangle the logo of `image`'s size is drawn into; none for an empty image or a block
    // without room.
    static std::optional<QRectF> rect(const QSizeF& image, const Frame& frame);
};

}  // namespace tarvo
