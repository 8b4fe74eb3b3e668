// Take photos: the stills of a take (tblTakePhoto), their image held as the photo's attachment.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/take.h"

#include <QString>

namespace kestrin {

// Whether the take has one or more live photos; no when they can't be counted or the continuity
// tables are missing.
bool anyTakePhotosForTakeUUID(Production& production, const QString& takeUUID);
// The live takes with one or more live photos, each once, one use each, in no defined order.
void retainTakesWithPhotos(Production& production, RecordList<Take>& list);

}  // namespace kestrin
