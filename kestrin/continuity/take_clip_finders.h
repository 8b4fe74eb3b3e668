// Finders from a shot down to its clips: the live takes of a shot, the live camera settings of a
// take, and the live clips of a take camera setting or of a camera roll, none in any order; and
// the highest clip number of a camera type, which a new clip of the type follows.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/clip.h"
#include "kestrin/records/take.h"
#include "kestrin/records/take_camera_setting.h"

#include <QString>

namespace kestrin {

void retainTakesForShotUUID(Production& production, RecordList<Take>& list,
                            const QString& shotUUID);
void retainTakeCameraSettingsForTakeUUID(Production& production,
                                         RecordList<TakeCameraSetting>& list,
                                         const QString& takeUUID);
void retainClipsForTakeCameraSettingUUID(Production& production, RecordList<Clip>& list,
                                         const QString& takeCameraSettingUUID);
// The clips on the roll: rows read live, and cached clips as they stand in memory.
void retainClipsForCameraRollUUID(Production& production, RecordList<Clip>& list,
                                  const QString& cameraRollUUID);
// The highest leading integer of the ClipNumber texts ("12A" counts 12, "B7" 0) of the live clips
// whose live take link, live camera setting and live camera are of the camera type; 0 for none or
// when it can't be read (logged).
qint64 maxClipNumberForCameraTypeUUID(Production& production, const QString& cameraTypeUUID);

}  // namespace kestrin
