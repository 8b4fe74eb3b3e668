// Camera lines: the coverage lines of one camera of a shot over the lined script, each drawn as
// its camera line parts. The finders by camera and take, the count of a line's parts and the
// setup links of a camera.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/camera_line.h"

#include <QString>

namespace kestrin {

// The camera's live lines, unordered.
void retainCameraLinesForCameraUUID(Production& production, RecordList<CameraLine>& list,
                                    const QString& cameraUUID);
// The camera's live lines of the take, in the table's row order.
void retainCameraLinesForCameraUUID(Production& production, RecordList<CameraLine>& list,
                                    const QString& cameraUUID, const QString& takeUUID);
// The first of those, one use owned by the caller; null without one.
CameraLinePtr retainCameraLineForCameraUUID(Production& production, const QString& cameraUUID,
                                            const QString& takeUUID);

// Whether the line has one or more parts, deleted ones included; no when they can't be counted or
// the continuity tables are missing.
bool cameraLineHasParts(Production& production, const QString& cameraLineUUID);
// Every camera whose setup is the camera gets the SetupUUID "0", saved through its record in the
// unit (so the cached cameras and the change log follow); answers whether the unit is still whole.
bool deleteSetupLinksForCameraUUID(Production& production, const QString& cameraUUID,
                                   UnitOfWork& unit);

}  // namespace kestrin
