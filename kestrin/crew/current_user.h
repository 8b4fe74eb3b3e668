// The current user of an open production (the participant bound to the signed-in Tarvo System
// account), the department whose rights it holds, the unit it works in by default and its script
// supervisor line.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/participant.h"

#include <QString>

namespace kestrin {

// Makes the first live participant of the account (keys compared in lower case) the production's
// current user, holding one use of it, and sets its permissions department. Without one the
// production has no current user. Gives the current user.
ParticipantPtr setCurrentUserForTarvoSystemUserUUID(Production& production,
                                                    const QString& userUUID);
// The participant's own department, else the department of its first unit membership (the main
// unit's memberships after all others); empty when it has neither.
QString permissionsDepartmentUUIDForParticipant(Production& production,
                                                const Participant& participant);

// The unit of the current user's first role, else the production's main unit.
QString defaultUnitForCurrentUser(Production& production);
// "<title> * <full name>[ * <phone>][ * <e-mail>]" of the current user; empty without one.
QString scriptSupervisorInfo(Production& production);

}  // namespace kestrin
