// Turned text and watermarks. The transformation is changed between a save and a restore of the
// painter, so it comes back exactly (not through inverse matrices that round).

#include "kestrin/core/text_drawing.h"

#include <QFontMetricsF>
#include <QtMath>
#include <cmath>

#include "kestrin/core/text_measuring.h"

namespace kestrin {

namespace {

// The angle of a watermark in a view that isn't flipped.
constexpr qreal kUnflippedWatermarkAngle = -M_PI / 4.0;

void drawWatermark(QPainter& painter, const QString& text, const QSizeF& fittedSize,
                   const QPointF& basePoint, qreal angle, const QColor& color) {
    const int size = watermarkFontSize(text, fittedSize);
    drawWithBasePoint(painter, text, basePoint, angle, systemFont(size, true), color);
}

}  // namespace

void drawWithBasePoint(QPainter& painter, const QString& text, const QPointF& basePoint,
                       qreal angle, const QFont& font, const QColor& color) {
    if (!painter.isActive() || !std::isfinite(basePoint.x()) || !std::isfinite(basePoint.y()) ||
        !std::isfinite(angle)) {
        return;
    }
    // Measured on the painter's own device, so that the centre is right at any resolution.
    const QFontMetricsF metrics(font, painter.device());
    const qreal w = metrics.horizontalAdvance(text);
    const qreal h = metrics.height();
    painter.save();
    painter.translate(basePoint);
    painter.rotate(qRadiansToDegrees(angle));
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QPointF(-w / 2.0, -h / 2.0 + metrics.ascent()), text);
    painter.restore();
}

int watermarkFontSize(const QString& text, const QSizeF& paperSize) {
    const double width = paperSize.width();
    const double height = paperSize.height() - kWatermarkVerticalMargin;
    if (width >= kWatermarkUnfittedLength && height >= kWatermarkUnfittedLength) {
        return kWatermarkLargestSize;
    }
    // A report draws the same watermark on every page; the search measures up to 299 sizes.
    thread_local QString lastText;
    thread_local QSizeF lastPaperSize;
    thread_local int lastSize = 0;
    if (lastSize > 0 && text == lastText && paperSize == lastPaperSize) {
        return lastSize;
    }
    int fitted = 1;
    for (int size = kWatermarkLargestSize - 1; size >= 1; --size) {
        const QSizeF used = oneLineSize(text, systemFont(size, true));
        if (used.width() <= width && used.height() <= height) {
            fitted = size;
            break;
        }
    }
    lastText = text;
    lastPaperSize = paperSize;
    lastSize = fitted;
    return fitted;
}

void drawWatermarkOnPaperSize(QPainter& painter, const QString& text, const QSizeF& paperSize,
                              const QColor& color, bool isFlipped) {
    const double w = paperSize.width();
    const double h = paperSize.height();
    const QPointF centre(w / 2.0, h / 2.0);
    const qreal angle = isFlipped ? std::atan2(h, w) : kUnflippedWatermarkAngle;
    drawWatermark(painter, text, paperSize, centre, angle, color);
}

void drawWatermarkOnPaperSize(QPainter& painter, const QString& text, const QSizeF& halfPageSize,
                              const QColor& color, bool isFlipped, int half) {
    if (half != int(PageHalf::Left) && half != int(PageHalf::Right)) {
        return;
    }
    const double w = halfPageSize.width();
    const double h = halfPageSize.height();
    const bool left = half == int(PageHalf::Left);
    QPointF basePoint;
    if (isFlipped) {
        basePoint = QPointF(left ? w / 2.0 : 1.5 * w, h / 2.0);
    } else {
        basePoint = QPointF(left ? w / 4.0 : 0.75 * w, h / 2.0);
    }
    const qreal angle = isFlipped ? std::atan2(h, w) : kUnflippedWatermarkAngle;
    drawWatermark(painter, text, halfPageSize, basePoint, angle, color);
}

}  // namespace kestrin
