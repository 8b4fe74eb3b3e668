// Strip orders by keys read once per strip.

#include "kestrin/breakdown/strip_schedule_keys.h"

#include "kestrin/core/merge_sort.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/phase.h"
#include "kestrin/strips/strip_schedule_dates.h"

#include <QStringList>

namespace kestrin {

QHash<QString, StripScheduleKey> stripScheduleKeys(Production& production,
                                                   const RecordList<Strip>& strips) {
    QStringList stripUUIDs;
    for (const auto& strip : strips) {
        if (strip) {
            stripUUIDs.append(strip->key());
        }
    }
    return stripScheduleKeys(production, strips,
                             placedSchedulesForStripUUIDs(production, stripUUIDs));
}

QHash<QString, StripScheduleKey> stripScheduleKeys(
    Production& production, const RecordList<Strip>& strips,
    const QHash<QString, PlacedStripSchedule>& schedules) {
    QHash<QString, StripScheduleKey> keys;
    keys.reserve(static_cast<qsizetype>(strips.size()));
    // The phases held while the keys are made: each strip's phase is then found in the cache.
    RetainedRecords<Phase> phases(production);
    phases.retainAll();
    for (const auto& strip : strips) {
        if (strip && !keys.contains(strip->key())) {
            keys.insert(strip->key(), stripScheduleKey(production, *strip,
                                                       schedules.value(strip->key()).approved));
        }
    }
    return keys;
}

namespace {

// The order of two strip UUIDs by their keys; a UUID without a key sorts first.
int compareByKeys(const QHash<QString, StripScheduleKey>& keys, const QString& receiver,
                  const QString& other) {
    const auto first = keys.constFind(receiver);
    const auto second = keys.constFind(other);
    if (first == keys.cend() || second == keys.cend()) {
        return first != keys.cend() ? 1 : (second != keys.cend() ? -1 : 0);
    }
    return compareStripScheduleKeys(*first, *second);
}

}  // namespace

void sortStripsByPhaseScheduledDateTitle(Production& production, RecordList<Strip>& strips) {
    sortStripsByPhaseScheduledDateTitle(strips, stripScheduleKeys(production, strips));
}

void sortStripsByPhaseScheduledDateTitle(RecordList<Strip>& strips,
                                         const QHash<QString, StripScheduleKey>& keys) {
    mergeSort(strips, [&keys](const StripPtr& first, const StripPtr& second) {
        return compareByKeys(keys, first->key(), second->key()) < 0;
    });
}

void sortStripDepartmentsByStripPhaseScheduledDateTitle(
    RecordList<StripDepartment>& sections, const QHash<QString, StripScheduleKey>& keys) {
    mergeSort(sections, [&keys](const StripDepartmentPtr& first, const StripDepartmentPtr& second) {
        return compareByKeys(keys, first->stripUUID(), second->stripUUID()) < 0;
    });
}

}  // namespace kestrin
