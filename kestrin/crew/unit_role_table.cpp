/*
 * Reads the participant and role type of each live role in a unit with one join and groups the
 * rows into one set per participant.
 */
#include "kestrin/crew/unit_role_table.h"

#include "kestrin/core/value_queries.h"
#include "kestrin/records/unit_participant_role.h"

namespace kestrin {

namespace {

const FinderText kRolesOfUnit(
    "SELECT tblUnitParticipant.ParticipantUUID, tblUnitParticipantRole.UnitRoleType FROM "
    "tblUnitParticipant INNER JOIN tblUnitParticipantRole ON "
    "tblUnitParticipantRole.UnitParticipantUUID = tblUnitParticipant.UnitParticipantUUID WHERE "
    "tblUnitParticipant.UnitUUID = ? AND tblUnitParticipant.DeletedFlag = 0 AND "
    "tblUnitParticipantRole.DeletedFlag = 0");

}  // namespace

QHash<QString, QSet<qint64>> unitRoleTypesByParticipantForUnitUUID(Production& production,
                                                                   const QString& unitUUID) {
    QHash<QString, QSet<qint64>> roles;
    const std::optional<std::vector<QStringList>> rows =
        rowsForQuery(production, kRolesOfUnit, {unitUUID});
    if (!rows) {
        return roles;
    }
    for (const QStringList& row : *rows) {
        // operator[] creates the person's set at the first row, and later rows, also from a second
        // membership, add to it; a type that repeats is kept once.
        roles[row.value(0)].insert(row.value(1).toLongLong());
    }
    return roles;
}

}  // namespace kestrin
