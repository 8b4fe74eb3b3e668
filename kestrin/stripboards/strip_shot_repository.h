// The shots planned for a strip (tblStripShot): a description and a shot look each, in the order
// the user arranges in the strip window's shots pane.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_shot.h"

#include <QString>

namespace kestrin {

// The strip's live shots, one use each, in no order.
void retainStripShotsForStripUUID(Production& production, RecordList<StripShot>& list,
                                  const QString& stripUUID);
// The highest SortOrder of the live shots of the whole production, whatever their strip; 0 for
// none. A new shot takes this plus 1.
qint64 maxStripShotSortOrder(Production& production);

// -1 when the receiver's SortOrder is lower, else +1: never "same".
int sortBySortOrder(const StripShot& receiver, const StripShot& other);
void sortStripShotListBySortOrder(RecordList<StripShot>& list);

}  // namespace kestrin
