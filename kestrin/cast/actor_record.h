// Operations of the actor record: the defaults of a new actor, its names for lists and call
// sheets, the orders in which lists of actors are shown, and its copy from a master actor.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/master_actor.h"

#include <QString>

namespace kestrin {

// ActorType.
inline constexpr qint64 kCastActor = 1;
inline constexpr qint64 kBackgroundActor = 2;
// CallSheetNameType.
inline constexpr qint64 kCallSheetActorName = 1;
inline constexpr qint64 kCallSheetCharacterName = 2;
inline constexpr qint64 kCallSheetAlias = 3;
// DataSharingStatus.
inline constexpr qint64 kNoDataSharing = 0;
inline constexpr qint64 kPendingInvite = 1;
inline constexpr qint64 kInvited = 2;
inline constexpr qint64 kSharingData = 3;
inline constexpr qint64 kRevoked = 4;
inline constexpr qint64 kPendingReInvite = 5;
inline constexpr qint64 kAccepted = 99;

// A new actor: call sheets on paper, available every weekday, with a stand-in, the character's
// name on call sheets; everything else empty or 0; nothing dirty.
ActorPtr newActor();

// "Anna Berg"; the one name that is set alone; "" without either.
QString fullName(const Actor& actor);
// "Berg, Anna"; the one name that is set alone; "" without either.
QString lastNameFirstName(const Actor& actor);
// The name of the first character (database order) the actor plays; fullName when none.
QString characterName(const Actor& actor);
// By CallSheetNameType: 3 the alias (also when empty), 2 characterName, otherwise fullName.
QString nameForCallSheet(const Actor& actor);

// Last names compared without regard to case; equal ones by the first names the same way
// (-1 the receiver first, 0 the same, +1 the other first).
int sortByLastNameFirstName(const Actor& receiver, const Actor& other);
// By the actors' first characters in type and number order; actors without a character first,
// ordered among themselves by name. Reads both actors' characters afresh.
int sortByCharacterOrder(const Actor& receiver, const Actor& other);
// Sorts a list with sortByCharacterOrder, reading each actor's first character once.
void sortActorsByCharacterOrder(Production& production, RecordList<Actor>& list);

// Fills the actor from the master actor through the setters: its key, names, agent, the master's
// TarvoSystemUUID as TarvoSystemUserUUID, contacts, data method, notes, SAG flag, weekdays and
// sides size. Every other column stays.
void copyMasterActor(Actor& actor, const MasterActor& masterActor);

}  // namespace kestrin
