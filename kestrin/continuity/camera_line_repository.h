// Camera lines: the coverage lines of one camera of a shot over the lined script, each drawn as
// its camera line parts.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"

#include <QString>

namespace kestrin {

// Whether the line has one or more live parts; no when they can't be counted or the continuity
// tables are missing.
bool cameraLineHasParts(Production& production, const QString& cameraLineUUID);
// Every camera whose setup is the camera gets the SetupUUID "0", saved through its record in the
// unit (so the cached cameras and the change log follow); answers whether the unit is still whole.
bool deleteSetupLinksForCameraUUID(Production& production, const QString& cameraUUID,
                                   UnitOfWork& unit);

}  // namespace kestrin
