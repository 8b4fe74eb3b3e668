/*
 * Walks from shot to take to camera setting link to clip one step at a time: a key goes in, a
 * query picks the keys of the matching rows, and retainRecords puts their records in the caller's
 * list. Each use gained this way is the caller's to give back, through releaseRecords or a
 * RetainedRecords that owns the list. The highest clip number is the exception, a single integer
 * read by one joined query with no record list involved.
 */
#include "kestrin/continuity/take_clip_finders.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

const FinderText kTakesOfShot(
    "SELECT TakeUUID FROM tblTake WHERE ShotUUID = ? AND DeletedFlag = 0");
const FinderText kCameraSettingsOfTake(
    "SELECT TakeCameraSettingUUID FROM tblTakeCameraSetting WHERE TakeUUID = ? "
    "AND DeletedFlag = 0");
const FinderText kClipsOfCameraSetting(
    "SELECT ClipUUID FROM tblClip WHERE TakeCameraSettingUUID = ? AND DeletedFlag = 0");
// Soft-deleted rows are dropped by the retain.
const FinderText kClipsOnRoll("SELECT ClipUUID FROM tblClip WHERE CameraRollUUID = ?");
// ClipNumber is text, so the cast is what makes the largest number win: as text "9" would beat
// "12". The inner joins leave out a clip when a row on its way to the camera is missing.
const FinderText kMaxClipNumberOfCameraType(
    "SELECT MAX(CAST(tblClip.ClipNumber AS INTEGER)) FROM tblClip JOIN tblTakeCameraSetting ON "
    "tblTakeCameraSetting.TakeCameraSettingUUID = tblClip.TakeCameraSettingUUID JOIN "
    "tblCameraSetting ON tblCameraSetting.CameraSettingUUID = "
    "tblTakeCameraSetting.CameraSettingUUID JOIN tblCamera ON tblCamera.CameraUUID = "
    "tblCameraSetting.CameraUUID WHERE tblCamera.CameraTypeUUID = ? AND tblClip.DeletedFlag = 0 "
    "AND tblTakeCameraSetting.DeletedFlag = 0 AND tblCameraSetting.DeletedFlag = 0 AND "
    "tblCamera.DeletedFlag = 0");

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

void retainClipsForCameraRollUUID(Production& production, RecordList<Clip>& list,
                                  const QString& cameraRollUUID) {
    retainRecords(production, list, Query(kClipsOnRoll, {cameraRollUUID}));
}

qint64 maxClipNumberForCameraTypeUUID(Production& production, const QString& cameraTypeUUID) {
    return integerForQuery(production, kMaxClipNumberOfCameraType, {cameraTypeUUID}).value_or(0);
}

}  // namespace kestrin
