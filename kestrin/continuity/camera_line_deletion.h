// The delete of one camera line with its camera: the camera's setup links, its settings with the
// takes' links to them and their clips, the camera, the line's parts and the line.

#pragma once

#include "kestrin/continuity/grouped_deletes.h"
#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

// Soft-deletes in the caller's grouped deletes, which the caller commits: nothing without a live
// line; a line whose camera is deleted or missing loses only its parts and itself. The camera's
// other lines stay. Answers whether the unit is still whole.
bool deleteCameraLineUUID(Production& production, const QString& cameraLineUUID,
                          GroupedDeletes& deletes);

}  // namespace kestrin
