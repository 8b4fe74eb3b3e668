// The permission model of the views: the unit roles a membership holds and the membership tests
// that every view asks before it lets the current user change something. A role counts only
// while both its row and its membership are live; unit, participant and department rows are not
// consulted. Each test is one count run afresh on every call (see kept_count.h).

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

// Unit role codes (UnitRoleType); no role row means a plain crew member. Department group roles
// use the same codes.
inline constexpr qint64 kUnitRoleScheduleOwner = 1;
inline constexpr qint64 kUnitRoleStripBoardApprover = 2;
inline constexpr qint64 kUnitRoleCallSheetApprover = 3;
inline constexpr qint64 kUnitRolePaperworkPA = 4;
inline constexpr qint64 kUnitRoleDepartmentHead = 5;
inline constexpr qint64 kUnitRoleCallSheetReviewer = 6;

// A membership of the participant in the unit holds the code.
bool participantUUIDHasRoleInUnitUUID(Production& production, const QString& participantUUID,
                                      const QString& unitUUID, qint64 unitRoleType);
// A membership of the participant in any unit holds the code.
bool participantUUIDHasRoleForUnitRoleType(Production& production, const QString& participantUUID,
                                           qint64 unitRoleType);
// Whether the production's current user manages its shared records: the file owner, or a
// paperwork PA or schedule owner in any unit. No without a current user.
bool currentUserIsFileOwnerOrManager(Production& production);
// Code 1 in the unit; with an empty unit, in any unit.
bool participantUUIDIsScheduleOwnerForUnitUUID(Production& production,
                                               const QString& participantUUID,
                                               const QString& unitUUID);
// Code 2 in the unit; an empty unit matches only memberships whose unit is empty.
bool participantUUIDIsStripBoardApproverForUnitUUID(Production& production,
                                                    const QString& participantUUID,
                                                    const QString& unitUUID);
// Code 5 held by the participant's membership of that department in the unit: heading another
// department of the same unit does not count.
bool participantUUIDIsDepartmentHeadForDepartmentUUIDInUnitUUID(Production& production,
                                                                const QString& participantUUID,
                                                                const QString& departmentUUID,
                                                                const QString& unitUUID);

// Live memberships with those values.
bool participantUUIDIsParticipantInUnitUUID(Production& production, const QString& participantUUID,
                                            const QString& unitUUID);
bool participantUUIDIsParticipantInUnitUUIDInDepartmentUUID(Production& production,
                                                            const QString& participantUUID,
                                                            const QString& unitUUID,
                                                            const QString& departmentUUID);
bool participantUUIDIsParticipantInUnitUUIDInDepartmentUUIDWithTitle(
    Production& production, const QString& participantUUID, const QString& unitUUID,
    const QString& departmentUUID, const QString& departmentParticipantTitleUUID);

// The delete checks' membership counts: a live membership names the participant, department or
// title. An empty key counts only memberships whose column is empty.
bool anyUnitParticipantsForParticipantUUID(Production& production, const QString& participantUUID);
bool anyUnitParticipantsForDepartmentUUID(Production& production, const QString& departmentUUID);
bool anyUnitParticipantsForDepartmentParticipantTitleUUID(
    Production& production, const QString& departmentParticipantTitleUUID);

}  // namespace kestrin
