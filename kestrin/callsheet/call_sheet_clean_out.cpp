/*
 * Removes what a shoot day's call sheet is made of, one family of records after the other, all
 * under one delete group and in one transaction. Small templates delete and count single records,
 * whole lists or whatever a finder returns for a key, and share one `written` flag that is cleared
 * by a refused delete and decides at the end between commit and rollback. A guarded form for a day
 * without a call sheet checks the user's permission and the day's versions first and then runs the
 * same clean-out inside a unit of work.
 */
#include "kestrin/callsheet/call_sheet_clean_out.h"

#include "kestrin/callsheet/call_sheet_day_finders.h"
#include "kestrin/callsheet/call_sheet_permission.h"
#include "kestrin/callsheet/call_sheet_repository.h"
#include "kestrin/core/change_log_changes.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/scheduled_crew_deletion.h"
#include "kestrin/crew/scheduled_department_repository.h"
#include "kestrin/daily_schedule/scheduled_day_finders.h"
#include "kestrin/notes/note_repository.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"

namespace kestrin {

namespace {

// A refused delete does not stop the run. It clears `written`, which no later step sets again, so
// the test before the commit sees a failure from whichever step it came. Only successful deletes
// are counted.
template <class R>
void deleteOne(const std::shared_ptr<R>& record, const QString& group, qint64& count,
               bool& written) {
    if (record->deleteFromDatabaseWithGroupUUID(group)) {
        ++count;
    } else {
        written = false;
    }
}

// Soft-deletes every record of the list under the group, counts them, and drops them from the
// cache. Clears `written` when a delete failed.
template <class R>
void deleteAll(RetainedRecords<R>& records, const QString& group, qint64& count, bool& written) {
    for (const auto& record : records) {
        deleteOne(record, group, count, written);
    }
    records.release(true);
}

// The row shapes with their own finders on one key.
template <class R, class Finder>
void deleteFound(Production& production, Finder finder, const QString& key, const QString& group,
                 qint64& count, bool& written) {
    // Works for a finder that takes the production, the list to fill and one key, in that order;
    // finders with further arguments need their own block, as the cast rows do.
    RetainedRecords<R> records(production);
    finder(production, records.list(), key);
    deleteAll(records, group, count, written);
}

}  // namespace

// Zero both for a run that found nothing and for one that failed, so `succeeded` has to be read to
// tell them apart. A counter added to the struct must be added to this sum too.
qint64 CallSheetCleanOut::total() const {
    return callSheets + callSheetApprovals + callSheetPDFs + callSheetAttachments +
           scheduledExtras + scheduledExtraTimes + extraActorLinks + scheduledDepartments +
           departmentItems + additionalCrewLines + additionalCrewNotes + castRows + crewCalls +
           crewAssignments + callSheetNotes;
}

CallSheetCleanOut cleanOutCallSheetDataForStripBoardDayUUID(Production& production,
                                                            const QString& stripBoardDayUUID) {
    CallSheetCleanOut removed;
    bool written = true;
    const QString group = stringWithUUID();
    // All or nothing, where a run that went on past a refused delete would corrupt the file: a
    // department goes before its items, a crew call before its memberships and an additional-crew
    // line before its notes, so a refused child would stay live under a deleted parent, and no
    // later run finds it (each finder starts from the live parents). Rolled back, the day stays
    // whole and the next run takes it all.
    Transaction transaction(production.database());

    {
        RetainedRecords<CallSheet> callSheets(production);
        retainCallSheetsForStripBoardDayUUID(production, callSheets.list(), stripBoardDayUUID);
        for (const auto& callSheet : callSheets) {
            // The version's own deletion takes its approvals and PDFs along under the same group.
            // What it reports as attachments are counted as PDFs here, apart from the day's
            // attachment links deleted further down.
            const CallSheetDeletion version = deleteCallSheetForCallSheetUUIDWithDeleteGroupUUID(
                production, callSheet->callSheetUUID(), group);
            written = written && version.written;
            removed.callSheetApprovals += version.approvals;
            removed.callSheetPDFs += version.attachments;
            removed.callSheets += version.callSheets;
        }
        callSheets.release(true);
    }
    deleteFound<CallSheetAttachment>(
        production, &retainGlobalAndDepartmentalCallSheetAttachmentsForStripBoardDayUUID,
        stripBoardDayUUID, group, removed.callSheetAttachments, written);

    {
        // In this family the children go first: the actor links of a time, then the time, and the
        // extra after all its times. The times of one extra are released before the next extra is
        // handled.
        RetainedRecords<ScheduledExtra> extras(production);
        retainScheduledExtrasForStripBoardDayUUID(production, extras.list(), stripBoardDayUUID);
        for (const auto& extra : extras) {
            RetainedRecords<ScheduledExtraTime> times(production);
            retainScheduledExtraTimesForScheduledExtraUUID(production, times.list(),
                                                           extra->scheduledExtraUUID());
            for (const auto& time : times) {
                deleteFound<ScheduledExtraScheduledActor>(
                    production, &retainScheduledExtraScheduledActorsForScheduledExtraTimeUUID,
                    time->scheduledExtraTimeUUID(), group, removed.extraActorLinks, written);
                deleteOne(time, group, removed.scheduledExtraTimes, written);
            }
            times.release(true);
            deleteOne(extra, group, removed.scheduledExtras, written);
        }
        extras.release(true);
    }

    {
        RetainedRecords<ScheduledDepartment> departments(production);
        retainScheduledDepartmentsForStripBoardDayUUID(production, departments.list(),
                                                       stripBoardDayUUID);
        for (const auto& department : departments) {
            // The department is deleted first; its items and additional-crew lines are then found
            // by this key, not through the deleted row.
            const QString key = department->scheduledDepartmentUUID();
            deleteOne(department, group, removed.scheduledDepartments, written);
            deleteFound<ScheduledDepartmentItem>(
                production, &retainScheduledDepartmentItemsForScheduledDepartmentUUID, key, group,
                removed.departmentItems, written);
            RetainedRecords<ScheduledDepartmentAdditionalCrew> lines(production);
            retainScheduledDepartmentAdditionalCrewsForScheduledDepartmentUUID(production,
                                                                               lines.list(), key);
            for (const auto& line : lines) {
                deleteOne(line, group, removed.additionalCrewLines, written);
                // Notes hang on the key of the record they belong to, so those of an
                // additional-crew line are found with the line's key as their entity.
                deleteFound<Note>(production, &retainNotesForEntityUUID,
                                  line->scheduledDepartmentAdditionalCrewUUID(), group,
                                  removed.additionalCrewNotes, written);
            }
            lines.release(true);
        }
        departments.release(true);
    }

    {
        RetainedRecords<ScheduledActor> cast(production);
        // Takes only cast rows of type 1; rows of other types stay on the day.
        retainScheduledActorsForStripBoardDayUUIDOfType(production, cast.list(), stripBoardDayUUID,
                                                        1);
        deleteAll(cast, group, removed.castRows, written);
    }

    {
        RetainedRecords<ScheduledParticipant> crewCalls(production);
        retainScheduledParticipantsForStripBoardDayUUID(production, crewCalls.list(),
                                                        stripBoardDayUUID);
        for (const auto& crewCall : crewCalls) {
            // The memberships are found by the crew call's key, so a person's places in several
            // departments all go with the one crew call.
            deleteOne(crewCall, group, removed.crewCalls, written);
            deleteFound<ScheduledDepartmentParticipant>(
                production, &retainScheduledDepartmentParticipantsForScheduledParticipantUUID,
                crewCall->scheduledParticipantUUID(), group, removed.crewAssignments, written);
        }
        crewCalls.release(true);
    }
    deleteFound<CallSheetNote>(production, &retainCallSheetNotesForCallSheetForStripBoardDayUUID,
                               stripBoardDayUUID, group, removed.callSheetNotes, written);

    // The commit is tried only when no delete was refused. A failed run answers with a fresh
    // result because the counters in `removed` already include deletes that the rollback has
    // undone: three versions deleted before a refused note would otherwise be reported as three
    // removed.
    if (!written || !transaction.commit()) {
        transaction.rollback();
        CallSheetCleanOut failed;
        failed.succeeded = false;
        return failed;
    }
    return removed;
}

bool cleanOutCallSheetDataOfDayWithoutCallSheet(Production& production,
                                                const QString& stripBoardDayUUID) {
    const auto day = getRecordForUUID<StripBoardDay>(production, stripBoardDayUUID);
    const auto board =
        day ? getRecordForUUID<StripBoard>(production, day->stripBoardUUID()) : nullptr;
    // The unit whose permission counts is reached from the day through its board, so a missing day
    // or board ends here like a missing permission, before anything is written.
    if (!board || !canManageCallSheetForUnitUUID(production, board->unitUUID())) {
        return false;
    }
    {
        RetainedRecords<CallSheet> versions(production);
        retainCallSheetsForStripBoardDayUUID(production, versions.list(), stripBoardDayUUID);
        if (!versions.empty()) {
            return false;
        }
    }
    UnitOfWork work(production);
    // The clean-out runs its own transaction inside this unit and hands its outcome to the unit,
    // so the answer of the commit stands for both. The event does not depend on total(): a run
    // that found nothing to remove announces it as well once committed.
    work.check(cleanOutCallSheetDataForStripBoardDayUUID(production, stripBoardDayUUID).succeeded);
    work.emitAfterCommit(&ChangeLogChanges::dataChangeLogged);
    return work.commit();
}

}  // namespace kestrin
