// The non-scrolling scroll area: ignoring a wheel event passes it to the parent widget.

#include "app/shell/dialogs/non_scrolling_scroll_view.h"

#include <QWheelEvent>

namespace tarvo {

NonScrollingScrollView::NonScrollingScrollView(QWidget* parent) : QScrollArea(parent) {}

void NonScrollingScrollView::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

}  // namespace tarvo
