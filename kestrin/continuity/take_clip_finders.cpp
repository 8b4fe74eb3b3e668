#include "kestrin/continuity/take_clip_finders.h"

#include "kestrin/core/finder_text.h"

namespace kestrin {

namespace {

const FinderText kTakesOfShot(
    "SELECT TakeUUID FROM tblTake WHERE ShotUUID = ? AND DeletedFlag = 0");
const FinderText kCameraSettingsOfTake(
    "SELECT TakeCameraSettingUUID FROM tblTakeCameraSetting WHERE TakeUUID = ? "
    "AND DeletedFlag = 0");
const FinderText kClipsOfCameraSetting(
    "SELECT ClipUUID FROM tblClip WHERE TakeCameraSettingUUID = ? AND DeletedFlag = 0");

}  // namespace

void retainTakesForShotUUID(Production& production, RecordList<Take>& list,
                            const QString& shotUUID) {
    retainRecords(production, list, Query(kTakesOfShot, {shotUUID}));
}

void retainTakeCameraSettingsForTakeUUID(Production& production,
                                         RecordList<TakeCameraSetting>& list,
                                         const QString& takeUUID) {
    retainRecords(production, list, Query(kCameraSettingsOfTake, {takeUUID}));
}

void retainClipsForTakeCameraSettingUUID(Production& production, RecordList<Clip>& list,
                                         const QString& takeCameraSettingUUID) {
    retainRecords(production, list, Query(kClipsOfCameraSetting, {takeCameraSettingUUID}));
}

}  // namespace kestrin
