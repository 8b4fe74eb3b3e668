/*
 * Hands the parent to QWidget, which then owns the view.
 */
#include "app/stripboards/boneyard/mini_strip_cell_view.h"

namespace tarvo {

MiniStripCellView::MiniStripCellView(QWidget* parent) : QWidget(parent) {}

}  // namespace tarvo
