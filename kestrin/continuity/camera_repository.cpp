/*
 * Finds and counts the cameras of a shot and orders cameras by the sort order of their type. The
 * comparison itself works on two orders already read. The function for a single pair reads both
 * types at every call, while the sort of a list retains the types first and then takes the keys
 * from them.
 */
#include "kestrin/continuity/camera_repository.h"

#include "kestrin/core/keyed_sort.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/records/camera_type.h"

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

std::optional<qint64> cameraTypeSortOrderOf(Production& production, const Camera& camera) {
    const auto type = getRecordForUUID<CameraType>(production, camera.cameraTypeUUID());
    return type ? std::optional<qint64>(type->sortOrder()) : std::nullopt;
}

int compareCameraTypeSortOrders(const std::optional<qint64>& receiver,
                                const std::optional<qint64>& other) {
    if (!receiver) {
        return 0;
    }
    // The result depends on which side is the receiver: 3 against 5 gives -1, 5 against 5 gives 1
    // either way round, and 0 against a type not found gives 1, as that counts as 0.
    return *receiver >= other.value_or(0) ? 1 : -1;
}

int sortByCameraTypeSortOrder(Production& production, const Camera& receiver, const Camera& other) {
    return compareCameraTypeSortOrders(cameraTypeSortOrderOf(production, receiver),
                                       cameraTypeSortOrderOf(production, other));
}

void sortCamerasByCameraTypeSortOrder(Production& production, RecordList<Camera>& cameras) {
    // The types stay cached while the keys are read: one statement for all.
    RetainedRecords<CameraType> types(production);
    // The keys are distinct, so a type shared by several cameras is asked for once. `types` must
    // live until the sort below is done.
    retainRecordsForKeys(production, types.list(),
                         distinctKeysOf(cameras, &Camera::cameraTypeUUID));
    sortByKeys(
        cameras,
        [&production](const CameraPtr& camera) {
            return cameraTypeSortOrderOf(production, *camera);
        },
        &compareCameraTypeSortOrders);
}

}  // namespace kestrin
