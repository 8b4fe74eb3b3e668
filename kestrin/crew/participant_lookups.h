// Finders of participants by who they are: the production participants and the master
// participant of a Tarvo System user (user keys are stored and compared in lower case), a
// participant's unit memberships, and the participants a shared file was sent to.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/master_participant.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/unit_participant.h"

#include <QString>

namespace kestrin {

// The live participants of the user, whatever the case of the stored key.
void retainParticipantsForTarvoSystemUserUUID(Production& production, RecordList<Participant>& list,
                                              const QString& userUUID);
// The live unit memberships of a participant, by their unit's sort order, then title.
void retainUnitParticipantsForParticipantUUID(Production& production,
                                              RecordList<UnitParticipant>& list,
                                              const QString& participantUUID);
// The live participants who were sent the file (a data-sharing status other than 0), its
// creator left out.
void retainSharingParticipants(Production& production, RecordList<Participant>& list);

// The live master participant of the user, not retained for the caller; null when none.
MasterParticipantPtr masterParticipantForTarvoSystemUserUUID(MasterData& masterData,
                                                             const QString& userUUID);
// The same, made (with the key in lower case) when the user has none; null when it can't be
// written.
MasterParticipantPtr ensureMasterParticipantForTarvoSystemUserUUID(MasterData& masterData,
                                                                   const QString& userUUID);

}  // namespace kestrin
