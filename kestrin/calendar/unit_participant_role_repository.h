// Roles of a person's membership in a unit (1 schedule owner, 2 stripboard approver, 3 call-sheet
// approver, 4 paperwork PA, 5 department head, 6 call-sheet reviewer; 0 none): the roles of a
// membership, whether a unit has a role of a type, and the removal of a membership's roles.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/unit_participant_role.h"

#include <QString>

namespace kestrin {

void retainUnitParticipantRolesForUnitParticipantUUID(Production& production,
                                                      RecordList<UnitParticipantRole>& list,
                                                      const QString& unitParticipantUUID);
// Whether a live membership of the unit holds a live role of the type.
bool anyUnitParticipantRolesForUnitUUIDForUnitRoleType(Production& production,
                                                       const QString& unitUUID,
                                                       qint64 unitRoleType);
// Soft-deletes every live role of the membership with the empty delete group; gives whether every
// row was written.
[[nodiscard]] bool deleteAllUnitParticipantRolesForUnitParticipantUUID(
    Production& production, const QString& unitParticipantUUID);

}  // namespace kestrin
