/*
 * Copies, orders and looks up on-site items for the production list and the master list side by
 * side. Both maximum functions run one shared template over a finder of live items, and the in-use
 * test asks two note tables in turn. The title lookup narrows the items in the database first,
 * then compares them again in memory before it touches the caller's list.
 */
#include "kestrin/breakdown/on_site_item_repository.h"

#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

const FinderText kCountNotesNamingItem(
    "SELECT COUNT(CallSheetOnSiteNoteUUID) FROM tblCallSheetOnSiteNote WHERE OnSiteItemUUID = ? "
    "AND DeletedFlag = 0");
// The on-site notes the call sheet shows and prints: call-sheet notes of type 8 naming the item.
const FinderText kCountCallSheetNotesNamingItem(
    "SELECT COUNT(CallSheetNoteUUID) FROM tblCallSheetNote WHERE CallSheetNoteType = 8 AND "
    "EntityUUID = ? AND DeletedFlag = 0");
const FinderText kLiveItems("SELECT OnSiteItemUUID FROM tblOnSiteItem WHERE DeletedFlag = 0");
const FinderText kLiveMasterItems(
    "SELECT MasterOnSiteItemUUID FROM tblMasterOnSiteItem WHERE DeletedFlag = 0",
    DatabaseKind::Master);
const FinderText kMasterItemsWithTitle(
    "SELECT MasterOnSiteItemUUID FROM tblMasterOnSiteItem WHERE UPPER(Title)=? AND DeletedFlag = "
    "0",
    DatabaseKind::Master);

// Loads the records behind the finder and compares their sort orders in memory. With 3, 7 and 5 it
// gives 7; with no items, or only negative sort orders, the starting 0 stands.
template <class R>
qint64 largestSortOrder(DatabaseObject& owner, const FinderText& finder) {
    RetainedRecords<R> items(owner, Query(finder));
    qint64 largest = 0;
    for (const auto& item : items) {
        largest = std::max(largest, item->sortOrder());
    }
    return largest;
}

}  // namespace

void copyFromMasterOnSiteItem(OnSiteItem& item, const MasterOnSiteItem& masterItem) {
    item.setOnSiteItemUUID(masterItem.masterOnSiteItemUUID());
    item.setTitle(masterItem.title());
    item.setSortOrder(masterItem.sortOrder());
}

int sortBySortOrder(const OnSiteItem& receiver, const OnSiteItem& other) {
    return receiver.sortOrder() < other.sortOrder() ? -1 : 1;
}

int sortBySortOrder(const MasterOnSiteItem& receiver, const MasterOnSiteItem& other) {
    return receiver.sortOrder() < other.sortOrder() ? -1 : 1;
}

bool onSiteItemsInUseForOnSiteItemUUID(Production& production, const QString& onSiteItemUUID) {
    // The second count runs only when the first answers no. A count that fails answers yes, so a
    // failure in either one is enough for the item to be treated as in use.
    return countIsPositiveOrInUse(production, kCountCallSheetNotesNamingItem, {onSiteItemUUID}) ||
           countIsPositiveOrInUse(production, kCountNotesNamingItem, {onSiteItemUUID});
}

qint64 maxOnSiteItemSortOrder(Production& production) {
    return largestSortOrder<OnSiteItem>(production, kLiveItems);
}

qint64 maxMasterOnSiteItemSortOrder(MasterData& masterData) {
    return largestSortOrder<MasterOnSiteItem>(masterData, kLiveMasterItems);
}

void retainMasterOnSiteItemsForTitle(MasterData& masterData, RecordList<MasterOnSiteItem>& list,
                                     const QString& title) {
    // The database upper-cases ASCII letters only; the full comparison settles the rest.
    const QString wanted = title.toUpper();
    RetainedRecords<MasterOnSiteItem> found(masterData, Query(kMasterItemsWithTitle, {wanted}));
    RecordList<MasterOnSiteItem> matching;
    for (const auto& item : found) {
        if (item->title().toUpper() == wanted) {
            matching.push_back(item);
        }
    }
    for (const auto& item : matching) {
        // An item the caller's list already holds is passed over, so it gains neither a second
        // entry nor a second use.
        if (!listContainsUUID(list, item->key())) {
            // The uses taken by found end with this function, so each appended item needs one of
            // its own, which the caller later gives back. Without it the list would hold an item
            // that no use is counted for.
            item->setUserCount(item->userCount() + 1);
            list.push_back(item);
        }
    }
}

}  // namespace kestrin
