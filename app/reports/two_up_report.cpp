/*
 * Paints the same page of the wrapped report once or twice per sheet, each time under its own
 * shift, scale and clip.
 */
#include "app/reports/two_up_report.h"

#include <QPainter>

namespace tarvo {

TwoUpReport::TwoUpReport(const PrintableReport& half, const QSizeF& sheet, qreal scale,
                         bool bothSides)
    : m_half(half), m_sheet(sheet), m_scale(scale), m_bothSides(bothSides) {}

void TwoUpReport::paintPage(QPainter& painter, qint64 page) const {
    for (int side = 0; side < (m_bothSides ? 2 : 1); ++side) {
        painter.save();
        // Shifted before scaling, so the half-sheet offset is in sheet units, while the clip is in
        // the report's own.
        painter.translate(m_sheet.width() / 2.0 * side, 0.0);
        painter.scale(m_scale, m_scale);
        painter.setClipRect(QRectF(QPointF(0, 0), m_half.paperSize()));
        m_half.paintPage(painter, page);
        painter.restore();
    }
}

}  // namespace tarvo
