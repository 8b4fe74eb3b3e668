/*
 * Repoints a participant's crew rows from the strip section they sit in to another department's
 * section on the same strip. Rows are found by participant alone, narrowed to boards of one unit
 * in the loop, and saved one by one through the caller's unit of work.
 */
#include "kestrin/strips/strip_crew_department_move.h"

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_strip_department_participant.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/strips/strip_board_crew_repository.h"
#include "kestrin/strips/strip_department_repository.h"

namespace kestrin {

bool moveStripCrewRowsToDepartment(Production& production, const QString& participantUUID,
                                   const QString& unitUUID, const QString& departmentUUID,
                                   UnitOfWork& work) {
    RetainedRecords<StripBoardStripDepartmentParticipant> rows(production);
    retainStripBoardStripDepartmentParticipantsForParticipantUUID(production, rows.list(),
                                                                  participantUUID);
    for (const auto& row : rows) {
        const auto board = getRecordForUUID<StripBoard>(production, row->stripBoardUUID());
        const auto section =
            getRecordForUUID<StripDepartment>(production, row->stripDepartmentUUID());
        // A row whose board or section is not found is passed over and does not count as a
        // failure.
        if (!board || board->unitUUID() != unitUUID || !section) {
            continue;
        }
        const auto moved = getStripDepartmentForStripUUIDForDepartmentUUID(
            production, section->stripUUID(), departmentUUID);
        // Where the strip has no section of the target department, the row keeps its present one.
        if (moved) {
            work.touch(row);
            row->setStripDepartmentUUID(moved->key());
            // Rows saved before a failure are not put back here; that is left to the caller's unit
            // of work.
            if (!work.save(row)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace kestrin
