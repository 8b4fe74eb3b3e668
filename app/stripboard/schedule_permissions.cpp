/*
 * Answers what the current user may do on a board. Role and schedule-owner answers are looked up
 * on first use and kept until reset, while the file-owner flag is read afresh each time.
 * mayWorkOnStrip combines them with the strip's department and owner.
 */
#include "app/stripboard/schedule_permissions.h"

#include "kestrin/calendar/unit_role_queries.h"

namespace tarvo {

SchedulePermissions::SchedulePermissions(kestrin::Production& production)
    : m_production(production) {}

void SchedulePermissions::reset(const kestrin::StripBoardPtr& board) {
    m_board = board;
    // The kept answers belong to the former board's unit and must go with it.
    m_scheduleOwner.reset();
    m_paperworkPA.reset();
    m_departmentHead.reset();
}

bool SchedulePermissions::isFileOwner() const {
    const kestrin::ParticipantPtr user = currentUser();
    return user && user->fileOwnerFlag() == 1;
}

// The slot in `kept` must belong to this role type, since a filled slot is returned without
// looking at the type. A missing user or board is kept as false too.
bool SchedulePermissions::hasRole(qint64 unitRoleType, std::optional<bool>& kept) {
    if (!kept) {
        const kestrin::ParticipantPtr user = currentUser();
        kept = user && m_board &&
               kestrin::participantUUIDHasRoleInUnitUUID(m_production, user->participantUUID(),
                                                         m_board->unitUUID(), unitRoleType);
    }
    return *kept;
}

bool SchedulePermissions::isScheduleOwner() {
    if (!m_scheduleOwner) {
        const kestrin::ParticipantPtr user = currentUser();
        m_scheduleOwner = user && m_board &&
                          kestrin::participantUUIDIsScheduleOwnerForUnitUUID(
                              m_production, user->participantUUID(), m_board->unitUUID());
    }
    return *m_scheduleOwner;
}

bool SchedulePermissions::isPrivileged() {
    // The file-owner flag comes first, so a file owner needs no role query.
    return isFileOwner() || isScheduleOwner() ||
           hasRole(kestrin::kUnitRolePaperworkPA, m_paperworkPA);
}

bool SchedulePermissions::isDepartmentHead() {
    return hasRole(kestrin::kUnitRoleDepartmentHead, m_departmentHead);
}

bool SchedulePermissions::mayWorkOnStrip(const kestrin::Strip& strip) {
    const kestrin::ParticipantPtr user = currentUser();
    if (!user) {
        return false;
    }
    // Privilege counts only for strips without a department. A file owner who neither heads the
    // strip's department nor owns the strip is refused.
    if (strip.departmentUUID().isEmpty() && isPrivileged()) {
        return true;
    }
    // The two departments compare as they are: a head without a permissions department heads
    // the strips of no department.
    if (strip.departmentUUID() == user->permissionsDepartmentUUID() && isDepartmentHead()) {
        return true;
    }
    return strip.stripOwnerUUID() == user->participantUUID();
}

}  // namespace tarvo
