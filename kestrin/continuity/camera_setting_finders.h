// Finders from a camera to its settings and from a setting to the takes that use it, and the
// keeper test of a take: what the deletes of takes, shots and camera lines walk through. Also a
// camera's last setting, which a new take of the camera starts from, and the copy and order of
// settings it rests on.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/camera.h"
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
// Whether a link of the setting names a take other than the given one, soft-deleted links and
// takes counting as uses; yes (logged) when it can't be read, as the answer keeps the setting
// from being deleted.
bool takeCameraSettingUsedInTakeOtherThan(Production& production, const QString& cameraSettingUUID,
                                          const QString& takeUUID);
// Whether the take has no live link to a camera setting, or a live clip of one of its live links
// is "Circle", "Active" or "Hold". Links that can't be read count as none (yes), clips that can't
// be read as none (no). Asked for many takes with nothing written in between, it answers from one
// read of every take's links and clips.
bool anyKeeperClipsForTakeUUID(Production& production, const QString& takeUUID);

// Gives the receiver, through its setters, every column of the source but the key and DeletedFlag
// (its camera too): only columns whose values differ become dirty. Writes nothing.
void copyCameraSetting(CameraSetting& receiver, const CameraSetting& source);
// -1 when the first's rowID is smaller, else 1 (never 0): oldest row first.
int sortByRowID(const CameraSetting& first, const CameraSetting& second);
// Gives back one use of the setting (dropping it from the cache when alsoDeleting or when it was
// the last use); nothing when the cache holds no setting of its key.
void releaseCameraSetting(Production& production, const CameraSettingPtr& setting,
                          bool alsoDeleting);
// The camera's newest live setting that no live take link names, else its newest live setting,
// newest by rowid (set at insert, so a setting inserted since the file was opened is the newest);
// one use counted for the caller, none left on the others. None for a camera without settings.
CameraSettingPtr retainLastCameraSettingForCamera(Production& production, const Camera& camera);

}  // namespace kestrin
