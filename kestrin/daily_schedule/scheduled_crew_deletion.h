// The scheduled crew calls of a shoot day and their department assignments, and the delete of a
// day's crew calls with all their assignments under the caller's delete group. Works only through
// the production it is given, so a background job deletes through its own.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scheduled_department_participant.h"
#include "kestrin/records/scheduled_participant.h"

#include <QString>

namespace kestrin {

// The day's live scheduled crew calls, in row order.
void retainScheduledParticipantsForStripBoardDayUUID(Production& production,
                                                     RecordList<ScheduledParticipant>& list,
                                                     const QString& stripBoardDayUUID);
// The live department assignments of a crew call, crew and additional crew alike.
void retainScheduledDepartmentParticipantsForScheduledParticipantUUID(
    Production& production, RecordList<ScheduledDepartmentParticipant>& list,
    const QString& scheduledParticipantUUID);

// Soft-deletes each crew call of the day and then its assignments, all under the group; they
// leave the caches. Gives whether every delete was written (a failed one doesn't stop the rest).
bool deleteScheduledParticipantsForStripBoardDayUUID(const QString& stripBoardDayUUID,
                                                     const QString& deleteGroupUUID,
                                                     Production& production);

}  // namespace kestrin
