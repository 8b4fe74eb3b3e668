// Finders from a camera to its settings and from a setting to the takes that use it, and the
// keeper test of a take: what the deletes of takes, shots and camera lines walk through.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/camera_setting.h"
#include "kestrin/records/take_camera_setting.h"

#include <QString>

namespace kestrin {

// The camera's live settings, unordered.
void retainCameraSettingsForCameraUUID(Production& production, RecordList<CameraSetting>& list,
                                       const QString& cameraUUID);
// The live links of takes to the setting, unordered.
void retainTakeCameraSettingsForCameraSettingUUID(Production& production,
                                                  RecordList<TakeCameraSetting>& list,
                                                  const QString& cameraSettingUUID);
// Whether a live take other than the given one uses the setting through a live link; yes (logged)
// when it can't be read, as the answer keeps the setting from being deleted.
bool takeCameraSettingUsedInTakeOtherThan(Production& production, const QString& cameraSettingUUID,
                                          const QString& takeUUID);
// Whether the take has no live link to a camera setting, or a live clip of one of its live links
// is "Circle", "Active" or "Hold"; no when it can't be read.
bool anyKeeperClipsForTakeUUID(Production& production, const QString& takeUUID);

}  // namespace kestrin
