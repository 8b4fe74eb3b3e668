// The single-row deletes of the crew pane.

#include "kestrin/daily_schedule/crew_pane_row_deletes.h"

#include "kestrin/core/cascade_transaction.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/live_records.h"
#include "kestrin/daily_schedule/crew_call_changes.h"
#include "kestrin/notes/note_repository.h"
#include "kestrin/records/note.h"
#include "kestrin/records/scheduled_transportation.h"

#include <functional>

namespace kestrin {

namespace {

// Runs `remove` (a cascade of its own, a savepoint of the unit) and announces the delete once the
// unit commits.
CrewPaneRowDelete deleteInUnit(Production& production, const QString& key,
                               const QString& entityUUID, const std::function<bool()>& remove) {
    // Opened before `remove` runs, so that the cascade nests in this unit and its savepoint is
    // undone with it.
    UnitOfWork work(production);
    // A false from `remove` ends here, before the signal is queued, so a failed delete is not
    // announced.
    if (!work.check(remove())) {
        work.rollback();
        return CrewPaneRowDelete::Failed;
    }
    // Has to be queued ahead of commit(), which is the last thing done with the unit.
    work.emitAfterCommit(&CrewCallChanges::crewPaneRowDeleted, key, entityUUID);
    return work.commit() ? CrewPaneRowDelete::Deleted : CrewPaneRowDelete::Failed;
}

}  // namespace

CrewPaneRowDelete deleteCrewPaneNote(Production& production, const QString& noteUUID) {
    // Read before the delete because the announcement needs the note's EntityUUID, which is the
    // record it hung on.
    const auto note = liveRecordForUUID<Note>(production, noteUUID);
    if (!note) {
        return CrewPaneRowDelete::NotFound;
    }
    // The lambda captures by reference, which holds because deleteInUnit calls it before returning
    // and does not keep it.
    return deleteInUnit(production, noteUUID, note->entityUUID(),
                        [&] { return deleteNoteWithNoteUUID(production, noteUUID); });
}

CrewPaneRowDelete deleteCrewPaneTransportation(Production& production,
                                               const QString& scheduledTransportationUUID) {
    const auto line =
        liveRecordForUUID<ScheduledTransportation>(production, scheduledTransportationUUID);
    if (!line) {
        return CrewPaneRowDelete::NotFound;
    }
    // Same path as the note's delete, with the generic live-record delete in place of one written
    // for the type.
    return deleteInUnit(production, scheduledTransportationUUID, line->entityUUID(), [&] {
        return deleteLiveRecordForUUID<ScheduledTransportation>(
            production, scheduledTransportationUUID, "the transport line's delete");
    });
}

}  // namespace kestrin
