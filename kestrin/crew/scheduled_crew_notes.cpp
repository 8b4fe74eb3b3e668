// The crew pane's notes of a shoot day.

#include "kestrin/crew/scheduled_crew_notes.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/row_retain.h"

namespace kestrin {

namespace {

// EntityUUID is tested against department keys and line keys in one set, so a note on either kind
// of row is found. The line branch repeats the department's DeletedFlag test, which keeps out
// notes on live lines of a deleted department. The first placeholder is the note owner and the
// other two are the day.
const FinderText kCrewNotesOfDayForOwner(
    "SELECT NoteUUID FROM tblNote WHERE (PrivateFlag = 0 OR (PrivateFlag = 1 AND NoteOwnerUUID = "
    "?)) AND EntityUUID IN (SELECT ScheduledDepartmentUUID FROM tblScheduledDepartment WHERE "
    "StripBoardDayUUID = ? AND DeletedFlag = 0 UNION ALL SELECT "
    "tblScheduledDepartmentAdditionalCrew.ScheduledDepartmentAdditionalCrewUUID FROM "
    "tblScheduledDepartmentAdditionalCrew INNER JOIN tblScheduledDepartment ON "
    "tblScheduledDepartment.ScheduledDepartmentUUID = "
    "tblScheduledDepartmentAdditionalCrew.ScheduledDepartmentUUID WHERE "
    "tblScheduledDepartment.StripBoardDayUUID = ? AND tblScheduledDepartment.DeletedFlag = 0 AND "
    "tblScheduledDepartmentAdditionalCrew.DeletedFlag = 0)");

}  // namespace

void retainScheduledCrewNotesForStripBoardDayUUIDNoteOwnerUUID(Production& production,
                                                               RecordList<Note>& list,
                                                               const QString& stripBoardDayUUID,
                                                               const QString& noteOwnerUUID) {
    // The day is passed twice because the placeholders are positional and both branches of the
    // union have one.
    retainRecordsFromRows(production, list, kCrewNotesOfDayForOwner,
                          {noteOwnerUUID, stripBoardDayUUID, stripBoardDayUUID});
}

}  // namespace kestrin
