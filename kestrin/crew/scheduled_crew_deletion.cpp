/*
 * Soft-deletes crew rows together with the rows that depend on them or are left empty by them.
 * Each public delete collects its records, hands them to one CascadeTransaction and returns what
 * commit() gives. Order matters throughout: whether a crew call or department may go is decided by
 * querying for remaining live rows, so those queries are placed deliberately before or after the
 * deletes they depend on. RetainedRecords lists hold the uses taken on records until they are
 * released or passed to the cascade.
 */
#include "kestrin/crew/scheduled_crew_deletion.h"

#include "kestrin/core/cascade_transaction.h"
#include "kestrin/core/finder_text.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/crew/live_records.h"
#include "kestrin/crew/scheduled_additional_crew_repository.h"
#include "kestrin/crew/scheduled_department_item_repository.h"
#include "kestrin/crew/scheduled_department_participant_repository.h"
#include "kestrin/crew/scheduled_department_repository.h"
#include "kestrin/records/scheduled_department.h"
#include "kestrin/records/scheduled_department_additional_crew.h"

namespace kestrin {

namespace {

// Soft-deletes the live crew call of the key when no live assignment of any kind names it.
void deleteCrewCallIfUnassigned(Production& production, CascadeTransaction& cascade,
                                const QString& scheduledParticipantUUID) {
    // The failure test comes first, so once a write has failed the query is not run. The caller
    // must already have soft-deleted its own assignment, or that one would still be found and keep
    // the call.
    if (!cascade.ok() || anyScheduledDepartmentParticipantsOfAnyKindForScheduledParticipantUUID(
                             production, scheduledParticipantUUID)) {
        return;
    }
    cascade.deleteRecordForUUID<ScheduledParticipant>(scheduledParticipantUUID);
}

}  // namespace

bool deleteScheduledParticipantsForStripBoardDayUUID(const QString& stripBoardDayUUID,
                                                     const QString& deleteGroupUUID,
                                                     Production& production) {
    CascadeTransaction cascade(production, deleteGroupUUID, "the delete of a day's crew calls");
    RetainedRecords<ScheduledParticipant> crewCalls(production);
    retainScheduledParticipantsForStripBoardDayUUID(production, crewCalls.list(),
                                                    stripBoardDayUUID);
    for (const auto& crewCall : crewCalls) {
        cascade.softDelete(*crewCall);
        cascade.deleteRetained<ScheduledDepartmentParticipant>(
            [&](RecordList<ScheduledDepartmentParticipant>& list) {
                retainScheduledDepartmentParticipantsForScheduledParticipantUUID(
                    production, list, crewCall->scheduledParticipantUUID());
            });
    }
    // Released with true because these records were deleted; deleteScheduledDepartmentUUID passes
    // false for the calls it keeps.
    crewCalls.release(true);
    return cascade.commit();
}

bool deleteScheduledDepartmentParticipantUUID(Production& production,
                                              const QString& scheduledDepartmentParticipantUUID) {
    const auto assignment = retainRecordForUUID<ScheduledDepartmentParticipant>(
        production, scheduledDepartmentParticipantUUID);
    if (!assignment) {
        // Nothing to delete counts as success, and returning here means no cascade is opened.
        return true;
    }
    RetainedRecords<ScheduledDepartmentParticipant> held(
        production, RecordList<ScheduledDepartmentParticipant>{assignment});
    CascadeTransaction cascade(production, stringWithUUID(), "the crew assignment delete");
    // Must come before the checks below, which ask what is still live. If it came later, the
    // assignment would count as a reason to keep its own crew call and department.
    cascade.softDelete(*assignment);
    deleteCrewCallIfUnassigned(production, cascade, assignment->scheduledParticipantUUID());
    const QString& department = assignment->scheduledDepartmentUUID();
    // An additional-crew assignment never takes its department along. For a regular one, a
    // department whose last assignment this was goes if it has no items or lines, but a single
    // remaining additional-crew line keeps it.
    if (cascade.ok() && assignment->additionalCrewFlag() == 0 &&
        !anyScheduledDepartmentParticipantsForScheduledDepartmentUUID(production, department) &&
        !anyScheduledDepartmentItemsOrAdditionalCrewsForScheduledDepartmentUUID(production,
                                                                                department)) {
        cascade.deleteRecordForUUID<ScheduledDepartment>(department);
    }
    held.release(true);
    return cascade.commit();
}

bool deleteScheduledDepartmentUUID(Production& production, const QString& scheduledDepartmentUUID) {
    CascadeTransaction cascade(production, stringWithUUID(), "the scheduled department delete");
    const auto department =
        retainRecordForUUID<ScheduledDepartment>(production, scheduledDepartmentUUID);
    RetainedRecords<ScheduledDepartment> held(production);
    // The list stays empty when no row is found, while the child deletes below still run, as they
    // need just the key.
    if (department) {
        held.list().push_back(department);
    }
    cascade.deleteRetained<ScheduledDepartmentItem>([&](RecordList<ScheduledDepartmentItem>& list) {
        retainScheduledDepartmentItemsForScheduledDepartmentUUID(production, list,
                                                                 scheduledDepartmentUUID);
    });
    cascade.deleteRetained<ScheduledDepartmentParticipant>(
        [&](RecordList<ScheduledDepartmentParticipant>& list) {
            retainScheduledDepartmentParticipantsForScheduledDepartmentUUID(
                production, list, scheduledDepartmentUUID);
        });
    cascade.deleteRetained<ScheduledDepartmentAdditionalCrew>(
        [&](RecordList<ScheduledDepartmentAdditionalCrew>& list) {
            retainScheduledDepartmentAdditionalCrewsForScheduledDepartmentUUID(
                production, list, scheduledDepartmentUUID);
        });
    // The day is known only from the department's row. The scan has to follow the child deletes,
    // so that this department's own assignments no longer hold their crew calls. It covers the
    // whole day, so a call that had no live assignment to begin with goes as well.
    if (department) {
        RetainedRecords<ScheduledParticipant> crewCalls(production);
        retainScheduledParticipantsForStripBoardDayUUID(production, crewCalls.list(),
                                                        department->stripBoardDayUUID());
        RetainedRecords<ScheduledParticipant> unassigned(production);
        for (const auto& crewCall : crewCalls) {
            if (!anyScheduledDepartmentParticipantsOfAnyKindForScheduledParticipantUUID(
                    production, crewCall->scheduledParticipantUUID())) {
                unassigned.list().push_back(crewCall);
            }
        }
        // Both lists now hold the unassigned calls, though one use was taken on each. Removing
        // them from crewCalls leaves each call in one list, so its use is given back once. With
        // five calls of which two are unassigned, three are released here and two go to the
        // cascade.
        std::erase_if(crewCalls.list(), [&unassigned](const ScheduledParticipantPtr& crewCall) {
            return listContainsUUID(unassigned.list(), crewCall->key());
        });
        crewCalls.release(false);
        cascade.deleteAll(unassigned);
        cascade.deleteAll(held);
    }
    return cascade.commit();
}

bool deleteScheduledDepartmentAdditionalCrewUUID(
    Production& production, const QString& scheduledDepartmentAdditionalCrewUUID) {
    const auto line = retainRecordForUUID<ScheduledDepartmentAdditionalCrew>(
        production, scheduledDepartmentAdditionalCrewUUID);
    if (!line) {
        return true;
    }
    RetainedRecords<ScheduledDepartmentAdditionalCrew> held(
        production, RecordList<ScheduledDepartmentAdditionalCrew>{line});
    CascadeTransaction cascade(production, stringWithUUID(), "the additional-crew line delete");
    // Looked up for its day, which the line itself does not hold.
    const auto department =
        liveRecordForUUID<ScheduledDepartment>(production, line->scheduledDepartmentUUID());

    RetainedRecords<ScheduledDepartmentParticipant> fillers(production);
    retainAdditionalCrewScheduledDepartmentParticipantsForScheduledDepartmentUUIDForDepartmentParticipantTitleUUID(
        production, fillers.list(), line->scheduledDepartmentUUID(),
        line->departmentParticipantTitleUUID());
    for (const auto& filler : fillers) {
        if (department) {
            // The filler being deleted is still among the call's assignments of the day.
            RetainedRecords<ScheduledDepartmentParticipant> ofDay(production);
            retainScheduledDepartmentParticipantsForScheduledParticipantUUIDForStripBoardDayUUID(
                production, ofDay.list(), filler->scheduledParticipantUUID(),
                department->stripBoardDayUUID());
            // The count includes the filler itself: 1 means the call has nothing else that day and
            // goes, 2 means another assignment keeps it. When two fillers share a call, the first
            // sees 2 and leaves it, and the second sees 1 and deletes it.
            if (ofDay.size() < 2) {
                cascade.deleteRecordForUUID<ScheduledParticipant>(
                    filler->scheduledParticipantUUID());
            }
        }
        // Has to follow the count above. Deleted earlier, the filler would be missing from it, and
        // a call with one other assignment would show 1 and be lost.
        cascade.softDelete(*filler);
    }
    fillers.release(true);
    cascade.deleteAll(held);
    return cascade.commit();
}

}  // namespace kestrin
