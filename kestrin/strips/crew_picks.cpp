/*
 * Turns crew picks into unit members with their roles and, where a pick asks for it, puts them on
 * the unit's strips. All writes go into the caller's unit of work, which is neither committed nor
 * rolled back here. The first failed write returns false and leaves the earlier inserts in that
 * unit for the caller to undo. Events and counts come after the loop, so on failure none are
 * queued and `writes` is untouched.
 */
#include "kestrin/strips/crew_picks.h"

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/crew_changes.h"
#include "kestrin/crew/saved_participant_copy.h"
#include "kestrin/crew/unit_participant_record.h"
#include "kestrin/records/unit_participant_role.h"
#include "kestrin/strips/unit_strip_crew.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <memory>

namespace kestrin {

bool addCrewPicks(Production& production, MasterData* masterData,
                  const std::vector<CrewPick>& picks, UnitOfWork& work, CrewPickWrites* writes) {
    CrewPickWrites made;
    QStringList addedPeople;
    const auto user = production.currentUser();
    // Each unit's boards are walked once for all its picks.
    QHash<QString, std::shared_ptr<UnitStripCrew>> stripsOfUnit;
    for (const CrewPick& pick : picks) {
        ParticipantPtr participant = pick.participant;
        // A saved participant takes precedence over pick.participant. Failing to make one ends the
        // whole call, while a pick with neither is merely skipped.
        if (pick.savedParticipant) {
            participant = participantFromMasterParticipant(
                production, masterData, *pick.savedParticipant, SavedParticipantCopy::Plain, work);
            if (!participant) {
                return false;
            }
        }
        if (!participant) {
            continue;
        }
        auto member = newUnitParticipant();
        member->setUnitUUID(pick.unitUUID);
        member->setDepartmentUUID(pick.departmentUUID);
        member->setParticipantUUID(participant->participantUUID());
        member->setDepartmentParticipantTitleUUID(pick.titleUUID);
        member->setAddToAllStripsFlag(pick.addToAllStrips ? 1 : 0);
        if (!work.insert(member)) {
            return false;
        }
        ++made.members;
        addedPeople.append(participant->participantUUID());
        QSet<qint64> newRoles;
        for (const qint64 type : pick.roleTypes) {
            auto role = std::make_shared<UnitParticipantRole>();
            role->setUnitParticipantUUID(member->unitParticipantUUID());
            role->setUnitRoleType(type);
            if (!work.insert(role)) {
                return false;
            }
            newRoles.insert(type);
        }
        if (!pick.addToAllStrips) {
            continue;
        }
        // The lookup creates an empty entry for a new unit, which is filled on first need; a unit
        // whose picks all leave addToAllStrips off gets no UnitStripCrew.
        auto& strips = stripsOfUnit[member->unitUUID()];
        if (!strips) {
            strips = std::make_shared<UnitStripCrew>(production, member->unitUUID());
        }
        // True only when the current user owns the file and is the very person being added;
        // without a user it is false.
        const bool ownerSelf = user && user->fileOwnerFlag() == 1 &&
                               user->participantUUID() == participant->participantUUID();
        const UnitStripCrew::Writes stripWrites = strips->addMember(*member, newRoles, ownerSelf);
        if (!work.check(stripWrites.written)) {
            return false;
        }
        made.stripRows += stripWrites.inserted;
    }
    // One event for each member made: a person picked for two units is announced twice.
    for (const QString& person : addedPeople) {
        work.emitAfterCommit(&CrewChanges::unitParticipantAddedRemoved, person);
    }
    if (writes) {
        *writes = made;
    }
    return true;
}

}  // namespace kestrin
