#include "kestrin/continuity/take_photo_repository.h"

#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

const FinderText kLivePhotosOfTake(
    "SELECT COUNT(TakePhotoUUID) FROM tblTakePhoto WHERE TakeUUID = ? AND DeletedFlag = 0");
// Deleted takes are dropped by the retain.
const FinderText kTakesWithLivePhotos(
    "SELECT DISTINCT tblTake.TakeUUID FROM tblTake JOIN tblTakePhoto ON tblTakePhoto.TakeUUID = "
    "tblTake.TakeUUID WHERE tblTakePhoto.DeletedFlag = 0");

}  // namespace

bool anyTakePhotosForTakeUUID(Production& production, const QString& takeUUID) {
    return countIsPositive(production, kLivePhotosOfTake, {takeUUID});
}

void retainTakesWithPhotos(Production& production, RecordList<Take>& list) {
    retainRecords(production, list, Query(kTakesWithLivePhotos, {}));
}

}  // namespace kestrin
