/*
 * Applies the shared sort-order and title templates to the user's master tables, so that each
 * record type follows the same rules; the functions look entries up and change no title or order.
 */
#include "kestrin/type_lists/master_pick_lists.h"

#include "kestrin/core/folded_titles.h"
#include "kestrin/core/sort_orders.h"

namespace kestrin {

namespace {

// DatabaseKind::Master marks the text as one for the master database rather than a production's.
const FinderText kLiveMasterReportPickups(
    "SELECT MasterReportPickupUUID FROM tblMasterReportPickup WHERE DeletedFlag = 0",
    DatabaseKind::Master);

}  // namespace

qint64 maxMasterIntExtSortOrder(MasterData& masterData) {
    return largestSortOrderOfAll<MasterIntExt>(masterData);
}

qint64 maxMasterDayNightSortOrder(MasterData& masterData) {
    return largestSortOrderOfAll<MasterDayNight>(masterData);
}

qint64 maxMasterReportPickupSortOrder(MasterData& masterData) {
    return largestSortOrderOfAll<MasterReportPickup>(masterData);
}

MasterIntExtPtr masterIntExtForTitle(MasterData& masterData, const QString& title) {
    return firstLiveRecordWithTitle<MasterIntExt>(masterData, title);
}

MasterDayNightPtr masterDayNightForTitle(MasterData& masterData, const QString& title) {
    return firstLiveRecordWithTitle<MasterDayNight>(masterData, title);
}

// The query selects live rows without looking at titles; matching the title is left to
// retainRecordsWithFoldedTitle.
void retainMasterReportPickupsForTitle(MasterData& masterData, RecordList<MasterReportPickup>& list,
                                       const QString& title) {
    retainRecordsWithFoldedTitle(masterData, list, kLiveMasterReportPickups, title);
}

}  // namespace kestrin
