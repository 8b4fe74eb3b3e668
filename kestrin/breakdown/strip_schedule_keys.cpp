// Strip orders by keys read once per strip.

#include "kestrin/breakdown/strip_schedule_keys.h"

#include "kestrin/core/merge_sort.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/records/phase.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/strips/scene_ordering.h"
#include "kestrin/strips/strip_scene_repository.h"
#include "kestrin/strips/strip_schedule_dates.h"

namespace kestrin {

namespace {

const FinderText kPlacedStrips(
    "SELECT DISTINCT StripUUID FROM tblStripBoardDayStrip WHERE DeletedFlag = 0");

bool isPlainNumberTitle(const QString& title) {
    return !title.isEmpty() && title == QString::number(intValue(title));
}

// Plain numbers by value (equal values fall through), then the titles ignoring case.
int titleRule(const Strip& receiver, const Strip& other) {
    if (isPlainNumberTitle(receiver.title()) && isPlainNumberTitle(other.title())) {
        const int first = intValue(receiver.title());
        const int second = intValue(other.title());
        if (first != second) {
            return first > second ? 1 : -1;
        }
    }
    const int compared = receiver.title().compare(other.title(), Qt::CaseInsensitive);
    return compared < 0 ? -1 : (compared > 0 ? 1 : 0);
}

}  // namespace

namespace {

// The strip's key from its schedule on approved boards (none for a strip on no shoot day).
StripScheduleKey keyFromSchedule(Production& production, const StripPtr& strip,
                                 const ApprovedSchedule& schedule) {
    StripScheduleKey key;
    key.strip = strip;
    if (!strip->phaseUUID().isEmpty()) {
        if (const auto phase = getRecordForUUID<Phase>(production, strip->phaseUUID())) {
            key.phaseSortOrder = phase->sortOrder();
        }
    }
    key.scheduledDate = schedule.latestDate;
    if (key.scheduledDate) {
        key.daySortOrder = schedule.firstSortOrder;
        return key;
    }
    RetainedRecords<StripScene> links(production);
    retainStripScenesForStripUUID(production, links.list(), strip->stripUUID());
    if (!links.list().empty()) {
        key.firstScene = getRecordForUUID<Scene>(production, links.list().front()->sceneUUID());
    }
    return key;
}

}  // namespace

int compareStripScheduleKeys(const StripScheduleKey& receiver, const StripScheduleKey& other) {
    if (receiver.phaseSortOrder != other.phaseSortOrder) {
        return receiver.phaseSortOrder < other.phaseSortOrder ? -1 : 1;
    }
    if (receiver.scheduledDate.has_value() != other.scheduledDate.has_value()) {
        return receiver.scheduledDate ? 1 : -1;
    }
    if (receiver.scheduledDate) {
        if (*receiver.scheduledDate != *other.scheduledDate) {
            return *receiver.scheduledDate < *other.scheduledDate ? -1 : 1;
        }
        if (receiver.daySortOrder != other.daySortOrder) {
            return receiver.daySortOrder > other.daySortOrder ? 1 : -1;
        }
        return titleRule(*receiver.strip, *other.strip);
    }
    if (receiver.firstScene && other.firstScene) {
        return sortBySortOrder(*receiver.firstScene, *other.firstScene);
    }
    return titleRule(*receiver.strip, *other.strip);
}

QHash<QString, StripScheduleKey> stripScheduleKeys(Production& production,
                                                   const RecordList<Strip>& strips) {
    QHash<QString, StripScheduleKey> keys;
    keys.reserve(static_cast<qsizetype>(strips.size()));
    // A strip on no shoot day has no scheduled date: one query spares reading each one's days.
    const auto placedList = textsForQuery(production, kPlacedStrips);
    const QSet<QString> placed(placedList ? QSet<QString>(placedList->begin(), placedList->end())
                                          : QSet<QString>());
    QStringList mayBePlaced;
    for (const auto& strip : strips) {
        if (strip && (!placedList || placed.contains(strip->key()))) {
            mayBePlaced.append(strip->key());
        }
    }
    const auto schedules = approvedSchedulesForStripUUIDs(production, mayBePlaced);
    for (const auto& strip : strips) {
        if (strip && !keys.contains(strip->key())) {
            keys.insert(strip->key(),
                        keyFromSchedule(production, strip, schedules.value(strip->key())));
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
