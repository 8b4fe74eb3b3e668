// The restore of deleted strips.

#include "kestrin/stripboards/strip_recovery.h"

#include "kestrin/notes/note_repository.h"
#include "kestrin/records/note.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/strip_board_strip_department_participant.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/records/strip_department_additional_crew.h"
#include "kestrin/records/strip_department_element.h"
#include "kestrin/records/strip_extra.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/records/strip_script_part.h"
#include "kestrin/records/strip_script_part_selection.h"
#include "kestrin/stripboards/recoverable_placements.h"
#include "kestrin/strips/strip_board_crew_repository.h"
#include "kestrin/strips/strip_character_repository.h"
#include "kestrin/strips/strip_department_additional_crew_repository.h"
#include "kestrin/strips/strip_department_element_repository.h"
#include "kestrin/strips/strip_department_repository.h"
#include "kestrin/strips/strip_extra_repository.h"
#include "kestrin/strips/strip_scene_repository.h"
#include "kestrin/strips/strip_script_part_repository.h"

#include <QSet>

namespace kestrin {

namespace {

// Clears the deleted flag of each record and saves it; false at the first save that fails.
template <class R>
bool restoreAll(const RecordList<R>& records) {
    // Records before the failing one are already saved and nothing here undoes them, so false must
    // reach the owner of the unit of work. An empty list gives true.
    for (const auto& record : records) {
        record->setDeletedFlag(0);
        if (!record->save()) {
            return false;
        }
    }
    return true;
}

// `find` fills the list with the deleted rows under `key`, and the restore starts only when the
// search is complete. R has to be named at each call because no argument reveals it; Finder is
// deduced. Finding no rows counts as success.
template <class R, class Finder>
bool restoreDeleted(Production& production, const QString& key, Finder find) {
    RetainedRecords<R> deleted(production);
    find(production, deleted.list(), key);
    return restoreAll(deleted.list());
}

// The board a placement stands on: its day's board, or the board it names itself (before the
// board's first day).
QString boardOfPlacement(Production& production, const StripBoardDayStrip& placement) {
    const auto day = getRecordForUUID<StripBoardDay>(production, placement.stripBoardDayUUID());
    return day ? day->stripBoardUUID() : placement.stripBoardDayUUID();
}

// The departments are restored first and kept in a list because their elements, additional crew
// and notes are found by department key. Only departments brought back by this call are visited,
// so rows deleted under a department that stayed live are not looked for.
bool restoreDepartments(Production& production, const QString& stripUUID) {
    RetainedRecords<StripDepartment> departments(production);
    retainDeletedStripDepartmentsForStripUUID(production, departments.list(), stripUUID);
    if (!restoreAll(departments.list())) {
        return false;
    }
    for (const auto& department : departments) {
        const QString key = department->stripDepartmentUUID();
        if (!restoreDeleted<StripDepartmentElement>(
                production, key, retainDeletedStripDepartmentElementsForStripDepartmentUUID) ||
            !restoreDeleted<StripDepartmentAdditionalCrew>(
                production, key,
                retainDeletedStripDepartmentAdditionalCrewsForStripDepartmentUUID) ||
            !restoreDeleted<Note>(production, key, retainDeletedNotesForEntityUUID)) {
            return false;
        }
    }
    return true;
}

// Restores the placements first, because the boards they stand on decide which crew rows may
// return. It runs after restoreDepartments, so that the department lookup below can find the
// departments just brought back.
bool restorePlacements(Production& production, const QString& stripUUID) {
    // Only the last place on each live board: every earlier move left a deleted placement too.
    RetainedRecords<StripBoardDayStrip> placements(production);
    retainLatestDeletedStripBoardDayStripsOnLiveBoardsForStripUUID(production, placements.list(),
                                                                   stripUUID);
    if (!restoreAll(placements.list())) {
        return false;
    }
    // A set, as only membership matters. It stays empty when no placement was restored, and then
    // no crew row is restored either.
    QSet<QString> boards;
    for (const auto& placement : placements) {
        boards.insert(boardOfPlacement(production, *placement));
    }
    RetainedRecords<StripDepartment> departments(production);
    retainStripDepartmentsForStripUUID(production, departments.list(), stripUUID);
    for (const auto& department : departments) {
        RetainedRecords<StripBoardStripDepartmentParticipant> crew(production);
        retainDeletedStripBoardStripDepartmentParticipantsForStripDepartmentUUID(
            production, crew.list(), department->stripDepartmentUUID());
        // The finder returns a department's deleted crew rows whatever their board, so they are
        // filtered here. With placements restored on boards A and B and deleted rows on A, B and
        // C, the rows of A and B return and the row of C stays deleted.
        RecordList<StripBoardStripDepartmentParticipant> onBoards;
        for (const auto& row : crew) {
            if (boards.contains(row->stripBoardUUID())) {
                onBoards.push_back(row);
            }
        }
        if (!restoreAll(onBoards)) {
            return false;
        }
    }
    return true;
}

// Restores the strip row, then what hangs under it, stopping at the first failure through
// short-circuit evaluation. The passed strip itself is changed, and its cleared flag stays in
// memory even when the save fails.
bool restoreStrip(Production& production, Strip& strip) {
    const QString key = strip.stripUUID();
    strip.setDeletedFlag(0);
    if (!strip.save() ||
        !restoreDeleted<StripCharacter>(production, key,
                                        retainDeletedStripCharactersForStripUUID) ||
        !restoreDeleted<StripExtra>(production, key, retainDeletedStripExtrasForStripUUID)) {
        return false;
    }
    // Held in a list of its own instead of going through restoreDeleted, because the keys of the
    // restored parts are needed to find their selections.
    RetainedRecords<StripScriptPart> parts(production);
    retainDeletedStripScriptPartsForStripUUID(production, parts.list(), key);
    if (!restoreAll(parts.list())) {
        return false;
    }
    for (const auto& part : parts) {
        if (!restoreDeleted<StripScriptPartSelection>(
                production, part->stripScriptPartUUID(),
                retainDeletedStripScriptPartSelectionsForStripScriptPartUUID)) {
            return false;
        }
    }
    // The order matters for the first two: restorePlacements looks up the strip's departments to
    // find their board crew.
    return restoreDepartments(production, key) && restorePlacements(production, key) &&
           restoreDeleted<StripScene>(production, key, retainDeletedStripScenesForStripUUID);
}

}  // namespace

// Strips are restored one by one, and the first failure ends the loop with the earlier strips
// already written. An empty list gives true.
bool recoverDeletedStrips(Production& production, const RecordList<Strip>& strips,
                          UnitOfWork& work) {
    for (const auto& strip : strips) {
        // restoreStrip saves its records directly, so this check is where the unit learns of the
        // outcome. Only the strip is passed along with it, not the rows restored under it.
        if (!work.check(restoreStrip(production, *strip), {strip})) {
            return false;
        }
    }
    return true;
}

}  // namespace kestrin
