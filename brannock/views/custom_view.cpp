// Painting of the bordered view. The painted rectangle is the view's own (its bounds), so a view
// placed anywhere in its parent paints the same way.

#include "brannock/views/custom_view.h"

#include "brannock/views/views_logging.h"

#include <QPainter>
#include <QPainterPath>

namespace brannock {

namespace {

constexpr double kBorderInset = 2.0;

}  // namespace

CustomView::CustomView(QWidget* parent) : QWidget(parent) {}

void CustomView::paintEvent(QPaintEvent*) {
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
    drawBorder(painter, QRectF(rect()));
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
    painter.strokePath(path, QPen(m_borderColor, double(m_borderWidth)));
    painter.fillPath(path, m_backgroundColor);
    painter.restore();
}

void CustomView::cut() {
    qCDebug(lcBrannockViews) << "here";
}

}  // namespace brannock
