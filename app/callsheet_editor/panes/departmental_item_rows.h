// The rows of the departmental items pane: each scheduled department of the day (in department
// call-sheet order) followed by its special equipment items in their order; which items may be
// dragged where (only within their own department), the renumbering after a drop, an edited or
// new item stored, and an item deleted by its key.

#pragma once

#include "app/common/drag_reorder.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scheduled_department.h"
#include "kestrin/records/scheduled_department_item.h"

#include <QString>
#include <QStringList>

namespace tarvo {

// Main thread only. Holds one use of each department and item until it goes.
class DepartmentalItemRows {
public:
    explicit DepartmentalItemRows(kestrin::Production& production);

    kestrin::Production& production() const { return *m_production; }

    // Reads the day's departments once, then the rows.
    void setStripBoardDay(const QString& stripBoardDayUUID);
    // Reads every department's items again.
    void refresh();
    // Gives the items back and empties the rows; the departments stay.
    void cleanHouse();
    // Gives the departments back as well, until the next day.
    void releaseAll();

    int count() const { return static_cast<int>(m_rows.size()); }
    bool isDepartment(int row) const;
    kestrin::ScheduledDepartmentPtr departmentAt(int row) const;
    kestrin::ScheduledDepartmentItemPtr itemAt(int row) const;
    // The row of the item with that key, -1 for none.
    int rowOfItem(const QString& scheduledDepartmentItemUUID) const;

    // "ScheduledDepartmentItem:<scheduledDepartmentUUID>:<scheduledDepartmentItemUUID>" for an
    // item row, "" for a department row (it is not dragged).
    QString dragText(int row) const;
    // Whether this table's own drag of `texts` may drop above `row`: a manager only, between
    // rows, outside the dragged block, below the first row and above the end, next to an item of
    // the dragged items' own department (the department's last item when `row` is the next
    // department's row).
    bool dropAllowed(const DragRange& range, const QStringList& texts, int row,
                     bool mayManage) const;
    // Moves the items, then renumbers the departments they belong to (1, 2, 3, ... in row
    // order), all in one transaction. Gives the moves; none, with the rows read again, when the
    // renumbering could not be written.
    std::vector<RowMove> acceptDrop(const QStringList& texts, int row);

    // An item the editor filled: marked as changed on the call sheet (source 2) and stored; a new
    // one after the production's highest item order. Gives the item's row, -1 when the write
    // failed (nothing changes in the rows then).
    int saveItem(const kestrin::ScheduledDepartmentItemPtr& item);
    // Soft-deletes the item with that key and takes its row out. Gives the row it stood in, -1
    // when it is not listed or the delete failed.
    int deleteItem(const QString& scheduledDepartmentItemUUID);

private:
    struct Row {
        kestrin::ScheduledDepartmentPtr department;
        kestrin::ScheduledDepartmentItemPtr item;
    };
    QString rowKey(int row) const;

    kestrin::Production* m_production;
    QString m_stripBoardDayUUID;
    kestrin::RetainedRecords<kestrin::ScheduledDepartment> m_departments;
    kestrin::RetainedRecords<kestrin::ScheduledDepartmentItem> m_items;
    std::vector<Row> m_rows;
};

}  // namespace tarvo
