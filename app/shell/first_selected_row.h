// The first selected row of a view that selects whole rows.

#pragma once

#include <QAbstractItemView>
#include <QItemSelectionModel>

namespace tarvo {

// -1 when no row is selected, or the view has no model yet.
inline int firstSelectedRow(const QAbstractItemView& view) {
    if (!view.selectionModel()) {
        return -1;
    }
    const QModelIndexList rows = view.selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

}  // namespace tarvo
