// The logo's rectangle in the title block, in whole points where the block is measured so.

#include "app/callsheet_output/call_sheet_logo_box.h"

#include <cmath>

namespace tarvo {

std::optional<QRectF> CallSheetLogoBox::rect(const QSizeF& image, const Frame& frame) {
    const qreal iw = image.width();
    const qreal ih = image.height();
    const qreal top = frame.blockTop + 4;
    const qreal h = frame.blockHeight - 4;
    if (!(iw > 0.0) || !(ih > 0.0) || !(h > 0.0)) {
        return std::nullopt;
    }
    const qreal s = frame.scale;
    if (iw > ih) {
        const qreal x0 = std::trunc(frame.contentLeft + 0.5 * frame.contentWidth + 60 * s + 4);
        const qreal bw = std::trunc(frame.contentLeft + frame.contentWidth - x0);
        if (!(bw > 0.0)) {
            return std::nullopt;
        }
        const qreal fh = bw * ih / iw;
        if (fh > h) {
            const qreal w = std::trunc(h / ih * iw);
            return QRectF(x0 + std::trunc(bw / 2) - std::trunc(w / 2), top, w, h);
        }
        return QRectF(x0, top + std::trunc(h / 2) - fh / 2, bw, fh);
    }
    // No higher than the block, whose foot is the room above the weather rows: 54 points high in a
    // block of the least height, the logo had the weather rule run through its foot, and with
    // weather notes of a few lines it covered the rows themselves.
    const qreal height = std::min(54 * s, h);
    const qreal width = height * iw / ih;
    return QRectF(frame.paperRight - width, top, width, height);
}

}  // namespace tarvo
