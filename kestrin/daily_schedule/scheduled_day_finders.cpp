/*
 * Looks up the rows below a shoot day, a scheduled extra or a scheduled department by binding the
 * parent's key into a fixed query and handing that to retainRecords with the caller's list. The
 * queries select just the key column and skip rows whose DeletedFlag is set. They look at one
 * table each, so a live child is still found when its parent row is already soft-deleted.
 */
#include "kestrin/daily_schedule/scheduled_day_finders.h"

#include "kestrin/core/finder_text.h"

namespace kestrin {

namespace {

const FinderText kExtrasOfDay(
    "SELECT ScheduledExtraUUID FROM tblScheduledExtra WHERE StripBoardDayUUID = ? AND "
    "DeletedFlag = 0");
// ScheduledExtraUUID isn't always the key of a scheduled extra: the scheduled actor delete passes
// a scheduled actor's key here to reach that actor's groups.
const FinderText kTimesOfExtra(
    "SELECT ScheduledExtraTimeUUID FROM tblScheduledExtraTime WHERE ScheduledExtraUUID = ? "
    "AND DeletedFlag = 0");
const FinderText kActorLinksOfTime(
    "SELECT ScheduledExtraScheduledActorUUID FROM tblScheduledExtraScheduledActor "
    "WHERE ScheduledExtraTimeUUID = ? AND DeletedFlag = 0");
// The type is compared for equality, so one call covers one type; a caller that needs several has
// to call once for each.
const FinderText kActorsOfDayOfType(
    "SELECT ScheduledActorUUID FROM tblScheduledActor WHERE StripBoardDayUUID = ? "
    "AND ShootDayActorType = ? AND DeletedFlag = 0");
// The key here and in the next query is that of the day's own ScheduledDepartment row, not the
// DepartmentUUID which that row also carries.
const FinderText kItemsOfDepartment(
    "SELECT ScheduledDepartmentItemUUID FROM tblScheduledDepartmentItem "
    "WHERE ScheduledDepartmentUUID = ? AND DeletedFlag = 0");
const FinderText kAdditionalCrewsOfDepartment(
    "SELECT ScheduledDepartmentAdditionalCrewUUID FROM tblScheduledDepartmentAdditionalCrew "
    "WHERE ScheduledDepartmentUUID = ? AND DeletedFlag = 0");

}  // namespace

void retainScheduledExtrasForStripBoardDayUUID(Production& production,
                                               RecordList<ScheduledExtra>& list,
                                               const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kExtrasOfDay, {stripBoardDayUUID}));
}

void retainScheduledExtraTimesForScheduledExtraUUID(Production& production,
                                                    RecordList<ScheduledExtraTime>& list,
                                                    const QString& scheduledExtraUUID) {
    retainRecords(production, list, Query(kTimesOfExtra, {scheduledExtraUUID}));
}

void retainScheduledExtraScheduledActorsForScheduledExtraTimeUUID(
    Production& production, RecordList<ScheduledExtraScheduledActor>& list,
    const QString& scheduledExtraTimeUUID) {
    retainRecords(production, list, Query(kActorLinksOfTime, {scheduledExtraTimeUUID}));
}

void retainScheduledActorsForStripBoardDayUUIDOfType(Production& production,
                                                     RecordList<ScheduledActor>& list,
                                                     const QString& stripBoardDayUUID,
                                                     qint64 shootDayActorType) {
    // The values fill the question marks from left to right, so the day has to come before the
    // type.
    retainRecords(production, list,
                  Query(kActorsOfDayOfType, {stripBoardDayUUID, shootDayActorType}));
}

void retainScheduledDepartmentItemsForScheduledDepartmentUUID(
    Production& production, RecordList<ScheduledDepartmentItem>& list,
    const QString& scheduledDepartmentUUID) {
    retainRecords(production, list, Query(kItemsOfDepartment, {scheduledDepartmentUUID}));
}

void retainScheduledDepartmentAdditionalCrewsForScheduledDepartmentUUID(
    Production& production, RecordList<ScheduledDepartmentAdditionalCrew>& list,
    const QString& scheduledDepartmentUUID) {
    retainRecords(production, list, Query(kAdditionalCrewsOfDepartment, {scheduledDepartmentUUID}));
}

}  // namespace kestrin
