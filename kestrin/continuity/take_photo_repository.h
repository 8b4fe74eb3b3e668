// Take photos: the stills of a take (tblTakePhoto), their image held as the photo's attachment.
// The finders by shot and take, the tests whether takes have photos, their order, and the delete
// of one photo with its attachment.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/take.h"
#include "kestrin/records/take_photo.h"

#include <QString>

namespace kestrin {

// The live photos of the shot's live takes: take 1's before take 2's, each take's by SortOrder.
void retainTakePhotosForShotUUID(Production& production, RecordList<TakePhoto>& list,
                                 const QString& shotUUID);
// The take's live photos, unordered.
void retainTakePhotosForTakeUUID(Production& production, RecordList<TakePhoto>& list,
                                 const QString& takeUUID);

// Whether the take has one or more photos, deleted ones included; no when they can't be counted or
// the continuity tables are missing.
bool anyTakePhotosForTakeUUID(Production& production, const QString& takeUUID);
// The live takes with one or more photos, deleted ones included, each once, one use each, in no
// defined order.
void retainTakesWithPhotos(Production& production, RecordList<Take>& list);

// Sorts photos by their shot's start (the start of its first take; shots without one first), then
// by take number, then by SortOrder; photos equal in all three keep the order they had. Each
// photo's take and shot are read once.
void sortByOrderShot(Production& production, RecordList<TakePhoto>& photos);

// Soft-deletes the live photo's attachment, then the photo, under one new delete group in one
// unit of work. No when there is no live photo of the key or the delete rolled back (logged,
// with the rows and caches as they were).
bool deleteTakePhotoUUID(Production& production, const QString& takePhotoUUID);

}  // namespace kestrin
