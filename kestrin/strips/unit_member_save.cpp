/*
 * Turns the state of the member editor into writes inside the caller's unit of work. A save
 * settles the person first, then the file-owner flag, then the role rows, and lastly the crew rows
 * on the strips, because each stage reads what the one before it wrote. Failures are passed to the
 * unit of work, which the caller ends; nothing is committed here. An empty key on the person or
 * the membership marks a record that is not stored yet and decides which stages run.
 */
#include "kestrin/strips/unit_member_save.h"

#include "kestrin/calendar/unit_participant_role_repository.h"
#include "kestrin/core/record_change.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/crew/file_owners.h"
#include "kestrin/strips/strip_crew_department_move.h"
#include "kestrin/strips/unit_strip_crew.h"

namespace kestrin {

namespace {

// Every live role row of the membership goes; the held rows are touched first.
bool deleteAllRoles(Production& production, UnitOfWork& work, const UnitParticipant& member,
                    const RecordList<UnitParticipantRole>& heldRoles) {
    // The delete below goes by the membership's key and not through these objects, so the unit of
    // work has to be told of each of them separately.
    for (const auto& role : heldRoles) {
        work.touch(role);
    }
    return work.check(deleteAllUnitParticipantRolesForUnitParticipantUUID(
        production, member.unitParticipantUUID()));
}

// The new person, inserted and named by the membership.
bool insertPerson(UnitOfWork& work, const ParticipantPtr& participant,
                  const UnitParticipantPtr& member, bool fileOwner) {
    // Set before the insert so that the flag is stored with the new row and needs no second write.
    if (fileOwner) {
        participant->setFileOwnerFlag(1);
    }
    if (!work.insert(participant)) {
        return false;
    }
    // The person's key is read only after the insert, since a new person comes in with an empty
    // one. The membership is changed in memory here and not saved.
    work.touch(member);
    member->setParticipantUUID(participant->participantUUID());
    return true;
}

}  // namespace

bool setUnitMemberDepartment(Production& production, UnitOfWork& work,
                             const UnitParticipantPtr& member, const QString& participantUUID,
                             const QString& departmentUUID, const QString& titleUUID) {
    // A missing membership is reported as a failed check, so the unit of work learns of it as well
    // as the caller.
    if (!member) {
        return work.check(false);
    }
    work.touch(member);
    member->setDepartmentUUID(departmentUUID);
    member->setDepartmentParticipantTitleUUID(titleUUID);
    // A person without a key is not stored yet and can have no crew rows to move, so the move is
    // skipped.
    if (!participantUUID.isEmpty() &&
        !moveStripCrewRowsToDepartment(production, participantUUID, member->unitUUID(),
                                       departmentUUID, work)) {
        return false;
    }
    return member->unitParticipantUUID().isEmpty() || work.save(member);
}

bool saveUnitMember(Production& production, UnitOfWork& work, const ParticipantPtr& participant,
                    const UnitParticipantPtr& member,
                    const RecordList<UnitParticipantRole>& heldRoles, const UnitMemberBoxes& boxes,
                    int& stripRowsChanged) {
    stripRowsChanged = 0;
    if (!participant || !member) {
        return work.check(false);
    }
    // Taken before insertPerson, after which the key no longer tells a new person from a stored
    // one.
    const bool existed = !participant->participantUUID().isEmpty();
    if (!existed && !insertPerson(work, participant, member, boxes.fileOwner)) {
        return false;
    }
    const bool memberStored = !member->unitParticipantUUID().isEmpty();
    // The editor shows a file owner's box alone: the roles the crew selection gave the owner are
    // not on the sheet, so a save that keeps the owner leaves them as they are.
    const bool staysFileOwner = existed && participant->fileOwnerFlag() == 1 && boxes.fileOwner;
    bool changed = false;
    if (existed) {
        if (participant->fileOwnerFlag() == 0 && boxes.fileOwner) {
            if (!writeRecordChange(work, participant,
                                   [](Participant& person) { person.setFileOwnerFlag(1); })) {
                return false;
            }
            if (memberStored && !deleteAllRoles(production, work, *member, heldRoles)) {
                return false;
            }
            // For the last file owner the third test fails: the flag stays at 1, no error is
            // given, and the role boxes below are still applied.
            changed = true;
        } else if (participant->fileOwnerFlag() == 1 && !boxes.fileOwner &&
                   anyOtherFileOwnerForParticipantUUID(production,
                                                       participant->participantUUID())) {
            if (!writeRecordChange(work, participant,
                                   [](Participant& person) { person.setFileOwnerFlag(0); })) {
                return false;
            }
            changed = true;
        }
    }
    // Neither branch above can have run in this case, so there is nothing to resync and
    // stripRowsChanged stays 0.
    if (staysFileOwner) {
        return true;
    }
    if (boxes.memberOnly && memberStored) {
        // Looked at before the delete, while the flags still show which roles were live. A
        // membership without live roles does not count as changed by this step.
        for (const auto& role : heldRoles) {
            changed = changed || role->deletedFlag() == 0;
        }
        if (!deleteAllRoles(production, work, *member, heldRoles)) {
            return false;
        }
    }
    // A row is written only where box and stored state differ. With a live row for type B, and
    // boxes A on and B off, A is inserted and B soft-deleted; a ticked box with a live row is left
    // alone. The deleted flag is tested so that a row already gone does not pass for a live one.
    for (const auto& [type, on] : boxes.roles) {
        UnitParticipantRolePtr row;
        for (const auto& role : heldRoles) {
            if (role->unitRoleType() == type && role->deletedFlag() == 0) {
                row = role;
                break;
            }
        }
        if (row && !on) {
            if (!work.softDelete(row)) {
                return false;
            }
            changed = true;
        } else if (!row && on && memberStored) {
            auto role = std::make_shared<UnitParticipantRole>();
            role->setUnitParticipantUUID(member->unitParticipantUUID());
            role->setUnitRoleType(type);
            if (!work.insert(role)) {
                return false;
            }
            changed = true;
        }
    }
    if (changed && existed && memberStored) {
        // Every live role of the membership counts, kept ones and new ones alike.
        const QSet<qint64> roles =
            unitRoleTypesOfMembership(production, member->unitParticipantUUID());
        const auto user = production.currentUser();
        // True only when the person being saved is the current user and a file owner; resyncMember
        // then lets them match the department-head role without holding it.
        const bool ownerSelf = user && user->fileOwnerFlag() == 1 &&
                               user->participantUUID() == participant->participantUUID();
        const UnitStripCrew strips(production, member->unitUUID());
        // The crew rows are written directly and not through the unit of work, so the outcome must
        // be handed to work.check. The fresh UUID is the delete group, and a non-empty one is what
        // permits resyncMember to delete.
        const UnitStripCrew::Writes writes =
            strips.resyncMember(*member, roles, ownerSelf, stringWithUUID());
        if (!work.check(writes.written)) {
            return false;
        }
        stripRowsChanged = writes.inserted + writes.deleted;
    }
    return true;
}

}  // namespace kestrin
