// Number swaps, merges and master actors cast, as writes of one unit of work.

#include "kestrin/cast/character_writes.h"

#include "kestrin/cast/actor_record.h"
#include "kestrin/cast/cast_changes.h"
#include "kestrin/cast/character_deletion.h"
#include "kestrin/cast/character_in_scene_repository.h"
#include "kestrin/cast/character_in_scene_versions.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/notes/master_attachment_copy.h"
#include "kestrin/records/character_in_scene.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/strips/strip_changes.h"
#include "kestrin/strips/strip_character_repository.h"

#include <algorithm>

namespace kestrin {

namespace {

// The signal waits for the commit, so observers that read the character again find the saved
// values, and a rolled back change is not announced.
void postCharacterChanged(UnitOfWork& work, const QString& characterUUID) {
    work.emitAfterCommit(&CastChanges::characterChanged, characterUUID);
}

// Moves each link of the merged character to the kept one, or deletes it under the group when
// `keptHasIt` says the kept character has that link already.
template <typename Link, typename KeptHasIt>
bool moveLinks(RetainedRecords<Link>& links, const QString& keptUUID, const QString& group,
               UnitOfWork& work, const KeptHasIt& keptHasIt) {
    for (const auto& link : links) {
        // The test runs for each link in turn, after the links before it were dealt with, so it is
        // asked against the state the merge has reached and not the one it began with.
        if (keptHasIt(*link)) {
            if (!work.softDelete(link, group)) {
                return false;
            }
            continue;
        }
        work.touch(link);
        link->setCharacterUUID(keptUUID);
        if (!work.save(link)) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The character takes the number passed in, not one read from the other, which takes the
// character's old number: with 4 on the character, 9 on the other and 9 passed, they end as 9 and
// 4. A lock flag of 1 on either refuses the swap before anything is touched.
bool swapCharacterNumbers(Production& /*production*/, const CharacterPtr& character,
                          const CharacterPtr& other, const QString& number, UnitOfWork& work) {
    if (!character || !other || other->numberLockedFlag() == 1 ||
        character->numberLockedFlag() == 1) {
        return work.check(false);
    }
    const QString stored = character->characterNumber();
    work.touch(other);
    work.touch(character);
    other->setCharacterNumber(stored);
    character->setCharacterNumber(number);
    if (!work.save(other) || !work.save(character)) {
        return false;
    }
    postCharacterChanged(work, other->characterUUID());
    postCharacterChanged(work, character->characterUUID());
    work.emitAfterCommit(&CastChanges::characterNumberChanged, QString());
    return true;
}

// The comma must stay without a blank after it, as series-wide alias matching compares the pieces
// untrimmed: "BOB" and "ROBERT" give "BOB,ROBERT", whose second piece equals "ROBERT", where a
// blank would make it " ROBERT" and lose the match.
QString mergedCharacterAlias(const QString& keptAlias, const QString& mergedName) {
    return keptAlias.isEmpty() ? mergedName : keptAlias + QLatin1Char(',') + mergedName;
}

bool mergeCharacters(Production& production, const CharacterPtr& merged, const CharacterPtr& kept,
                     UnitOfWork& work) {
    // Merging a character into itself has to be refused: the end of this method deletes the merged
    // one, which would then be the kept one too.
    if (!merged || !kept || merged->characterUUID() == kept->characterUUID() ||
        merged->deletedFlag() != 0 || kept->deletedFlag() != 0) {
        return work.check(false);
    }
    const QString keptUUID = kept->characterUUID();
    const QString group = stringWithUUID();
    work.touch(kept);
    kept->setAKA(mergedCharacterAlias(kept->aKA(), merged->characterName()));
    if (!work.save(kept)) {
        return false;
    }

    RetainedRecords<CharacterInScene> sceneLinks(production);
    retainCharacterInScenesForCharacterUUIDInEveryVersion(production, sceneLinks.list(),
                                                          merged->characterUUID());
    if (!moveLinks(sceneLinks, keptUUID, group, work, [&](const CharacterInScene& link) {
            RetainedRecords<CharacterInScene> inScene(production);
            retainCharacterInScenesForSceneUUID(production, inScene.list(), link.sceneUUID());
            // Should the link under test be in this list, it still carries the merged character's
            // UUID and can't match itself. The type must agree as well: where the kept character
            // is in the scene with type 1 alone, a link of type 2 is moved, not deleted.
            return std::any_of(inScene.begin(), inScene.end(), [&](const auto& other) {
                return other->characterUUID() == keptUUID && other->deletedFlag() == 0 &&
                       other->characterInSceneType() == link.characterInSceneType();
            });
        })) {
        return false;
    }

    RetainedRecords<StripCharacter> stripLinks(production);
    retainStripCharactersForCharacterUUID(production, stripLinks.list(), merged->characterUUID());
    // The strips that lose the merged character, and take the kept one where it was not.
    QStringList stripUUIDs;
    for (const auto& link : stripLinks) {
        // A strip may hold several links of the merged character; it is noted once so that it is
        // announced once.
        if (!stripUUIDs.contains(link->stripUUID())) {
            stripUUIDs.append(link->stripUUID());
        }
    }
    if (!moveLinks(stripLinks, keptUUID, group, work, [&](const StripCharacter& link) {
            RetainedRecords<StripCharacter> onStrip(production);
            retainStripCharactersForStripUUID(production, onStrip.list(), link.stripUUID());
            return std::any_of(onStrip.begin(), onStrip.end(), [&](const auto& other) {
                return other->characterUUID() == keptUUID && other->deletedFlag() == 0;
            });
        })) {
        return false;
    }

    // Comes after both moves, so that the links found above have gone over to the kept character
    // or been deleted before the merged character goes.
    if (!work.check(deleteCharacterUUID(production, merged->characterUUID()), {merged})) {
        return false;
    }
    // As the character delete announces, for both characters: open lists, boards and strip
    // windows read them again.
    work.emitAfterCommit(&CastChanges::charactersChanged);
    for (const QString& characterUUID : {merged->characterUUID(), keptUUID}) {
        work.emitAfterCommit(&CastChanges::characterInSceneChanged, characterUUID);
        work.emitAfterCommit(&StripChanges::characterStripsChanged, characterUUID);
    }
    for (const QString& stripUUID : stripUUIDs) {
        work.emitAfterCommit(&CastChanges::stripCharactersChanged, stripUUID);
    }
    return true;
}

// Master and production actor share one key, which gives three cases. A live actor is returned as
// it is, without a fresh copy of the master's fields. A stored but deleted one is overwritten from
// the master and revived. With no row at all, an actor is inserted and the master's attachments
// are copied. On failure the casting comes back without an actor.
MasterActorCasting productionActorForMasterActor(Production& production, MasterData& master,
                                                 const MasterActor& masterActor, qint64 actorType,
                                                 UnitOfWork& work) {
    const QString key = masterActor.masterActorUUID();
    if (key.isEmpty()) {
        work.check(false);
        return {};
    }
    MasterActorCasting casting;
    // An actor made from this saved actor before keeps its key: it is used (and revived when it
    // was deleted) rather than inserted twice.
    casting.actor = getRecordForUUID<Actor>(production, key);
    if (casting.actor) {
        return casting;
    }
    casting.actor = loadRecord<Actor>(production, key);
    // The look-up above found no live actor, so a row that loads here is taken for a deleted one;
    // the result chooses between save and insert below.
    const bool stored = casting.actor->loadFromPrimaryKey(key, production);
    copyMasterActor(*casting.actor, masterActor);
    casting.actor->setActorType(actorType);
    casting.actor->setProductionUUID(production.productionUUID());
    if (stored) {
        work.touch(casting.actor);
        casting.actor->setDeletedFlag(0);
    }
    if (!(stored ? work.save(casting.actor) : work.insert(casting.actor, false))) {
        return {};
    }
    if (!stored && !copyMasterAttachmentsForEntityUUID(production, master, key, key, work)) {
        return {};
    }
    // Look-ups by key find this object from now on, also those of the notification's observers;
    // a rollback takes it out again.
    addInsertedRecord(production, casting.actor);
    casting.heldUse = true;
    // The lambda holds its own pointer to the actor, which keeps it at hand until a rollback may
    // need it. The production is held by reference and must outlive the unit of work.
    work.onRollback([&production, actor = casting.actor] {
        releaseRecords(production, RecordList<Actor>{actor}, true);
    });
    return casting;
}

MasterActorCasting castMasterActorOnCharacter(Production& production, MasterData& master,
                                              const CharacterPtr& character,
                                              const MasterActor& masterActor, UnitOfWork& work) {
    if (!character) {
        work.check(false);
        return {};
    }
    MasterActorCasting casting =
        productionActorForMasterActor(production, master, masterActor, 1, work);
    if (!casting.actor) {
        return {};
    }
    const QString key = casting.actor->actorUUID();
    work.touch(character);
    character->setActorUUID(key);
    // An actor made a moment ago isn't undone here when this save fails; that is left to the
    // rollback of the unit of work.
    if (!work.save(character)) {
        return {};
    }
    postCharacterChanged(work, character->characterUUID());
    return casting;
}

}  // namespace kestrin
