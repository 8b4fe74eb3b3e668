#include "kestrin/daily_schedule/scheduled_extra_repository.h"

#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/cast/extra_type_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/crew/live_records.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/strip_board_day_strip.h"

#include <QHash>
#include <vector>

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
// The day's live placements of strips with a live extra of each type, each placement once a type.
const FinderText kPlacementOrdersOfDayByExtraType(
    "SELECT DISTINCT e.ExtraTypeUUID, p.StripBoardDayStripUUID, p.SortOrder FROM "
    "tblStripBoardDayStrip p JOIN tblStripExtra e ON e.StripUUID = p.StripUUID WHERE "
    "p.StripBoardDayUUID = ? AND e.DeletedFlag = 0 AND p.DeletedFlag = 0");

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
    if (list.empty()) {
        return;
    }
    // The sort orders of the placements of every type, read in one statement for the day.
    QHash<QString, std::vector<qint64>> ordersOf;
    if (!forEachRowOfQuery(production, kPlacementOrdersOfDayByExtraType, {stripBoardDayUUID},
                           [&ordersOf](const Statement& row) {
                               ordersOf[row.columnText(0)].push_back(row.columnInteger(2));
                           })) {
        logSqliteError(production.database());
        ordersOf.clear();
    }
    for (const auto& extra : list) {
        for (const qint64 order : ordersOf.value(extra->extraTypeUUID())) {
            if (order < extra->sortOrder() || extra->sortOrder() == 0) {
                extra->setSortOrder(order);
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
