// A frameless popup anchored beside a control, the desktop form of a transient popover: it holds
// one content widget, closes when the user clicks outside it (the click then goes on to what lies
// beneath), and says so through closed().

#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

namespace tarvo {

// Main thread only. The popover owns its content widget and deletes itself (later, so handlers
// of closed() may still read the content) once it has closed.
class Popover : public QWidget {
    Q_OBJECT

public:
    // The side of the anchor the popover shows on; MaxX (the right-hand side) is the usual one.
    enum class Edge { MinX, MaxX, MinY, MaxY };

    // `parent` only ties the popover's lifetime to a window; it still shows as its own popup.
    explicit Popover(QWidget* parent = nullptr);
    ~Popover() override;

    // Takes the content (reparents it into the popover); a previous content is deleted.
    void setContentWidget(QWidget* content);
    QWidget* contentWidget() const { return m_content; }

    // Shows the popover beside `rect`, given in the coordinates of `ofView`: on the preferred
    // edge or its opposite, inside the window of `ofView` when it fits there, else on the screen;
    // failing both, on one of the two other edges the same way. Along the edge it is moved inside.
    void showRelativeToRect(const QRect& rect, QWidget* ofView, Edge preferredEdge = Edge::MaxX);
    // Shows the popover beside the control's frame (in its parent's coordinates).
    void showRelativeToWidget(QWidget* anchor, Edge preferredEdge = Edge::MaxX);

    // Top-left position of a popover of `size` beside `anchor` (global coordinates) on `edge`,
    // centred along that edge; no screen clamping. Exposed for tests.
    static QPoint positionBeside(const QRect& anchor, const QSize& size, Edge edge);
    // What the popover was last shown beside, in global coordinates (null before it shows).
    QRect anchorRect() const { return m_anchorRect; }

Q_SIGNALS:
    // Emitted once, when the popover has closed for any reason (code, click outside, Escape).
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The top-left of the popover beside `anchor` (global coordinates) within `window`, else
    // within `screen` (an invalid rectangle is passed over).
    QPoint placement(const QRect& anchor, const QRect& window, const QRect& screen,
                     Edge preferredEdge) const;
    // The part of the window of `ofView` on `screen`; invalid when it can't hold the popover or
    // there is no view.
    QRect windowBounds(const QWidget* ofView, const QRect& screen) const;

    QPointer<QWidget> m_content;
    QRect m_anchorRect;
    bool m_closedEmitted = false;
};

// The strip one point high across the middle of `row` (at QRect::center()'s height), as wide as
// the row: what a popover about that row opens beside, in the coordinates `row` is given in.
QRect stripThroughRowMiddle(const QRect& row);

}  // namespace tarvo
