/*
 * Finds the lines of a camera, with or without a take, tests whether a line has parts, and unlinks
 * cameras from a setup. The finder of a single line reads the whole list for camera and take and
 * gives back the uses it does not hand on. The unlinking works in the caller's unit of work and
 * leaves the commit to the caller.
 */
#include "kestrin/continuity/camera_line_repository.h"

#include "kestrin/core/repository.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/records/camera.h"

namespace kestrin {

namespace {

const FinderText kLinesOfCamera(
    "SELECT CameraLineUUID FROM tblCameraLine WHERE CameraUUID = ? AND DeletedFlag = 0");
const FinderText kLinesOfCameraAndTake(
    "SELECT CameraLineUUID FROM tblCameraLine WHERE CameraUUID = ? AND TakeUUID = ? AND "
    "DeletedFlag = 0 ORDER BY rowid");
// Deleted parts count too: a line once drawn keeps having parts.
const FinderText kPartsOfCameraLine(
    "SELECT COUNT(CameraLinePartUUID) FROM tblCameraLinePart WHERE CameraLineUUID = ?");
const FinderText kCamerasSetUpOnCamera("SELECT CameraUUID FROM tblCamera WHERE SetupUUID = ?");

}  // namespace

void retainCameraLinesForCameraUUID(Production& production, RecordList<CameraLine>& list,
                                    const QString& cameraUUID) {
    retainRecords(production, list, Query(kLinesOfCamera, {cameraUUID}));
}

void retainCameraLinesForCameraUUID(Production& production, RecordList<CameraLine>& list,
                                    const QString& cameraUUID, const QString& takeUUID) {
    retainRecords(production, list, Query(kLinesOfCameraAndTake, {cameraUUID, takeUUID}));
}

CameraLinePtr retainCameraLineForCameraUUID(Production& production, const QString& cameraUUID,
                                            const QString& takeUUID) {
    RecordList<CameraLine> lines;
    retainCameraLinesForCameraUUID(production, lines, cameraUUID, takeUUID);
    // This test must come before `begin() + 1` below, which is not valid on an empty list.
    if (lines.empty()) {
        return nullptr;
    }
    // Every line read was retained, so the uses of all but the first are given back here; the
    // first keeps its use for the caller.
    releaseRecords(production, RecordList<CameraLine>(lines.begin() + 1, lines.end()), false);
    return lines.front();
}

bool cameraLineHasParts(Production& production, const QString& cameraLineUUID) {
    return countIsPositive(production, kPartsOfCameraLine, {cameraLineUUID});
}

bool deleteSetupLinksForCameraUUID(Production& production, const QString& cameraUUID,
                                   UnitOfWork& unit) {
    RetainedRecords<Camera> linked(production, Query(kCamerasSetUpOnCamera, {cameraUUID}));
    // The first failed save ends the loop. The answer is the state of the whole unit, so a failure
    // from before this call also answers false, even when no camera is linked.
    for (const auto& camera : linked) {
        camera->setSetupUUID(QStringLiteral("0"));
        if (!unit.save(camera)) {
            break;
        }
    }
    return unit.ok();
}

}  // namespace kestrin
