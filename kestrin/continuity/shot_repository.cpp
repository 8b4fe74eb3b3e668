#include "kestrin/continuity/shot_repository.h"

#include "kestrin/core/statement.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/platform/logging.h"

namespace kestrin {

namespace {

const FinderText kShotsForScene(
    "SELECT DISTINCT tblShotScene.ShotUUID FROM tblShotScene WHERE tblShotScene.SceneUUID = ? "
    "AND tblShotScene.DeletedFlag = 0");
const FinderText kShotsForStripBoardDay(
    "SELECT ShotUUID FROM tblShot WHERE StripBoardDayUUID = ? AND DeletedFlag = 0");
const FinderText kShotScenesForShot(
    "SELECT ShotSceneUUID FROM tblShotScene WHERE ShotUUID = ? AND DeletedFlag = 0");
const FinderText kShotsForScenesInEpisode(
    "SELECT COUNT(*) FROM tblShotScene JOIN tblScene ON tblScene.SceneUUID = "
    "tblShotScene.SceneUUID JOIN tblScriptRevision ON tblScriptRevision.ScriptRevisionUUID = "
    "tblScene.ScriptRevisionUUID WHERE tblScriptRevision.EpisodeUUID = ? AND "
    "tblShotScene.DeletedFlag = 0 AND tblScene.DeletedFlag = 0 AND "
    "tblScriptRevision.DeletedFlag = 0");

}  // namespace

void retainShotsForSceneUUID(Production& production, RecordList<Shot>& list,
                             const QString& sceneUUID) {
    retainRecords(production, list, Query(kShotsForScene, {sceneUUID}));
}

void retainShotsForStripBoardDayUUID(Production& production, RecordList<Shot>& list,
                                     const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kShotsForStripBoardDay, {stripBoardDayUUID}));
}

void retainShotScenesForShotUUID(Production& production, RecordList<ShotScene>& list,
                                 const QString& shotUUID) {
    retainRecords(production, list, Query(kShotScenesForShot, {shotUUID}));
}

bool anyShotsForScenesInEpisode(Production& production, const QString& episodeUUID) {
    const auto count = integerForQuery(production, kShotsForScenesInEpisode, {episodeUUID});
    if (!count) {
        repository_detail::logRetainFailure(production, Shot::tableDef());
        return false;
    }
    return *count > 0;
}

}  // namespace kestrin
