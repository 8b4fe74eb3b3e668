/*
 * Finds scene lines and their take links, and tells whether a line covers a circled take. The
 * finders fill the caller's list through retainRecords, while the circle test only asks for a
 * count. Links can be reached from either end, by line or by take.
 */
#include "kestrin/continuity/scene_line_repository.h"

#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

// Matches on the key alone; unlike the other finders' texts, this one has no DeletedFlag condition
// in its SQL.
const FinderText kSceneLineByKey("SELECT SceneLineUUID FROM tblSceneLine WHERE SceneLineUUID = ?");
const FinderText kSceneLinesOfScene(
    "SELECT SceneLineUUID FROM tblSceneLine WHERE SceneUUID = ? AND DeletedFlag = 0");
const FinderText kLiveLinksOfSceneLine(
    "SELECT SceneLineTakeUUID FROM tblSceneLineTake WHERE SceneLineUUID = ? AND DeletedFlag = 0");
const FinderText kSceneLineLinksOfTake(
    "SELECT SceneLineTakeUUID FROM tblSceneLineTake WHERE TakeUUID = ? AND DeletedFlag = 0");
// Every row counts, deleted or not: a line once circled stays circled.
const FinderText kCircleClipsOfSceneLine(
    "SELECT COUNT(tblSceneLineTake.SceneLineTakeUUID) FROM tblSceneLineTake "
    "JOIN tblTake ON tblTake.TakeUUID = tblSceneLineTake.TakeUUID "
    "JOIN tblTakeCameraSetting ON tblTakeCameraSetting.TakeUUID = tblTake.TakeUUID "
    "JOIN tblClip ON tblClip.TakeCameraSettingUUID = tblTakeCameraSetting.TakeCameraSettingUUID "
    "WHERE tblSceneLineTake.SceneLineUUID = ? AND tblClip.ClipStatus = 'Circle'");

}  // namespace

void retainSceneLinesForSceneLineUUID(Production& production, RecordList<SceneLine>& list,
                                      const QString& sceneLineUUID) {
    retainRecords(production, list, Query(kSceneLineByKey, {sceneLineUUID}));
}

void retainSceneLinesForSceneUUID(Production& production, RecordList<SceneLine>& list,
                                  const QString& sceneUUID) {
    retainRecords(production, list, Query(kSceneLinesOfScene, {sceneUUID}));
}

void retainSceneLineTakesForSceneLineUUID(Production& production, RecordList<SceneLineTake>& list,
                                          const QString& sceneLineUUID) {
    retainRecords(production, list, Query(kLiveLinksOfSceneLine, {sceneLineUUID}));
}

void retainSceneLineTakesForTakeUUID(Production& production, RecordList<SceneLineTake>& list,
                                     const QString& takeUUID) {
    retainRecords(production, list, Query(kSceneLineLinksOfTake, {takeUUID}));
}

// The joins lead from link to take to camera setting to clip, so a line whose takes have no clips
// counts 0. A take with two circled clips counts twice, which changes nothing, since only a count
// above zero matters.
bool sceneLineHasCircleTakes(Production& production, const QString& sceneLineUUID) {
    return countIsPositive(production, kCircleClipsOfSceneLine, {sceneLineUUID});
}

}  // namespace kestrin
