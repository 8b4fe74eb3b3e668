/*
 * Answers each in-use question with fixed COUNT queries, one for each table that can name the
 * entry, joined by ||. The entry's key is the one bound value, and only rows with DeletedFlag = 0
 * count. A new table or column that names an entry needs its own query or condition here, or the
 * entry would pass as unused while rows still name it.
 */
#include "kestrin/type_lists/pick_list_use.h"

#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

const FinderText kStripsOfIntExt(
    "SELECT COUNT(StripUUID) FROM tblStrip WHERE IntExtUUID = ? AND DeletedFlag = 0");
const FinderText kScenesOfIntExt(
    "SELECT COUNT(SceneUUID) FROM tblScene WHERE IntExtUUID = ? AND DeletedFlag = 0");
const FinderText kStripsOfDayNight(
    "SELECT COUNT(StripUUID) FROM tblStrip WHERE DayNightUUID = ? AND DeletedFlag = 0");
const FinderText kScenesOfDayNight(
    "SELECT COUNT(SceneUUID) FROM tblScene WHERE DayNightUUID = ? AND DeletedFlag = 0");
const FinderText kExtrasOfPlace(
    "SELECT COUNT(ScheduledExtraUUID) FROM tblScheduledExtra WHERE "
    "ReportPickupUUID = ? AND DeletedFlag = 0");
// The numbered ?1 lets the single bound key serve both columns; two plain ? marks would need two
// values. An actor naming the place in both columns is one row and counts once.
const FinderText kActorsOfPlace(
    "SELECT COUNT(ScheduledActorUUID) FROM tblScheduledActor WHERE (StandInReportPickupUUID = ?1 "
    "OR ReportPickupLeaveUUID = ?1) AND DeletedFlag = 0");
const FinderText kDepartmentItemsOfPlace(
    "SELECT COUNT(ScheduledDepartmentItemUUID) FROM tblScheduledDepartmentItem WHERE "
    "ReportPickupUUID = ? AND DeletedFlag = 0");

}  // namespace

// The scene query runs only when no live strip names the entry; a strip count that fails already
// gives true.
bool intExtInUseForIntExtUUID(Production& production, const QString& intExtUUID) {
    return countIsPositiveOrInUse(production, kStripsOfIntExt, {intExtUUID}) ||
           countIsPositiveOrInUse(production, kScenesOfIntExt, {intExtUUID});
}

bool dayNightInUseForDayNightUUID(Production& production, const QString& dayNightUUID) {
    return countIsPositiveOrInUse(production, kStripsOfDayNight, {dayNightUUID}) ||
           countIsPositiveOrInUse(production, kScenesOfDayNight, {dayNightUUID});
}

bool reportPickupTypeInUseForReportPickupUUID(Production& production,
                                              const QString& reportPickupUUID) {
    return countIsPositiveOrInUse(production, kExtrasOfPlace, {reportPickupUUID}) ||
           countIsPositiveOrInUse(production, kActorsOfPlace, {reportPickupUUID}) ||
           countIsPositiveOrInUse(production, kDepartmentItemsOfPlace, {reportPickupUUID});
}

}  // namespace kestrin
