// Cover sets of a shoot day (tblStripBoardDayCoverSetStrip): strips named for a day besides the
// strips scheduled on it, in an order of their own, printed under "COVER SETS" on the day's call
// sheet. The finders, the two tests the schedule view asks before it adds one, the copy that the
// stripboard copy uses, and the soft deletes that go with a board or a strip.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board_day_cover_set_strip.h"

#include <QHash>
#include <QSet>
#include <QString>

namespace kestrin {

// The day's live cover sets, one use each, in no order.
void retainStripBoardDayCoverSetStripsForStripBoardDayUUID(
    Production& production, RecordList<StripBoardDayCoverSetStrip>& list,
    const QString& stripBoardDayUUID);
// The strips that are live cover sets of each live day of the board, by day key; empty when the
// query fails (logged).
QHash<QString, QSet<QString>> coverSetStripUUIDsByDayForStripBoardUUID(
    Production& production, const QString& stripBoardUUID);
// Whether the strip is a live cover set of the day. No when the query fails (logged).
bool stripUUIDIsInCoverSetsForStripBoardDayUUID(Production& production, const QString& stripUUID,
                                                const QString& stripBoardDayUUID);
// The largest SortOrder of the day's rows, soft-deleted ones included, so a removed row's place
// is never given again; 0 for none or a failed query (logged).
qint64 maxCoverSetsSortOrderForStripBoardDayUUID(Production& production,
                                                 const QString& stripBoardDayUUID);

// Takes the other row's day, strip and sort order (marked dirty); key and DeletedFlag stay.
void copyStripBoardDayCoverSetStrip(StripBoardDayCoverSetStrip& target,
                                    const StripBoardDayCoverSetStrip& source);
// -1 when the receiver's SortOrder is lower, else +1: never "same".
int sortStripBoardDayCoverSetStripsBySortOrder(const StripBoardDayCoverSetStrip& receiver,
                                               const StripBoardDayCoverSetStrip& other);
void sortCoverSetListBySortOrder(RecordList<StripBoardDayCoverSetStrip>& list);

// A cover set names a strip for a day: it goes when the strip goes, so that no day lists a
// strip that is no longer there. A deleted day, or the days of a deleted board, keep their rows,
// which nothing reaches any more. Soft-deletes the strip's live rows under the group and drops
// them from the cache; gives whether every delete was written.
bool deleteStripBoardDayCoverSetStripsForStripUUID(Production& production, const QString& stripUUID,
                                                   const QString& deleteGroupUUID);

}  // namespace kestrin
