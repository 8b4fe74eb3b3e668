// Where participants stand in the sharing of the file (DataSharingStatus, codes in
// participant_record.h): the lists of those to invite, invited and sharing, the hand-over of
// accepted invitations at publishing, and the rewrite of a temporary account key. Status changes
// themselves are saves of the participant, so a published production logs them.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/participant.h"

#include <QString>

namespace kestrin {

// Participants marked for an invitation (status 1 or 5); with includeUnAccepted, the invited ones
// (status 2) as well.
void retainUninvitedParticipants(Production& production, RecordList<Participant>& list,
                                 bool includeUnAccepted);
// Invited, or accepted but not yet confirmed to the service (status 2 or 99).
void retainInvitedNotAcceptedParticipants(Production& production, RecordList<Participant>& list);
// Every participant with a status other than 0, the file creator excepted.
void retainDataSharingParticipants(Production& production, RecordList<Participant>& list);
// A live participant, else a live actor, with status 2.
bool anyInvitedNotAcceptedParticipants(Production& production);
// A live participant, else a live actor, with status 1 or 5.
bool anyUninvitedParticipants(Production& production);
// "<key>|" for each live participant (not the creator) with status 99, whatever the day of the
// acceptance: one not yet reported stays listed until a report succeeds; "" for none.
QString acceptedButNotSharingParticipantUUIDs(Production& production);
// The permanent key replaces the temporary one, compared exactly, on every row.
void updateTempTarvoSystemUserUUIDWithPermanentUUID(Production& production,
                                                    const QString& temporaryUUID,
                                                    const QString& permanentUUID);

}  // namespace kestrin
