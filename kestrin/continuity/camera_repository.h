// Finders of the cameras of a shot: the live cameras, and the count that numbering relies on.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/camera.h"

#include <QString>

namespace kestrin {

// The shot's live cameras, in the table's row order.
void retainCamerasForShotUUID(Production& production, RecordList<Camera>& list,
                              const QString& shotUUID);
// The shot's camera rows, deleted ones included; 0 (logged, unless the file has no cameras table)
// when the count can't be taken.
qint64 numberOfCamerasInShotUUID(Production& production, const QString& shotUUID);

}  // namespace kestrin
