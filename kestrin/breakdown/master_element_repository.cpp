/*
 * Reads and deletes master elements and their links through fixed finder texts bound to the master
 * database. The title test turns a count into a yes or no, while the retain functions select UUIDs
 * and have the records put into the caller's list. The delete reuses the link finder inside one
 * cascade, and the link order reads both linked elements and hands them to the title comparison.
 */
#include "kestrin/breakdown/master_element_repository.h"

#include "kestrin/breakdown/master_element_record.h"
#include "kestrin/core/cascade_transaction.h"
#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

// UPPER is applied to the stored title alone, so the bound text must already be in upper case: for
// "Red Car" the value to bind is "RED CAR".
const FinderText kCountMasterElementTitle(
    "SELECT COUNT(MasterElementUUID) FROM tblMasterElement WHERE "
    "UPPER(Title)=?",
    DatabaseKind::Master);
const FinderText kMasterElementInKit(
    "SELECT MasterElementUUID FROM tblMasterElement WHERE KitFlag = 1 AND DeletedFlag = 0",
    DatabaseKind::Master);
const FinderText kMasterElementNotInKit(
    "SELECT MasterElementUUID FROM tblMasterElement WHERE KitFlag = 0 AND DeletedFlag = 0",
    DatabaseKind::Master);
const FinderText kLinksFrom(
    "SELECT MasterElementLinkUUID FROM tblMasterElementLink WHERE LinkedFromMasterElementUUID = ? "
    "AND DeletedFlag = 0",
    DatabaseKind::Master);

}  // namespace

bool masterElementExistsWithTitle(MasterData& masterData, const QString& title) {
    return countIsPositive(masterData, kCountMasterElementTitle, {title.toUpper()});
}

void retainMasterElementsInKit(MasterData& masterData, RecordList<MasterElement>& list) {
    retainRecords(masterData, list, Query(kMasterElementInKit));
}

void retainMasterElementsNotInKit(MasterData& masterData, RecordList<MasterElement>& list) {
    retainRecords(masterData, list, Query(kMasterElementNotInKit));
}

bool deleteMasterElementForMasterElementUUID(MasterData& masterData,
                                             const QString& masterElementUUID) {
    CascadeTransaction cascade(masterData, QString(), "the delete of a master element");
    // Holds the links while the cascade works on them and gives their uses back when the function
    // ends, whether or not the commit succeeds.
    RetainedRecords<MasterElementLink> links(masterData);
    retainMasterElementLinksForLinkedFromMasterElementUUID(masterData, links.list(),
                                                           masterElementUUID);
    // Links and element go in the same transaction, so no committed state has the element deleted
    // while its own links are still live.
    cascade.deleteAll(links);
    cascade.deleteRecordForUUID<MasterElement>(masterElementUUID);
    return cascade.commit();
}

void retainMasterElementLinksForLinkedFromMasterElementUUID(MasterData& masterData,
                                                            RecordList<MasterElementLink>& list,
                                                            const QString& masterElementUUID) {
    retainRecords(masterData, list, Query(kLinksFrom, {masterElementUUID}));
}

int sortByLinkedMasterElementTitle(MasterData& masterData, const MasterElementLink& receiver,
                                   const MasterElementLink& other) {
    const auto first =
        getRecordForUUID<MasterElement>(masterData, receiver.linkedMasterElementUUID());
    const auto second =
        getRecordForUUID<MasterElement>(masterData, other.linkedMasterElementUUID());
    // A link carries only the key of its element, not the title, so there is nothing to compare
    // once either element can't be read.
    if (!first || !second) {
        return 0;
    }
    return sortByTitle(*first, *second);
}

}  // namespace kestrin
