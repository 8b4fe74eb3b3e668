// Nothing to add to Qt's widget but the stored colours.

#include "brannock/views/view_with_line_at_bottom.h"

namespace brannock {

ViewWithLineAtBottom::ViewWithLineAtBottom(QWidget* parent) : QWidget(parent) {}

}  // namespace brannock
