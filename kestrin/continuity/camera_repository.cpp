#include "kestrin/continuity/camera_repository.h"

#include "kestrin/core/value_queries.h"

#include <optional>

namespace kestrin {

namespace {

const FinderText kCamerasForShot("SELECT CameraUUID FROM tblCamera WHERE ShotUUID = ?");
const FinderText kCameraRowsOfShot("SELECT COUNT(*) FROM tblCamera WHERE ShotUUID = ?");

}  // namespace

void retainCamerasForShotUUID(Production& production, RecordList<Camera>& list,
                              const QString& shotUUID) {
    retainRecords(production, list, Query(kCamerasForShot, {shotUUID}));
}

qint64 numberOfCamerasInShotUUID(Production& production, const QString& shotUUID) {
    const std::optional<qint64> count = integerForQuery(production, kCameraRowsOfShot, {shotUUID});
    if (!count) {
        repository_detail::logRetainFailure(production, Camera::tableDef());
    }
    return count.value_or(0);
}

}  // namespace kestrin
