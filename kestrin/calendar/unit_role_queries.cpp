/*
 * Answers yes-or-no questions about a participant's roles and memberships by counting rows. Each
 * public test picks a count text and lists its values in the order of the question marks;
 * roleCounted or membershipCounted then turns the count into a bool. Role tests join the role row
 * to its membership, so unit and department are checked on the membership that holds the role. The
 * functions keep no state between calls, so a changed row shows in the next answer.
 */
#include "kestrin/calendar/unit_role_queries.h"

#include "kestrin/catalogue_tables.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/records/participant.h"

namespace kestrin {

namespace {

// Unit is absent from the conditions, so one role in one unit is enough for a yes.
const FinderText kRoleInAnyUnit(
    "SELECT COUNT(tblUnitParticipantRole.UnitParticipantRoleUUID) FROM tblUnitParticipantRole "
    "INNER JOIN tblUnitParticipant ON tblUnitParticipant.UnitParticipantUUID = "
    "tblUnitParticipantRole.UnitParticipantUUID WHERE tblUnitParticipant.ParticipantUUID = ? "
    "AND tblUnitParticipantRole.UnitRoleType = ? AND tblUnitParticipantRole.DeletedFlag = 0 "
    "AND tblUnitParticipant.DeletedFlag = 0");
// The unit is the last value, after the role code, although participantUUIDHasRoleInUnitUUID takes
// it before the code. The values must follow the text, not the parameter list.
const FinderText kRoleInUnit(
    "SELECT COUNT(tblUnitParticipantRole.UnitParticipantRoleUUID) FROM tblUnitParticipantRole "
    "INNER JOIN tblUnitParticipant ON tblUnitParticipant.UnitParticipantUUID = "
    "tblUnitParticipantRole.UnitParticipantUUID WHERE tblUnitParticipant.ParticipantUUID = ? "
    "AND tblUnitParticipantRole.UnitRoleType = ? AND tblUnitParticipantRole.DeletedFlag = 0 "
    "AND tblUnitParticipant.DeletedFlag = 0 AND tblUnitParticipant.UnitUUID = ?");
// Unit and department are both tested on the joined membership. Someone who heads department A and
// is a plain member of department B in the same unit counts for A but not for B.
const FinderText kRoleInUnitForDepartment(
    "SELECT COUNT(tblUnitParticipantRole.UnitParticipantRoleUUID) FROM tblUnitParticipantRole "
    "INNER JOIN tblUnitParticipant ON tblUnitParticipant.UnitParticipantUUID = "
    "tblUnitParticipantRole.UnitParticipantUUID WHERE tblUnitParticipant.ParticipantUUID = ? "
    "AND tblUnitParticipantRole.UnitRoleType = ? AND tblUnitParticipantRole.DeletedFlag = 0 "
    "AND tblUnitParticipant.DeletedFlag = 0 AND tblUnitParticipant.UnitUUID = ? "
    "AND tblUnitParticipant.DepartmentUUID = ?");

// The membership texts read one table and ignore roles, so a member without any role row counts
// too.
const FinderText kMembershipsInUnit(
    "SELECT COUNT(UnitParticipantUUID) FROM tblUnitParticipant WHERE ParticipantUUID = ? AND "
    "UnitUUID = ? AND DeletedFlag = 0");
const FinderText kMembershipsInUnitDepartment(
    "SELECT COUNT(UnitParticipantUUID) FROM tblUnitParticipant WHERE ParticipantUUID = ? AND "
    "UnitUUID = ? AND DepartmentUUID = ? AND DeletedFlag = 0");
// The conditions are joined with AND on a single row. A membership with the right department and
// another with the right title do not add up to a match.
const FinderText kMembershipsInUnitDepartmentTitle(
    "SELECT COUNT(UnitParticipantUUID) FROM tblUnitParticipant WHERE ParticipantUUID = ? AND "
    "UnitUUID = ? AND DepartmentUUID = ? AND DepartmentParticipantTitleUUID = ? AND "
    "DeletedFlag = 0");

// This text and the next two filter on one column only and so count across all units. One live
// membership anywhere is enough.
const FinderText kMembershipsOfParticipant(
    "SELECT COUNT(UnitParticipantUUID) FROM tblUnitParticipant WHERE ParticipantUUID = ? AND "
    "DeletedFlag = 0");
const FinderText kMembershipsOfDepartment(
    "SELECT COUNT(UnitParticipantUUID) FROM tblUnitParticipant WHERE DepartmentUUID = ? AND "
    "DeletedFlag = 0");
const FinderText kMembershipsOfTitle(
    "SELECT COUNT(UnitParticipantUUID) FROM tblUnitParticipant WHERE "
    "DepartmentParticipantTitleUUID = ? AND DeletedFlag = 0");

// Shares its body with membershipCounted; the two names only show at the call which kind of row is
// counted. The values must match the question marks of the text in number and order.
bool roleCounted(Production& production, const FinderText& finder, const QVariantList& values) {
    return countIsPositive(production, finder, values);
}

bool membershipCounted(Production& production, const FinderText& finder,
                       const QVariantList& values) {
    return countIsPositive(production, finder, values);
}

}  // namespace

bool participantUUIDHasRoleInUnitUUID(Production& production, const QString& participantUUID,
                                      const QString& unitUUID, qint64 unitRoleType) {
    // The parameters come as unit, then code, but are bound as code, then unit, to suit
    // kRoleInUnit.
    return roleCounted(production, kRoleInUnit, {participantUUID, unitRoleType, unitUUID});
}

bool participantUUIDHasRoleForUnitRoleType(Production& production, const QString& participantUUID,
                                           qint64 unitRoleType) {
    return roleCounted(production, kRoleInAnyUnit, {participantUUID, unitRoleType});
}

bool currentUserIsFileOwnerOrManager(Production& production) {
    const auto user = production.currentUser();
    // Must come first, as the tests below read the user's flag and key.
    if (!user) {
        return false;
    }
    // The tests stop at the first yes: a file owner costs no query, a paperwork PA one, and anyone
    // else two. The roles are looked up across units, so a schedule owner of a single unit passes
    // for the whole production.
    return user->fileOwnerFlag() == 1 ||
           participantUUIDHasRoleForUnitRoleType(production, user->participantUUID(),
                                                 kUnitRolePaperworkPA) ||
           participantUUIDHasRoleForUnitRoleType(production, user->participantUUID(),
                                                 kUnitRoleScheduleOwner);
}

bool participantUUIDIsScheduleOwnerForUnitUUID(Production& production,
                                               const QString& participantUUID,
                                               const QString& unitUUID) {
    // An empty unit widens the question to all units instead of matching nothing. Callers that
    // mean one particular unit must make sure its key is set, or a schedule owner of some other
    // unit gets a yes.
    if (unitUUID.isEmpty()) {
        return participantUUIDHasRoleForUnitRoleType(production, participantUUID,
                                                     kUnitRoleScheduleOwner);
    }
    return participantUUIDHasRoleInUnitUUID(production, participantUUID, unitUUID,
                                            kUnitRoleScheduleOwner);
}

bool participantUUIDIsStripBoardApproverForUnitUUID(Production& production,
                                                    const QString& participantUUID,
                                                    const QString& unitUUID) {
    // Has no branch for an empty unit, unlike the schedule owner test above. The key goes to the
    // query as it is, so an approver elsewhere gains nothing from an empty unit.
    return participantUUIDHasRoleInUnitUUID(production, participantUUID, unitUUID,
                                            kUnitRoleStripBoardApprover);
}

bool participantUUIDIsDepartmentHeadForDepartmentUUIDInUnitUUID(Production& production,
                                                                const QString& participantUUID,
                                                                const QString& departmentUUID,
                                                                const QString& unitUUID) {
    // Goes to roleCounted directly because participantUUIDHasRoleInUnitUUID cannot narrow by
    // department. The order is participant, code, unit, department, so the last two parameters are
    // bound in reverse.
    return roleCounted(production, kRoleInUnitForDepartment,
                       {participantUUID, kUnitRoleDepartmentHead, unitUUID, departmentUUID});
}

bool participantUUIDIsParticipantInUnitUUID(Production& production, const QString& participantUUID,
                                            const QString& unitUUID) {
    // A yes says only that the participant belongs to the unit. It gives no role, so permission
    // checks need the role tests above.
    return membershipCounted(production, kMembershipsInUnit, {participantUUID, unitUUID});
}

bool participantUUIDIsParticipantInUnitUUIDInDepartmentUUID(Production& production,
                                                            const QString& participantUUID,
                                                            const QString& unitUUID,
                                                            const QString& departmentUUID) {
    // A participant can belong to the unit through another department; this test is then no while
    // participantUUIDIsParticipantInUnitUUID is yes.
    return membershipCounted(production, kMembershipsInUnitDepartment,
                             {participantUUID, unitUUID, departmentUUID});
}

bool participantUUIDIsParticipantInUnitUUIDInDepartmentUUIDWithTitle(
    Production& production, const QString& participantUUID, const QString& unitUUID,
    const QString& departmentUUID, const QString& departmentParticipantTitleUUID) {
    // The narrowest of the membership tests: a yes here means the department test and the unit
    // test also say yes for the same keys, but not the other way round.
    return membershipCounted(
        production, kMembershipsInUnitDepartmentTitle,
        {participantUUID, unitUUID, departmentUUID, departmentParticipantTitleUUID});
}

bool anyUnitParticipantsForParticipantUUID(Production& production, const QString& participantUUID) {
    // Deleted memberships do not count, so a participant whose memberships have all been
    // soft-deleted gives no.
    return membershipCounted(production, kMembershipsOfParticipant, {participantUUID});
}

bool anyUnitParticipantsForDepartmentUUID(Production& production, const QString& departmentUUID) {
    return membershipCounted(production, kMembershipsOfDepartment, {departmentUUID});
}

bool anyUnitParticipantsForDepartmentParticipantTitleUUID(
    Production& production, const QString& departmentParticipantTitleUUID) {
    // The title is matched by its key alone, without participant, unit or department, so a single
    // live membership with that title in any unit gives yes.
    return membershipCounted(production, kMembershipsOfTitle, {departmentParticipantTitleUUID});
}

}  // namespace kestrin
