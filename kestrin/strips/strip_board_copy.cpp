/*
 * Copies the rows of one stripboard to another and deletes a stripboard with the rows that belong
 * to it, each job inside one transaction. Before a step, the job asks whether it was cancelled and
 * reports what comes next. At the end, one function turns cancel, failure or success into a
 * rollback or a commit. A copied day is inserted before its child rows because they need its new
 * key. A delete works from the days through approvals, crew and extras to the board itself, with
 * one delete group for the whole job.
 */
#include "kestrin/strips/strip_board_copy.h"

#include "kestrin/calendar/additional_crew_days.h"
#include "kestrin/calendar/cover_set_strip_repository.h"
#include "kestrin/calendar/extra_type_actor_repository.h"
#include "kestrin/calendar/strip_board_approval_repository.h"
#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/strip_board_day_shared_extra_type_repository.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/platform/localized_strings.h"
#include "kestrin/records/participant.h"
#include "kestrin/strips/strip_board_crew_repository.h"
#include "kestrin/strips/strip_board_day_deletion.h"

namespace kestrin {

namespace {

// A job step: the owner is told what comes, and a cancel ends the job before it.
class JobSteps {
public:
    // Keeps a reference, so the progress object has to outlive the steps.
    explicit JobSteps(const StripBoardJobProgress& progress) : m_progress(progress) {}

    // False when the job was cancelled.
    bool next(const QString& text) {
        // Both callbacks may be unset. Cancel is asked first, so a step that will not run is not
        // announced; an empty text still gets the cancel check.
        if (m_progress.isCancelled && m_progress.isCancelled()) {
            m_cancelled = true;
            return false;
        }
        if (m_progress.status && !text.isEmpty()) {
            m_progress.status(text);
        }
        return true;
    }
    bool cancelled() const { return m_cancelled; }

private:
    const StripBoardJobProgress& m_progress;
    // Remembered so that endOf can tell a cancel from a failed write after the loop has been left.
    bool m_cancelled = false;
};

// The copy of one row: a new record filled from the source, pointed at its new parent and
// inserted with a new key in one write (a published file logs the same single "I" as an insert
// followed by a save would). False when the write failed.
template <class R, class Fill>
bool copyRow(Production& production, const R& source, Fill fill) {
    // The fill runs before the insert, so the new parent key goes into the same write as the
    // copied fields.
    R copy;
    fill(copy, source);
    return copy.insertIntoDatabase(production, true);
}

// Retain lists the rows of the source day and fill copies the fields of one row. A day without
// such rows gives true. The first failed insert ends the copy, and the rows already written are
// left to the job's rollback.
template <class R, class Retain, class Fill>
bool copyRowsOfDay(Production& production, const QString& sourceDayUUID,
                   const QString& targetDayUUID, Retain retain, Fill fill) {
    RetainedRecords<R> rows(production);
    retain(production, rows.list(), sourceDayUUID);
    for (const auto& row : rows) {
        const bool copied = copyRow(production, *row, [&](R& copy, const R& from) {
            fill(copy, from);
            // Set after the fill, so that a parent key carried over from the source row is
            // replaced by the new day's.
            copy.setStripBoardDayUUID(targetDayUUID);
        });
        if (!copied) {
            return false;
        }
    }
    return true;
}

bool copyDay(Production& production, const StripBoardDay& sourceDay,
             const QString& targetBoardUUID) {
    auto day = std::make_shared<StripBoardDay>();
    copyStripBoardDay(*day, sourceDay);
    day->setStripBoardUUID(targetBoardUUID);
    // The insert gives the day its new key, so the key may be read for the child rows only after
    // this.
    if (!day->insertIntoDatabase(production, true)) {
        return false;
    }
    const QString& from = sourceDay.stripBoardDayUUID();
    const QString& to = day->stripBoardDayUUID();
    // The chain stops at the first kind of row that fails; the kinds after it are not read at all.
    return copyRowsOfDay<StripBoardDayStrip>(production, from, to,
                                             &retainStripBoardDayStripsForStripBoardDayUUID,
                                             &copyStripBoardDayStrip) &&
           copyRowsOfDay<StripBoardDayExtraTypeActor>(
               production, from, to, &retainStripBoardDayExtraTypeActorsForStripBoardDayUUID,
               &copyStripBoardDayExtraTypeActor) &&
           copyRowsOfDay<StripBoardDaySharedExtraType>(
               production, from, to, &retainStripBoardDaySharedExtraTypesForStripBoardDayUUID,
               &copyStripBoardDaySharedExtraType) &&
           copyRowsOfDay<StripBoardDayCoverSetStrip>(
               production, from, to,
               &retainStripBoardDayCoverSetStripsOfAnyStripForStripBoardDayUUID,
               &copyStripBoardDayCoverSetStrip) &&
           copyRowsOfDay<AdditionalCrew>(production, from, to,
                                         &retainAdditionalCrewForStripBoardDayUUID,
                                         &copyAdditionalCrew);
}

// A missing participant gives an empty name, which affects only the progress text and does not
// stop the job.
QString participantName(Production& production, const QString& participantUUID) {
    const auto participant = getRecordForUUID<Participant>(production, participantUUID);
    return participant ? fullName(*participant) : QString();
}

// Cancel is checked before the write state because a cancelled job may have had no failed write: a
// cancel before the third day arrives here with written still true, and would otherwise commit the
// first two days.
StripBoardJobResult endOf(JobSteps& steps, Transaction& transaction, bool written) {
    if (steps.cancelled()) {
        transaction.rollback();
        return StripBoardJobResult::Cancelled;
    }
    // The commit is tried only when the writes succeeded, and a commit that fails is reported the
    // same way as a failed write.
    if (!written || !transaction.commit()) {
        transaction.rollback();
        return StripBoardJobResult::Failed;
    }
    return StripBoardJobResult::Finished;
}

template <class R>
bool deleteAll(RetainedRecords<R>& rows, const QString& deleteGroupUUID) {
    return deleteRecordsWithGroupUUID(rows, deleteGroupUUID);
}

}  // namespace

// The target's own key is not among the copied fields; copyStripBoardRows depends on that when it
// files the new rows under the target.
void copyStripBoardFields(StripBoard& target, const StripBoard& source) {
    target.setProductionUUID(source.productionUUID());
    target.setUnitUUID(source.unitUUID());
    target.setPhaseUUID(source.phaseUUID());
    target.setActiveFlag(source.activeFlag());
    target.setTitle(source.title());
    target.setNotes(source.notes());
    target.setCalendarUUID(source.calendarUUID());
}

// The target needs its key before the call, since the copied days and crew are pointed at it. Its
// fields are set in memory before the transaction opens, and its own row is not written here.
StripBoardJobResult copyStripBoardRows(Production& production, StripBoard& target,
                                       const StripBoard& source,
                                       const StripBoardJobProgress& progress) {
    copyStripBoardFields(target, source);
    JobSteps steps(progress);
    Transaction transaction(production.database());
    // A transaction that did not open counts as a failed write, so the job ends as Failed before
    // any row is copied.
    bool written = transaction.isOpen();

    RetainedRecords<StripBoardDay> days(production);
    // The days are copied in the order the finder reads them: the file's own order.
    retainStripBoardDaysForStripBoardUUID(production, days.list(), source.stripBoardUUID());
    for (const auto& day : days) {
        // The write state is tested first: after a failed write no further step is announced, and
        // a late cancel cannot hide the failure. A failure on the last day is caught by the same
        // test after the loop.
        if (!written ||
            !steps.next(QStringLiteral("Copying Day %1...").arg(day->phaseDayNumber()))) {
            return endOf(steps, transaction, written);
        }
        written = copyDay(production, *day, target.stripBoardUUID());
    }
    days.release();

    if (!written || !steps.next(localizedString(QStringLiteral(
                        "Gathering crew linked to strips.\n\nThis could take a few minutes...")))) {
        return endOf(steps, transaction, written);
    }
    RetainedRecords<StripBoardStripDepartmentParticipant> crew(production);
    retainStripBoardStripDepartmentParticipantsForStripBoardUUID(production, crew.list(),
                                                                 source.stripBoardUUID());
    const qint64 total = static_cast<qint64>(crew.size());
    qint64 number = 0;
    for (const auto& row : crew) {
        const QString text = QStringLiteral("Copying %1: %2 of %3 records...")
                                 .arg(participantName(production, row->participantUUID()))
                                 .arg(++number)
                                 .arg(total);
        if (!steps.next(text)) {
            // Leaving the loop is enough, as the steps remember the cancel and endOf below rolls
            // back.
            break;
        }
        written = copyRow(production, *row,
                          [&](StripBoardStripDepartmentParticipant& copy,
                              const StripBoardStripDepartmentParticipant& from) {
                              copyStripBoardStripDepartmentParticipant(copy, from);
                              // Replaces whatever board the copied fields named, so the new crew
                              // row belongs to the target.
                              copy.setStripBoardUUID(target.stripBoardUUID());
                          });
        if (!written) {
            break;
        }
    }
    return endOf(steps, transaction, written);
}

// A target without a production has no file to write rows to, so only its fields are copied.
// Otherwise a cancel and a failure both come back as false.
bool copyStripBoard(StripBoard& target, const StripBoard& source) {
    Production* production = target.production();
    if (!production) {
        copyStripBoardFields(target, source);
        return true;
    }
    return copyStripBoardRows(*production, target, source) == StripBoardJobResult::Finished;
}

StripBoardJobResult deleteStripBoardRows(Production& production, const QString& stripBoardUUID,
                                         const QString& deleteGroupUUID,
                                         const StripBoardJobProgress& progress) {
    // Without a group from the caller, one key is made for the whole job, so that the days, their
    // cascades and the board's other rows still share a single group.
    const QString group = deleteGroupUUID.isEmpty() ? stringWithUUID() : deleteGroupUUID;
    JobSteps steps(progress);
    Transaction transaction(production.database());
    bool written = transaction.isOpen();

    {
        RetainedRecords<StripBoardDay> days(production);
        retainStripBoardDaysForStripBoardUUID(production, days.list(), stripBoardUUID);
        // The sort makes the progress text count upwards; the copy leaves the days in the order
        // they were read.
        sortStripBoardDaysByPhaseDayNumber(days.list());
        for (const auto& day : days) {
            if (!written ||
                !steps.next(QStringLiteral("Deleting day %1...").arg(day->phaseDayNumber()))) {
                return endOf(steps, transaction, written);
            }
            written = deleteStripBoardDayWithStripBoardDayUUID(day->stripBoardDayUUID(), group,
                                                               production);
        }
        // Passing true takes the deleted days out of the cache. A cancel returns before this
        // point, as its rollback brings the days back.
        days.release(true);
    }
    if (!written) {
        return endOf(steps, transaction, written);
    }

    RetainedRecords<StripBoardApproval> approvals(production);
    retainStripBoardApprovalsForStripBoardUUID(production, approvals.list(), stripBoardUUID);
    // A failure here is caught by the next check, either in the crew loop or, when the board has
    // no crew, before the extras.
    written = deleteAll(approvals, group);

    RetainedRecords<StripBoardStripDepartmentParticipant> crew(production);
    retainStripBoardStripDepartmentParticipantsForStripBoardUUID(production, crew.list(),
                                                                 stripBoardUUID);
    for (const auto& row : crew) {
        const QString text = QStringLiteral("Deleting strip crew: %1...")
                                 .arg(participantName(production, row->participantUUID()));
        // As with the days, a failed write is seen before the cancel question, so it is reported
        // as Failed.
        if (!written || !steps.next(text)) {
            return endOf(steps, transaction, written);
        }
        written = row->deleteFromDatabaseWithGroupUUID(group);
    }
    crew.release(true);

    if (!written || !steps.next(localizedString(QStringLiteral("Deleting stripboard extras...")))) {
        return endOf(steps, transaction, written);
    }
    // These rows are looked up by the board's key and not by day. All three lists are gathered
    // before the first of them is deleted.
    RetainedRecords<StripBoardDayExtraTypeActor> actors(production);
    retainStripBoardDayExtraTypeActorsForStripBoardUUID(production, actors.list(), stripBoardUUID);
    RetainedRecords<StripBoardDaySharedExtraType> shared(production);
    retainStripBoardDaySharedExtraTypesForStripBoardUUID(production, shared.list(), stripBoardUUID);
    RetainedRecords<AdditionalCrew> additionalCrew(production);
    retainAdditionalCrewForStripBoardUUID(production, additionalCrew.list(), stripBoardUUID);
    // Stops at the first list that fails, leaving the others unwritten for the rollback.
    written =
        deleteAll(actors, group) && deleteAll(shared, group) && deleteAll(additionalCrew, group);

    if (!written || !steps.next(localizedString(QStringLiteral("Deleting the stripboard...")))) {
        return endOf(steps, transaction, written);
    }
    // A board that is not found leaves written true, so the job still finishes and keeps the
    // deletes made so far.
    if (auto board = retainRecordForUUID<StripBoard>(production, stripBoardUUID)) {
        // The single board is wrapped in a list so that it passes through the same grouped delete
        // as the other rows.
        RetainedRecords<StripBoard> held(production, RecordList<StripBoard>{board});
        written = deleteAll(held, group);
    }
    return endOf(steps, transaction, written);
}

// Runs without progress callbacks of its own and reduces the outcome to whether the job finished.
bool deleteStripBoardWithStripBoardUUID(Production& production, const QString& stripBoardUUID,
                                        const QString& deleteGroupUUID) {
    return deleteStripBoardRows(production, stripBoardUUID, deleteGroupUUID) ==
           StripBoardJobResult::Finished;
}

}  // namespace kestrin
