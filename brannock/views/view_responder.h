// A box that the user moves by dragging its inside and resizes by dragging one of its four edges,
// within limits, while the cursor shows what a press at the pointer would do. The strip-style
// editor's field boxes derive from it, and a plain one holds them as their container.

#pragma once

#include "brannock/views/delegate_pointer.h"
#include "brannock/views/view_responder_delegate.h"
#include "brannock/views/view_responder_gesture.h"

#include <QWidget>

namespace brannock {

// Main thread only. The delegate is not owned (see DelegatePointer). Moves and resizes are not
// held inside the parent; the delegate puts the frame right on release where it must.
class ViewResponder : public QWidget {
    Q_OBJECT

public:
    explicit ViewResponder(QWidget* parent = nullptr);

    ViewResponderDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(ViewResponderDelegate* delegate) { m_delegate = delegate; }

    bool canMove() const { return m_gesture.canMove; }
    void setCanMove(bool canMove) { m_gesture.canMove = canMove; }
    bool canResizeHorizontal() const { return m_gesture.canResizeHorizontal; }
    void setCanResizeHorizontal(bool canResize) { m_gesture.canResizeHorizontal = canResize; }
    bool canResizeVertical() const { return m_gesture.canResizeVertical; }
    void setCanResizeVertical(bool canResize) { m_gesture.canResizeVertical = canResize; }
    // Limits of a resize, both included; 0 × 0 (the start) refuses every resize step.
    QSizeF minimumResizeSize() const { return m_gesture.minimumSize; }
    void setMinimumResizeSize(const QSizeF& size) { m_gesture.minimumSize = size; }
    QSizeF maximumResizeSize() const { return m_gesture.maximumSize; }
    void setMaximumResizeSize(const QSizeF& size) { m_gesture.maximumSize = size; }

    bool moving() const { return m_gesture.moving(); }
    bool resizing() const { return m_gesture.resizing(); }
    ResizeEdge startingEnd() const { return m_gesture.startingEnd(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void apply(const GestureStep& step);

    ViewResponderGesture m_gesture;
    DelegatePointer<ViewResponderDelegate> m_delegate;
};

}  // namespace brannock
