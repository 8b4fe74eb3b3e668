// The user's saved crew contacts (MasterParticipant): their starting values, texts and order, the
// copy from a production participant under the same key, and the existence tests of the master
// database (the row of the signed-in user is found with participant_lookups.h).

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/records/master_participant.h"
#include "kestrin/records/participant.h"

#include <QString>

namespace kestrin {

// A new master participant: DataMethod 1, SidesSize 2 (half-page sides; the record's own
// starting values), nothing dirty.
MasterParticipantPtr newMasterParticipant();

QString fullName(const MasterParticipant& participant);
QString lastNameFirstName(const MasterParticipant& participant);
QString cityStateCountry(const MasterParticipant& participant);
// Last name, then first name, without regard to case (no file-creator rule on this side).
int sortMasterParticipantByLastNameFirstName(const MasterParticipant& receiver,
                                             const MasterParticipant& other);

// Takes the participant's key, names, account (TarvoSystemUserUUID), address, contact, data
// method, signature and sides size; TarvoSystemUUID, photo, title, notes and DeletedFlag are left.
void copyFromParticipant(MasterParticipant& master, const Participant& participant);

// A live master participant with both names, compared without regard to case.
bool masterParticipantExistsWithFirstNameLastName(MasterData& masterData, const QString& firstName,
                                                  const QString& lastName);
// A live master participant with that e-mail address, compared without regard to case.
bool masterParticipantExistsWithEmailAddress(MasterData& masterData, const QString& emailAddress);

}  // namespace kestrin
