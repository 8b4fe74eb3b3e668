/*
 * Carries the owner's names, department and title into the current user and the user's unit
 * memberships, inside a unit of work that the caller commits or rolls back. A second, separate
 * step gives the same names to the saved contact with the same account, using that record's own
 * save.
 */
#include "kestrin/crew/owner_department_update.h"

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/participant_lookups.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/records/master_participant.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/unit_participant.h"

namespace kestrin {

bool updateUserDepartmentAndTitle(Production& production, const QString& firstName,
                                  const QString& lastName, const QString& departmentUUID,
                                  const QString& titleUUID, UnitOfWork& work) {
    const auto user = production.currentUser();
    if (!user) {
        return false;
    }
    // The unit is told of the record before its fields change, so that a rollback knows to restore
    // it; the memberships below follow the same order.
    work.touch(user);
    user->setFirstName(firstName);
    user->setLastName(lastName);
    if (!work.save(user)) {
        return false;
    }
    RetainedRecords<UnitParticipant> memberships(production);
    retainUnitParticipantsForParticipantUUID(production, memberships.list(),
                                             user->participantUUID());
    for (const auto& membership : memberships) {
        work.touch(membership);
        membership->setDepartmentUUID(departmentUUID);
        membership->setDepartmentParticipantTitleUUID(titleUUID);
        if (!work.save(membership)) {
            return false;
        }
        // Set inside the loop, so a user without memberships keeps the department already held.
        user->setDepartmentUUID(departmentUUID);
    }
    // The first save of the user came before the department was set, so a second one is needed
    // once a membership has supplied it.
    return memberships.empty() || work.save(user);
}

bool renameSavedParticipantOfCurrentUser(Production& production, MasterData* masterData,
                                         const QString& firstName, const QString& lastName) {
    const auto user = production.currentUser();
    // Having nothing to rename counts as success, so false is left to mean that the save failed.
    if (!masterData || !user || user->tarvoSystemUserUUID().isEmpty()) {
        return true;
    }
    const auto saved =
        getMasterParticipantForTarvoSystemUserUUID(*masterData, user->tarvoSystemUserUUID());
    if (!saved) {
        return true;
    }
    saved->setFirstName(firstName);
    saved->setLastName(lastName);
    return saved->save();
}

}  // namespace kestrin
