// Finders of participants by who they are: the participants of a Tarvo System account (the
// current user is the first of them), by e-mail address, and the master participant that stands
// for the signed-in user in the master database.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/master_participant.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/unit_participant.h"

#include <QString>

namespace kestrin {

// The live participants of the account, the stored key and the given one compared in lower case.
void retainParticipantsForTarvoSystemUserUUID(Production& production, RecordList<Participant>& list,
                                              const QString& userUUID);
// The last live participant whose stored key, lower-cased, equals the key as given (callers pass
// lower case); not retained for the caller. Null when none.
ParticipantPtr getParticipantForTarvoSystemUserUUID(Production& production,
                                                    const QString& userUUID);
// Whether a live participant holds exactly that key (case counts).
bool isParticipantForTarvoSystemUserUUID(Production& production, const QString& userUUID);
// The last live participant with that e-mail address, compared in lower case; not retained.
ParticipantPtr getParticipantForEmailAddress(Production& production, const QString& emailAddress);
// The key of the last live participant of the account in that production; empty when none.
QString getParticipantUUIDForTarvoSystemUserUUIDInProductionUUID(Production& production,
                                                                 const QString& userUUID,
                                                                 const QString& productionUUID);

// A new, uncached record of the last master participant whose TarvoSystemUserUUID equals the key
// exactly (case counts; soft-deleted rows too); null when none.
MasterParticipantPtr getMasterParticipantForTarvoSystemUserUUID(MasterData& masterData,
                                                                const QString& userUUID);
// The user's master participant, made (the key in lower case in both account columns) when there
// is none; null when it can't be written.
MasterParticipantPtr ensureMasterParticipantForTarvoSystemUserUUID(MasterData& masterData,
                                                                   const QString& userUUID);

}  // namespace kestrin
