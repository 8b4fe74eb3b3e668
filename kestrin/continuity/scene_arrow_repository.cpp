/*
 * Runs the two scene arrow finders: each binds one key to a constant SQL text and has
 * retainRecords fill the caller's list with the live matches.
 */
#include "kestrin/continuity/scene_arrow_repository.h"

namespace kestrin {

namespace {

const FinderText kSceneArrowsOfScene(
    "SELECT SceneArrowUUID FROM tblSceneArrow WHERE SceneUUID = ? AND DeletedFlag = 0");
const FinderText kLiveLinksOfSceneArrow(
    "SELECT SceneArrowTakeUUID FROM tblSceneArrowTake WHERE SceneArrowUUID = ? AND "
    "DeletedFlag = 0");

}  // namespace

void retainSceneArrowsForSceneUUID(Production& production, RecordList<SceneArrow>& list,
                                   const QString& sceneUUID) {
    retainRecords(production, list, Query(kSceneArrowsOfScene, {sceneUUID}));
}

void retainSceneArrowTakesForSceneArrowUUID(Production& production,
                                            RecordList<SceneArrowTake>& list,
                                            const QString& sceneArrowUUID) {
    // Only the link's own DeletedFlag is tested, so the take it names may itself be deleted.
    retainRecords(production, list, Query(kLiveLinksOfSceneArrow, {sceneArrowUUID}));
}

}  // namespace kestrin
