/*
 * Reads, tests and removes the roles attached to unit memberships. The list and the removal start
 * from a membership key, and the removal loads its rows through the list function; the test starts
 * from a unit and joins roles to memberships in a single count.
 */
#include "kestrin/calendar/unit_participant_role_repository.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

const FinderText kRolesOfMembership(
    "SELECT UnitParticipantRoleUUID FROM tblUnitParticipantRole WHERE UnitParticipantUUID = ?");
// Both flags are tested because a role row can still be live while its membership is deleted; such
// a role must not count for the unit.
const FinderText kCountRolesOfUnit(
    "SELECT COUNT(*) FROM tblUnitParticipantRole r "
    "JOIN tblUnitParticipant p ON p.UnitParticipantUUID = r.UnitParticipantUUID "
    "WHERE p.UnitUUID = ? AND r.UnitRoleType = ? AND r.DeletedFlag = 0 AND p.DeletedFlag = 0");

}  // namespace

void retainUnitParticipantRolesForUnitParticipantUUID(Production& production,
                                                      RecordList<UnitParticipantRole>& list,
                                                      const QString& unitParticipantUUID) {
    retainRecords(production, list, Query(kRolesOfMembership, {unitParticipantUUID}));
}

bool anyUnitParticipantRolesForUnitUUIDForUnitRoleType(Production& production,
                                                       const QString& unitUUID,
                                                       qint64 unitRoleType) {
    // A query that gives no value is treated as a count of 0, so a failed read answers that the
    // unit has no such role.
    return integerForQuery(production, kCountRolesOfUnit, {unitUUID, unitRoleType}).value_or(0) > 0;
}

bool deleteAllUnitParticipantRolesForUnitParticipantUUID(Production& production,
                                                         const QString& unitParticipantUUID) {
    RetainedRecords<UnitParticipantRole> roles(production);
    retainUnitParticipantRolesForUnitParticipantUUID(production, roles.list(), unitParticipantUUID);
    bool deleted = true;
    for (const auto& role : roles) {
        // The delete runs before `&& deleted`, so each role is tried even after one has failed. A
        // membership without live roles gives true.
        deleted = role->deleteFromDatabaseWithGroupUUID(QString()) && deleted;
    }
    roles.release(true);
    return deleted;
}

}  // namespace kestrin
