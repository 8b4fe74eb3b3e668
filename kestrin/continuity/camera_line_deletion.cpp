/*
 * Walks down from a camera line to everything that hangs on its camera and soft-deletes it through
 * the caller's grouped deletes. Dependents go before what they belong to: clips, take links,
 * settings, camera, then the line's parts and the line. The first failure ends the walk with
 * false, and nothing is committed here.
 */
#include "kestrin/continuity/camera_line_deletion.h"

#include "kestrin/continuity/camera_line_part_repository.h"
#include "kestrin/continuity/camera_line_repository.h"
#include "kestrin/continuity/camera_setting_finders.h"
#include "kestrin/continuity/take_clip_finders.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/camera.h"
#include "kestrin/records/camera_line.h"

namespace kestrin {

namespace {

// The camera's settings, each with the takes' links to it and their clips, then the camera.
bool deleteCameraWithSettings(Production& production, const CameraPtr& camera,
                              GroupedDeletes& deletes) {
    // The setup links are deleted through the unit underneath the same grouped deletes, so they
    // stand or fall with the rest.
    if (!deleteSetupLinksForCameraUUID(production, camera->cameraUUID(), deletes.unit())) {
        return false;
    }
    RetainedRecords<CameraSetting> settings(production);
    retainCameraSettingsForCameraUUID(production, settings.list(), camera->cameraUUID());
    for (const auto& setting : settings) {
        RetainedRecords<TakeCameraSetting> links(production);
        retainTakeCameraSettingsForCameraSettingUUID(production, links.list(),
                                                     setting->cameraSettingUUID());
        for (const auto& link : links) {
            RetainedRecords<Clip> clips(production);
            retainClipsForTakeCameraSettingUUID(production, clips.list(),
                                                link->takeCameraSettingUUID());
            // The clips are found through the link's key, so they are read and removed before the
            // link goes.
            if (!deletes.removeAll(clips) || !deletes.remove(link)) {
                return false;
            }
        }
        if (!deletes.remove(setting)) {
            return false;
        }
    }
    return deletes.remove(camera);
}

}  // namespace

bool deleteCameraLineUUID(Production& production, const QString& cameraLineUUID,
                          GroupedDeletes& deletes) {
    RetainedRecords<CameraLine> line(production,
                                     queryForKey(CameraLine::tableDef(), cameraLineUUID));
    if (line.empty()) {
        // No line is not an error: the answer is whether the earlier deletes in the group have
        // held.
        return deletes.ok();
    }
    // The camera goes even if other lines still name it. When such a line is deleted later, its
    // camera is no longer found and this step is skipped.
    const auto camera = getRecordForUUID<Camera>(production, line.front()->cameraUUID());
    if (camera && !deleteCameraWithSettings(production, camera, deletes)) {
        return false;
    }
    RetainedRecords<CameraLinePart> parts(production);
    retainEveryCameraLinePartOfLine(production, parts.list(), cameraLineUUID);
    return deletes.removeAll(parts) && deletes.remove(line.front());
}

}  // namespace kestrin
