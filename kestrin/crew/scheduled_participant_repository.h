// The scheduled crew calls of shoot days (ScheduledParticipant; a new call has OwnCallFlag 1): the
// orders by name and by date, and the finders by crew member and day. Live rows only, in the
// database's row order, each retained for the caller. The day's calls, and their delete with
// their assignments, are in scheduled_crew_deletion.h.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scheduled_participant.h"

#include <QString>

namespace kestrin {

// Two crew members as the call sheet lists them: the file creator first, then last and first name
// ignoring case; one person takes one place (the file creator too); a missing one comes last.
int compareCrewMembers(const Participant* first, const Participant* second);
// By the crew members: the file creator first, then last and first name ignoring case; two calls
// of one crew member take the same place; calls whose participant is missing or soft-deleted come
// last, equal among themselves.
int sortByParticipantLastNameFirstName(Production& production, const ScheduledParticipant& receiver,
                                       const ScheduledParticipant& other);
// The same, then the calendar dates of the calls' days, the earlier first; a day without a date
// comes last.
int sortByLastNameFirstNameDate(Production& production, const ScheduledParticipant& receiver,
                                const ScheduledParticipant& other);

// Every day's calls of the crew member.
void retainScheduledParticipantsForParticipantUUID(Production& production,
                                                   RecordList<ScheduledParticipant>& list,
                                                   const QString& participantUUID);
// The crew member's calls on that shoot day.
void retainScheduledParticipantsForParticipantUUIDForStripBoardDayUUID(
    Production& production, RecordList<ScheduledParticipant>& list, const QString& participantUUID,
    const QString& stripBoardDayUUID);
// The crew member's first live call on the day; not held for the caller.
ScheduledParticipantPtr getScheduledParticipantForParticipantUUIDInStripBoardDayUUID(
    Production& production, const QString& participantUUID, const QString& stripBoardDayUUID);
// Whether the crew member has a live call on the day; no when the count fails (logged).
bool participantUUIDIsScheduledParticipantForStripBoardDayUUID(Production& production,
                                                               const QString& participantUUID,
                                                               const QString& stripBoardDayUUID);

// The day's live scheduled crew calls, in row order.
void retainScheduledParticipantsForStripBoardDayUUID(Production& production,
                                                     RecordList<ScheduledParticipant>& list,
                                                     const QString& stripBoardDayUUID);
// The same calls with their keys read first, for a caller whose calls another list holds
// already (an edit of the crew pane's rows): rows are read only for the calls not held.
void retainHeldScheduledParticipantsForStripBoardDayUUID(Production& production,
                                                         RecordList<ScheduledParticipant>& list,
                                                         const QString& stripBoardDayUUID);

}  // namespace kestrin
