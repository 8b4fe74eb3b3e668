// Nothing to add to Qt's widget.

#include "brannock/views/flipped_view.h"

namespace brannock {

FlippedView::FlippedView(QWidget* parent) : QWidget(parent) {}

}  // namespace brannock
