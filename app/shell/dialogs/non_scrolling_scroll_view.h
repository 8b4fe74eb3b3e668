// A scroll area that never scrolls by the wheel itself: wheel events go on to the view that
// holds it, so a scrolling table with such cells scrolls as a whole.

#pragma once

#include <QScrollArea>

namespace tarvo {

// Main thread only.
class NonScrollingScrollView : public QScrollArea {
    Q_OBJECT

public:
    explicit NonScrollingScrollView(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace tarvo
