/*
 * Removes a membership together with the rows that depend on it, or spreads a member over the
 * strips of its department. Both public functions collect their writes in a CrewCascade, whose
 * finish() gives the one result, so the loops do not stop at a failed write. The removal goes
 * board by board and day by day through the call sheets, then the board's crew rows, and ends with
 * the membership and its roles under the same delete group. The spreading walks boards, days,
 * placements and strip departments, and inserts where the person has no row.
 */
#include "kestrin/strips/unit_participant_deletion.h"

#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/calendar/unit_participant_role_repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/crew/crew_deletes.h"
#include "kestrin/crew/scheduled_department_participant_repository.h"
#include "kestrin/crew/scheduled_department_repository.h"
#include "kestrin/crew/scheduled_participant_repository.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/unit_participant_role.h"
#include "kestrin/strips/strip_board_crew_repository.h"
#include "kestrin/strips/strip_department_repository.h"

namespace kestrin {

namespace {

// Whether the person keeps another live membership in the unit and department: the per-board
// crew rows carry no title, so they belong to that other membership as much as to this one.
bool anotherMembershipKeepsCrewRows(Production& production, const UnitParticipant& membership) {
    // The membership being deleted is still live and turns up in this list, so it is left out by
    // key. Another membership in a different department does not count, because crew rows are
    // matched by department.
    RetainedRecords<UnitParticipant> memberships(production);
    retainUnitParticipantsForParticipantUUIDInUnitUUID(
        production, memberships.list(), membership.participantUUID(), membership.unitUUID());
    for (const auto& other : memberships) {
        if (other->key() != membership.key() &&
            other->departmentUUID() == membership.departmentUUID()) {
            return true;
        }
    }
    return false;
}

// The person's rows of one shoot day: the first row with the membership's title under each
// department (unless additional crew), then every call that no department lists any more.
void deleteCallSheetRowsOfDay(Production& production, CrewCascade& cascade,
                              const UnitParticipant& membership, const QString& stripBoardDayUUID,
                              const QString& group) {
    RetainedRecords<ScheduledParticipant> calls(production);
    retainScheduledParticipantsForParticipantUUIDForStripBoardDayUUID(
        production, calls.list(), membership.participantUUID(), stripBoardDayUUID);
    RetainedRecords<ScheduledDepartment> departments(production);
    retainScheduledDepartmentsForStripBoardDayUUID(production, departments.list(),
                                                   stripBoardDayUUID);
    // Each department is tried with each of the person's calls, since a row joins one of each.
    // Only the first row with the title is looked at: if that one is additional crew, nothing is
    // deleted for the pair.
    for (const auto& department : departments) {
        for (const auto& call : calls) {
            RetainedRecords<ScheduledDepartmentParticipant> rows(production);
            retainScheduledDepartmentParticipantsForScheduledDepartmentUUIDForScheduledParticipantUUIDForDepartmentParticipantTitleUUID(
                production, rows.list(), department->key(), call->key(),
                membership.departmentParticipantTitleUUID());
            if (!rows.empty() && rows.front()->additionalCrewFlag() == 0) {
                cascade.softDeleteRecord(rows.front(), group);
                rows.release(true);
            }
        }
    }
    // Runs after all departments are done, because a call may be listed under several. If a call
    // had a row in two departments and only one carried the title, the other row still lists it
    // and the call stays. A remaining additional-crew row keeps its call in the same way.
    for (const auto& call : calls) {
        bool listed = false;
        for (const auto& department : departments) {
            // Queried again, this time without the title, so that the deletes of the first pass
            // show and rows under other titles count.
            RetainedRecords<ScheduledDepartmentParticipant> rows(production);
            retainScheduledDepartmentParticipantsForScheduledDepartmentUUIDForScheduledParticipantUUID(
                production, rows.list(), department->key(), call->key());
            if (!rows.empty()) {
                listed = true;
                break;
            }
        }
        if (!listed) {
            cascade.softDeleteRecord(call, group);
            releaseRecords(production, RecordList<ScheduledParticipant>{call}, true);
        }
    }
}

}  // namespace

bool deleteUnitParticipantWithUUID(Production& production, const QString& unitParticipantUUID) {
    RetainedRecords<UnitParticipant> membership(production);
    // An empty key is never queried; the list stays empty and the function ends below before any
    // write.
    if (!unitParticipantUUID.isEmpty()) {
        membership.retain(queryForKey(UnitParticipant::tableDef(), unitParticipantUUID));
    }
    if (membership.empty()) {
        return false;
    }
    // A reference into the retained list, so the list has to outlive all uses of it. The
    // membership is deleted only after the last of them.
    const UnitParticipant& member = *membership.front();
    const QString group = stringWithUUID();
    const bool keepCrewRows = anotherMembershipKeepsCrewRows(production, member);
    CrewCascade cascade(production);

    RetainedRecords<StripBoard> boards(production);
    retainStripBoardsForUnitUUID(production, boards.list(), member.unitUUID());
    for (const auto& board : boards) {
        RetainedRecords<StripBoardDay> days(production);
        retainStripBoardDaysForStripBoardUUID(production, days.list(), board->key());
        for (const auto& day : days) {
            // Done even when the crew rows are kept, because call-sheet rows carry a title and can
            // be told apart by membership, which crew rows cannot.
            deleteCallSheetRowsOfDay(production, cascade, member, day->key(), group);
        }
        if (!keepCrewRows) {
            RetainedRecords<StripBoardStripDepartmentParticipant> crew(production);
            retainStripBoardStripDepartmentParticipantsForParticipantUUIDForStripBoardUUIDForDepartmentUUID(
                production, crew.list(), member.participantUUID(), board->key(),
                member.departmentUUID());
            cascade.softDelete(crew, group);
        }
    }

    RetainedRecords<UnitParticipantRole> roles(production);
    // Fetched by the membership's key before the membership is deleted, so that both go under one
    // group.
    retainUnitParticipantRolesForUnitParticipantUUID(production, roles.list(), member.key());
    cascade.softDelete(membership, group);
    cascade.softDelete(roles, group);
    return cascade.finish();
}

bool addUnitParticipantToAllStrips(Production& production, const UnitParticipant& membership) {
    CrewCascade cascade(production);
    RetainedRecords<StripBoard> boards(production);
    // Boards of every unit are taken, not just those of the membership's unit. The roles of the
    // strip's type are not consulted here either, unlike in UnitStripCrew.
    boards.retainAll();
    for (const auto& board : boards) {
        RetainedRecords<StripBoardDay> days(production);
        retainStripBoardDaysForStripBoardUUID(production, days.list(), board->key());
        for (const auto& day : days) {
            RetainedRecords<StripBoardDayStrip> placements(production);
            retainStripBoardDayStripsForStripBoardDayUUID(production, placements.list(),
                                                          day->key());
            for (const auto& placement : placements) {
                RetainedRecords<StripDepartment> sections(production);
                retainStripDepartmentForStripUUIDForDepartmentUUID(production, sections.list(),
                                                                   placement->stripUUID(),
                                                                   membership.departmentUUID());
                for (const auto& section : sections) {
                    // Looked up afresh for each placement, which keeps the rows unique. A strip
                    // placed on days 1 and 2 of one board gets its row at day 1, and day 2 finds
                    // it and moves on. The board is part of the lookup, so the same strip on a
                    // second board gets a row of its own.
                    RetainedRecords<StripBoardStripDepartmentParticipant> rows(production);
                    retainStripBoardStripDepartmentParticipantsForParticipantUUIDForStripBoardUUIDForStripDepartmentUUID(
                        production, rows.list(), membership.participantUUID(), board->key(),
                        section->key());
                    if (!rows.empty()) {
                        continue;
                    }
                    auto row = std::make_shared<StripBoardStripDepartmentParticipant>();
                    row->setStripBoardUUID(board->key());
                    row->setStripDepartmentUUID(section->key());
                    row->setParticipantUUID(membership.participantUUID());
                    // A failed insert is noted by the cascade and the loop goes on; the failure
                    // comes out through finish().
                    cascade.require(row->insertIntoDatabase(production, true));
                }
            }
        }
    }
    return cascade.finish();
}

}  // namespace kestrin
