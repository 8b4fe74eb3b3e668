// Finders of the parts of camera coverage lines by the script paragraph they start at, and the
// test whether a scene version has any (a scene with camera lines is not replaced by an import).

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/camera_line_part.h"

#include <QString>

namespace kestrin {

// The live parts whose ScriptPartUUIDStart is the paragraph.
void retainCameraLinePartsForScriptPartUUID(Production& production,
                                            RecordList<CameraLinePart>& list,
                                            const QString& scriptPartUUID);
// Whether one or more live camera line parts name the scene version; no without the continuity
// tables, and no (logged) when the count can't be taken.
bool anyCameraLinesForSceneUUID(Production& production, const QString& sceneUUID);

}  // namespace kestrin
