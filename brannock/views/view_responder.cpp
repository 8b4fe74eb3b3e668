// Qt's mouse events fed to the gesture. The screen position stands for the fixed system of the
// gesture: the window doesn't move while the box is dragged, and only differences are used.

#include "brannock/views/view_responder.h"

#include <QMouseEvent>

namespace brannock {

namespace {

// Mouse events go to m_gesture, which answers each with a GestureStep; apply() puts the step's
// frame and cursor on the widget. The delegate is called last, so it sees the box as the event
// left it. Press and drag pass the position within the box, the screen position and the current
// geometry, while hover needs only the first and the size. A set delegate hears of presses and
// releases unconditionally, but of moves only when the step's notifyDelegate says so.
Qt::CursorShape cursorShape(ResponderCursor cursor) {
    switch (cursor) {
        case ResponderCursor::ClosedHand:
            return Qt::ClosedHandCursor;
        case ResponderCursor::ResizeLeftRight:
            return Qt::SizeHorCursor;
        case ResponderCursor::ResizeUpDown:
            return Qt::SizeVerCursor;
        case ResponderCursor::Arrow:
            break;
    }
    return Qt::ArrowCursor;
}

}  // namespace

void ViewResponderDelegate::viewResponderMouseDown(ViewResponder*, QMouseEvent*) {}
void ViewResponderDelegate::viewResponderMouseDragged(ViewResponder*, QMouseEvent*) {}
void ViewResponderDelegate::viewResponderMouseUp(ViewResponder*, QMouseEvent*) {}
void ViewResponderDelegate::viewResponderMouseMoved(ViewResponder*, QMouseEvent*) {}

ViewResponder::ViewResponder(QWidget* parent) : QWidget(parent) {
    // Hover moves drive the cursor; drops of text are offered to subclasses that take them.
    setMouseTracking(true);
    setAcceptDrops(true);
    setFocusPolicy(Qt::ClickFocus);
}

void ViewResponder::apply(const GestureStep& step) {
    // A step without a frame must leave the geometry alone: a refused resize relies on this to
    // keep the last accepted size. toRect() rounds to whole pixels, so an x of 120.6 becomes 121.
    if (step.frame) {
        setGeometry(step.frame->toRect());
    }
    if (step.cursor) {
        setCursor(cursorShape(*step.cursor));
    }
}

void ViewResponder::mousePressEvent(QMouseEvent* event) {
    const GestureStep step =
        m_gesture.press(event->position(), event->globalPosition(), QRectF(geometry()));
    apply(step);
    event->accept();
    if (ViewResponderDelegate* delegate = m_delegate.get()) {
        delegate->viewResponderMouseDown(this, event);
    }
}

void ViewResponder::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    // Mouse tracking also brings moves with no button held; those are hovers. With a button down
    // the move is a drag step, which is empty unless a press began a move or a resize.
    if (event->buttons() == Qt::NoButton) {
        const GestureStep step = m_gesture.hover(event->position(), QSizeF(size()));
        apply(step);
        ViewResponderDelegate* delegate = m_delegate.get();
        if (step.notifyDelegate && delegate) {
            delegate->viewResponderMouseMoved(this, event);
        }
        return;
    }
    const GestureStep step =
        m_gesture.drag(event->position(), event->globalPosition(), QRectF(geometry()));
    apply(step);
    ViewResponderDelegate* delegate = m_delegate.get();
    if (step.notifyDelegate && delegate) {
        delegate->viewResponderMouseDragged(this, event);
    }
}

void ViewResponder::mouseReleaseEvent(QMouseEvent* event) {
    apply(m_gesture.release());
    event->accept();
    if (ViewResponderDelegate* delegate = m_delegate.get()) {
        delegate->viewResponderMouseUp(this, event);
    }
}

void ViewResponder::leaveEvent(QEvent* event) {
    // Puts back the arrow that a hover may have replaced; the gesture's own state is untouched.
    setCursor(Qt::ArrowCursor);
    QWidget::leaveEvent(event);
}

}  // namespace brannock
