#include "kestrin/continuity/scene_line_repository.h"

#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

const FinderText kCircleClipsOfSceneLine(
    "SELECT COUNT(tblSceneLineTake.SceneLineTakeUUID) FROM tblSceneLineTake "
    "JOIN tblTake ON tblTake.TakeUUID = tblSceneLineTake.TakeUUID "
    "JOIN tblTakeCameraSetting ON tblTakeCameraSetting.TakeUUID = tblTake.TakeUUID "
    "JOIN tblClip ON tblClip.TakeCameraSettingUUID = tblTakeCameraSetting.TakeCameraSettingUUID "
    "WHERE tblSceneLineTake.SceneLineUUID = ? AND tblClip.ClipStatus = 'Circle' AND "
    "tblSceneLineTake.DeletedFlag = 0 AND tblTake.DeletedFlag = 0 AND "
    "tblTakeCameraSetting.DeletedFlag = 0 AND tblClip.DeletedFlag = 0");

}  // namespace

bool sceneLineHasCircleTakes(Production& production, const QString& sceneLineUUID) {
    return countIsPositive(production, kCircleClipsOfSceneLine, {sceneLineUUID});
}

}  // namespace kestrin
