/*
 * Works from a shoot day through its shots and their link rows to scenes, and counts link rows to
 * tell whether a scene is in a shot. Both day queries share one walk, which hands over a scene
 * once per link, so each callback settles repeats itself: the scene list skips them, the episode
 * grouping keeps them.
 */
#include "kestrin/scenes/scene_shots.h"

#include "kestrin/continuity/shot_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/scenes/scene_queries.h"
#include "kestrin/scenes/scene_record.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/strips/scene_ordering.h"

namespace kestrin {

namespace {

// Has no DeletedFlag test, unlike the query below, so a scene whose links are all deleted still
// counts as being in a shot.
const FinderText kSceneInAnyShots("SELECT COUNT(*) FROM tblShotScene WHERE SceneUUID = ?");
const FinderText kSceneInOtherShots(
    "SELECT COUNT(*) FROM tblShotScene WHERE SceneUUID = ? AND ShotUUID <> ? AND DeletedFlag = 0");

// Each scene linked to a live shot of the day, per link, in the order read.
template <class Visit>
void forEachLinkedScene(Production& production, const QString& stripBoardDayUUID, Visit visit) {
    RetainedRecords<Shot> shots(production);
    retainShotsForStripBoardDayUUID(production, shots.list(), stripBoardDayUUID);
    for (const auto& shot : shots) {
        RetainedRecords<ShotScene> links(production);
        retainShotScenesForShotUUID(production, links.list(), shot->shotUUID());
        for (const auto& link : links) {
            // A link whose scene can't be found is passed over.
            if (const auto scene = getRecordForUUID<Scene>(production, link->sceneUUID())) {
                visit(scene);
            }
        }
    }
}

}  // namespace

void retainScenesForShotsOnStripBoardDayUUID(Production& production, RecordList<Scene>& list,
                                             const QString& stripBoardDayUUID) {
    if (stripBoardDayUUID.isEmpty()) {
        RecordList<Scene> scenes;
        retainScenesCurrent(production, scenes);
        sortWithComparison(scenes, sortBySortOrder);
        list.insert(list.end(), scenes.begin(), scenes.end());
        return;
    }
    forEachLinkedScene(production, stripBoardDayUUID, [&](const ScenePtr& scene) {
        if (!listContainsUUID(list, scene->sceneUUID())) {
            // The walk's scene brings no use for the caller's list, so the scene is retained again
            // by key; a plain RecordList keeps that use for the caller.
            RecordList<Scene> one;
            retainSceneForSceneUUID(production, one, scene->sceneUUID());
            list.insert(list.end(), one.begin(), one.end());
        }
    });
}

RecordList<Episode> episodesForStripBoardDayUUID(Production& production,
                                                 const QString& stripBoardDayUUID) {
    RecordList<Episode> episodes;
    forEachLinkedScene(production, stripBoardDayUUID, [&](const ScenePtr& scene) {
        const QString episodeKey = episodeUUID(*scene);
        for (const auto& episode : episodes) {
            if (episode->episodeUUID() == episodeKey) {
                episode->scenesForReport().push_back(scene);
                // Leaves only the callback; the walk goes on with the next link. A scene in two of
                // the day's shots is thus entered twice under its episode.
                return;
            }
        }
        auto episode = loadRecord<Episode>(production, episodeKey);
        episode->scenesForReport().push_back(scene);
        episodes.push_back(episode);
    });
    return episodes;
}

bool sceneInAnyShotsForSceneUUID(Production& production, const QString& sceneUUID) {
    return integerForQuery(production, kSceneInAnyShots, {sceneUUID}).value_or(0) > 0;
}

bool anyShotsForSceneUUIDExceptShotUUID(Production& production, const QString& sceneUUID,
                                        const QString& shotUUID) {
    // The keys are bound in the order of the question marks, scene first; both are strings, so a
    // swap would still compile.
    return integerForQuery(production, kSceneInOtherShots, {sceneUUID, shotUUID}).value_or(0) > 0;
}

}  // namespace kestrin
