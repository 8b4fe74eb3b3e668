/*
 * Finds a day's crew calls and a crew call's department assignments, and deletes both levels by
 * running the second finder inside a loop over the results of the first. The delete opens no
 * transaction of its own, so a caller that wants all or nothing must supply one and act on a false
 * result.
 */
#include "kestrin/daily_schedule/scheduled_crew_deletion.h"

#include "kestrin/core/finder_text.h"

namespace kestrin {

namespace {

const FinderText kCrewCallsOfDay(
    "SELECT ScheduledParticipantUUID FROM tblScheduledParticipant WHERE StripBoardDayUUID = ?");
const FinderText kAssignmentsOfCrewCall(
    "SELECT ScheduledDepartmentParticipantUUID FROM tblScheduledDepartmentParticipant "
    "WHERE ScheduledParticipantUUID = ?");

}  // namespace

void retainScheduledParticipantsForStripBoardDayUUID(Production& production,
                                                     RecordList<ScheduledParticipant>& list,
                                                     const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kCrewCallsOfDay, {stripBoardDayUUID}));
}

void retainScheduledDepartmentParticipantsForScheduledParticipantUUID(
    Production& production, RecordList<ScheduledDepartmentParticipant>& list,
    const QString& scheduledParticipantUUID) {
    retainRecords(production, list, Query(kAssignmentsOfCrewCall, {scheduledParticipantUUID}));
}

bool deleteScheduledParticipantsForStripBoardDayUUID(const QString& stripBoardDayUUID,
                                                     const QString& deleteGroupUUID,
                                                     Production& production) {
    // Starts true, so a day without crew calls counts as written.
    bool written = true;
    RetainedRecords<ScheduledParticipant> crewCalls(production);
    retainScheduledParticipantsForStripBoardDayUUID(production, crewCalls.list(),
                                                    stripBoardDayUUID);
    for (const auto& crewCall : crewCalls) {
        // The delete stands to the left of && so that it still runs once written is false; the
        // other way round, the first failure would skip the deletes after it. Results of true,
        // false, true leave written at true, false, false, with all three attempted.
        written = crewCall->deleteFromDatabaseWithGroupUUID(deleteGroupUUID) && written;
        RetainedRecords<ScheduledDepartmentParticipant> assignments(production);
        // The query tests the assignment's own ScheduledParticipantUUID column and doesn't join
        // the crew call, so the delete just above doesn't hide the assignments from it.
        retainScheduledDepartmentParticipantsForScheduledParticipantUUID(
            production, assignments.list(), crewCall->scheduledParticipantUUID());
        for (const auto& assignment : assignments) {
            written = assignment->deleteFromDatabaseWithGroupUUID(deleteGroupUUID) && written;
        }
        assignments.release(true);
    }
    crewCalls.release(true);
    return written;
}

}  // namespace kestrin
