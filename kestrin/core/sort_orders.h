// A list's stored order after its rows moved: SortOrder 1, 2, 3 ... in list order.

#pragma once

#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"

#include <QString>

namespace kestrin {

// Gives the records the orders 1, 2, 3 ... in list order by `setOrder(record, order)` and saves
// them in the unit (a record whose order did not change writes nothing); the list is the order a
// drop made, of any owner's records. A write that fails dooms the unit, whose rollback reads every
// record's order back from the file. `changedNotification`, when given, is posted once after
// commit. False when the unit is not whole.
template <class R, class SetOrder>
bool renumberOrders(const RecordList<R>& list, UnitOfWork& work, SetOrder setOrder,
                    const QString& changedNotification = QString()) {
    qint64 order = 0;
    for (const auto& record : list) {
        work.touch(record);
        setOrder(*record, ++order);
        if (!work.save(record)) {
            return false;
        }
    }
    if (!changedNotification.isEmpty()) {
        work.postAfterCommit(changedNotification);
    }
    return work.ok();
}

// The same for SortOrder.
template <class R>
bool renumberSortOrders(const RecordList<R>& list, UnitOfWork& work,
                        const QString& changedNotification = QString()) {
    return renumberOrders(
        list, work, [](R& record, qint64 order) { record.setSortOrder(order); },
        changedNotification);
}

}  // namespace kestrin
