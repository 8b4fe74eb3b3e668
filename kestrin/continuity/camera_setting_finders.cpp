#include "kestrin/continuity/camera_setting_finders.h"

#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

const FinderText kSettingsOfCamera(
    "SELECT CameraSettingUUID FROM tblCameraSetting WHERE CameraUUID = ? AND DeletedFlag = 0");
const FinderText kTakeLinksOfSetting(
    "SELECT TakeCameraSettingUUID FROM tblTakeCameraSetting WHERE CameraSettingUUID = ? AND "
    "DeletedFlag = 0");
const FinderText kSettingUsedByOtherTake(
    "SELECT COUNT(*) FROM tblTakeCameraSetting JOIN tblTake ON tblTake.TakeUUID = "
    "tblTakeCameraSetting.TakeUUID WHERE tblTakeCameraSetting.CameraSettingUUID = ? AND "
    "tblTakeCameraSetting.TakeUUID <> ? AND tblTakeCameraSetting.DeletedFlag = 0 AND "
    "tblTake.DeletedFlag = 0");
const FinderText kTakeHasKeeperClips(
    "SELECT NOT EXISTS (SELECT 1 FROM tblTakeCameraSetting WHERE TakeUUID = ?1 AND DeletedFlag = "
    "0) OR EXISTS (SELECT 1 FROM tblTakeCameraSetting JOIN tblClip ON "
    "tblClip.TakeCameraSettingUUID = tblTakeCameraSetting.TakeCameraSettingUUID WHERE "
    "tblTakeCameraSetting.TakeUUID = ?1 AND tblTakeCameraSetting.DeletedFlag = 0 AND "
    "tblClip.DeletedFlag = 0 AND tblClip.ClipStatus IN ('Circle', 'Active', 'Hold'))");

}  // namespace

void retainCameraSettingsForCameraUUID(Production& production, RecordList<CameraSetting>& list,
                                       const QString& cameraUUID) {
    retainRecords(production, list, Query(kSettingsOfCamera, {cameraUUID}));
}

void retainTakeCameraSettingsForCameraSettingUUID(Production& production,
                                                  RecordList<TakeCameraSetting>& list,
                                                  const QString& cameraSettingUUID) {
    retainRecords(production, list, Query(kTakeLinksOfSetting, {cameraSettingUUID}));
}

bool takeCameraSettingUsedInTakeOtherThan(Production& production, const QString& cameraSettingUUID,
                                          const QString& takeUUID) {
    return countIsPositiveOrInUse(production, kSettingUsedByOtherTake,
                                  {cameraSettingUUID, takeUUID});
}

bool anyKeeperClipsForTakeUUID(Production& production, const QString& takeUUID) {
    return countIsPositive(production, kTakeHasKeeperClips, {takeUUID});
}

}  // namespace kestrin
