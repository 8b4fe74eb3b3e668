// The read of a crew call edit kept to one scheduled department.

#include "kestrin/daily_schedule/department_crew_reads.h"

#include "kestrin/core/repository.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/daily_schedule/crew_call_chain.h"

namespace kestrin {

namespace {

// ?1 the scheduled department, ?2 the day, ?3 the calls' keys, ?4 their people, as JSON arrays,
// ?5 the call type of a link to a crew member.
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
    "l.CallSheetTimeType = ?5 AND l.CallLinkToUUID IN (SELECT value FROM json_each(?4)))");

}  // namespace

std::optional<bool> dayCrewOutsideDepartmentFollows(Production& production,
                                                    const QString& scheduledDepartmentUUID,
                                                    const QString& stripBoardDayUUID,
                                                    const QStringList& callUUIDs,
                                                    const QStringList& participantUUIDs) {
    const auto found = integerForQuery(
        production, kOutsideDepartmentFollows,
        {scheduledDepartmentUUID, stripBoardDayUUID, repository_detail::jsonArrayOfTexts(callUUIDs),
         repository_detail::jsonArrayOfTexts(participantUUIDs), kCrewCallLinkedToCrewMember});
    if (!found) {
        return std::nullopt;
    }
    return *found != 0;
}

}  // namespace kestrin
