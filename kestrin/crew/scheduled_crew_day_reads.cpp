// The crew pane's notes and titles of a shoot day.

#include "kestrin/crew/scheduled_crew_day_reads.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/row_retain.h"

namespace kestrin {

namespace {

// The live additional-crew lines of the day's live scheduled departments, as a join that selects
// the line's `column`.
#define TARVO_LINES_OF_DAY(column)                                                             \
    "SELECT tblScheduledDepartmentAdditionalCrew." column                                      \
    " FROM tblScheduledDepartmentAdditionalCrew INNER JOIN tblScheduledDepartment ON "         \
    "tblScheduledDepartment.ScheduledDepartmentUUID = "                                        \
    "tblScheduledDepartmentAdditionalCrew.ScheduledDepartmentUUID WHERE "                      \
    "tblScheduledDepartment.StripBoardDayUUID = ? AND tblScheduledDepartment.DeletedFlag = 0 " \
    "AND tblScheduledDepartmentAdditionalCrew.DeletedFlag = 0"

const FinderText kCrewNotesOfDayForOwner(
    "SELECT NoteUUID FROM tblNote WHERE (PrivateFlag = 0 OR (PrivateFlag = 1 AND NoteOwnerUUID = "
    "?)) AND EntityUUID IN (SELECT ScheduledDepartmentUUID FROM tblScheduledDepartment WHERE "
    "StripBoardDayUUID = ? AND DeletedFlag = 0 UNION ALL " TARVO_LINES_OF_DAY(
        "ScheduledDepartmentAdditionalCrewUUID") ")");

const FinderText kTitlesOfDay(
    "SELECT DepartmentParticipantTitleUUID FROM tblDepartmentParticipantTitle WHERE "
    "DepartmentParticipantTitleUUID IN (SELECT "
    "tblScheduledDepartmentParticipant.DepartmentParticipantTitleUUID FROM "
    "tblScheduledDepartmentParticipant INNER JOIN tblScheduledDepartment ON "
    "tblScheduledDepartment.ScheduledDepartmentUUID = "
    "tblScheduledDepartmentParticipant.ScheduledDepartmentUUID WHERE "
    "tblScheduledDepartment.StripBoardDayUUID = ? AND tblScheduledDepartment.DeletedFlag = 0 AND "
    "tblScheduledDepartmentParticipant.DeletedFlag = 0 UNION ALL " TARVO_LINES_OF_DAY(
        "DepartmentParticipantTitleUUID") ")");

#undef TARVO_LINES_OF_DAY

}  // namespace

void retainScheduledCrewNotesForStripBoardDayUUIDNoteOwnerUUID(Production& production,
                                                               RecordList<Note>& list,
                                                               const QString& stripBoardDayUUID,
                                                               const QString& noteOwnerUUID) {
    retainRecordsFromRows(production, list, kCrewNotesOfDayForOwner,
                          {noteOwnerUUID, stripBoardDayUUID, stripBoardDayUUID});
}

void retainDepartmentParticipantTitlesForStripBoardDayUUID(
    Production& production, RecordList<DepartmentParticipantTitle>& list,
    const QString& stripBoardDayUUID) {
    retainRecordsFromRows(production, list, kTitlesOfDay, {stripBoardDayUUID, stripBoardDayUUID});
}

}  // namespace kestrin
