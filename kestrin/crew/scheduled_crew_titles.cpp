// The crew pane's titles of a shoot day.

#include "kestrin/crew/scheduled_crew_titles.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/row_retain.h"

namespace kestrin {

namespace {

// The titles are reached through the rows that name them: one branch goes through assignments, the
// other through additional-crew lines, each joined to its department for the day. A title named by
// three assignments and one line appears four times in the inner set but gives one row, since the
// outer select reads the title table and IN tests membership.
const FinderText kTitlesOfDay(
    "SELECT DepartmentParticipantTitleUUID FROM tblDepartmentParticipantTitle WHERE "
    "DepartmentParticipantTitleUUID IN (SELECT "
    "tblScheduledDepartmentParticipant.DepartmentParticipantTitleUUID FROM "
    "tblScheduledDepartmentParticipant INNER JOIN tblScheduledDepartment ON "
    "tblScheduledDepartment.ScheduledDepartmentUUID = "
    "tblScheduledDepartmentParticipant.ScheduledDepartmentUUID WHERE "
    "tblScheduledDepartment.StripBoardDayUUID = ? AND tblScheduledDepartment.DeletedFlag = 0 AND "
    "tblScheduledDepartmentParticipant.DeletedFlag = 0 UNION ALL SELECT "
    "tblScheduledDepartmentAdditionalCrew.DepartmentParticipantTitleUUID FROM "
    "tblScheduledDepartmentAdditionalCrew INNER JOIN tblScheduledDepartment ON "
    "tblScheduledDepartment.ScheduledDepartmentUUID = "
    "tblScheduledDepartmentAdditionalCrew.ScheduledDepartmentUUID WHERE "
    "tblScheduledDepartment.StripBoardDayUUID = ? AND tblScheduledDepartment.DeletedFlag = 0 AND "
    "tblScheduledDepartmentAdditionalCrew.DeletedFlag = 0)");

}  // namespace

void retainDepartmentParticipantTitlesForStripBoardDayUUID(
    Production& production, RecordList<DepartmentParticipantTitle>& list,
    const QString& stripBoardDayUUID) {
    // One day value for each branch of the union; both must be the same day.
    retainRecordsFromRows(production, list, kTitlesOfDay, {stripBoardDayUUID, stripBoardDayUUID});
}

}  // namespace kestrin
