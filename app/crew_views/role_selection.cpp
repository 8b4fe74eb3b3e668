/*
 * Works out what the current user may do with a unit member's role boxes and keeps the boxes
 * consistent with each other. The caller gets a standing for the unit, changes a box with
 * setChecked and then runs configure, which rebuilds the enabled states and applies the
 * exclusions. Until configure runs, boxes that exclude each other can both be on.
 */
#include "app/crew_views/role_selection.h"

#include "app/crew_views/crew_rights.h"
#include "kestrin/calendar/unit_role_queries.h"

namespace tarvo {

RoleStanding roleStandingForCurrentUser(kestrin::Production& production, const QString& unitUUID) {
    const CrewRights rights(production);
    // The first match wins: a user who is both schedule owner and paperwork PA of the unit gets
    // ScheduleOwner, the wider standing.
    if (rights.isFileOwner()) {
        return RoleStanding::FileOwner;
    }
    if (rights.holdsRoleInUnit(unitUUID, kestrin::kUnitRoleScheduleOwner)) {
        return RoleStanding::ScheduleOwner;
    }
    if (rights.holdsRoleInUnit(unitUUID, kestrin::kUnitRolePaperworkPA)) {
        return RoleStanding::PaperworkPA;
    }
    return RoleStanding::None;
}

qint64 unitRoleTypeForBox(RoleBox box) {
    switch (box) {
        case RoleBox::ScheduleOwner:
            return kestrin::kUnitRoleScheduleOwner;
        case RoleBox::StripboardApprover:
            return kestrin::kUnitRoleStripBoardApprover;
        case RoleBox::CallSheetApprover:
            return kestrin::kUnitRoleCallSheetApprover;
        case RoleBox::PaperworkPA:
            return kestrin::kUnitRolePaperworkPA;
        case RoleBox::DepartmentHead:
            return kestrin::kUnitRoleDepartmentHead;
        case RoleBox::CallSheetReviewer:
            return kestrin::kUnitRoleCallSheetReviewer;
        case RoleBox::FileOwner:
        case RoleBox::Participant:
            break;
    }
    return 0;
}

void RoleSelection::setChecked(RoleBox box, bool checked) {
    m_checked[index(box)] = checked && (box != RoleBox::FileOwner || m_hasFileOwnerBox);
}

bool RoleSelection::anyRoleChecked() const {
    // Starting at Participant skips the file-owner box, which relies on FileOwner being the first
    // enumerator.
    for (int i = index(RoleBox::Participant); i < kRoleBoxCount; ++i) {
        if (m_checked[i]) {
            return true;
        }
    }
    return false;
}

void RoleSelection::exclude(std::initializer_list<RoleBox> boxes) {
    for (const RoleBox box : boxes) {
        m_checked[index(box)] = false;
        m_enabled[index(box)] = false;
    }
}

void RoleSelection::configure(RoleStanding standing) {
    // Enabled states start afresh on each run, so a box comes back into use once the box that
    // excluded it is off. Its tick does not come back.
    m_enabled.fill(false);
    switch (standing) {
        case RoleStanding::FileOwner:
            m_enabled.fill(true);
            break;
        case RoleStanding::ScheduleOwner:
            m_enabled.fill(true);
            m_enabled[index(RoleBox::FileOwner)] = false;
            break;
        case RoleStanding::PaperworkPA:
            m_enabled[index(RoleBox::DepartmentHead)] = true;
            m_enabled[index(RoleBox::Participant)] = true;
            break;
        case RoleStanding::None:
            break;
    }
    // This follows the switch because two standings enable every box, and precedes the rules so
    // that a missing file-owner box cannot exclude the others.
    if (!m_hasFileOwnerBox) {
        m_checked[index(RoleBox::FileOwner)] = false;
        m_enabled[index(RoleBox::FileOwner)] = false;
    }
    // Each rule sees the states the rules before it left.
    using B = RoleBox;
    if (isChecked(B::FileOwner)) {
        exclude({B::Participant, B::ScheduleOwner, B::StripboardApprover, B::CallSheetApprover,
                 B::PaperworkPA, B::DepartmentHead, B::CallSheetReviewer});
    }
    if (isChecked(B::Participant)) {
        exclude({B::FileOwner, B::ScheduleOwner, B::StripboardApprover, B::CallSheetApprover,
                 B::PaperworkPA, B::DepartmentHead, B::CallSheetReviewer});
    }
    // The order settles conflicts: with DepartmentHead and ScheduleOwner both on, this rule turns
    // ScheduleOwner off, so the last rule no longer fires. The rules also disable boxes the
    // standing had allowed: for PaperworkPA with ScheduleOwner on, DepartmentHead and Participant
    // end up disabled too, leaving no box to use.
    if (isChecked(B::DepartmentHead)) {
        exclude({B::FileOwner, B::Participant, B::PaperworkPA, B::ScheduleOwner});
    }
    if (isChecked(B::PaperworkPA)) {
        exclude({B::FileOwner, B::DepartmentHead, B::Participant, B::ScheduleOwner});
    }
    if (isChecked(B::ScheduleOwner)) {
        exclude({B::FileOwner, B::DepartmentHead, B::Participant, B::PaperworkPA,
                 B::StripboardApprover});
    }
}

}  // namespace tarvo
