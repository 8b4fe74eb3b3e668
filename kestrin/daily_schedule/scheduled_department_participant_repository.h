// Finders of the crew assignments of scheduled departments (ScheduledDepartmentParticipant): a
// crew call listed under a department of a shoot day with a title. Live rows only, in the
// database's row order, each retained for the caller.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scheduled_department_participant.h"

#include <QString>

namespace kestrin {

// The assignments of the crew call under the scheduled department, whatever their title or flag.
void retainScheduledDepartmentParticipantsForScheduledDepartmentUUIDForScheduledParticipantUUID(
    Production& production, RecordList<ScheduledDepartmentParticipant>& list,
    const QString& scheduledDepartmentUUID, const QString& scheduledParticipantUUID);
// The same with that title.
void retainScheduledDepartmentParticipantsForScheduledDepartmentUUIDForScheduledParticipantUUIDForDepartmentParticipantTitleUUID(
    Production& production, RecordList<ScheduledDepartmentParticipant>& list,
    const QString& scheduledDepartmentUUID, const QString& scheduledParticipantUUID,
    const QString& departmentParticipantTitleUUID);

}  // namespace kestrin
