// Strip orders by keys read once per strip.

#include "kestrin/breakdown/strip_schedule_keys.h"

#include "kestrin/core/merge_sort.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/phase.h"
#include "kestrin/strips/strip_schedule_dates.h"

#include <QStringList>
#include <tuple>

namespace kestrin {

QHash<QString, StripScheduleKey> stripScheduleKeys(Production& production,
                                                   const RecordList<Strip>& strips) {
    // Null entries are skipped, so this list may be shorter than `strips`. The schedules of all
    // its keys are then asked for in one call, not strip by strip.
    QStringList stripUUIDs;
    for (const auto& strip : strips) {
        if (strip) {
            stripUUIDs.append(strip->key());
        }
    }
    return stripScheduleKeys(production, strips,
                             placedSchedulesForStripUUIDs(production, stripUUIDs));
}

namespace {

// The keys of the strips `strips` holds, each made once from its UUID, title and phase.
template <class Strips, class FieldsOf>
QHash<QString, StripScheduleKey> keysOf(Production& production, const Strips& strips,
                                        const QHash<QString, PlacedStripSchedule>& schedules,
                                        FieldsOf fieldsOf) {
    QHash<QString, StripScheduleKey> keys;
    keys.reserve(static_cast<qsizetype>(strips.size()));
    // The phases held while the keys are made: each strip's phase is then found in the cache.
    RetainedRecords<Phase> phases(production);
    phases.retainAll();
    for (const auto& strip : strips) {
        if (!strip) {
            continue;
        }
        // `fieldsOf` must give UUID, title and phase UUID in this order: the names are bound by
        // position, so two swapped texts would still compile and yield wrong keys.
        const auto [stripUUID, title, phaseUUID] = fieldsOf(*strip);
        // A strip listed twice keeps the key made from its first entry. One missing from
        // `schedules` takes `approved` from a default-made PlacedStripSchedule, so it still gets a
        // key.
        if (!keys.contains(stripUUID)) {
            keys.insert(stripUUID, stripScheduleKey(production, stripUUID, title, phaseUUID,
                                                    schedules.value(stripUUID).approved));
        }
    }
    return keys;
}

}  // namespace

QHash<QString, StripScheduleKey> stripScheduleKeys(
    Production& production, const RecordList<Strip>& strips,
    const QHash<QString, PlacedStripSchedule>& schedules) {
    return keysOf(production, strips, schedules, [](const Strip& strip) {
        return std::tuple(strip.key(), strip.title(), strip.phaseUUID());
    });
}

QHash<QString, StripScheduleKey> stripScheduleKeys(
    Production& production, const std::vector<ElementStripValuesPtr>& strips,
    const QHash<QString, PlacedStripSchedule>& schedules) {
    return keysOf(production, strips, schedules, [](const ElementStripValues& strip) {
        return std::tuple(strip.stripUUID, strip.title, strip.phaseUUID);
    });
}

int compareScheduleKeyPointers(const StripScheduleKey* receiver, const StripScheduleKey* other) {
    // Null against a key gives -1, a key against null +1 and two nulls 0, so items without a key
    // keep their order among themselves in the stable sort.
    if (!receiver || !other) {
        return receiver ? 1 : (other ? -1 : 0);
    }
    return compareStripScheduleKeys(*receiver, *other);
}

void sortStripsByPhaseScheduledDateTitle(Production& production, RecordList<Strip>& strips) {
    // The sort holds pointers into the hash made here; the temporary lives until the whole call
    // ends, so they stay valid throughout.
    sortStripsByPhaseScheduledDateTitle(strips, stripScheduleKeys(production, strips));
}

void sortStripsByPhaseScheduledDateTitle(RecordList<Strip>& strips,
                                         const QHash<QString, StripScheduleKey>& keys) {
    // The key is read through the pointer, so each item of `strips` must be non-null here.
    sortByScheduleKeys(strips, keys, [](const StripPtr& strip) { return strip->key(); });
}

void sortStripDepartmentsByStripPhaseScheduledDateTitle(
    RecordList<StripDepartment>& sections, const QHash<QString, StripScheduleKey>& keys) {
    // Sections of one strip point at the same key, so the stable sort leaves them in the order
    // they came in.
    sortByScheduleKeys(sections, keys,
                       [](const StripDepartmentPtr& section) { return section->stripUUID(); });
}

}  // namespace kestrin
