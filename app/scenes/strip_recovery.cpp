// The restore of deleted strips.

#include "app/scenes/strip_recovery.h"

#include "kestrin/breakdown/strip_department_element_repository.h"
#include "kestrin/breakdown/strip_department_repository.h"
#include "kestrin/core/transaction.h"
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
#include "kestrin/stripboards/strip_character_repository.h"
#include "kestrin/strips/strip_board_crew_repository.h"
#include "kestrin/strips/strip_department_additional_crew_repository.h"
#include "kestrin/strips/strip_extra_repository.h"
#include "kestrin/strips/strip_scene_repository.h"
#include "kestrin/strips/strip_script_part_repository.h"

#include <QSet>

namespace tarvo {

namespace {

using kestrin::Production;
using kestrin::RecordList;

// Clears the deleted flag of each record and saves it; false at the first save that fails.
template <class R>
bool restoreAll(const RecordList<R>& records) {
    // Records saved before a failure are not put back here; that is left to the rollback in
    // recoverDeletedStrips(). An empty list counts as success, so a strip without extras, for
    // example, does not stop the restore.
    for (const auto& record : records) {
        record->setDeletedFlag(0);
        if (!record->save()) {
            return false;
        }
    }
    return true;
}

template <class R, class Finder>
bool restoreDeleted(Production& production, const QString& key, Finder find) {
    // The finder fills the list with the deleted records that belong to the key. R has to be named
    // at each call, as it cannot be deduced from the arguments.
    kestrin::RetainedRecords<R> deleted(production);
    find(production, deleted.list(), key);
    return restoreAll(deleted.list());
}

// The board a placement stands on: its day's board, or the board it names itself (before the
// board's first day).
QString boardOfPlacement(Production& production, const kestrin::StripBoardDayStrip& placement) {
    // The placement's field holds the key of either a day or a board. When no day has that key, it
    // is taken as the board's own key and returned unchanged.
    const auto day = kestrin::getRecordForUUID<kestrin::StripBoardDay>(
        production, placement.stripBoardDayUUID());
    return day ? day->stripBoardUUID() : placement.stripBoardDayUUID();
}

bool restoreDepartments(Production& production, const QString& stripUUID) {
    kestrin::RetainedRecords<kestrin::StripDepartment> departments(production);
    kestrin::retainDeletedStripDepartmentsForStripUUID(production, departments.list(), stripUUID);
    if (!restoreAll(departments.list())) {
        return false;
    }
    // Goes on with the list fetched above: its departments are no longer flagged as deleted, so
    // asking for deleted ones again would not bring them up. Elements, additional crew and notes
    // are each found by the department's key.
    for (const auto& department : departments) {
        const QString key = department->stripDepartmentUUID();
        if (!restoreDeleted<kestrin::StripDepartmentElement>(
                production, key,
                kestrin::retainDeletedStripDepartmentElementsForStripDepartmentUUID) ||
            !restoreDeleted<kestrin::StripDepartmentAdditionalCrew>(
                production, key,
                kestrin::retainDeletedStripDepartmentAdditionalCrewsForStripDepartmentUUID) ||
            !restoreDeleted<kestrin::Note>(production, key,
                                           kestrin::retainDeletedNotesForEntityUUID)) {
            return false;
        }
    }
    return true;
}

bool restorePlacements(Production& production, const QString& stripUUID) {
    // Only the last place on each live board: every earlier move left a deleted placement too.
    kestrin::RetainedRecords<kestrin::StripBoardDayStrip> placements(production);
    kestrin::retainLatestDeletedStripBoardDayStripsOnLiveBoardsForStripUUID(
        production, placements.list(), stripUUID);
    if (!restoreAll(placements.list())) {
        return false;
    }
    // Collects the boards the strip has just returned to, which decide the crew rows restored
    // below. If it is back on boards A and B, a deleted crew row for board C stays deleted.
    QSet<QString> boards;
    for (const auto& placement : placements) {
        boards.insert(boardOfPlacement(production, *placement));
    }
    kestrin::RetainedRecords<kestrin::StripDepartment> departments(production);
    // This asks for the strip's departments without the deleted ones' finder, so it counts on
    // restoreDepartments() having cleared their flags first.
    kestrin::retainStripDepartmentsForStripUUID(production, departments.list(), stripUUID);
    for (const auto& department : departments) {
        kestrin::RetainedRecords<kestrin::StripBoardStripDepartmentParticipant> crew(production);
        kestrin::retainDeletedStripBoardStripDepartmentParticipantsForStripDepartmentUUID(
            production, crew.list(), department->stripDepartmentUUID());
        RecordList<kestrin::StripBoardStripDepartmentParticipant> onBoards;
        for (const auto& row : crew) {
            if (boards.contains(row->stripBoardUUID())) {
                onBoards.push_back(row);
            }
        }
        // With no restored placement the set of boards is empty, no crew row passes the test, and
        // this succeeds with nothing to save.
        if (!restoreAll(onBoards)) {
            return false;
        }
    }
    return true;
}

bool restoreStrip(Production& production, kestrin::Strip& strip) {
    const QString key = strip.stripUUID();
    strip.setDeletedFlag(0);
    // The strip's own record is saved first, and the chain stops at the first part that fails, so
    // later ones are not tried.
    if (!strip.save() ||
        !restoreDeleted<kestrin::StripCharacter>(
            production, key, kestrin::retainDeletedStripCharactersForStripUUID) ||
        !restoreDeleted<kestrin::StripExtra>(production, key,
                                             kestrin::retainDeletedStripExtrasForStripUUID)) {
        return false;
    }
    // Selections are found by the key of their script part and not by the strip's, so the parts
    // are kept in a list to walk through after they are restored.
    kestrin::RetainedRecords<kestrin::StripScriptPart> parts(production);
    kestrin::retainDeletedStripScriptPartsForStripUUID(production, parts.list(), key);
    if (!restoreAll(parts.list())) {
        return false;
    }
    for (const auto& part : parts) {
        if (!restoreDeleted<kestrin::StripScriptPartSelection>(
                production, part->stripScriptPartUUID(),
                kestrin::retainDeletedStripScriptPartSelectionsForStripScriptPartUUID)) {
            return false;
        }
    }
    // The order matters: restorePlacements() reads the strip's departments to find their crew, so
    // restoreDepartments() has to come before it. The && keeps that order and skips the rest after
    // a failure.
    return restoreDepartments(production, key) && restorePlacements(production, key) &&
           restoreDeleted<kestrin::StripScene>(production, key,
                                               kestrin::retainDeletedStripScenesForStripUUID);
}

}  // namespace

// Brings back all the strips or none. For each strip, restoreStrip() clears the deleted flag on
// the strip itself and then on what belongs to it, level by level. A false from any level comes
// straight up to here, where the one transaction around the whole list is rolled back: if the
// third strip fails, the first two are undone in the file as well.
bool recoverDeletedStrips(Production& production, const RecordList<kestrin::Strip>& strips) {
    kestrin::Transaction transaction(production.database());
    for (const auto& strip : strips) {
        if (!restoreStrip(production, *strip)) {
            transaction.rollback();
            return false;
        }
    }
    // A transaction that is not open has nothing to commit, so the answer is then true once each
    // strip was restored; otherwise the result of the commit decides.
    return !transaction.isOpen() || transaction.commit();
}

}  // namespace tarvo
