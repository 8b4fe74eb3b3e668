// Finders of the scheduled crew calls of shoot days (ScheduledParticipant): live rows only, in
// the database's row order, each retained for the caller.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scheduled_participant.h"

#include <QString>

namespace kestrin {

// The crew member's calls on that shoot day.
void retainScheduledParticipantsForParticipantUUIDForStripBoardDayUUID(
    Production& production, RecordList<ScheduledParticipant>& list, const QString& participantUUID,
    const QString& stripBoardDayUUID);

}  // namespace kestrin
