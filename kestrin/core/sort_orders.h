// A list's stored order after its rows moved: SortOrder 1, 2, 3 ... in list order.

#pragma once

#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"

namespace kestrin {

// Gives the records SortOrder 1, 2, 3 ... in list order and saves them in the unit (a record whose
// order did not change writes nothing). Should the unit roll back, each record is read again.
template <class R>
bool renumberSortOrders(const RecordList<R>& list, UnitOfWork& work) {
    qint64 order = 0;
    for (const auto& record : list) {
        work.touch(record);
        record->setSortOrder(++order);
        if (!work.save(record)) {
            return false;
        }
    }
    return true;
}

}  // namespace kestrin
