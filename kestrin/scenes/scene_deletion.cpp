/*
 * Soft-deletes a scene after the rows that depend on it, and an episode by running the same scene
 * delete over the scenes of its script revisions. Each public delete opens a Transaction and
 * commits it in its last statement, so a return on failure leaves before the commit. Under
 * deleteEpisode the scene delete opens its Transaction while the episode's is still open, and the
 * delete group passed down ties the scenes' rows to the episode's. Lists are released with true
 * where their records should leave the cache before later reads.
 */
#include "kestrin/scenes/scene_deletion.h"

#include "kestrin/cast/character_deletion.h"
#include "kestrin/cast/character_in_scene_repository.h"
#include "kestrin/cast/character_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/strip.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/scenes/script_part_repository.h"
#include "kestrin/scenes/script_revision_repository.h"
#include "kestrin/strips/strip_deletion.h"
#include "kestrin/strips/strip_scene_repository.h"

namespace kestrin {

namespace {

// Deletes the strip when no live strip scene is left on it.
bool deleteStripIfEmpty(Production& production, const QString& stripUUID,
                        bool deleteStripBoardIfEmpty) {
    // The caller has deleted its own link by now, so the list holds what is left: a strip that
    // carried two scenes still shows one link and stays, a strip that carried one shows none.
    RetainedRecords<StripScene> remaining(production);
    retainStripScenesForStripUUID(production, remaining.list(), stripUUID);
    if (!remaining.empty()) {
        return true;
    }
    RetainedRecords<Strip> strip(production, queryForKey(Strip::tableDef(), stripUUID));
    if (strip.empty()) {
        return true;  // a strip that can't be found is left as it is
    }
    const bool deleted = deleteStrip(production, *strip.front(), deleteStripBoardIfEmpty);
    // Released whether or not the delete worked, so the cache doesn't keep serving the strip as it
    // was read here.
    strip.release(true);
    return deleted;
}

}  // namespace

bool deleteSceneUUIDInDeleteGroupUUIDDeleteStripBoardIfEmpty(Production& production,
                                                             const QString& sceneUUID,
                                                             const QString& deleteGroupUUID,
                                                             bool deleteStripBoardIfEmpty) {
    Transaction transaction(production.database());
    // deleteEpisode passes its own group, which puts the rows of all its scenes under one key; a
    // scene deleted alone can pass an empty one.
    const QString deleteGroup = deleteGroupUUID.isEmpty() ? stringWithUUID() : deleteGroupUUID;

    RetainedRecords<CharacterInScene> links(production);
    retainCharacterInScenesForSceneUUID(production, links.list(), sceneUUID);
    if (!deleteRecordsWithGroupUUID(links, deleteGroup)) {
        return false;
    }
    RetainedRecords<ScriptPart> parts(production);
    retainScriptPartsForSceneUUID(production, parts.list(), sceneUUID);
    if (!deleteRecordsWithGroupUUID(parts, deleteGroup)) {
        return false;
    }

    RetainedRecords<StripScene> stripScenes(production);
    retainStripScenesForSceneUUID(production, stripScenes.list(), sceneUUID);
    // The links go one by one, since a strip can be judged empty only after this scene's link to
    // it is gone. For a scene alone on strip A and sharing strip B, A is deleted and B stays.
    for (const auto& stripScene : stripScenes) {
        // Dropped from the cache at once, so the strip's own finder reads it as deleted.
        const bool deleted = stripScene->deleteFromDatabaseWithGroupUUID(deleteGroup);
        releaseRecords(production, RecordList<StripScene>{stripScene}, true);
        // The list still holds the record after its release from the cache, so its strip key can
        // be read here. A failed link delete skips the strip check.
        if (!deleted ||
            !deleteStripIfEmpty(production, stripScene->stripUUID(), deleteStripBoardIfEmpty)) {
            stripScenes.release(true);
            return false;
        }
    }
    stripScenes.release(true);

    RetainedRecords<Scene> scene(production);
    retainSceneForSceneUUID(production, scene.list(), sceneUUID);
    // The scene goes last, and the commit runs only when its delete succeeded.
    return deleteRecordsWithGroupUUID(scene, deleteGroup) && transaction.commit();
}

bool deleteStripsForSceneUUID(Production& production, const QString& sceneUUID) {
    Transaction transaction(production.database());
    RetainedRecords<StripScene> stripScenes(production);
    retainStripScenesForSceneUUID(production, stripScenes.list(), sceneUUID);
    for (const auto& stripScene : stripScenes) {
        RetainedRecords<StripScene> ofStrip(production);
        retainStripScenesForStripUUID(production, ofStrip.list(), stripScene->stripUUID());
        // This scene's link is still live here, so 1 means that the strip has no other link, and 2
        // or more keeps the strip. The scene delete asks after removing the link and so tests for
        // an empty list instead.
        if (ofStrip.size() == 1) {
            const auto strip = getRecordForUUID<Strip>(production, stripScene->stripUUID());
            // A strip that can't be found is passed over and its link is still deleted below. The
            // false asks the strip delete not to take a stripboard that becomes empty.
            if (strip && !deleteStrip(production, *strip, false)) {
                return false;
            }
        }
        if (!stripScene->deleteFromDatabaseWithGroupUUID(QString())) {
            return false;
        }
    }
    return transaction.commit();
}

bool deleteEpisode(Production& production, const QString& episodeUUID) {
    // Characters of the whole series have no episode: an empty key names none of them.
    if (episodeUUID.isEmpty()) {
        return false;
    }
    // A missing or deleted episode still takes the live rows that carry its key.
    const auto episode = getRecordForUUID<Episode>(production, episodeUUID);
    Transaction transaction(production.database());
    const QString deleteGroup = stringWithUUID();

    RetainedRecords<ScriptRevision> revisions(production);
    retainScriptRevisionsForEpisodeUUID(production, revisions.list(), episodeUUID);
    for (const auto& revision : revisions) {
        RetainedRecords<Scene> scenes(production);
        retainScenesForScriptRevisionUUID(production, scenes.list(),
                                          revision->scriptRevisionUUID());
        for (const auto& scene : scenes) {
            // A false from here has to end the whole episode delete: carrying on could commit an
            // episode with some of its scenes still live. The true lets stripboards emptied on the
            // way go too.
            if (!deleteSceneUUIDInDeleteGroupUUIDDeleteStripBoardIfEmpty(
                    production, scene->sceneUUID(), deleteGroup, true)) {
                scenes.release(true);
                revisions.release(true);
                return false;
            }
        }
        scenes.release(true);
        // The revision follows its scenes, which were found through its key.
        if (!revision->deleteFromDatabaseWithGroupUUID(deleteGroup)) {
            revisions.release(true);
            return false;
        }
    }
    revisions.release(true);

    RetainedRecords<Character> characters(production);
    retainCharactersForEpisodeUUID(production, characters.list(), episodeUUID);
    for (const auto& character : characters) {
        // Characters go through their own delete, which takes only the key and so can't be given
        // the episode's group.
        if (!deleteCharacterUUID(production, character->characterUUID())) {
            characters.release(true);
            return false;
        }
    }
    characters.release(true);

    if (episode) {
        if (!episode->deleteFromDatabaseWithGroupUUID(deleteGroup)) {
            return false;
        }
        // The episode leaves the kept episode list.
        releaseRecords(production, RecordList<Episode>{episode}, true);
    }
    return transaction.commit();
}

}  // namespace kestrin
