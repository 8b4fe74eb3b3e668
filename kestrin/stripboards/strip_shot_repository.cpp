/*
 * Finds a strip's live shots, gives the highest sort order in use and sorts a loaded list by that
 * order, which the query itself does not do.
 */
#include "kestrin/stripboards/strip_shot_repository.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

const FinderText kShotsOfStrip(
    "SELECT StripShotUUID FROM tblStripShot WHERE StripUUID = ? AND DeletedFlag = 0");
const FinderText kMaxShotSortOrder("SELECT MAX(SortOrder) FROM tblStripShot WHERE DeletedFlag = 0");

}  // namespace

void retainStripShotsForStripUUID(Production& production, RecordList<StripShot>& list,
                                  const QString& stripUUID) {
    retainRecords(production, list, Query(kShotsOfStrip, {stripUUID}));
}

qint64 maxStripShotSortOrder(Production& production) {
    // MAX over no rows is NULL, hence the fallback to 0. A negative maximum is raised to 0 too, so
    // the next shot's number is at least 1.
    return std::max<qint64>(0, integerForQuery(production, kMaxShotSortOrder, {}).value_or(0));
}

int sortBySortOrder(const StripShot& receiver, const StripShot& other) {
    return receiver.sortOrder() < other.sortOrder() ? -1 : 1;
}

// Equal orders compare as 1, so the test for below 0 never puts the later of two equal shots
// first.
void sortStripShotListBySortOrder(RecordList<StripShot>& list) {
    mergeSort(list, [](const StripShotPtr& later, const StripShotPtr& earlier) {
        return sortBySortOrder(*later, *earlier) < 0;
    });
}

}  // namespace kestrin
