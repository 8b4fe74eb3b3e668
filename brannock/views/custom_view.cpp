// Painting of the bordered view. The painted rectangle is the view's own (its bounds), so a view
// placed anywhere in its parent paints the same way.

#include "brannock/views/custom_view.h"

#include "brannock/views/views_logging.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>

#include <cmath>

namespace brannock {

namespace {

constexpr double kBorderInset = 2.0;

}  // namespace

CustomView::CustomView(QWidget* parent) : QWidget(parent) {}

void CustomView::paintEvent(QPaintEvent*) {
    // The defaults are stored in the members, so the getters return them from the first painting
    // on.
    if (!m_backgroundColor.isValid()) {
        m_backgroundColor = Qt::white;
    }
    if (!m_borderColor.isValid()) {
        m_borderColor = Qt::lightGray;
    }
    QPainter painter(this);
    if (m_borderWidth < 1) {
        painter.fillRect(rect(), m_backgroundColor);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    // The cached picture serves only square, opaque views at a whole pixel ratio; at 1.5, a side
    // of 101 would need 151.5 pixels.
    if (m_cornerRadius > 0 || m_backgroundColor.alpha() < 255 || ratio != std::floor(ratio)) {
        drawBorder(painter, QRectF(rect()));
        return;
    }
    painter.drawPixmap(0, 0, borderPixmap(ratio));
}

// The key must name everything that changes the picture. The corner radius is left out because
// paintEvent comes here only when there is no rounding.
QPixmap CustomView::borderPixmap(qreal ratio) {
    const QString key = QStringLiteral("brannock-custom-view-border-%1-%2-%3-%4-%5-%6")
                            .arg(width())
                            .arg(height())
                            .arg(ratio)
                            .arg(m_borderWidth)
                            .arg(m_borderColor.rgba64())
                            .arg(m_backgroundColor.rgba64());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) {
        return pixmap;
    }
    // At ratio 2 a view of 100 by 50 gets 200 by 100 pixels, while painting still uses the view's
    // coordinates.
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels, and the margin outside the border must stay
    // see-through.
    image.fill(Qt::transparent);
    {
        // The inner block ends this painter before the image is moved from.
        QPainter painter(&image);
        drawBorder(painter, QRectF(rect()));
    }
    pixmap = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void CustomView::drawBorder(QPainter& painter, const QRectF& rect) {
    if (height() > rect.height()) {
        return;
    }
    QPainterPath path;
    path.addRoundedRect(rect.adjusted(kBorderInset, kBorderInset, -kBorderInset, -kBorderInset),
                        m_cornerRadius, m_cornerRadius);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The line is centred on the path, so the fill that follows must come second to cover its
    // inner half; a width of 4 shows 2 outside an opaque inside.
    painter.strokePath(path, QPen(m_borderColor, double(m_borderWidth)));
    painter.fillPath(path, m_backgroundColor);
    painter.restore();
}

void CustomView::cut() {
    qCDebug(lcBrannockViews) << "here";
}

}  // namespace brannock
