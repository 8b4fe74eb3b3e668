// A report printed at reduced size on the left half of a wider sheet and, when asked, again on
// its right half: the call sheet in front of two-up sides.

#pragma once

#include "app/reports/printable_report.h"

namespace tarvo {

// Main thread only. The report printed must outlive this view.
class TwoUpReport : public PrintableReport {
public:
    TwoUpReport(const PrintableReport& half, const QSizeF& sheet, qreal scale, bool bothSides);

    QSizeF paperSize() const override { return m_sheet; }
    qint64 pageCount() const override { return m_half.pageCount(); }
    void paintPage(QPainter& painter, qint64 page) const override;

private:
    const PrintableReport& m_half;
    QSizeF m_sheet;
    qreal m_scale = 1.0;
    bool m_bothSides = false;
};

}  // namespace tarvo
