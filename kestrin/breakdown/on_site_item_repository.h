// On-site items: the facilities a call sheet reports on per shoot day, a production list
// (tblOnSiteItem) and the user's master list (tblMasterOnSiteItem) whose twins share one UUID.
// The copy from a master item, the orders by sort order, the in-use test of a production item,
// the largest sort orders, and the master items of a title.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/master_on_site_item.h"
#include "kestrin/records/on_site_item.h"

#include <QString>

namespace kestrin {

// Takes the master item's UUID, title and sort order through the setters; the production stays.
void copyFromMasterOnSiteItem(OnSiteItem& item, const MasterOnSiteItem& masterItem);

// -1 when the receiver's SortOrder is smaller, else 1: never "same", so equal sort orders keep
// no defined order between them.
int sortBySortOrder(const OnSiteItem& receiver, const OnSiteItem& other);
int sortBySortOrder(const MasterOnSiteItem& receiver, const MasterOnSiteItem& other);

// Whether a live on-site note of any shoot day names the item: a call-sheet note of the on-site
// kind (whatever its include flag) or a row of the older on-site note table. It guards the item's
// delete, so when it can't be asked it is logged and answers yes.
bool onSiteItemsInUseForOnSiteItemUUID(Production& production, const QString& onSiteItemUUID);
// The largest SortOrder of the live items, from 0; the cache's records and uses are as before.
qint64 maxOnSiteItemSortOrder(Production& production);

// The largest SortOrder of the live master items, from 0.
qint64 maxMasterOnSiteItemSortOrder(MasterData& masterData);
// The live master items whose title equals the title ignoring case, one use each, each once.
void retainMasterOnSiteItemsForTitle(MasterData& masterData, RecordList<MasterOnSiteItem>& list,
                                     const QString& title);

}  // namespace kestrin
