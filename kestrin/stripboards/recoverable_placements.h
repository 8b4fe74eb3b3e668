// The places on stripboards that a deleted strip can be brought back to. A strip loses a placement
// each time it goes back to the unscheduled strips or over to another board, and once more when it
// is deleted; only the last placement on each board is where it stood, and a placement on a deleted
// day or board has nowhere to come back to.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board_day_strip.h"

#include <QString>

namespace kestrin {

// Of the strip's soft-deleted placements whose day is live on a live board (or which stand on a
// live board before its first day), the one written last on each board, as fresh records outside
// the cache, one use each.
void retainLatestDeletedStripBoardDayStripsOnLiveBoardsForStripUUID(
    Production& production, RecordList<StripBoardDayStrip>& list, const QString& stripUUID);

}  // namespace kestrin
