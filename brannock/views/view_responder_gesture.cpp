// The gesture rules. A resize is measured from the press, so a quick drag that overshoots a
// limit leaves the last accepted frame rather than one clamped to the limit; a move adds the
// pointer's travel within the view, so the grabbed point stays under the pointer.

#include "brannock/views/view_responder_gesture.h"

namespace brannock {

namespace {

// Turns pointer positions into frames and cursors. press() records the anchors (pointer in both
// systems, and the frame) and picks resizing or moving; drag() computes from those anchors until
// release() clears the two flags, and hover() reads the same edge zones through edgeAt() without
// changing any state. A move uses view coordinates and the current frame, a resize the fixed
// coordinates and the starting frame, and the two must not be mixed, because the view's own system
// shifts whenever its origin does.
bool isHorizontal(ResizeEdge edge) {
    return edge == ResizeEdge::Left || edge == ResizeEdge::Right;
}

}  // namespace

ResizeEdge ViewResponderGesture::edgeAt(const QPointF& point, const QSizeF& size) const {
    const double x = point.x();
    const double y = point.y();
    const double w = size.width();
    const double h = size.height();
    // Strict comparisons here and inclusive ones below keep the corners out of each zone. In a 100
    // × 40 view, (5, 20) is Left and (95, 20) is Right, but (5, 5) is None. A view 10 high or less
    // has no left or right zone, since no y lies between the margins.
    const bool alongSide = kEdgeMargin < y && y < h - kEdgeMargin;
    const bool alongTopOrBottom = kEdgeMargin < x && x < w - kEdgeMargin;
    if (canResizeHorizontal && alongSide) {
        if (x <= kEdgeMargin) {
            return ResizeEdge::Left;
        }
        if (x >= w - kEdgeMargin) {
            return ResizeEdge::Right;
        }
    }
    if (canResizeVertical && alongTopOrBottom) {
        if (y <= kEdgeMargin) {
            return ResizeEdge::Top;
        }
        if (y >= h - kEdgeMargin) {
            return ResizeEdge::Bottom;
        }
    }
    return ResizeEdge::None;
}

GestureStep ViewResponderGesture::press(const QPointF& viewPoint, const QPointF& fixedPoint,
                                        const QRectF& frame) {
    m_pressInView = viewPoint;
    m_pressFixed = fixedPoint;
    m_startingRect = frame;
    GestureStep step;
    step.notifyDelegate = true;
    const ResizeEdge edge = edgeAt(viewPoint, frame.size());
    // A live edge wins over a move. When its direction is switched off, edgeAt() gives None and
    // the same press moves the box if canMove is set.
    if (edge != ResizeEdge::None) {
        // No cursor here: the hover has already shown the resize cursor.
        m_resizing = true;
        m_startingEnd = edge;
    } else if (canMove) {
        m_moving = true;
        step.cursor = ResponderCursor::ClosedHand;
    }
    return step;
}

GestureStep ViewResponderGesture::drag(const QPointF& viewPoint, const QPointF& fixedPoint,
                                       const QRectF& frame) {
    GestureStep step;
    if (m_moving) {
        // The view point is measured in the view as already moved, so each step adds only the
        // travel since the last one. Pressed at x 10 and now at x 13, a frame at x 100 goes to
        // 103, which brings the pointer back to 10 within the view.
        step.frame = QRectF(frame.topLeft() + (viewPoint - m_pressInView), frame.size());
        step.notifyDelegate = true;
        return step;
    }
    if (!m_resizing) {
        return step;
    }
    // Distances grow outward from the dragged edge; y grows downward, so a bottom edge grows as
    // the pointer goes down and a top edge as it goes up.
    double distance = 0.0;
    switch (m_startingEnd) {
        case ResizeEdge::Left:
            distance = m_pressFixed.x() - fixedPoint.x();
            break;
        case ResizeEdge::Right:
            distance = fixedPoint.x() - m_pressFixed.x();
            break;
        case ResizeEdge::Bottom:
            distance = fixedPoint.y() - m_pressFixed.y();
            break;
        case ResizeEdge::Top:
            distance = m_pressFixed.y() - fixedPoint.y();
            break;
        case ResizeEdge::None:
            break;
    }
    const bool horizontal = isHorizontal(m_startingEnd);
    // Start length plus total travel, not the current length plus a step, so that refused steps
    // leave no drift behind.
    const double length =
        (horizontal ? m_startingRect.width() : m_startingRect.height()) + distance;
    const double minimum = horizontal ? minimumSize.width() : minimumSize.height();
    const double maximum = horizontal ? maximumSize.width() : maximumSize.height();
    step.notifyDelegate = true;
    // With a width of 200 at the press and a maximum of 300, pulling the right edge by 120 gives
    // 320: no frame is set and the arrow shows that the limit is passed. Coming back to 100 gives
    // 300, which is accepted.
    if (length < minimum || length > maximum) {
        step.cursor = ResponderCursor::Arrow;
        return step;
    }
    QRectF resized = frame;
    switch (m_startingEnd) {
        case ResizeEdge::Left:
            // The origin moves against the growth so that the opposite edge stays put. From x 100
            // and width 200, a pull of 30 to the left gives x 70 and width 230, and the right edge
            // is still at 300.
            resized.setRect(m_startingRect.x() - distance, frame.y(), length, frame.height());
            break;
        case ResizeEdge::Right:
            resized.setWidth(length);
            break;
        case ResizeEdge::Bottom:
            resized.setHeight(length);
            break;
        case ResizeEdge::Top:
            resized.setRect(frame.x(), m_startingRect.y() - distance, frame.width(), length);
            break;
        case ResizeEdge::None:
            break;
    }
    step.frame = resized;
    step.cursor = horizontal ? ResponderCursor::ResizeLeftRight : ResponderCursor::ResizeUpDown;
    return step;
}

GestureStep ViewResponderGesture::release() {
    // m_startingEnd is left as it was, so it names a live edge only while resizing() is true.
    m_moving = false;
    m_resizing = false;
    GestureStep step;
    step.cursor = ResponderCursor::Arrow;
    step.notifyDelegate = true;
    return step;
}

GestureStep ViewResponderGesture::hover(const QPointF& viewPoint, const QSizeF& size) const {
    GestureStep step;
    // An empty step keeps the gesture's cursor and the delegate undisturbed.
    if (m_moving || m_resizing) {
        return step;
    }
    switch (edgeAt(viewPoint, size)) {
        case ResizeEdge::Left:
        case ResizeEdge::Right:
            step.cursor = ResponderCursor::ResizeLeftRight;
            break;
        case ResizeEdge::Top:
        case ResizeEdge::Bottom:
            step.cursor = ResponderCursor::ResizeUpDown;
            break;
        case ResizeEdge::None:
            step.cursor = ResponderCursor::Arrow;
            break;
    }
    step.notifyDelegate = true;
    return step;
}

}  // namespace brannock
