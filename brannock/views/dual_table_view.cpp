// The focus policy is the table's only difference from Qt's.

#include "brannock/views/dual_table_view.h"

namespace brannock {

DualTableView::DualTableView(QWidget* parent) : QTableView(parent) {
    setFocusPolicy(Qt::NoFocus);
}

}  // namespace brannock
