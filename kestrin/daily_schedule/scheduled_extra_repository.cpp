#include "kestrin/daily_schedule/scheduled_extra_repository.h"

#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/cast/extra_type_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/crew/live_records.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/strip_board_day_strip.h"

#include <QHash>

namespace kestrin {

namespace {

const FinderText kScheduledExtraExtrasOfDay(
    "SELECT ScheduledExtraUUID FROM tblScheduledExtra WHERE StripBoardDayUUID = ? AND "
    "DeletedFlag = 0");
const FinderText kOfDayForType(
    "SELECT ScheduledExtraUUID FROM tblScheduledExtra WHERE StripBoardDayUUID = ? AND "
    "ExtraTypeUUID = ? AND DeletedFlag = 0");
const FinderText kOfDayForScheduledActor(
    "SELECT DISTINCT tblScheduledExtra.ScheduledExtraUUID FROM tblScheduledExtra "
    "JOIN tblScheduledExtraTime ON tblScheduledExtraTime.ScheduledExtraUUID = "
    "tblScheduledExtra.ScheduledExtraUUID "
    "JOIN tblScheduledExtraScheduledActor ON "
    "tblScheduledExtraScheduledActor.ScheduledExtraTimeUUID "
    "= tblScheduledExtraTime.ScheduledExtraTimeUUID "
    "WHERE tblScheduledExtra.StripBoardDayUUID = ? AND tblScheduledExtra.DeletedFlag = 0 "
    "AND tblScheduledExtraTime.DeletedFlag = 0 "
    "AND tblScheduledExtraScheduledActor.ScheduledActorUUID = ? "
    "AND tblScheduledExtraScheduledActor.DeletedFlag = 0");

int compareTypes(const ExtraType* receiver, const ExtraType* other) {
    return compareFoundRecords(
        receiver, other, [](const ExtraType& a, const ExtraType& b) { return sortByTitle(a, b); });
}

}  // namespace

int sortByExtraTypeTitle(Production& production, const ScheduledExtra& receiver,
                         const ScheduledExtra& other) {
    return compareTypes(liveRecordForUUID<ExtraType>(production, receiver.extraTypeUUID()).get(),
                        liveRecordForUUID<ExtraType>(production, other.extraTypeUUID()).get());
}

int sortBySortOrderTitle(Production& production, const ScheduledExtra& receiver,
                         const ScheduledExtra& other) {
    const int bySortOrder = compareIntegers(receiver.sortOrder(), other.sortOrder());
    return bySortOrder != 0 ? bySortOrder : sortByExtraTypeTitle(production, receiver, other);
}

void sortScheduledExtrasBySortOrderTitle(Production& production, RecordList<ScheduledExtra>& list) {
    QHash<QString, ExtraTypePtr> types;
    for (const auto& extra : list) {
        if (!types.contains(extra->extraTypeUUID())) {
            types.insert(extra->extraTypeUUID(),
                         liveRecordForUUID<ExtraType>(production, extra->extraTypeUUID()));
        }
    }
    mergeSort(list, [&types](const ScheduledExtraPtr& later, const ScheduledExtraPtr& earlier) {
        const int bySortOrder = compareIntegers(later->sortOrder(), earlier->sortOrder());
        if (bySortOrder != 0) {
            return bySortOrder < 0;
        }
        return compareTypes(types.value(later->extraTypeUUID()).get(),
                            types.value(earlier->extraTypeUUID()).get()) < 0;
    });
}

void sortScheduledExtrasByEarliestStrip(Production& production, RecordList<ScheduledExtra>& list,
                                        const QString& stripBoardDayUUID) {
    for (const auto& extra : list) {
        RetainedRecords<StripBoardDayStrip> placements(production);
        retainStripBoardDayStripsForStripBoardDayUUIDForExtraTypeUUID(
            production, placements.list(), stripBoardDayUUID, extra->extraTypeUUID());
        for (const auto& placement : placements) {
            if (placement->sortOrder() < extra->sortOrder() || extra->sortOrder() == 0) {
                extra->setSortOrder(placement->sortOrder());
            }
        }
    }
    sortScheduledExtrasBySortOrderTitle(production, list);
}

void retainScheduledExtrasForStripBoardDayUUIDForExtraTypeUUID(Production& production,
                                                               RecordList<ScheduledExtra>& list,
                                                               const QString& stripBoardDayUUID,
                                                               const QString& extraTypeUUID) {
    retainRecords(production, list, Query(kOfDayForType, {stripBoardDayUUID, extraTypeUUID}));
}

void retainScheduledExtrasForStripBoardDayUUIDForScheduledActorUUID(
    Production& production, RecordList<ScheduledExtra>& list, const QString& stripBoardDayUUID,
    const QString& scheduledActorUUID) {
    retainRecords(production, list,
                  Query(kOfDayForScheduledActor, {stripBoardDayUUID, scheduledActorUUID}));
}

void retainScheduledExtrasForStripBoardDayUUID(Production& production,
                                               RecordList<ScheduledExtra>& list,
                                               const QString& stripBoardDayUUID) {
    retainRecordsFromRows(production, list, kScheduledExtraExtrasOfDay, {stripBoardDayUUID});
}

}  // namespace kestrin
