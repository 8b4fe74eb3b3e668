// Finders of camera rolls: by roll number, by camera type, the last roll of each camera type, and
// whether a roll is in use or a number is taken.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/camera_roll.h"

#include <QString>

namespace kestrin {

// The first live roll in row order with exactly that roll number, of any camera type; not
// retained for the caller.
CameraRollPtr cameraRollForRollNumber(Production& production, const QString& rollNumber);
// The live rolls of the camera type, unordered.
void retainCameraRollsForCameraTypeUUID(Production& production, RecordList<CameraRoll>& list,
                                        const QString& cameraTypeUUID);
// The live roll of the type with the highest roll number value; not retained for the caller.
CameraRollPtr lastCameraRollForCameraType(Production& production, const QString& cameraTypeUUID);
// The last roll of every camera type that has live rolls, in camera type order; not retained.
RecordList<CameraRoll> lastCameraRolls(Production& production);
// Whether a live clip names the roll; no (logged) when the count can't be taken.
bool cameraRollUsed(Production& production, const QString& cameraRollUUID);
// Whether another live roll of the camera type has exactly that roll number, read from the file.
bool cameraRollAlreadyUsed(Production& production, const QString& rollNumber,
                           const QString& cameraTypeUUID, const QString& ignoredCameraRollUUID);

}  // namespace kestrin
