// The state of one mouse gesture on a movable, resizable box: which edge zone a point lies in,
// and what a press, a drag step, a release and a hover do to the frame and the cursor. Plain
// logic, so tests drive it without a display; ViewResponder feeds it Qt's mouse events.
//
//   idle --press in a live edge zone--> resizing (that edge) --release--> idle
//   idle --press elsewhere, canMove--> moving --release--> idle

#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>

namespace brannock {

// The edge being dragged; the numbers are those the delegate sees through startingEnd().
enum class ResizeEdge { None = 0, Left = 1, Right = 2, Bottom = 3, Top = 4 };

enum class ResponderCursor { Arrow, ClosedHand, ResizeLeftRight, ResizeUpDown };

// What one event asks of the view: a new frame and a new cursor, each only when given, and
// whether the delegate hears of the event.
struct GestureStep {
    std::optional<QRectF> frame;
    std::optional<ResponderCursor> cursor;
    bool notifyDelegate = false;
};

// Points come in two systems: the view's own (origin top-left of the view, travelling with it)
// and a fixed one for the whole gesture (the screen), both with y growing downward.
class ViewResponderGesture {
public:
    // The width of the edge zones, in points.
    static constexpr double kEdgeMargin = 5.0;

    bool canMove = false;
    bool canResizeHorizontal = false;
    bool canResizeVertical = false;
    // A resize step is accepted when the new length lies within these, both bounds included.
    QSizeF minimumSize{0.0, 0.0};
    QSizeF maximumSize{0.0, 0.0};

    // The first live edge zone holding `point` (view coordinates) of a view of `size`, tested
    // left, right, top, bottom. Corners, within the margin of two edges, belong to no zone.
    ResizeEdge edgeAt(const QPointF& point, const QSizeF& size) const;

    GestureStep press(const QPointF& viewPoint, const QPointF& fixedPoint, const QRectF& frame);
    GestureStep drag(const QPointF& viewPoint, const QPointF& fixedPoint, const QRectF& frame);
    GestureStep release();
    GestureStep hover(const QPointF& viewPoint, const QSizeF& size) const;

    bool moving() const { return m_moving; }
    bool resizing() const { return m_resizing; }
    ResizeEdge startingEnd() const { return m_startingEnd; }

private:
    bool m_moving = false;
    bool m_resizing = false;
    ResizeEdge m_startingEnd = ResizeEdge::None;
    QPointF m_pressInView;
    QPointF m_pressFixed;
    QRectF m_startingRect;
};

}  // namespace brannock
