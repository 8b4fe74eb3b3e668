// The orders the call-sheet rows share, and their renumbering after a drop. Sort orders that never
// answer "the same" (the receiver goes after on a tie), values that may be missing (missing ones
// last, the same among themselves), and list sorts that look each row's values up once and then
// merge-sort on them, since none of these comparisons is a strict weak ordering.

#pragma once

#include "kestrin/core/merge_sort.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/sort_orders.h"
#include "kestrin/core/stored_text_forms.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace kestrin {

// Ascending SortOrder; rows of equal orders keep no defined order among themselves.
template <class R>
void sortRowsBySortOrder(RecordList<R>& rows) {
    sortWithComparison<R>(rows, &compareSortOrderNeverSame<R>);
}

// Present values in their own order, then the missing ones, which are the same.
template <class T, class Compare>
int compareMissingLast(const std::optional<T>& receiver, const std::optional<T>& other,
                       Compare compare) {
    if (receiver && other) {
        return compare(*receiver, *other);
    }
    if (!receiver && !other) {
        return 0;
    }
    return receiver ? -1 : 1;
}

// A "MM/dd/yyyy HH:mm:ss" text as its wall-clock reading (no time zone: a reading that daylight
// saving skips, written by a peer elsewhere, keeps its place); none when it doesn't read.
inline std::optional<QDateTime> wallClockReading(const QString& dateTime) {
    return wallClockFromString(dateTime, QString::fromLatin1(kDateTimePattern));
}

// Earlier readings first, missing ones last.
inline int compareWallClockReadings(const std::optional<QDateTime>& receiver,
                                    const std::optional<QDateTime>& other) {
    return compareMissingLast(receiver, other, [](const QDateTime& a, const QDateTime& b) {
        return compareSign(b.msecsTo(a));
    });
}

// Sorts the rows by a comparison of their keys (-1 the receiver first, 0 the same, 1 after),
// each row's key made once. Stable where the comparison agrees with itself.
template <class R, class KeyOf, class Compare>
void sortRowsByKeys(RecordList<R>& rows, KeyOf keyOf, Compare compare) {
    using Key = decltype(keyOf(*rows.front()));
    if (rows.size() < 2) {
        return;
    }
    std::vector<std::pair<Key, std::shared_ptr<R>>> keyed;
    keyed.reserve(rows.size());
    for (auto& row : rows) {
        keyed.emplace_back(keyOf(*row), std::move(row));
    }
    mergeSort(keyed, [&compare](const auto& later, const auto& earlier) {
        return compare(later.first, earlier.first) < 0;
    });
    for (size_t i = 0; i < keyed.size(); ++i) {
        rows[i] = std::move(keyed[i].second);
    }
}

}  // namespace kestrin
