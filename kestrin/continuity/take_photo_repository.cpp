/*
 * Finds, orders and deletes take photos. The finders hand a query to retainRecords, and the uses
 * it adds to the list are the caller's to give back. Sorting runs in two passes: first each
 * photo's sort values are gathered, then the merge sort compares only those, so no take or shot is
 * read during the comparisons. A delete looks the photo up by its key and passes it on together
 * with its attachment.
 */
#include "kestrin/continuity/take_photo_repository.h"

#include "kestrin/continuity/grouped_deletes.h"
#include "kestrin/continuity/shot_start_order.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/notes/attachment_repository.h"

#include <QDateTime>
#include <QHash>
#include <optional>

namespace kestrin {

namespace {

const FinderText kPhotosOfShot(
    "SELECT tblTakePhoto.TakePhotoUUID FROM tblTakePhoto JOIN tblTake ON tblTake.TakeUUID = "
    "tblTakePhoto.TakeUUID WHERE tblTake.ShotUUID = ? AND tblTakePhoto.DeletedFlag = 0 AND "
    "tblTake.DeletedFlag = 0 ORDER BY tblTake.TakeNumber, tblTakePhoto.SortOrder");
const FinderText kPhotosOfTake(
    "SELECT TakePhotoUUID FROM tblTakePhoto WHERE TakeUUID = ? AND DeletedFlag = 0");
// Deleted photos count too: a take that ever had a photo answers yes.
const FinderText kPhotosEverOfTake(
    "SELECT COUNT(TakePhotoUUID) FROM tblTakePhoto WHERE TakeUUID = ?");
// A take whose photos are all deleted is listed as well; deleted takes are dropped by the retain.
const FinderText kTakesWithPhotosEver(
    "SELECT DISTINCT tblTake.TakeUUID FROM tblTake JOIN tblTakePhoto ON tblTakePhoto.TakeUUID = "
    "tblTake.TakeUUID");

// What a photo sorts by.
struct PhotoPlace {
    std::optional<QDateTime> shotStart;
    qint64 takeNumber = 0;
    qint64 sortOrder = 0;
};

}  // namespace

void retainTakePhotosForShotUUID(Production& production, RecordList<TakePhoto>& list,
                                 const QString& shotUUID) {
    retainRecords(production, list, Query(kPhotosOfShot, {shotUUID}));
}

void retainTakePhotosForTakeUUID(Production& production, RecordList<TakePhoto>& list,
                                 const QString& takeUUID) {
    retainRecords(production, list, Query(kPhotosOfTake, {takeUUID}));
}

bool anyTakePhotosForTakeUUID(Production& production, const QString& takeUUID) {
    return countIsPositive(production, kPhotosEverOfTake, {takeUUID});
}

void retainTakesWithPhotos(Production& production, RecordList<Take>& list) {
    retainRecords(production, list, Query(kTakesWithPhotosEver, {}));
}

void sortByOrderShot(Production& production, RecordList<TakePhoto>& photos) {
    QHash<const TakePhoto*, PhotoPlace> places;
    // Start times by shot, kept so that many photos of one shot need a single look-up; a shot
    // without a start is remembered too, since the test asks for the key, not the value.
    QHash<QString, std::optional<QDateTime>> shotStarts;
    for (const auto& photo : photos) {
        // A photo whose take isn't found keeps no start and take number 0, and so sorts among the
        // first.
        PhotoPlace place;
        place.sortOrder = photo->sortOrder();
        if (const auto take = getRecordForUUID<Take>(production, photo->takeUUID())) {
            place.takeNumber = take->takeNumber();
            if (!shotStarts.contains(take->shotUUID())) {
                shotStarts.insert(take->shotUUID(),
                                  firstTakeStartForShotUUID(production, take->shotUUID()));
            }
            place.shotStart = shotStarts.value(take->shotUUID());
        }
        places.insert(photo.get(), place);
    }
    // Answers whether the later photo must move ahead of the earlier one, so equal photos answer
    // no and stay put. Shot start outranks the rest: take 5 of a shot begun at 8:00 comes before
    // take 1 of one begun at 9:00.
    mergeSort(photos, [&places](const TakePhotoPtr& later, const TakePhotoPtr& earlier) {
        const PhotoPlace& laterPlace = places[later.get()];
        const PhotoPlace& earlierPlace = places[earlier.get()];
        // Past this test at most one of the two starts is missing, so when the later photo has one
        // and the earlier doesn't, the answer is no.
        if (laterPlace.shotStart != earlierPlace.shotStart) {
            return !laterPlace.shotStart ||
                   (earlierPlace.shotStart && *laterPlace.shotStart < *earlierPlace.shotStart);
        }
        if (laterPlace.takeNumber != earlierPlace.takeNumber) {
            return laterPlace.takeNumber < earlierPlace.takeNumber;
        }
        return laterPlace.sortOrder < earlierPlace.sortOrder;
    });
}

bool deleteTakePhotoUUID(Production& production, const QString& takePhotoUUID) {
    RetainedRecords<TakePhoto> photo(production, queryForKey(TakePhoto::tableDef(), takePhotoUUID));
    if (photo.empty()) {
        return false;
    }
    return deleteAsOneAction(production,
                             {getAttachmentForEntityUUID(production, takePhotoUUID), photo.front()},
                             "take photo");
}

}  // namespace kestrin
