#include "app/crew_views/owner_department_update.h"

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/transaction.h"
#include "kestrin/crew/participant_lookups.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/records/master_participant.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/unit_participant.h"

namespace tarvo {

bool updateUserDepartmentAndTitle(kestrin::Production& production, kestrin::MasterData* masterData,
                                  const QString& firstName, const QString& lastName,
                                  const QString& departmentUUID, const QString& titleUUID) {
    const auto user = production.currentUser();
    if (!user) {
        return false;
    }
    const QString oldFirst = user->firstName();
    const QString oldLast = user->lastName();
    const QString oldDepartment = user->departmentUUID();
    kestrin::Transaction transaction(production.database());
    user->setFirstName(firstName);
    user->setLastName(lastName);
    bool written = user->save();
    kestrin::RetainedRecords<kestrin::UnitParticipant> memberships(production);
    kestrin::retainUnitParticipantsForParticipantUUID(production, memberships.list(),
                                                      user->participantUUID());
    for (const auto& membership : memberships) {
        if (!written) {
            break;
        }
        membership->setDepartmentUUID(departmentUUID);
        membership->setDepartmentParticipantTitleUUID(titleUUID);
        written = membership->save();
        user->setDepartmentUUID(departmentUUID);
    }
    if (written && !memberships.empty()) {
        written = user->save();
    }
    if (!written || (transaction.isOpen() && !transaction.commit())) {
        transaction.rollback();
        // The cached records show what the file holds again.
        user->setFirstName(oldFirst);
        user->setLastName(oldLast);
        user->setDepartmentUUID(oldDepartment);
        return false;
    }
    if (masterData && !user->tarvoSystemUserUUID().isEmpty()) {
        if (const auto saved = kestrin::getMasterParticipantForTarvoSystemUserUUID(
                *masterData, user->tarvoSystemUserUUID())) {
            saved->setFirstName(firstName);
            saved->setLastName(lastName);
            saved->save();
        }
    }
    return true;
}

}  // namespace tarvo
