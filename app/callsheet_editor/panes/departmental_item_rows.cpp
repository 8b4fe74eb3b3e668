// The rows of the departmental items pane.

#include "app/callsheet_editor/panes/departmental_item_rows.h"

#include "kestrin/callsheet/call_sheet_row_order.h"
#include "kestrin/callsheet/departmental_item_writes.h"
#include "kestrin/crew/scheduled_department_item_repository.h"
#include "kestrin/crew/scheduled_department_repository.h"

#include <QHash>
#include <QSet>

namespace tarvo {

namespace {

// Flattens the day's departments and their items into one row list and keeps list and database in
// step through drops, edits and deletes. setStripBoardDay() comes first: it reads and sorts the
// departments, which refresh() then reuses, reading only the items again. In m_rows a null item
// marks a department row, and the other methods rely on that. Drag texts carry the item's and the
// department's key: dropAllowed() checks them, then acceptDrop() moves the rows and writes the new
// order.
const QString kDragKind = QStringLiteral("ScheduledDepartmentItem");
// A department row's key among the item keys of a move: never an item's.
const QString kDepartmentKey = QStringLiteral("department:");
// Fields count from 0: in "ScheduledDepartmentItem:D1:I7" field 1 is the department D1 and field 2
// the item I7.
constexpr int kItemKeyField = 2;

}  // namespace

DepartmentalItemRows::DepartmentalItemRows(kestrin::Production& production)
    : m_production(&production), m_departments(production), m_items(production) {}

void DepartmentalItemRows::setStripBoardDay(const QString& stripBoardDayUUID) {
    // The old day's records are given back before the lists are filled for the new one.
    releaseAll();
    m_stripBoardDayUUID = stripBoardDayUUID;
    kestrin::retainScheduledDepartmentsForStripBoardDayUUID(*m_production, m_departments.list(),
                                                            stripBoardDayUUID);
    // Has to come before refresh(), which lays out the rows in the order of this list.
    kestrin::sortScheduledDepartmentsByDepartmentCallSheetOrder(*m_production,
                                                                m_departments.list());
    refresh();
}

void DepartmentalItemRows::refresh() {
    cleanHouse();
    // The day's items in one query, then put under their departments in the list's order.
    kestrin::retainScheduledDepartmentItemsForStripBoardDayUUID(*m_production, m_items.list(),
                                                                m_stripBoardDayUUID);
    // Grouped by department key. An item whose department is not in the day's list gets no row,
    // though it stays held in m_items.
    QHash<QString, kestrin::RecordList<kestrin::ScheduledDepartmentItem>> byDepartment;
    for (const auto& item : m_items) {
        byDepartment[item->scheduledDepartmentUUID()].push_back(item);
    }
    for (const auto& department : m_departments) {
        // Added before looking for items, so a department without any still has its title row. D1
        // with I1 and I2, then an empty D2, gives the rows D1, I1, I2, D2.
        m_rows.push_back({department, nullptr});
        auto items = byDepartment.value(department->scheduledDepartmentUUID());
        kestrin::sortRowsBySortOrder(items);
        for (const auto& item : items) {
            m_rows.push_back({department, item});
        }
    }
}

void DepartmentalItemRows::releaseAll() {
    cleanHouse();
    m_departments.release();
}

void DepartmentalItemRows::cleanHouse() {
    // The departments and the day's key stay, so refresh() can fill the rows again without
    // setStripBoardDay().
    m_items.release();
    m_rows.clear();
}

bool DepartmentalItemRows::isDepartment(int row) const {
    return row >= 0 && row < count() && !m_rows[static_cast<size_t>(row)].item;
}

kestrin::ScheduledDepartmentPtr DepartmentalItemRows::departmentAt(int row) const {
    // For an item row this is the department it stands under; a row out of range gives null.
    return row >= 0 && row < count() ? m_rows[static_cast<size_t>(row)].department : nullptr;
}

kestrin::ScheduledDepartmentItemPtr DepartmentalItemRows::itemAt(int row) const {
    return row >= 0 && row < count() ? m_rows[static_cast<size_t>(row)].item : nullptr;
}

int DepartmentalItemRows::rowOfItem(const QString& scheduledDepartmentItemUUID) const {
    for (int row = 0; row < count(); ++row) {
        const auto& item = m_rows[static_cast<size_t>(row)].item;
        if (item && item->scheduledDepartmentItemUUID() == scheduledDepartmentItemUUID) {
            return row;
        }
    }
    return -1;
}

QString DepartmentalItemRows::dragText(int row) const {
    const auto item = itemAt(row);
    if (!item) {
        return {};
    }
    return kDragKind + QLatin1Char(':') + item->scheduledDepartmentUUID() + QLatin1Char(':') +
           item->scheduledDepartmentItemUUID();
}

QString DepartmentalItemRows::rowKey(int row) const {
    // The row is not checked, so callers must pass one from 0 to count() - 1.
    const Row& entry = m_rows[static_cast<size_t>(row)];
    return entry.item ? entry.item->scheduledDepartmentItemUUID()
                      : kDepartmentKey + entry.department->scheduledDepartmentUUID();
}

bool DepartmentalItemRows::dropAllowed(const DragRange& range, const QStringList& texts, int row,
                                       bool mayManage) const {
    // Both ends count: with rows 2 and 3 dragged (location 2, length 2), 2, 3 and 4 are refused,
    // since dropping above 2 or above 4 would leave the block where it is.
    if (row >= range.location && row <= range.location + range.length) {
        return false;
    }
    if (row <= 0 || row >= count() || !mayManage) {
        return false;
    }
    // Above a department row the items land at the end of the department above it.
    const auto reference = isDepartment(row) ? itemAt(row - 1) : itemAt(row);
    // No reference means the row above a department row is itself a department row. An empty
    // department therefore takes no drop.
    if (!reference) {
        return false;
    }
    for (const QString& text : texts) {
        if (!text.contains(QLatin1Char(':'))) {
            continue;
        }
        // One unfit text refuses the whole drag: the reference item itself, another kind of row,
        // or an item of another department. Texts without a colon are passed over.
        if (dragTextField(text, 2) == reference->scheduledDepartmentItemUUID() ||
            dragTextField(text, 0) != kDragKind ||
            dragTextField(text, 1) != reference->scheduledDepartmentUUID()) {
            return false;
        }
    }
    return true;
}

std::vector<RowMove> DepartmentalItemRows::acceptDrop(const QStringList& texts, int row) {
    // One key per row, departments included, so that positions in keys match those in m_rows and
    // the moves can be replayed there.
    QStringList keys;
    for (int i = 0; i < count(); ++i) {
        keys.append(rowKey(i));
    }
    const std::vector<RowMove> moves = landDraggedKeys(keys, texts, row, kItemKeyField);
    applyRowMoves(m_rows, moves);
    QSet<QString> moved;
    for (const RowMove& move : moves) {
        // Relies on moves touching item rows only, as a department row has no item to read.
        // dropAllowed() should have accepted the drop beforehand.
        moved.insert(m_rows[static_cast<size_t>(move.to)].item->scheduledDepartmentUUID());
    }
    kestrin::UnitOfWork work(*m_production);
    for (const auto& department : m_departments) {
        if (!moved.contains(department->scheduledDepartmentUUID())) {
            continue;
        }
        // All of the department's items are collected in their new row order, not just the moved
        // ones. Dragging I3 above I1 in I1, I2, I3 numbers I3 as 1, I1 as 2 and I2 as 3.
        kestrin::RecordList<kestrin::ScheduledDepartmentItem> items;
        for (const Row& entry : m_rows) {
            if (entry.item && entry.department == department) {
                items.push_back(entry.item);
            }
        }
        kestrin::renumberSortOrders(items, work);
    }
    // The rows were already moved in memory, so after a failed commit they are read again; the
    // empty result tells the caller that nothing moved.
    if (!work.commit()) {
        work.rollback();
        refresh();
        return {};
    }
    return moves;
}

int DepartmentalItemRows::saveItem(const kestrin::ScheduledDepartmentItemPtr& item) {
    // An empty key marks a new item. This is noted before the store, because the lookup at the end
    // needs the item to have its key by then.
    const bool inserting = item->scheduledDepartmentItemUUID().isEmpty();
    if (!kestrin::storeScheduledDepartmentItem(*m_production, item)) {
        return -1;
    }
    // A new item has no row until the items are read again, while an edited one keeps its place.
    // The result is also -1 if the stored item's department is not among the rows.
    if (inserting) {
        refresh();
    }
    return rowOfItem(item->scheduledDepartmentItemUUID());
}

int DepartmentalItemRows::deleteItem(const QString& scheduledDepartmentItemUUID) {
    const int row = rowOfItem(scheduledDepartmentItemUUID);
    const auto item = itemAt(row);
    // An unknown key gives row -1 and so a null item. The delete comes before any change to the
    // lists, so a failure leaves them as they were.
    if (!item || !kestrin::deleteScheduledDepartmentItem(*m_production, item)) {
        return -1;
    }
    // Taken out of m_items and given back on its own, so that the next release of the list does
    // not give it back a second time.
    auto& items = m_items.list();
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
    kestrin::releaseRecords(*m_production,
                            kestrin::RecordList<kestrin::ScheduledDepartmentItem>{item}, true);
    m_rows.erase(m_rows.begin() + row);
    return row;
}

}  // namespace tarvo
