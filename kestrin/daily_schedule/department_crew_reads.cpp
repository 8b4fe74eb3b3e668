// The reads of a crew call edit kept to one scheduled department.

#include "kestrin/daily_schedule/department_crew_reads.h"

#include "kestrin/core/row_retain.h"
#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

const FinderText kLiveCrewOfDepartment(
    "SELECT ScheduledDepartmentParticipantUUID FROM tblScheduledDepartmentParticipant WHERE "
    "ScheduledDepartmentUUID = ? AND DeletedFlag = 0 ORDER BY rowid");

// ?1 the scheduled department, ?2 the day, ?3 the calls' keys, ?4 their people, as JSON arrays.
// A call's assignments are looked up from the keys (CROSS JOIN keeps that order); they count
// under any scheduled department of the day, as the day's crew are read.
const FinderText kOutsideDepartmentFollows(
    "SELECT EXISTS (SELECT 1 FROM json_each(?3) k CROSS JOIN tblScheduledDepartmentParticipant a "
    "ON a.ScheduledParticipantUUID = k.value CROSS JOIN tblScheduledDepartment d ON "
    "d.ScheduledDepartmentUUID = a.ScheduledDepartmentUUID WHERE a.DeletedFlag = 0 AND "
    "a.ScheduledDepartmentUUID <> ?1 AND d.StripBoardDayUUID = ?2) OR EXISTS (SELECT 1 FROM "
    "tblScheduledDepartment d JOIN tblScheduledDepartmentAdditionalCrew l ON "
    "l.ScheduledDepartmentUUID = d.ScheduledDepartmentUUID WHERE d.StripBoardDayUUID = ?2 AND "
    "d.DeletedFlag = 0 AND l.DeletedFlag = 0 AND l.ScheduledDepartmentUUID <> ?1 AND "
    "l.CallSheetTimeType = 21 AND l.CallLinkToUUID IN (SELECT value FROM json_each(?4)))");

}  // namespace

void retainLiveCrewOfScheduledDepartment(Production& production,
                                         RecordList<ScheduledDepartmentParticipant>& list,
                                         const QString& scheduledDepartmentUUID) {
    retainRecordsFromRows(production, list, kLiveCrewOfDepartment, {scheduledDepartmentUUID});
}

std::optional<bool> dayCrewOutsideDepartmentFollows(Production& production,
                                                    const QString& scheduledDepartmentUUID,
                                                    const QString& stripBoardDayUUID,
                                                    const QStringList& callUUIDs,
                                                    const QStringList& participantUUIDs) {
    const auto found = integerForQuery(
        production, kOutsideDepartmentFollows,
        {scheduledDepartmentUUID, stripBoardDayUUID, repository_detail::jsonArrayOfTexts(callUUIDs),
         repository_detail::jsonArrayOfTexts(participantUUIDs)});
    if (!found) {
        return std::nullopt;
    }
    return *found != 0;
}

}  // namespace kestrin
