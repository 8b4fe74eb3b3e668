// What a movable, resizable box tells its delegate. Every message is optional: a delegate
// overrides only those it wants.

#pragma once

class QMouseEvent;

namespace brannock {

class ViewResponder;

class ViewResponderDelegate {
public:
    virtual ~ViewResponderDelegate() = default;
    // After every press, once the press has set the box's state.
    virtual void viewResponderMouseDown(ViewResponder* view, QMouseEvent* event);
    // After every drag step of a move or a resize, once the frame and the cursor are set.
    virtual void viewResponderMouseDragged(ViewResponder* view, QMouseEvent* event);
    // After every release, once the state is cleared and the arrow cursor is current.
    virtual void viewResponderMouseUp(ViewResponder* view, QMouseEvent* event);
    // After every pointer move over the box outside a gesture, once the cursor is set.
    virtual void viewResponderMouseMoved(ViewResponder* view, QMouseEvent* event);
};

}  // namespace brannock
