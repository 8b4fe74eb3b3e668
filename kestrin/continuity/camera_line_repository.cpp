#include "kestrin/continuity/camera_line_repository.h"

#include "kestrin/core/repository.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/records/camera.h"

namespace kestrin {

namespace {

const FinderText kLivePartsOfCameraLine(
    "SELECT COUNT(CameraLinePartUUID) FROM tblCameraLinePart WHERE CameraLineUUID = ? AND "
    "DeletedFlag = 0");
const FinderText kCamerasSetUpOnCamera("SELECT CameraUUID FROM tblCamera WHERE SetupUUID = ?");

}  // namespace

bool cameraLineHasParts(Production& production, const QString& cameraLineUUID) {
    return countIsPositive(production, kLivePartsOfCameraLine, {cameraLineUUID});
}

bool deleteSetupLinksForCameraUUID(Production& production, const QString& cameraUUID,
                                   UnitOfWork& unit) {
    RetainedRecords<Camera> linked(production, Query(kCamerasSetUpOnCamera, {cameraUUID}));
    for (const auto& camera : linked) {
        camera->setSetupUUID(QStringLiteral("0"));
        if (!unit.save(camera)) {
            break;
        }
    }
    return unit.ok();
}

}  // namespace kestrin
