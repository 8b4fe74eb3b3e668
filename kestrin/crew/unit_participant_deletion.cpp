/*
 * Removes a membership by working down from its unit to the stripboards, their shoot days and the
 * calls on each day, and then deletes the membership itself and its roles. A single CrewCascade
 * collects the deletes under one group key, and its finish gives the overall result. A call is
 * shared by all of a person's titles on a day, so it goes only when no department row uses it any
 * more.
 */
#include "kestrin/crew/unit_participant_deletion.h"

#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/unit_participant_role_repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/crew/crew_deletes.h"
#include "kestrin/daily_schedule/scheduled_department_participant_repository.h"
#include "kestrin/daily_schedule/scheduled_department_repository.h"
#include "kestrin/daily_schedule/scheduled_participant_repository.h"
#include "kestrin/records/unit_participant.h"
#include "kestrin/stripboards/strip_board_repository.h"
#include "kestrin/strips/strip_board_crew_repository.h"

namespace kestrin {

namespace {

// The membership's title rows and calls on one shoot day.
void deleteCallsOfDay(Production& production, CrewCascade& cascade,
                      const UnitParticipant& membership, const QString& stripBoardDayUUID,
                      const QString& group) {
    RetainedRecords<ScheduledParticipant> calls(production);
    retainScheduledParticipantsForParticipantUUIDForStripBoardDayUUID(
        production, calls.list(), membership.participantUUID(), stripBoardDayUUID);
    RetainedRecords<ScheduledDepartment> departments(production);
    retainScheduledDepartmentsForStripBoardDayUUID(production, departments.list(),
                                                   stripBoardDayUUID);
    // First pass: takes away the rows of the membership's own title. The person's rows under other
    // titles are not matched and stay.
    for (const auto& department : departments) {
        for (const auto& call : calls) {
            RetainedRecords<ScheduledDepartmentParticipant> rows(production);
            retainScheduledDepartmentParticipantsForScheduledDepartmentUUIDForScheduledParticipantUUIDForDepartmentParticipantTitleUUID(
                production, rows.list(), department->scheduledDepartmentUUID(),
                call->scheduledParticipantUUID(), membership.departmentParticipantTitleUUID());
            // A row flagged as additional crew is left alone, and by staying it also keeps its
            // call in the second pass.
            if (!rows.empty() && rows.front()->additionalCrewFlag() == 0) {
                cascade.softDeleteRecord(rows.front(), group);
                rows.release(true);
            }
        }
    }
    // Second pass, which has to follow the first because its finder takes rows of every title: a
    // row still waiting for its delete would keep the call. A call with rows for titles A and B
    // loses A's row and stays for B; a call with A's row alone goes.
    for (const auto& call : calls) {
        bool assigned = false;
        for (const auto& department : departments) {
            RetainedRecords<ScheduledDepartmentParticipant> rows(production);
            retainScheduledDepartmentParticipantsForScheduledDepartmentUUIDForScheduledParticipantUUID(
                production, rows.list(), department->scheduledDepartmentUUID(),
                call->scheduledParticipantUUID());
            // One row in any department is enough, so the search ends here.
            if (!rows.empty()) {
                assigned = true;
                break;
            }
        }
        // This also takes a call that had no department rows before the first pass.
        if (!assigned) {
            cascade.softDeleteRecord(call, group);
            releaseRecords(production, RecordList<ScheduledParticipant>{call}, true);
        }
    }
}

}  // namespace

bool deleteUnitParticipantWithUUID(Production& production, const QString& unitParticipantUUID) {
    const auto membership = retainRecordForUUID<UnitParticipant>(production, unitParticipantUUID);
    // Hands the retained membership to a holder that covers the whole function, since its fields
    // are read throughout. When nothing was found the list is empty instead of holding a null
    // pointer.
    RetainedRecords<UnitParticipant> held(production, membership
                                                          ? RecordList<UnitParticipant>{membership}
                                                          : RecordList<UnitParticipant>{});
    // A membership that can't be found counts as already deleted, hence true.
    if (!membership) {
        return true;
    }
    // Made once and passed to every delete below, so that all the records share one group.
    const QString group = stringWithUUID();
    CrewCascade cascade(production);
    RetainedRecords<StripBoard> boards(production);
    retainStripBoardsForUnitUUID(production, boards.list(), membership->unitUUID());
    for (const auto& board : boards) {
        RetainedRecords<StripBoardDay> days(production);
        retainStripBoardDaysForStripBoardUUID(production, days.list(), board->stripBoardUUID());
        for (const auto& day : days) {
            deleteCallsOfDay(production, cascade, *membership, day->stripBoardDayUUID(), group);
        }
        // Crew rows are matched by department and not by title, so the person's rows on this board
        // for other departments remain.
        RetainedRecords<StripBoardStripDepartmentParticipant> crewRows(production);
        retainStripBoardStripDepartmentParticipantsForParticipantUUIDForStripBoardUUIDForDepartmentUUID(
            production, crewRows.list(), membership->participantUUID(), board->stripBoardUUID(),
            membership->departmentUUID());
        cascade.softDelete(crewRows, group);
    }
    cascade.softDelete(held, group);
    // Found by the key passed in, so the lookup doesn't depend on the membership still being live.
    RetainedRecords<UnitParticipantRole> roles(production);
    retainUnitParticipantRolesForUnitParticipantUUID(production, roles.list(), unitParticipantUUID);
    cascade.softDelete(roles, group);
    // Single deletes are not checked along the way; a failure in any of them shows up here.
    return cascade.finish();
}

}  // namespace kestrin
