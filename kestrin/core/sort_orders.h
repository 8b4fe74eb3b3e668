// A list's stored order: the comparison of SortOrder every list sorts by, the highest order a new
// row follows, and the renumbering after its rows moved (SortOrder 1, 2, 3 ... in list order).

#pragma once

#include "kestrin/core/repository.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/unit_of_work.h"

#include <QString>
#include <algorithm>

namespace kestrin {

// -1 when the receiver's SortOrder is lower, else 1: equal orders never compare as the same, so
// lists are sorted by it with the merge sort only.
template <class R>
int compareSortOrderNeverSame(const R& receiver, const R& other) {
    return receiver.sortOrder() < other.sortOrder() ? -1 : 1;
}

// The titles compared letter by letter with case ignored (no locale, digits as characters): -1, 0
// or 1.
template <class R>
int compareTitlesIgnoringCase(const R& receiver, const R& other) {
    const int order = receiver.title().compare(other.title(), Qt::CaseInsensitive);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// Sorts the owner's cache of R by SortOrder (the cache's merge sort).
template <class R>
void sortCacheBySortOrder(DatabaseObject& owner) {
    owner.cache(R::tableDef()).sort([](const RecordPtr& first, const RecordPtr& second) {
        return compareSortOrderNeverSame(static_cast<const R&>(*first),
                                         static_cast<const R&>(*second)) < 0;
    });
}

// The highest SortOrder of the live rows of R's table, from 0 (so a new entry takes this plus 1),
// each as its record holds it in memory; every row is read in one statement for the look-up and
// given back, so no use stays counted.
template <class R>
qint64 largestSortOrderOfAll(DatabaseObject& owner) {
    RetainedRecords<R> all(owner);
    retainRecordsFromRows(owner, all.list(), Query::catalogueText(rowsOfAllSql(R::tableDef())));
    qint64 highest = 0;
    for (const auto& record : all) {
        highest = std::max(highest, record->sortOrder());
    }
    return highest;
}

// Gives the records the orders 1, 2, 3 ... in list order by `setOrder(record, order)` and saves
// them in the unit (a record whose order did not change writes nothing); the list is the order a
// drop made, of any owner's records. A write that fails dooms the unit, whose rollback reads every
// record's order back from the file. False when the unit is not whole.
template <class R, class SetOrder>
bool renumberOrders(const RecordList<R>& list, UnitOfWork& work, SetOrder setOrder) {
    qint64 order = 0;
    for (const auto& record : list) {
        work.touch(record);
        setOrder(*record, ++order);
        if (!work.save(record)) {
            return false;
        }
    }
    return work.ok();
}

// The same for SortOrder.
template <class R>
bool renumberSortOrders(const RecordList<R>& list, UnitOfWork& work) {
    return renumberOrders(list, work, [](R& record, qint64 order) { record.setSortOrder(order); });
}

}  // namespace kestrin
