#include "kestrin/daily_schedule/scheduled_transportation_repository.h"

#include "kestrin/core/merge_sort.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/daily_schedule/shooting_day_time.h"

namespace kestrin {

namespace {

const FinderText kTransportationOfEntity(
    "SELECT ScheduledTransportationUUID FROM tblScheduledTransportation WHERE EntityUUID = ? AND "
    "DeletedFlag = 0 LIMIT 1");
const FinderText kCountOfEntity(
    "SELECT COUNT(ScheduledTransportationUUID) FROM tblScheduledTransportation WHERE "
    "EntityUUID = ? AND DeletedFlag = 0");
const FinderText kGeneralOfDay(
    "SELECT ScheduledTransportationUUID FROM tblScheduledTransportation WHERE "
    "StripBoardDayUUID = ? AND EntityUUID = '' AND DeletedFlag = 0");
const FinderText kAllOfDay(
    "SELECT ScheduledTransportationUUID FROM tblScheduledTransportation AS line "
    "WHERE line.StripBoardDayUUID = ? AND line.DeletedFlag = 0 AND (line.EntityUUID = '' "
    "OR EXISTS (SELECT 1 FROM tblScheduledActor WHERE ScheduledActorUUID = line.EntityUUID "
    "AND DeletedFlag = 0) "
    "OR EXISTS (SELECT 1 FROM tblScheduledDepartmentParticipant "
    "WHERE ScheduledDepartmentParticipantUUID = line.EntityUUID AND DeletedFlag = 0))");
const FinderText kCastOfDay(
    "SELECT line.ScheduledTransportationUUID FROM tblScheduledActor AS actor INNER JOIN "
    "tblScheduledTransportation AS line ON line.EntityUUID = actor.ScheduledActorUUID WHERE "
    "actor.StripBoardDayUUID = ? AND actor.DeletedFlag = 0 AND line.DeletedFlag = 0");

}  // namespace

int sortByTime(const ScheduledTransportation& receiver, const ScheduledTransportation& other) {
    return compareTimesOfDay(receiver.time(), other.time());
}

void sortScheduledTransportationsByTime(Production&, RecordList<ScheduledTransportation>& list) {
    mergeSort(list, [](const ScheduledTransportationPtr& later,
                       const ScheduledTransportationPtr& earlier) {
        return sortByTime(*later, *earlier) < 0;
    });
}

ScheduledTransportationPtr retainScheduledTransportationForEntityUUID(Production& production,
                                                                      const QString& entityUUID) {
    RecordList<ScheduledTransportation> lines;
    retainRecords(production, lines, Query(kTransportationOfEntity, {entityUUID}));
    return lines.empty() ? nullptr : lines.front();
}

bool entityHasScheduledTransportation(Production& production, const QString& entityUUID) {
    return integerForQuery(production, kCountOfEntity, {entityUUID}).value_or(0) > 0;
}

void retainGeneralScheduledTransporationsForStripBoardDayUUID(
    Production& production, RecordList<ScheduledTransportation>& list,
    const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kGeneralOfDay, {stripBoardDayUUID}));
}

void retainAllScheduledTransportationsForStripBoardDayUUID(
    Production& production, RecordList<ScheduledTransportation>& list,
    const QString& stripBoardDayUUID) {
    retainRecordsFromRows(production, list, kAllOfDay, {stripBoardDayUUID});
}

void retainCastScheduledTransportationsForStripBoardDayUUID(
    Production& production, RecordList<ScheduledTransportation>& list,
    const QString& stripBoardDayUUID) {
    retainRecordsFromRows(production, list, kCastOfDay, {stripBoardDayUUID});
}

}  // namespace kestrin
