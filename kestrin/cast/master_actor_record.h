// Operations of the user's master actors (tblMasterActor of the master database): the defaults of
// a new one, its names and order, and its copy from a production actor, which keeps the actor's
// key so that the two carry the same UUID.

#pragma once

#include "kestrin/records/actor.h"
#include "kestrin/records/master_actor.h"

#include <QString>

namespace kestrin {

// A new master actor: call sheets on paper, Monday to Friday, half-page sides; everything else
// empty or 0; nothing dirty.
MasterActorPtr newMasterActor();

// "Anna Berg"; the one name that is set alone; "" without either.
QString fullName(const MasterActor& masterActor);
// "Berg, Anna"; the one name that is set alone; "" without either.
QString lastNameFirstName(const MasterActor& masterActor);
// Last names ignoring case, then first names ignoring case.
int sortByLastNameFirstName(const MasterActor& receiver, const MasterActor& other);

// Takes through the setters the actor's key, names, agent, the actor's TarvoSystemUserUUID as
// TarvoSystemUUID, contacts, data method, notes, SAG flag, weekdays and sides size. The owner,
// DeletedFlag and head shot stay; nothing is written.
void copyActor(MasterActor& masterActor, const Actor& actor);

}  // namespace kestrin
