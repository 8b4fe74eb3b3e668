// What the continuity records ask of the continuity pick lists: the order of camera types, the
// first zone of the shot look types and the take type of an ordinary take. An entry of a list is
// found by key with getRecordForUUID (CameraType, SelectType, ShotLookType and the others): the
// live entry, none for an empty key or a key of no live row.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/camera_type.h"

#include <QString>

namespace kestrin {

// 1 when the receiver's sort order is greater than or equal to the other's, else -1; never 0.
int sortCameraTypeBySortOrder(const CameraType& receiver, const CameraType& other);

// The smallest zone of the live shot look types, but never more than 5 (5 without any).
qint64 firstZoneForShootLooks(Production& production);

// The production setting OSKELARRegularTakeTypeUUID; "" when it is missing.
QString defaultTakeTypeUUID(Production& production);

}  // namespace kestrin
