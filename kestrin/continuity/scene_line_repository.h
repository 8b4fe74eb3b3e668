// Scene lines: the lines drawn over a scene of the lined script, tied to the takes they cover.

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

// Whether a live take linked to the line by a live link has a live clip, of a live take camera
// setting, whose ClipStatus is exactly "Circle"; no when it can't be read or the continuity tables
// are missing.
bool sceneLineHasCircleTakes(Production& production, const QString& sceneLineUUID);

}  // namespace kestrin
