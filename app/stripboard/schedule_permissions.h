// What the current user may do on one stripboard: whether they are the file owner or the board's
// schedule owner, whether they may work on (select, drag, relocate) a strip, and whether they count
// as privileged when a new strip or banner is made. The unit role tests are each one query, so the
// answers for the board are asked once and kept until the board or the user changes.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"

#include <optional>

namespace tarvo {

// Main thread only; the production outlives it.
class SchedulePermissions {
public:
    explicit SchedulePermissions(kestrin::Production& production);

    // Forgets the kept answers (another board, another user, changed roles).
    void reset(const kestrin::StripBoardPtr& board);

    kestrin::ParticipantPtr currentUser() const { return m_production.currentUser(); }
    bool isFileOwner() const;
    // A schedule owner (unit role 1) of the board's unit.
    bool isScheduleOwner();
    // The file owner or the board's schedule owner: may move and relocate days.
    bool mayManageDays() { return isFileOwner() || isScheduleOwner(); }
    // The file owner, the schedule owner or a paperwork PA (unit role 4) of the board's unit.
    bool isPrivileged();
    // A department head (unit role 5) in the board's unit.
    bool isDepartmentHead();
    // The strip rule: a strip of no department for the privileged; a strip of the user's
    // permissions department (none for none) for a department head of the unit; any strip the
    // user owns. A file
    // owner is held to the last two rules for a strip that has a department.
    bool mayWorkOnStrip(const kestrin::Strip& strip);

private:
    bool hasRole(qint64 unitRoleType, std::optional<bool>& kept);

    kestrin::Production& m_production;
    kestrin::StripBoardPtr m_board;
    std::optional<bool> m_scheduleOwner;
    std::optional<bool> m_paperworkPA;
    std::optional<bool> m_departmentHead;
};

}  // namespace tarvo
