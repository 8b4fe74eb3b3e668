// Scroll following through the followed area's scroll bars: any change of either bar asks the
// follower to take the vertical value, which it does only when the positions differ.

#include "brannock/views/dual_table_view_scroll_view.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace brannock {

namespace {

QPoint scrollPosition(const QAbstractScrollArea* area) {
    return QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
}

}  // namespace

std::optional<QPoint> synchronizedScrollOrigin(const QPoint& own, const QPoint& followed) {
    if (own == followed) {
        return std::nullopt;
    }
    return QPoint(own.x(), followed.y());
}

DualTableViewScrollView::DualTableViewScrollView(QWidget* parent) : QScrollArea(parent) {}

void DualTableViewScrollView::setSynchronizedScrollView(QAbstractScrollArea* scrollView) {
    stopSynching();
    m_synchronizedScrollView = scrollView;
    if (!scrollView) {
        return;
    }
    const auto follow = [this] { synchronizedViewContentBoundsDidChange(); };
    m_connections = {
        connect(scrollView->verticalScrollBar(), &QScrollBar::valueChanged, this, follow),
        connect(scrollView->horizontalScrollBar(), &QScrollBar::valueChanged, this, follow),
    };
}

void DualTableViewScrollView::stopSynching() {
    for (const QMetaObject::Connection& connection : std::as_const(m_connections)) {
        disconnect(connection);
    }
    m_connections.clear();
    m_synchronizedScrollView = nullptr;
}

void DualTableViewScrollView::synchronizedViewContentBoundsDidChange() {
    const QPoint followed =
        m_synchronizedScrollView ? scrollPosition(m_synchronizedScrollView) : QPoint();
    const std::optional<QPoint> origin = synchronizedScrollOrigin(scrollPosition(this), followed);
    if (origin) {
        // The scroll bar is the scroll position here, so setting it also moves the content.
        verticalScrollBar()->setValue(origin->y());
    }
}

}  // namespace brannock
