// The rows of the on-site items list.

#include "app/list_editors/on_site_items_model.h"

namespace tarvo {

// Presents an OnSiteItemsList to a view as a flat list of titles and turns drops into reorders. It
// keeps no rows of its own, so whoever changes the list must call reload() afterwards. A drag goes
// out through mimeData as the list's texts and comes back through dropMimeData to acceptDrop.
OnSiteItemsModel::OnSiteItemsModel(OnSiteItemsList& list, QObject* parent)
    : QAbstractListModel(parent), m_list(&list) {}

void OnSiteItemsModel::reload() {
    beginResetModel();
    endResetModel();
}

int OnSiteItemsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_list->count();
}

QVariant OnSiteItemsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return {};
    }
    return m_list->titleAt(index.row());
}

Qt::ItemFlags OnSiteItemsModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        // Only the space outside items takes drops, so a drag lands between rows and not on one.
        return Qt::ItemIsDropEnabled;
    }
    // Any user reorders the list.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

QStringList OnSiteItemsModel::mimeTypes() const {
    return DragPayload::mimeTypes();
}

QMimeData* OnSiteItemsModel::mimeData(const QModelIndexList& indexes) const {
    return m_drag.make(
        indexes, [](int) { return true; }, [this](int row) { return m_list->dragText(row); });
}

bool OnSiteItemsModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int row,
                                       int column, const QModelIndex& parent) const {
    Q_UNUSED(row);
    Q_UNUSED(column);
    return m_drag.isOwnMove(data, action, parent);
}

bool OnSiteItemsModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row,
                                    int column, const QModelIndex& parent) {
    if (!canDropMimeData(data, action, row, column, parent)) {
        return false;
    }
    Q_EMIT layoutAboutToBeChanged();
    // A drop on no particular row arrives as -1 and goes to the end: with 5 items it becomes 5.
    m_list->acceptDrop(draggedTexts(data), row < 0 ? rowCount() : row);
    m_drag.clear();
    Q_EMIT layoutChanged();
    // False although the drop was handled: the list has already moved the rows, and the view must
    // not remove the dragged ones as after a completed move.
    return false;
}

}  // namespace tarvo
