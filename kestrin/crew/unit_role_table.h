// The unit roles of a whole unit's crew read at once, for lists that test every member's roles
// (the role filter of the units window): one query instead of one per member and role.

#pragma once

#include "kestrin/core/production.h"

#include <QHash>
#include <QSet>
#include <QString>

namespace kestrin {

// For each participant with a live membership of the unit, the codes of the live roles of those
// memberships (a person with two memberships holds the roles of both). Participants without a
// role are absent. Empty when the query can't be made.
QHash<QString, QSet<qint64>> unitRoleTypesByParticipantForUnitUUID(Production& production,
                                                                   const QString& unitUUID);

}  // namespace kestrin
