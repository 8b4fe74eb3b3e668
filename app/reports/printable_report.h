// What the report printer asks of a report view: the paper, the number of pages and the painting
// of one page. The report base view and the printed script page of sides answer it.

#pragma once

#include <QSizeF>

class QPainter;

namespace tarvo {

// Main thread only.
class PrintableReport {
public:
    virtual ~PrintableReport() = default;
    // Width and height of the paper in points (orientation applied).
    virtual QSizeF paperSize() const = 0;
    // At least 1 for every laid-out report.
    virtual qint64 pageCount() const = 0;
    // Paints page `page` (from 0) on a painter whose coordinates are points with the page's top
    // left corner at the origin.
    virtual void paintPage(QPainter& painter, qint64 page) const = 0;
};

}  // namespace tarvo
