// Writes of one character that touch several rows: two characters swapping numbers, one character
// folded into another, and a saved actor of the master database cast. Each runs in the caller's
// unit of work; its notifications follow the commit.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/character.h"
#include "kestrin/records/master_actor.h"

#include <QString>

namespace kestrin {

// `other` takes the character's stored number and the character takes `number`; refused (nothing
// written) when either number is locked. Announces both characters and the numbering.
bool swapCharacterNumbers(Production& production, const CharacterPtr& character,
                          const CharacterPtr& other, const QString& number, UnitOfWork& work);

// The alias of the kept character after a merge: the merged name, after a comma when the kept
// character has an alias already.
QString mergedCharacterAlias(const QString& keptAlias, const QString& mergedName);
// Folds `merged` into `kept` (two different live characters): the kept one takes the merged name
// as an alias and its links to scenes (in every script version) and strips; a link that would
// repeat one the kept character has already is deleted; then the merged character is deleted with
// its elements, notes and attachments. Announces the characters as a whole.
bool mergeCharacters(Production& production, const CharacterPtr& merged, const CharacterPtr& kept,
                     UnitOfWork& work);

// What casting a saved actor gives: the production actor (none when it could not be written), and
// whether it was read or made here and put into the cache with one use for the caller, who gives
// the use back (releaseRecords) once committed; a rollback takes it out of the cache again.
struct MasterActorCasting {
    ActorPtr actor;
    bool heldUse = false;
};
// The production actor of the saved actor's key, used as it is when live, else revived (when
// deleted) or made from the saved actor with `actorType` and its attachments.
MasterActorCasting productionActorForMasterActor(Production& production, MasterData& master,
                                                 const MasterActor& masterActor, qint64 actorType,
                                                 UnitOfWork& work);
// Casts a saved actor of the master database on the character: the production actor of its key
// (revived when deleted) or a new one copied from it with its attachments. Announces the
// character.
MasterActorCasting castMasterActorOnCharacter(Production& production, MasterData& master,
                                              const CharacterPtr& character,
                                              const MasterActor& masterActor, UnitOfWork& work);

}  // namespace kestrin
