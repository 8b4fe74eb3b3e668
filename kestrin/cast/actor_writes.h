// The writes of the actors list: a new production actor of an actor type, a new saved actor of
// the user (each blank or with the names and contacts typed in the add-actor view), and the
// delete of a production actor not in use or of a saved actor. Each is one unit
// of work. Actors hold contact data: nothing here logs any of it.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/master_actor.h"

#include <QString>

namespace kestrin {

// A new actor of the production with only its production key and the actor type set (the type
// keeps it on its tab); it joins the cache with one use for the caller. None when the write failed.
ActorPtr addActorOfType(Production& production, qint64 actorType);
// A new saved actor of the online user; it joins the cache with one use for the caller.
MasterActorPtr addMasterActorForUser(MasterData& masterData, const QString& tarvoSystemUserUUID);

// What the add-actor view asks for a new actor.
struct NewActorNames {
    QString firstName;
    QString lastName;
    QString emailAddress;
    QString phone;
};
// A new actor of the production with the names and contacts, the actor type and half-page sides
// (SidesSize 2); it joins the cache with one use for the caller. None when the write failed.
ActorPtr addActorWithNames(Production& production, qint64 actorType, const NewActorNames& names);
// The same as a saved actor of the online user.
MasterActorPtr addMasterActorWithNames(MasterData& masterData, const QString& tarvoSystemUserUUID,
                                       const NewActorNames& names);

enum class ActorDeletion { Deleted, InUse, Failed };
// Soft-deletes the live actor of the key unless it is in use (asked again here, at the moment of
// the delete); it leaves the cache.
ActorDeletion deleteActorUUIDIfUnused(Production& production, const QString& actorUUID);
// Soft-deletes the live saved actor of the key; false when there is none or the write failed.
bool deleteMasterActorUUID(MasterData& masterData, const QString& masterActorUUID);

}  // namespace kestrin
