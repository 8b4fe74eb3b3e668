// Finders of the cameras of a shot: the live cameras, and the count that numbering relies on; and
// the order of cameras by their camera type.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/camera.h"

#include <QString>
#include <optional>

namespace kestrin {

// The shot's live cameras, in the table's row order.
void retainCamerasForShotUUID(Production& production, RecordList<Camera>& list,
                              const QString& shotUUID);
// The shot's camera rows, deleted ones included; 0 (logged, unless the file has no cameras table)
// when the count can't be taken.
qint64 numberOfCamerasInShotUUID(Production& production, const QString& shotUUID);

// The sort order of the camera's live camera type; none when the type is not found.
std::optional<qint64> cameraTypeSortOrderOf(Production& production, const Camera& camera);
// By camera type sort order, as the receiver's type answers sortCameraTypeBySortOrder: 0 when the
// receiver's type is not found (none), an other's type not found counting as 0; else -1 or 1.
int compareCameraTypeSortOrders(const std::optional<qint64>& receiver,
                                const std::optional<qint64>& other);
int sortByCameraTypeSortOrder(Production& production, const Camera& receiver, const Camera& other);
// Sorts the cameras by that comparison, looking up each camera's type once.
void sortCamerasByCameraTypeSortOrder(Production& production, RecordList<Camera>& cameras);

}  // namespace kestrin
