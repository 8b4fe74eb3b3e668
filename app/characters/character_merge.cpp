// Merging two characters.

#include "app/characters/character_merge.h"

#include "kestrin/cast/character_deletion.h"
#include "kestrin/cast/character_in_scene_repository.h"
#include "kestrin/cast/character_in_scene_versions.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"
#include "kestrin/records/character_in_scene.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/stripboards/strip_character_repository.h"

#include <algorithm>

namespace tarvo {

using kestrin::CharacterInScene;
using kestrin::Production;
using kestrin::RetainedRecords;
using kestrin::StripCharacter;

namespace {

// Moves each link of the merged character to the kept one, or deletes it under the group when
// `keptHasIt` says the kept character has that link already. Gives whether all was written.
template <typename Link, typename KeptHasIt>
bool moveLinks(RetainedRecords<Link>& links, const QString& keptUUID, const QString& group,
               std::vector<std::shared_ptr<Link>>& touched, const KeptHasIt& keptHasIt) {
    for (const auto& link : links) {
        // Recorded before the write, so that a link whose own write fails is also among those read
        // again after the rollback.
        touched.push_back(link);
        // The comma expression sets the UUID first and then yields the result of save(), so both
        // branches give whether the write worked.
        const bool written = keptHasIt(*link) ? link->deleteFromDatabaseWithGroupUUID(group)
                                              : (link->setCharacterUUID(keptUUID), link->save());
        if (!written) {
            return false;
        }
    }
    return true;
}

// Cached records take their stored values again after a rollback.
template <typename R>
void reread(Production& production, const std::vector<std::shared_ptr<R>>& records) {
    for (const auto& record : records) {
        record->loadFromPrimaryKey(record->key(), production);
    }
}

}  // namespace

QString CharacterMerge::mergedAlias(const QString& keptAlias, const QString& mergedName) {
    // The comma has no space after it: alias "RED" and merged name "JOHN" give "RED,JOHN".
    return keptAlias.isEmpty() ? mergedName : keptAlias + QLatin1Char(',') + mergedName;
}

bool CharacterMerge::merge(Production& production, const kestrin::CharacterPtr& merged,
                           const kestrin::CharacterPtr& kept) {
    // Merging a character into itself would end with deleting the one to keep, hence the UUID
    // test. These refusals come before the transaction and before any setter, so there is nothing
    // to undo.
    if (!merged || !kept || merged->characterUUID() == kept->characterUUID() ||
        merged->deletedFlag() != 0 || kept->deletedFlag() != 0) {
        return false;
    }
    const QString keptUUID = kept->characterUUID();
    // One group for all repeated links deleted below, those of scenes and those of strips alike.
    const QString group = kestrin::stringWithUUID();
    kestrin::Transaction transaction(production.database());
    std::vector<std::shared_ptr<CharacterInScene>> scenes;
    std::vector<std::shared_ptr<StripCharacter>> strips;

    // This changes the cached record at once, before anything is committed, which is why the
    // failure path has to load `kept` again.
    kept->setAKA(mergedAlias(kept->aKA(), merged->characterName()));
    bool written = kept->save();

    RetainedRecords<CharacterInScene> sceneLinks(production);
    kestrin::retainCharacterInScenesForCharacterUUIDInEveryVersion(production, sceneLinks.list(),
                                                                   merged->characterUUID());
    // After a failed write the `written &&` tests skip all further writes, and control falls
    // through to the rollback.
    written = written &&
              moveLinks(sceneLinks, keptUUID, group, scenes, [&](const CharacterInScene& link) {
                  // Looked up anew for each link, after the earlier links of this loop have been
                  // written, instead of once for all scenes.
                  RetainedRecords<CharacterInScene> inScene(production);
                  kestrin::retainCharacterInScenesForSceneUUID(production, inScene.list(),
                                                               link.sceneUUID());
                  return std::any_of(inScene.begin(), inScene.end(), [&](const auto& other) {
                      // A repeat needs the same scene and the same type. If the kept character is
                      // in the scene with another type, the merged link is moved and both remain.
                      return other->characterUUID() == keptUUID && other->deletedFlag() == 0 &&
                             other->characterInSceneType() == link.characterInSceneType();
                  });
              });

    RetainedRecords<StripCharacter> stripLinks(production);
    kestrin::retainStripCharactersForCharacterUUID(production, stripLinks.list(),
                                                   merged->characterUUID());
    written =
        written && moveLinks(stripLinks, keptUUID, group, strips, [&](const StripCharacter& link) {
            RetainedRecords<StripCharacter> onStrip(production);
            kestrin::retainStripCharactersForStripUUID(production, onStrip.list(),
                                                       link.stripUUID());
            // Strip links are compared without a type: one live link of the kept character on the
            // strip is enough to make this one a repeat.
            return std::any_of(onStrip.begin(), onStrip.end(), [&](const auto& other) {
                return other->characterUUID() == keptUUID && other->deletedFlag() == 0;
            });
        });

    // Comes last, when the scene and strip links found above already name the kept character or
    // are deleted.
    written = written && kestrin::deleteCharacterUUID(production, merged->characterUUID());
    if (written && transaction.commit()) {
        return true;
    }
    // The rollback has to come before the loads: they read the database, and inside the open
    // transaction they would get the unfinished values back.
    transaction.rollback();
    kept->loadFromPrimaryKey(keptUUID, production);
    merged->loadFromPrimaryKey(merged->characterUUID(), production);
    reread(production, scenes);
    reread(production, strips);
    return false;
}

}  // namespace tarvo
