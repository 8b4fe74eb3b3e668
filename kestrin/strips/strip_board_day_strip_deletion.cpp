/*
 * Deletes placed strips together with what depends on the placement: the crew rows of strips that
 * thereby leave their board, and the calendar events. The public functions differ in how they
 * gather placements, from one record, a day or a strip, and then share one routine. Calendar work
 * waits in a list until the database commit has succeeded, so a failed delete here starts no
 * calendar change. Whether crew goes is decided by counting live placements after a placement's
 * delete, which makes the order of delete and count essential.
 */
#include "kestrin/strips/strip_board_day_strip_deletion.h"

#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/core/finder_text.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/transaction.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/shoot_day_calendar_export.h"
#include "kestrin/strips/strip_board_crew_repository.h"
#include "kestrin/strips/strip_department_repository.h"

namespace kestrin {

namespace {

// The inner join leaves out placements filed under a key that has no day row, so those do not hold
// the crew on the board.
const FinderText kCountPlacementsOfStripOnBoard(
    "SELECT COUNT(*) FROM tblStripBoardDayStrip p JOIN tblStripBoardDay d ON d.StripBoardDayUUID "
    "= p.StripBoardDayUUID WHERE p.StripUUID = ? AND d.StripBoardUUID = ? AND p.DeletedFlag = 0 "
    "AND d.DeletedFlag = 0");

// The crew of a strip belongs to the board, not to one day: it stays while the strip still stands
// on another live day of the board, and goes with the strip's last placement there. A failed count
// keeps the crew.
bool deleteCrewOfStripLeavingBoard(Production& production, const QString& stripUUID,
                                   const QString& stripBoardUUID, const QString& deleteGroupUUID) {
    const auto remaining =
        integerForQuery(production, kCountPlacementsOfStripOnBoard, {stripUUID, stripBoardUUID});
    if (!remaining || *remaining > 0) {
        return true;
    }
    RetainedRecords<StripDepartment> departments(production);
    retainStripDepartmentsForStripUUID(production, departments.list(), stripUUID);
    bool written = true;
    for (const auto& department : departments) {
        RetainedRecords<StripBoardStripDepartmentParticipant> crew(production);
        retainStripBoardStripDepartmentParticipantsForStripDepartmentUUIDForStripBoardUUID(
            production, crew.list(), department->stripDepartmentUUID(), stripBoardUUID);
        // A failed write does not stop the loop; the false result makes the caller abandon the
        // whole transaction.
        written = deleteRecordsWithGroupUUID(crew, deleteGroupUUID) && written;
    }
    return written;
}

// Deletes each placement of the list under the group in one transaction; the calendar steps
// follow once the deletes are kept.
bool deletePlacements(Production& production, const RecordList<StripBoardDayStrip>& placements,
                      const QString& deleteGroupUUID, EventStore* eventStore) {
    struct CalendarStep {
        StripBoardDayStripPtr placement;
        StripPtr strip;
    };
    std::vector<CalendarStep> calendarSteps;
    // Decided once for the list. Without a store the setting is not even read.
    const bool syncToCalendar =
        eventStore && settingValueForKey(production, QString::fromLatin1(KQSyncToDosToCalendar)) ==
                          QLatin1String("Y");

    Transaction transaction(production.database());
    bool written = true;
    for (const auto& placement : placements) {
        // The day supplies the board's key; when no day is found, the crew step below is skipped.
        const auto day =
            getRecordForUUID<StripBoardDay>(production, placement->stripBoardDayUUID());
        written = placement->deleteFromDatabaseWithGroupUUID(deleteGroupUUID) && written;
        releaseRecords(production, RecordList<StripBoardDayStrip>{placement}, true);
        if (day) {
            // The placement's own delete is already written, so the count covers the others. For a
            // strip on two days of a board, removing the first placement counts 1 and keeps the
            // crew, and removing the second counts 0 and deletes it.
            written = deleteCrewOfStripLeavingBoard(production, placement->stripUUID(),
                                                    day->stripBoardUUID(), deleteGroupUUID) &&
                      written;
        }
        // An empty calendarAppID means the placement has no event, so it adds no step.
        if (syncToCalendar && !placement->calendarAppID().isEmpty()) {
            calendarSteps.push_back(
                {placement, getRecordForUUID<Strip>(production, placement->stripUUID())});
        }
    }
    // A failed write skips the commit, and leaving without it undoes the deletes. In both failure
    // cases the gathered calendar steps are dropped.
    if (!written || !transaction.commit()) {
        return false;
    }
    for (const CalendarStep& step : calendarSteps) {
        // Without a context the answer comes on this thread before requestAccess returns, so the
        // removal is done while this production's connection is certainly open.
        eventStore->requestAccess(nullptr, [&production, eventStore, step](bool) {
            removeCalendarEventOfDeletedStripBoardDayStrip(production, *eventStore, *step.placement,
                                                           step.strip);
        });
    }
    return true;
}

}  // namespace

bool deleteStripBoardDayStrip(Production& production, const StripBoardDayStripPtr& placement,
                              const QString& deleteGroupUUID, EventStore* eventStore) {
    // A null placement counts as a failure, whereas a day or strip without placements, in the
    // functions below, does not.
    if (!placement) {
        return false;
    }
    return deletePlacements(production, {placement}, deleteGroupUUID, eventStore);
}

bool deleteStripBoardDayStripsForStripBoardDayUUID(Production& production,
                                                   const QString& stripBoardDayUUID,
                                                   const QString& deleteGroupUUID,
                                                   EventStore* eventStore) {
    // This list keeps its hold on the placements until the deletes and the calendar steps are both
    // over.
    RetainedRecords<StripBoardDayStrip> placements(production);
    retainStripBoardDayStripsForStripBoardDayUUID(production, placements.list(), stripBoardDayUUID);
    const bool done = deletePlacements(production, placements.list(), deleteGroupUUID, eventStore);
    placements.release(true);
    return done;
}

bool deleteStripBoardDayStripsForStripUUID(Production& production, const QString& stripUUID,
                                           const QString& deleteGroupUUID, EventStore* eventStore) {
    RetainedRecords<StripBoardDayStrip> placements(production);
    retainStripBoardDayStripsForStripUUID(production, placements.list(), stripUUID);
    const bool done = deletePlacements(production, placements.list(), deleteGroupUUID, eventStore);
    placements.release(true);
    return done;
}

}  // namespace kestrin
