/*
 * Answers permission questions about the current user by combining the flags on that user's
 * participant record with role queries on unit memberships. The role tests start from userUUID()
 * and stop at an empty key before a query runs. The three "manages" tests build on them and try
 * the file-owner flag first, so a file owner passes without a role in a unit.
 */
#include "app/crew_views/crew_rights.h"

#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/production.h"
#include "kestrin/records/participant.h"

namespace tarvo {

CrewRights::CrewRights(kestrin::Production& production) : m_production(production) {}

QString CrewRights::userUUID() const {
    const auto user = m_production.currentUser();
    return user ? user->participantUUID() : QString();
}

bool CrewRights::isFileOwner() const {
    const auto user = m_production.currentUser();
    return user && user->fileOwnerFlag() == 1;
}

bool CrewRights::hasFileOwnerFlag() const {
    const auto user = m_production.currentUser();
    // Wider than isFileOwner(): a flag of 2 passes here but fails there, so swapping the two tests
    // changes who gets access.
    return user && user->fileOwnerFlag() != 0;
}

bool CrewRights::isFileCreator() const {
    const auto user = m_production.currentUser();
    return user && user->fileCreatorFlag() == 1;
}

bool CrewRights::holdsRoleInUnit(const QString& unitUUID, qint64 unitRoleType) const {
    const QString user = userUUID();
    // The empty-key test must stay on the left, since it keeps the query from running with an
    // empty participant key when there is no current user.
    return !user.isEmpty() &&
           kestrin::participantUUIDHasRoleInUnitUUID(m_production, user, unitUUID, unitRoleType);
}

bool CrewRights::holdsRoleInAnyUnit(qint64 unitRoleType) const {
    const QString user = userUUID();
    return !user.isEmpty() &&
           kestrin::participantUUIDHasRoleForUnitRoleType(m_production, user, unitRoleType);
}

bool CrewRights::isScheduleOwnerOf(const QString& unitUUID) const {
    const QString user = userUUID();
    return !user.isEmpty() &&
           kestrin::participantUUIDIsScheduleOwnerForUnitUUID(m_production, user, unitUUID);
}

bool CrewRights::isDepartmentHeadOf(const QString& departmentUUID, const QString& unitUUID) const {
    const QString user = userUUID();
    return !user.isEmpty() && kestrin::participantUUIDIsDepartmentHeadForDepartmentUUIDInUnitUUID(
                                  m_production, user, departmentUUID, unitUUID);
}

bool CrewRights::managesParticipants() const {
    // Short-circuits: the membership queries run just for users who aren't file owners.
    return isFileOwner() || holdsRoleInAnyUnit(kestrin::kUnitRoleScheduleOwner) ||
           holdsRoleInAnyUnit(kestrin::kUnitRolePaperworkPA);
}

bool CrewRights::managesUnitCrew(const QString& unitUUID) const {
    return isFileOwner() || holdsRoleInUnit(unitUUID, kestrin::kUnitRoleScheduleOwner) ||
           holdsRoleInUnit(unitUUID, kestrin::kUnitRolePaperworkPA);
}

bool CrewRights::managesUnit(const QString& unitUUID) const {
    return isFileOwner() || isScheduleOwnerOf(unitUUID);
}

}  // namespace tarvo
