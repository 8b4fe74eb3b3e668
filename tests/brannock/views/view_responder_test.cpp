// Tests of the movable, resizable box: the edge zones and gesture rules on the plain state
// machine, and the same gestures driven through Qt mouse events on real widgets.

#include "brannock/views/view_responder.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QMouseEvent>

namespace brannock {
namespace {

// A press point with the move permission as input, then the edge and the moving state expected
// after the press.
struct ZoneCase {
    QPointF point;
    bool canMove;
    ResizeEdge edge;
    bool moving;
};

TEST(ViewResponderGestureTest, PressesStartTheGestureOfTheirZone) {
    // A 100 x 50 view that resizes both ways; the margin includes the edge itself but not the
    // ends along the other axis, so corners belong to no zone.
    const ZoneCase cases[] = {
        {{5, 25}, false, ResizeEdge::Left, false},    {{5.5, 25}, false, ResizeEdge::None, false},
        {{3, 5}, false, ResizeEdge::None, false},     {{3, 5}, true, ResizeEdge::None, true},
        {{95, 25}, false, ResizeEdge::Right, false},  {{50, 5}, false, ResizeEdge::Top, false},
        {{50, 45}, false, ResizeEdge::Bottom, false}, {{50, 25}, true, ResizeEdge::None, true},
        {{97, 48}, true, ResizeEdge::None, true},     {{5, 5.5}, false, ResizeEdge::Left, false},
    };
    // The margin is 5 wide: x = 5 is on the left edge, 5.5 is past it, and 95 is on the right edge
    // of 100. Along the other axis the point must be clear of the margin, so (5, 5.5) is on the
    // left edge but (3, 5) is in a corner. A point in no zone starts a move if that is allowed,
    // and otherwise nothing.
    for (const ZoneCase& c : cases) {
        ViewResponderGesture gesture;
        gesture.canResizeHorizontal = true;
        gesture.canResizeVertical = true;
        gesture.canMove = c.canMove;
        // The frame starts at (0, 0), so one point can serve for both positions.
        const GestureStep step = gesture.press(c.point, c.point, QRectF(0, 0, 100, 50));
        EXPECT_EQ(gesture.startingEnd(), c.edge) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(gesture.resizing(), c.edge != ResizeEdge::None);
        EXPECT_EQ(gesture.moving(), c.moving);
        // The delegate hears of the press even where no gesture starts. The cursor changes just
        // for a move, since a resize press keeps the one that hovering has set.
        EXPECT_TRUE(step.notifyDelegate);
        EXPECT_EQ(step.cursor.has_value(), c.moving);
    }
}

TEST(ViewResponderGestureTest, EdgesThatMayNotResizeAreNoZones) {
    ViewResponderGesture gesture;
    gesture.canResizeVertical = true;
    // The point is within 5 of the left edge, but without horizontal resizing that edge does not
    // exist for the gesture, and hovering there gives the plain arrow.
    EXPECT_EQ(gesture.edgeAt({2, 25}, {100, 50}), ResizeEdge::None);
    EXPECT_EQ(gesture.edgeAt({50, 2}, {100, 50}), ResizeEdge::Top);
    EXPECT_EQ(gesture.hover({2, 25}, {100, 50}).cursor, ResponderCursor::Arrow);
    EXPECT_EQ(gesture.hover({50, 48}, {100, 50}).cursor, ResponderCursor::ResizeUpDown);
}

TEST(ViewResponderGestureTest, ZeroLimitsRefuseEveryResizeStep) {
    ViewResponderGesture gesture;
    gesture.canResizeHorizontal = true;
    const QRectF frame(0, 0, 100, 50);
    EXPECT_EQ(gesture.hover({98, 25}, frame.size()).cursor, ResponderCursor::ResizeLeftRight);
    // The limits are left at their defaults of zero. Hovering still offers the resize cursor and
    // the press starts a resize, so the refusal comes with the drag steps.
    gesture.press({98, 25}, {98, 25}, frame);
    // Narrower, unchanged and wider are all refused. A refused step has no frame and shows the
    // arrow, yet the delegate is told, because the gesture is still running.
    for (const double x : {90.0, 98.0, 120.0}) {
        const GestureStep step = gesture.drag({x, 25}, {x, 25}, frame);
        EXPECT_FALSE(step.frame.has_value());
        EXPECT_EQ(step.cursor, ResponderCursor::Arrow);
        EXPECT_TRUE(step.notifyDelegate);
    }
}

TEST(ViewResponderGestureTest, NoGestureMeansDragStepsDoNothing) {
    ViewResponderGesture gesture;
    // Neither moving nor resizing is allowed here, so this press starts no gesture for the drag to
    // continue.
    gesture.press({50, 25}, {50, 25}, QRectF(0, 0, 100, 50));
    const GestureStep step = gesture.drag({60, 25}, {60, 25}, QRectF(0, 0, 100, 50));
    EXPECT_FALSE(step.frame.has_value());
    EXPECT_FALSE(step.cursor.has_value());
    EXPECT_FALSE(step.notifyDelegate);
    // While a gesture runs, hovering changes nothing and tells nobody.
    gesture.canMove = true;
    gesture.press({50, 25}, {50, 25}, QRectF(0, 0, 100, 50));
    EXPECT_FALSE(gesture.hover({2, 25}, {100, 50}).notifyDelegate);
    const GestureStep release = gesture.release();
    EXPECT_FALSE(gesture.moving());
    EXPECT_EQ(release.cursor, ResponderCursor::Arrow);
}

// Counts the messages a box sends.
class CountingDelegate : public QObject, public ViewResponderDelegate {
public:
    int downs = 0;
    int drags = 0;
    int ups = 0;
    int moves = 0;
    void viewResponderMouseDown(ViewResponder*, QMouseEvent*) override { ++downs; }
    void viewResponderMouseDragged(ViewResponder*, QMouseEvent*) override { ++drags; }
    void viewResponderMouseUp(ViewResponder*, QMouseEvent*) override { ++ups; }
    void viewResponderMouseMoved(ViewResponder*, QMouseEvent*) override { ++moves; }
};

// Sends mouse events the way the window system does: positions in the widget at the moment of
// delivery, and a screen position that stays put while the widget moves.
class Pointer {
public:
    // Keeps a plain pointer and does not own the widget, which has to outlive this object. A press
    // or a hover must come first, as they set the screen position that dragging and releasing
    // start from.
    explicit Pointer(QWidget* widget) : m_widget(widget) {}

    void press(const QPointF& local) {
        m_screen = m_widget->mapToGlobal(local);
        send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    }
    // Moves the pointer by (dx, dy) on the screen with the button held.
    void dragBy(double dx, double dy) {
        // Steps add up on the screen and not in the widget, so two drags of -4 and -6 end 10 left
        // of the press even if the widget moved in between.
        m_screen += QPointF(dx, dy);
        // In a Qt move event the button that caused it is none, and a held button appears just in
        // the set of pressed ones.
        send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
    }
    void release() { send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton); }
    void hover(const QPointF& local) {
        m_screen = m_widget->mapToGlobal(local);
        send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    }

private:
    void send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons) {
        // Worked out anew for each event: once a drag has moved the widget, the same screen point
        // has other local coordinates.
        const QPointF local = m_widget->mapFromGlobal(m_screen);
        QMouseEvent event(type, local, local, m_screen, button, buttons, Qt::NoModifier);
        // sendEvent delivers directly and returns after the handler has run, so the event can live
        // on the stack, the widget need not be shown, and the effects can be checked right away.
        QApplication::sendEvent(m_widget, &event);
    }

    QWidget* m_widget;
    QPointF m_screen;
};

class ViewResponderWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_container.setGeometry(0, 0, 400, 300);
        // The container is the parent and deletes the box, so the fixture does not.
        m_view = new ViewResponder(&m_container);
        m_view->setGeometry(100, 100, 100, 50);
        m_view->setCanResizeHorizontal(true);
        m_view->setCanResizeVertical(true);
        // Wide limits are needed for any resize to be accepted, as limits of zero refuse them all.
        m_view->setMinimumResizeSize({10, 10});
        m_view->setMaximumResizeSize({10000, 10000});
        m_view->setDelegate(&m_delegate);
    }

    ViewResponder m_container;
    ViewResponder* m_view = nullptr;
    // Declared after the container and so destroyed before it: the box briefly outlives its
    // delegate at the end of each test.
    CountingDelegate m_delegate;
};

TEST_F(ViewResponderWidgetTest, DraggingTheLeftEdgeKeepsTheRightEdge) {
    Pointer pointer(m_view);
    pointer.hover({3, 25});
    EXPECT_EQ(m_view->cursor().shape(), Qt::SizeHorCursor);
    pointer.press({3, 25});
    EXPECT_EQ(m_view->startingEnd(), ResizeEdge::Left);
    pointer.dragBy(-4, 0);
    pointer.dragBy(-6, 0);
    // The two steps make 10 to the left: x goes from 100 to 90 and the width from 100 to 110, so
    // the right edge stays at 200. Measuring the second step from the moved widget without
    // allowing for its shift would give another frame.
    EXPECT_EQ(m_view->geometry(), QRect(90, 100, 110, 50));
    EXPECT_EQ(m_view->cursor().shape(), Qt::SizeHorCursor);
    pointer.release();
    EXPECT_FALSE(m_view->resizing());
    EXPECT_EQ(m_view->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(m_delegate.downs, 1);
    EXPECT_EQ(m_delegate.drags, 2);
    EXPECT_EQ(m_delegate.ups, 1);
    // The single hover before the press. The two moves made with the button held are reported as
    // drags and not here.
    EXPECT_EQ(m_delegate.moves, 1);
}

TEST_F(ViewResponderWidgetTest, AStepBelowTheMinimumKeepsTheLastAcceptedWidth) {
    m_view->setGeometry(100, 100, 120, 50);
    m_view->setMinimumResizeSize({110, 17});
    Pointer pointer(m_view);
    pointer.press({118, 25});
    ASSERT_EQ(m_view->startingEnd(), ResizeEdge::Right);
    // 120 - 8 = 112 is still at or above the minimum of 110 and is accepted.
    pointer.dragBy(-8, 0);
    EXPECT_EQ(m_view->width(), 112);
    pointer.dragBy(-7, 0);  // 15 left of the press: 105 wide would be below the minimum
    EXPECT_EQ(m_view->width(), 112);
    EXPECT_EQ(m_view->cursor().shape(), Qt::ArrowCursor);
    // The refused step is reported too.
    EXPECT_EQ(m_delegate.drags, 2);
}

TEST_F(ViewResponderWidgetTest, ADraggedBottomEdgeFollowsThePointerDown) {
    Pointer pointer(m_view);
    pointer.press({50, 48});
    ASSERT_EQ(m_view->startingEnd(), ResizeEdge::Bottom);
    pointer.dragBy(0, 10);
    EXPECT_EQ(m_view->geometry(), QRect(100, 100, 100, 60));
    EXPECT_EQ(m_view->cursor().shape(), Qt::SizeVerCursor);
    pointer.release();

    // The top edge grows upward, its bottom staying where it was.
    pointer.press({50, 2});
    ASSERT_EQ(m_view->startingEnd(), ResizeEdge::Top);
    pointer.dragBy(0, -10);
    EXPECT_EQ(m_view->geometry(), QRect(100, 90, 100, 70));
}

TEST_F(ViewResponderWidgetTest, ZeroLimitsLeaveTheWidthAlone) {
    m_view->setMinimumResizeSize({0, 0});
    m_view->setMaximumResizeSize({0, 0});
    Pointer pointer(m_view);
    pointer.press({98, 25});
    for (int step = 0; step < 3; ++step) {
        // The pointer asks for 105, 110 and then 115 in width, and all three are refused.
        pointer.dragBy(5, 0);
        EXPECT_EQ(m_view->geometry(), QRect(100, 100, 100, 50));
        EXPECT_EQ(m_view->cursor().shape(), Qt::ArrowCursor);
    }
}

TEST_F(ViewResponderWidgetTest, AMoveKeepsTheGrabbedPointUnderThePointer) {
    m_view->setCanMove(true);
    m_view->setDelegate(nullptr);  // a box without a delegate still moves
    Pointer pointer(m_view);
    pointer.press({3, 5});  // a corner starts a move, not a resize
    EXPECT_TRUE(m_view->moving());
    EXPECT_EQ(m_view->cursor().shape(), Qt::ClosedHandCursor);
    pointer.dragBy(30, 20);
    pointer.dragBy(-350, 0);  // out of the container: nothing holds it inside
    // x = 100 + 30 - 350 = -220 and y = 100 + 20 = 120, with the size untouched.
    EXPECT_EQ(m_view->geometry(), QRect(-220, 120, 100, 50));
    pointer.release();
    EXPECT_FALSE(m_view->moving());
}

TEST_F(ViewResponderWidgetTest, APressOnAFixedBoxIsReportedButItsDragsAreNot) {
    m_view->setCanResizeHorizontal(false);
    m_view->setCanResizeVertical(false);
    Pointer pointer(m_view);
    // With the fixture's permissions this point would be on the left edge. With both taken away it
    // is in no zone, so the press and the release are reported and the drag between them is
    // dropped.
    pointer.press({3, 25});
    pointer.dragBy(20, 0);
    pointer.release();
    EXPECT_EQ(m_view->geometry(), QRect(100, 100, 100, 50));
    EXPECT_EQ(m_delegate.downs, 1);
    EXPECT_EQ(m_delegate.drags, 0);
    EXPECT_EQ(m_delegate.ups, 1);
}

TEST(ViewResponderTest, ADestroyedDelegateIsNotCalled) {
    ViewResponder view;
    view.resize(100, 50);
    {
        // The inner block destroys the delegate while the box still refers to it. The box has to
        // notice this by itself, as nobody calls setDelegate(nullptr).
        CountingDelegate delegate;
        view.setDelegate(&delegate);
    }
    EXPECT_EQ(view.delegate(), nullptr);
    Pointer pointer(&view);
    // Runs the press and release handlers once more, which must now find no delegate to call.
    pointer.press({50, 25});
    pointer.release();
}

}  // namespace
}  // namespace brannock
