// Finders from a shot down to its clips: the live takes of a shot, the live camera settings of a
// take, and the live clips of a take camera setting, none in any order.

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

}  // namespace kestrin
