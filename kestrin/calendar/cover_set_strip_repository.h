// Cover sets of a shoot day (tblStripBoardDayCoverSetStrip): strips named for a day besides the
// strips scheduled on it, in an order of their own, printed under "COVER SETS" on the day's call
// sheet. The finders, the two tests the schedule view asks before it adds one, and the copy that
// the stripboard copy uses. Deleting a day, a board or a strip leaves the rows in place; a row
// of a deleted strip is left out of the day's list and mark until the strip is recovered.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board_day_cover_set_strip.h"

#include <QHash>
#include <QSet>
#include <QString>

namespace kestrin {

// The day's live cover sets whose strip is live, one use each, in no order: what the day's
// sheet and call sheet list.
void retainStripBoardDayCoverSetStripsForStripBoardDayUUID(
    Production& production, RecordList<StripBoardDayCoverSetStrip>& list,
    const QString& stripBoardDayUUID);
// The day's live cover sets, a deleted strip's among them: what a stripboard copy takes along,
// so that a strip recovered later is a cover set of the copy's day too.
void retainStripBoardDayCoverSetStripsOfAnyStripForStripBoardDayUUID(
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

}  // namespace kestrin
