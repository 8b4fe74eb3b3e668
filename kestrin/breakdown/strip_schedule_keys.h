// The keys of the phase, scheduled date and title order of strips, read once per strip: a list
// of strips (or of strip departments by their strips) sorts with a few reads per strip instead of
// several queries per comparison. The order is the one sortByPhaseScheduledDateTitle answers.

#pragma once

#include "kestrin/breakdown/element_strip_departments.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/production.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/strips/strip_ordering.h"
#include "kestrin/strips/strip_schedule_dates.h"

#include <QHash>
#include <cstddef>
#include <utility>
#include <vector>

namespace kestrin {

// The keys of the strips by their UUIDs.
QHash<QString, StripScheduleKey> stripScheduleKeys(Production& production,
                                                   const RecordList<Strip>& strips);
// The same from the strips' schedules read already; a strip without one is on no shoot day.
QHash<QString, StripScheduleKey> stripScheduleKeys(
    Production& production, const RecordList<Strip>& strips,
    const QHash<QString, PlacedStripSchedule>& schedules);
// The same for strips known by their row values.
QHash<QString, StripScheduleKey> stripScheduleKeys(
    Production& production, const std::vector<ElementStripValuesPtr>& strips,
    const QHash<QString, PlacedStripSchedule>& schedules);
// The order of two keys; a missing key (null) sorts first.
int compareScheduleKeyPointers(const StripScheduleKey* receiver, const StripScheduleKey* other);
// Sorts the items stably by the keys `keyOf` gives them (a `const StripScheduleKey*`), an item
// without one (null) first; each key is found once rather than at every comparison.
template <class T, class KeyOf>
void sortByScheduleKeysOf(std::vector<T>& items, KeyOf keyOf) {
    std::vector<std::pair<const StripScheduleKey*, T>> keyed;
    keyed.reserve(items.size());
    for (T& item : items) {
        const StripScheduleKey* key = keyOf(item);
        keyed.emplace_back(key, std::move(item));
    }
    mergeSort(keyed, [](const auto& later, const auto& earlier) {
        return compareScheduleKeyPointers(later.first, earlier.first) < 0;
    });
    for (std::size_t index = 0; index < items.size(); ++index) {
        items[index] = std::move(keyed[index].second);
    }
}
// The same by the keys of their strips' UUIDs (`stripUUIDOf`), an item whose strip has no key
// first.
template <class T, class StripUUIDOf>
void sortByScheduleKeys(std::vector<T>& items, const QHash<QString, StripScheduleKey>& keys,
                        StripUUIDOf stripUUIDOf) {
    sortByScheduleKeysOf(items, [&](const T& item) -> const StripScheduleKey* {
        const auto found = keys.constFind(stripUUIDOf(item));
        return found == keys.cend() ? nullptr : &*found;
    });
}
void sortStripsByPhaseScheduledDateTitle(Production& production, RecordList<Strip>& strips);
void sortStripsByPhaseScheduledDateTitle(RecordList<Strip>& strips,
                                         const QHash<QString, StripScheduleKey>& keys);
// Strip departments by their strips' order, from the keys of those strips; a section whose strip
// has no key sorts first.
void sortStripDepartmentsByStripPhaseScheduledDateTitle(
    RecordList<StripDepartment>& sections, const QHash<QString, StripScheduleKey>& keys);

}  // namespace kestrin
