/*
 * Builds one pick per selected entry, hands the whole list to kestrin in a single unit of work,
 * then announces the strip rows. Control runs one way: collect, write, commit, emit. The signals
 * wait for the commit, so a listener that reads the production in response finds rows that were
 * kept. A failed write or commit leaves through the early return before the signal loop.
 */
#include "app/crew_views/selected_crew_writer.h"

#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/crew_changes.h"
#include "kestrin/strips/crew_picks.h"

#include <array>
#include <utility>

namespace tarvo {

namespace {

// The roles are written in this order.
constexpr std::array<std::pair<RoleBox, qint64>, 6> kRoleOrder{{
    {RoleBox::DepartmentHead, kestrin::kUnitRoleDepartmentHead},
    {RoleBox::ScheduleOwner, kestrin::kUnitRoleScheduleOwner},
    {RoleBox::PaperworkPA, kestrin::kUnitRolePaperworkPA},
    {RoleBox::StripboardApprover, kestrin::kUnitRoleStripBoardApprover},
    {RoleBox::CallSheetApprover, kestrin::kUnitRoleCallSheetApprover},
    {RoleBox::CallSheetReviewer, kestrin::kUnitRoleCallSheetReviewer},
}};

}  // namespace

SelectedCrewWrites addSelectedCrewToUnit(kestrin::Production& production,
                                         kestrin::MasterData* masterData,
                                         const std::vector<SelectParticipantForUnitPtr>& entries,
                                         const QString& notifiedUnitUUID) {
    std::vector<kestrin::CrewPick> picks;
    for (const auto& entry : entries) {
        // Callers may pass the full list of candidates: null entries and unselected ones are
        // skipped, and the rest keep their order.
        if (!entry || !entry->selected) {
            continue;
        }
        kestrin::CrewPick pick;
        // Just one of the two person fields is filled. Every source other than kSavedParticipant
        // takes the else branch and counts as a person of the production.
        if (entry->participantSource == SelectParticipantForUnit::kSavedParticipant) {
            pick.savedParticipant = entry->masterParticipant;
        } else {
            pick.participant = entry->participant;
        }
        pick.unitUUID = entry->unitUUID;
        pick.departmentUUID = entry->departmentUUID;
        pick.titleUUID = entry->titleUUID;
        pick.addToAllStrips = entry->addAsStripsParticipant;
        // Walking the table rather than the boxes fixes the order: with CallSheetApprover and
        // DepartmentHead checked, roleTypes holds the department head first. A box without a row
        // in the table is ignored.
        for (const auto& [box, type] : kRoleOrder) {
            if (entry->roles.isChecked(box)) {
                pick.roleTypes.push_back(type);
            }
        }
        picks.push_back(std::move(pick));
    }
    // One unit of work: a refused write leaves no member without its roles or strip rows (and no
    // saved participant half copied in).
    kestrin::UnitOfWork work(production);
    kestrin::CrewPickWrites made;
    // The commit is tried only after addCrewPicks succeeded, and a failure of either one rolls
    // back. The result is then a fresh value, not one built from `made`, so it reports written
    // false and both counts 0.
    if (!kestrin::addCrewPicks(production, masterData, picks, work, &made) || !work.commit()) {
        work.rollback();
        return SelectedCrewWrites{};
    }
    // Each crew row put on a strip is told on its own.
    for (int row = 0; row < made.stripRows; ++row) {
        // With stripRows 3 the signal goes out three times with the same unit key; with 0 it does
        // not go out here.
        Q_EMIT production.changes<kestrin::CrewChanges>().unitParticipantChanged(notifiedUnitUUID);
    }
    return SelectedCrewWrites{true, made.members, made.stripRows};
}

}  // namespace tarvo
