// Drawing text turned about its centre and watermarks across a page or half a page, as the
// printed reports and sides use them. The painter's coordinates are points, y growing downwards
// (a "flipped" view); the painter's state is left as it was found.

#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QSizeF>
#include <QString>

namespace kestrin {

// Which half of a page a half-page watermark goes on.
enum class PageHalf { Left = 1, Right = 2 };

// Paper sizes from this on need no fitting: the watermark is drawn at kWatermarkLargestSize.
inline constexpr double kWatermarkUnfittedLength = 100000.0;
inline constexpr int kWatermarkLargestSize = 300;

// The room kept free above and below a watermark, in total.
inline constexpr double kWatermarkVerticalMargin = 72.0;

// Draws the text on one line with the font and colour, centred on the base point and turned by
// the angle (radians, clockwise on the page). Nothing is drawn for an inactive painter or a
// point or angle that isn't finite.
void drawWithBasePoint(QPainter& painter, const QString& text, const QPointF& basePoint,
                       qreal angle, const QFont& font, const QColor& color);

// The bold system font size of a watermark on a page of the given size: the first size from 299
// down at which the text's one-line size is at most W wide and H - 72 high; 300 when both are at
// least 100000; 1 when it doesn't fit even at 1 point.
int watermarkFontSize(const QString& text, const QSizeF& paperSize);

// Draws the text as a watermark across the page: centred, along the diagonal (angle
// atan(H / W)) in a flipped view, at -45 degrees about the centre otherwise.
void drawWatermarkOnPaperSize(QPainter& painter, const QString& text, const QSizeF& paperSize,
                              const QColor& color, bool isFlipped);

// Draws the text as a watermark across one half of a page whose half has the given size: in a
// flipped view centred on (W/2, H/2) for the left half and (1.5 W, H/2) for the right; otherwise
// at a quarter and three quarters of W, at -45 degrees. Any other half number draws nothing.
void drawWatermarkOnPaperSize(QPainter& painter, const QString& text, const QSizeF& halfPageSize,
                              const QColor& color, bool isFlipped, int half);

}  // namespace kestrin
