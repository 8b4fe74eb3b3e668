/*
 * Writes the owner's entries through kestrin in a unit of work that is committed as a whole or
 * rolled back, and after the commit renames the user's saved participant.
 */
#include "app/crew_views/owner_department_update.h"

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/owner_department_update.h"

namespace tarvo {

bool updateUserDepartmentAndTitle(kestrin::Production& production, kestrin::MasterData* masterData,
                                  const QString& firstName, const QString& lastName,
                                  const QString& departmentUUID, const QString& titleUUID) {
    kestrin::UnitOfWork work(production);
    // The commit is tried only when the writes succeeded; a failure of either ends in the same
    // rollback.
    if (!kestrin::updateUserDepartmentAndTitle(production, firstName, lastName, departmentUUID,
                                               titleUUID, work) ||
        !work.commit()) {
        work.rollback();
        return false;
    }
    // The production's entries are kept whether or not the saved participant takes the names.
    (void)kestrin::renameSavedParticipantOfCurrentUser(production, masterData, firstName, lastName);
    return true;
}

}  // namespace tarvo
