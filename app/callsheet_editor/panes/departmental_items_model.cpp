// The model of the departmental items pane.

#include "app/callsheet_editor/panes/departmental_items_model.h"

#include "app/callsheet_panels/call_sheet_time_field.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/department.h"
#include "kestrin/records/report_pickup.h"
#include "kestrin/records/special_equipment.h"

namespace tarvo {

// Feeds a Qt view a flat run of department rows and item rows, both read from one
// DepartmentalItemRows that the model points to. Titles are looked up by key and kept in m_titles;
// reload() and itemChanged() empty that cache and fill it again, so data() can answer from memory.
// A drag starts in mimeData(), which fills m_drag; canDropMimeData() then tests a drop against it,
// and dropMimeData() hands an allowed one to the rows object.
DepartmentalItemsModel::DepartmentalItemsModel(DepartmentalItemRows& rows, QObject* parent)
    : QAbstractListModel(parent), m_rows(&rows) {}

// Shapes the answers of data(), flags() and canDropMimeData() from their next call on; no change
// signal goes out here.
void DepartmentalItemsModel::setMayManage(bool mayManage) {
    m_mayManage = mayManage;
}

void DepartmentalItemsModel::reload() {
    beginResetModel();
    m_titles.clear();
    endResetModel();
    // A view may ask for data while the reset ends. That works on the empty cache, because
    // titleOf() reads a missing title on demand; this call fills in the rest.
    readTitles();
}

// The returned titles are dropped: the calls are made for the cache entries they leave in
// m_titles.
void DepartmentalItemsModel::readTitles() const {
    for (int row = 0; row < rowCount(); ++row) {
        if (m_rows->isDepartment(row)) {
            titleOf<kestrin::Department>(m_rows->departmentAt(row)->departmentUUID());
        } else {
            const auto item = m_rows->itemAt(row);
            titleOf<kestrin::SpecialEquipment>(item->specialEquipmentUUID());
            titleOf<kestrin::ReportPickup>(item->reportPickupUUID());
        }
    }
}

template <class R>
QString DepartmentalItemsModel::titleOf(const QString& key) const {
    // An item without a place, for example, has an empty key and shows blank without a lookup.
    if (key.isEmpty()) {
        return {};
    }
    // Keys are UUIDs, unique across tables.
    auto found = m_titles.constFind(key);
    // A key without a record is cached as an empty title, so it is not looked up again until the
    // cache is cleared.
    if (found == m_titles.constEnd()) {
        const auto record = kestrin::getRecordForUUID<R>(m_rows->production(), key);
        found = m_titles.insert(key, record ? record->title() : QString());
    }
    return found.value();
}

void DepartmentalItemsModel::itemRemoved(int row) {
    beginRemoveRows(QModelIndex(), row, row);
    endRemoveRows();
}

void DepartmentalItemsModel::itemChanged(int row) {
    if (row >= 0 && row < rowCount()) {
        // The cache has no link from a row to its titles, so all of them are read again.
        m_titles.clear();
        readTitles();
        Q_EMIT dataChanged(index(row), index(row));
        Q_EMIT layoutChanged();
    }
}

int DepartmentalItemsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows->count();
}

QVariant DepartmentalItemsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    // This role and the next are answered for both row kinds, so they come before the split.
    if (role == IsDepartmentRole) {
        return m_rows->isDepartment(index.row());
    }
    if (role == MayManageRole) {
        return m_mayManage;
    }
    if (m_rows->isDepartment(index.row())) {
        if (role != Qt::DisplayRole) {
            return {};
        }
        return titleOf<kestrin::Department>(m_rows->departmentAt(index.row())->departmentUUID());
    }
    const auto item = m_rows->itemAt(index.row());
    switch (role) {
        case Qt::DisplayRole:
            return titleOf<kestrin::SpecialEquipment>(item->specialEquipmentUUID());
        case NoteRole:
            return item->lineItem();
        case QuantityRole:
            return QString::number(item->quantity());
        case PlaceRole:
            return titleOf<kestrin::ReportPickup>(item->reportPickupUUID());
        case TimeRole:
            return CallSheetTimeField::shownTime(item->callTime());
        default:
            return {};
    }
}

Qt::ItemFlags DepartmentalItemsModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        // The invalid index stands for the list itself. Only it takes drops, so a drop lands
        // between rows and not on one.
        return Qt::ItemIsDropEnabled;
    }
    // Department rows head their group: never selected, never dragged.
    if (m_rows->isDepartment(index.row())) {
        return Qt::ItemIsEnabled;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_mayManage) {
        flags |= Qt::ItemIsDragEnabled;
    }
    return flags;
}

QStringList DepartmentalItemsModel::mimeTypes() const {
    return DragPayload::mimeTypes();
}

QMimeData* DepartmentalItemsModel::mimeData(const QModelIndexList& indexes) const {
    return m_drag.make(
        indexes, [this](int row) { return !m_rows->isDepartment(row); },
        [this](int row) { return m_rows->dragText(row); });
}

bool DepartmentalItemsModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int row,
                                             int column, const QModelIndex& parent) const {
    Q_UNUSED(column);
    return m_drag.isOwnMove(data, action, parent) &&
           m_rows->dropAllowed(m_drag.range(), draggedTexts(data), row < 0 ? rowCount() : row,
                               m_mayManage);
}

bool DepartmentalItemsModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row,
                                          int column, const QModelIndex& parent) {
    // The test is run again, so a right withdrawn during the drag still stops the drop.
    if (!canDropMimeData(data, action, row, column, parent)) {
        return false;
    }
    Q_EMIT layoutAboutToBeChanged();
    m_rows->acceptDrop(draggedTexts(data), row);
    m_drag.clear();
    Q_EMIT layoutChanged();
    // The view must not take the dragged rows away itself.
    return false;
}

}  // namespace tarvo
