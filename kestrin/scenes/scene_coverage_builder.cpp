/*
 * Collects the camera coverage of a scene, one entry per camera line that has both a take to show
 * and a part in the scene. The walk goes from the scene's shots to their cameras and on to the
 * camera lines; each line is joined with its take, its zone and its parts, and the finished list
 * is sorted once at the end. Wild tracks take their zone from the shot, other lines from the
 * settings shared by take and camera.
 */
#include "kestrin/scenes/scene_coverage_builder.h"

#include "kestrin/continuity/camera_line_part_repository.h"
#include "kestrin/continuity/camera_line_repository.h"
#include "kestrin/continuity/camera_repository.h"
#include "kestrin/continuity/camera_setting_finders.h"
#include "kestrin/continuity/continuity_type_lookups.h"
#include "kestrin/continuity/shot_repository.h"
#include "kestrin/continuity/take_clip_finders.h"
#include "kestrin/continuity/take_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/camera.h"
#include "kestrin/records/camera_line.h"
#include "kestrin/records/camera_line_part.h"
#include "kestrin/records/camera_setting.h"
#include "kestrin/records/camera_type.h"
#include "kestrin/records/shot.h"
#include "kestrin/records/shot_look_type.h"
#include "kestrin/records/take.h"
#include "kestrin/records/take_camera_setting.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

namespace kestrin {

namespace {

// The take a line shows: its own when that has keeper clips, else for a line without a take the
// shot's first; none otherwise.
TakePtr shownTake(Production& production, const CameraLine& line, const Shot& shot) {
    if (!line.takeUUID().isEmpty()) {
        // A line with its own take never falls back to the shot's first one: without keeper clips
        // it has nothing to show, and the caller leaves it out.
        return anyKeeperClipsForTakeUUID(production, line.takeUUID())
                   ? getRecordForUUID<Take>(production, line.takeUUID())
                   : nullptr;
    }
    // This take is not tested for keeper clips here.
    return firstTakeForShotUUID(production, shot.shotUUID());
}

// The zone and shot look of a line that is not a wild track: the last pair of one of the take's
// settings and one of the camera's (read once per camera) with the same setting decides.
void fillZone(Production& production, SceneCoverage& line,
              const RecordList<CameraSetting>& settings, const Take& take,
              bool sharedSlateHeading) {
    RetainedRecords<TakeCameraSetting> used(production);
    retainTakeCameraSettingsForTakeUUID(production, used.list(), take.takeUUID());
    // Neither loop stops at a match, which is what lets the last pair decide. Without a match, the
    // zone and the look description keep the values the entry was created with.
    for (const auto& link : used) {
        for (const auto& setting : settings) {
            if (link->cameraSettingUUID() != setting->cameraSettingUUID()) {
                continue;
            }
            const auto look =
                setting->shotLookTypeUUID().isEmpty()
                    ? nullptr
                    : getRecordForUUID<ShotLookType>(production, setting->shotLookTypeUUID());
            if (sharedSlateHeading) {
                line.zone = 1;
            } else {
                const qint64 zone = look ? look->zone() : 0;
                // A look with zone 3 gives 3; a look with zone 0, or a setting without a look,
                // gives the first zone of the looks, so a value below 1 is not taken from a look.
                line.zone = zone < 1 ? firstZoneForShootLooks(production) : zone;
            }
            if (look) {
                line.shotLookDescription = look->title();
            }
        }
    }
}

}  // namespace

void getSceneCoverage(Production& production, std::vector<SceneCoverage>& coverage,
                      const QString& sceneUUID, const QString& excludeShotUUID) {
    const ReadSnapshot reading(production.database());
    // Anything but the text "1" counts as off, an empty value included.
    const bool sharedSlateHeading =
        settingValueForKey(production, QString::fromLatin1(OSKELARCamerasShareSlateHeadingFlag)) ==
        QStringLiteral("1");
    RetainedRecords<Shot> shots(production);
    retainShotsForSceneUUID(production, shots.list(), sceneUUID);
    for (const auto& shot : shots) {
        // An empty excludeShotUUID leaves no shot out.
        if (!excludeShotUUID.isEmpty() && shot->shotUUID() == excludeShotUUID) {
            continue;
        }
        const bool wildTrack = shot->shotType() == QStringLiteral("Wild Track");
        RetainedRecords<Camera> cameras(production);
        retainCamerasForShotUUID(production, cameras.list(), shot->shotUUID());
        for (const auto& camera : cameras) {
            const auto type = getRecordForUUID<CameraType>(production, camera->cameraTypeUUID());
            // Settings belong to the camera, so they are read here once and serve all of its
            // lines.
            RetainedRecords<CameraSetting> settings(production);
            retainCameraSettingsForCameraUUID(production, settings.list(), camera->cameraUUID());
            RetainedRecords<CameraLine> lines(production);
            retainCameraLinesForCameraUUID(production, lines.list(), camera->cameraUUID());
            for (const auto& cameraLine : lines) {
                const TakePtr take = shownTake(production, *cameraLine, *shot);
                if (!take) {
                    continue;
                }
                SceneCoverage line;
                line.sceneUUID = sceneUUID;
                line.shotUUID = shot->shotUUID();
                line.slate = shot->slates();
                line.cameraLineUUID = cameraLine->cameraLineUUID();
                line.takeUUID = take->takeUUID();
                line.takeNumber = take->takeNumber();
                line.cameraTypeUUID = camera->cameraTypeUUID();
                line.cameraTypeDescription = type ? type->title() : QString();
                line.cameraTypeSortOrder = type ? type->sortOrder() : 0;
                line.lineColor = camera->lineColor();
                line.isWildTrack = wildTrack;
                if (wildTrack) {
                    // The look description is not filled for a wild track, because fillZone is
                    // skipped.
                    line.zone = sharedSlateHeading ? 1 : shot->wildTrackZone();
                } else {
                    fillZone(production, line, settings.list(), *take, sharedSlateHeading);
                }
                RecordList<CameraLinePart> parts;
                retainCameraLinePartsForCameraLineUUID(production, parts,
                                                       cameraLine->cameraLineUUID());
                line.allCameraLineParts = parts;
                RecordList<CameraLinePart> inScene;
                // A camera line can run through several scenes. With two parts in this scene and
                // three in the next, allCameraLineParts holds five and cameraLineParts the two
                // from here.
                for (const auto& part : parts) {
                    if (part->sceneUUID() == sceneUUID) {
                        inScene.push_back(part);
                    }
                }
                // The uses are given back before the check for an empty list, so a skipped line
                // leaves none held. The entry keeps its parts through the list's pointers alone,
                // and its receiver has no uses to release.
                releaseRecords(production, parts, false);
                if (inScene.empty()) {
                    continue;
                }
                sortByYStart(production, inScene);
                line.cameraLineParts = inScene;
                coverage.push_back(std::move(line));
            }
        }
    }
    // The walk yields entries grouped by shot and camera, so the final order is set only here. The
    // comparison gets the later entry first and answers true when that one belongs ahead; equal
    // entries give false.
    mergeSort(coverage, [](const SceneCoverage& later, const SceneCoverage& earlier) {
        return sortByShotIDCamera(later, earlier) < 0;
    });
}

}  // namespace kestrin
