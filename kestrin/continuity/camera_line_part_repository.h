// Finders of the parts of camera coverage lines by the script paragraph they start at.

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

}  // namespace kestrin
