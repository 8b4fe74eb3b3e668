// The user's master lists and the production's on-site items, on real files: the saved-location
// name test and delete, a master element's stored dates and amounts, its delete with its links,
// the master on-site items of a title and the largest sort orders, the on-site items' in-use test,
// and the data-sharing builders of the master special equipment, which has no table number.

#include "kestrin/breakdown/master_data_sharing.h"
#include "kestrin/breakdown/master_element_repository.h"
#include "kestrin/breakdown/master_location_record.h"
#include "kestrin/breakdown/master_location_repository.h"
#include "kestrin/breakdown/on_site_item_repository.h"

#include "breakdown_fixture.h"
#include "kestrin/records/call_sheet_on_site_note.h"
#include "kestrin/records/master_attachment.h"
#include "kestrin/records/master_element.h"
#include "kestrin/records/master_note.h"
#include "kestrin/records/master_special_equipment.h"
#include "support/files/master_file.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

using namespace kestrin;

// Inserts one record whose fields fill has set beforehand, and returns its key. R comes first
// because callers name it, while Fill is deduced. The record itself ends with the call, so tests
// look it up again by key. A failed insert is reported by EXPECT, since ASSERT can't be used in a
// function that returns a value, and the key is returned all the same.
template <class R, class Fill>
QString insert(DatabaseObject& owner, Fill fill) {
    R row;
    fill(row);
    EXPECT_TRUE(row.insertIntoDatabase(owner, true));
    return row.key();
}

TEST(MasterLocationTest, NameTestIgnoresAsciiCaseAndCountsDeletedLocations) {
    MasterFile master;
    auto saved = std::make_shared<MasterLocation>();
    saved->setLocationName(QStringLiteral("Old Mill"));
    ASSERT_TRUE(saved->insertIntoDatabase(master.masterData(), true));
    // Nobody set this flag, so 1 is the value a new saved location begins with.
    EXPECT_EQ(saved->saturdayFlag(), 1);
    EXPECT_TRUE(
        masterLocationExistsWithLocationName(master.masterData(), QStringLiteral("OLD mill")));
    // The name without its last letter must not match: the test is on the whole name and not on
    // its beginning.
    EXPECT_FALSE(
        masterLocationExistsWithLocationName(master.masterData(), QStringLiteral("Old Mil")));
    ASSERT_TRUE(saved->deleteFromDatabaseWithGroupUUID(QString()));
    // The deleted location still holds its name, so a new one can't take "old mill" on the
    // strength of this test.
    EXPECT_TRUE(
        masterLocationExistsWithLocationName(master.masterData(), QStringLiteral("old mill")));
}

TEST(MasterLocationTest, TheDeleteTakesTheMasterNotesAndAttachmentsAlsoWithoutALocation) {
    MasterFile master;
    MasterData& data = master.masterData();
    const QString location = insert<MasterLocation>(data, [](MasterLocation&) {});
    // Each of the two keys gets one note and one attachment, but the second key belongs to no
    // location row.
    for (const QString& entity : {location, QStringLiteral("no-location")}) {
        insert<MasterNote>(data, [&](MasterNote& note) { note.setEntityUUID(entity); });
        insert<MasterAttachment>(data, [&](MasterAttachment& a) { a.setEntityUUID(entity); });
    }
    master.publish();

    EXPECT_TRUE(deleteMasterLocationWithUUID(data, location));
    // A key without a location is no failure, and what hangs on that key is still deleted.
    EXPECT_TRUE(deleteMasterLocationWithUUID(data, QStringLiteral("no-location")));

    EXPECT_EQ(master.queryInteger("SELECT COUNT(*) FROM tblMasterNote WHERE DeletedFlag = 1"), 2);
    EXPECT_EQ(master.queryInteger("SELECT COUNT(*) FROM tblMasterAttachment WHERE DeletedFlag = 1"),
              2);
    EXPECT_EQ(
        master.queryInteger(
            "SELECT DeletedFlag FROM tblMasterLocation WHERE MasterLocationUUID = ?", {location}),
        1);
    // Five rows are marked and each is logged once: one location, two notes and two attachments.
    // The key without a location adds no entry for itself.
    EXPECT_EQ(master.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D'"),
              5);
}

TEST(MasterElementTest, DatesAndAmountsAreStoredInTheTableFormAndReadBack) {
    MasterFile master;
    MasterData& data = master.masterData();
    auto element = std::make_shared<MasterElement>();
    // The record speaks month/day/year and the table year-month-day with a time, so 03/15/2014 is
    // stored as 2014-03-15 00:00:00. The disposition date is left unset on purpose: it is stored
    // as 0001-01-01 00:00:00 and must read back as empty, not as a date in year 1.
    element->setAcquisitionDate(QStringLiteral("03/15/2014"));
    // 0.1f has no exact binary form; widened to a double it is about 0.10000000149, which differs
    // from the double 0.1. A comparison made in doubles against 0.1 would therefore see a change
    // where there is none.
    element->setCost(0.1f);
    ASSERT_TRUE(element->insertIntoDatabase(data, true));
    EXPECT_EQ(master.queryText("SELECT AcquisitionDate || '|' || DispositionDate FROM "
                               "tblMasterElement WHERE MasterElementUUID = ?",
                               {element->key()}),
              QStringLiteral("2014-03-15 00:00:00|0001-01-01 00:00:00"));
    const auto loaded = getRecordForUUID<MasterElement>(data, element->key());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->acquisitionDate(), QStringLiteral("03/15/2014"));
    EXPECT_TRUE(loaded->dispositionDate().isEmpty());
    // Held as a float, stored widened: the same float comes back, and setting it marks nothing.
    EXPECT_EQ(loaded->cost(), 0.1f);
    loaded->setCost(0.1f);
    EXPECT_FALSE(loaded->isDirty());
}

// Links run from one element to another. Here Gun links to Apple and to banana, and Crate links to
// Gun, so deleting Gun must tell the two directions apart.
TEST(MasterElementTest, TheDeleteTakesTheLinksFromTheElementAndLeavesLinksToIt) {
    MasterFile master;
    MasterData& data = master.masterData();
    auto element = [&](const char* title) {
        return insert<MasterElement>(
            data, [&](MasterElement& e) { e.setTitle(QString::fromLatin1(title)); });
    };
    auto link = [&](const QString& from, const QString& to) {
        return insert<MasterElementLink>(data, [&](MasterElementLink& l) {
            l.setLinkedFromMasterElementUUID(from);
            l.setLinkedMasterElementUUID(to);
        });
    };
    const QString e = element("Gun");
    const QString a = element("Apple");
    const QString b = element("banana");
    const QString toA = link(e, a);
    const QString toB = link(e, b);
    const QString fromC = link(element("Crate"), e);
    RetainedRecords<MasterElementLink> links(data);
    retainMasterElementLinksForLinkedFromMasterElementUUID(data, links.list(), e);
    ASSERT_EQ(links.size(), 2u);
    // The links are expected in the order of the titles they lead to, Apple before banana, and a
    // negative result means the first sorts before the second.
    EXPECT_LT(sortByLinkedMasterElementTitle(data, *links[0], *links[1]), 0);
    // The uses taken on the two links are given back before the delete, so the test holds none of
    // the records that are about to go.
    links.release();
    EXPECT_TRUE(masterElementExistsWithTitle(data, QStringLiteral("GUN")));
    // Case is ignored but spaces are not trimmed, so "Gun " with a space at its end is another
    // title.
    EXPECT_FALSE(masterElementExistsWithTitle(data, QStringLiteral("Gun ")));
    master.publish();

    EXPECT_TRUE(deleteMasterElementForMasterElementUUID(data, e));

    auto flag = [&](const char* sql, const QString& key) {
        return master.queryInteger(sql, {key});
    };
    const char* linkFlag =
        "SELECT DeletedFlag FROM tblMasterElementLink WHERE MasterElementLinkUUID = ?";
    EXPECT_EQ(flag(linkFlag, toA), 1);
    EXPECT_EQ(flag(linkFlag, toB), 1);
    // Crate's link stays live although the element it leads to is now deleted, so code that
    // follows links must expect a target that can't be found.
    EXPECT_EQ(flag(linkFlag, fromC), 0);
    EXPECT_EQ(flag("SELECT DeletedFlag FROM tblMasterElement WHERE MasterElementUUID = ?", e), 1);
    EXPECT_FALSE(recordForUUID<MasterElement>(data, e));
    // The record can no longer be fetched by its key, yet its title still counts as taken.
    EXPECT_TRUE(masterElementExistsWithTitle(data, QStringLiteral("gun")));
    // One entry for the element and one for each of its two outgoing links.
    EXPECT_EQ(master.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D'"),
              3);
    // Deleting again succeeds and changes nothing: the log still holds three entries, so a
    // repeated call is not recorded as another delete.
    EXPECT_TRUE(deleteMasterElementForMasterElementUUID(data, e));
    EXPECT_EQ(master.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D'"),
              3);
}

TEST(MasterOnSiteItemTest, ItemsOfATitleAndTheLargestSortOrder) {
    MasterFile master;
    MasterData& data = master.masterData();
    auto item = [&](const char* title, qint64 sortOrder) {
        return insert<MasterOnSiteItem>(data, [&](MasterOnSiteItem& i) {
            i.setTitle(QString::fromLatin1(title));
            i.setSortOrder(sortOrder);
        });
    };
    const QString trucks = item("TRUCKS", 1);
    item("HMU", 5);
    item("CATERING", 3);
    const QString gone = item("TRUCKS", 9);
    // The second TRUCKS item holds the largest order, 9. Marking it deleted takes it out of both
    // results below: the maximum falls to 5, from HMU, and one item is left for the title.
    master.execute("UPDATE tblMasterOnSiteItem SET DeletedFlag = 1 WHERE MasterOnSiteItemUUID = ?",
                   {gone});
    EXPECT_EQ(maxMasterOnSiteItemSortOrder(data), 5);

    RecordList<MasterOnSiteItem> list;
    retainMasterOnSiteItemsForTitle(data, list, QStringLiteral("trucks"));
    // The same call is made twice on one list. The item must neither be listed a second time nor
    // gain a second use, or the single release below would leave one behind.
    retainMasterOnSiteItemsForTitle(data, list, QStringLiteral("trucks"));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front()->key(), trucks);
    EXPECT_EQ(list.front()->userCount(), 1);
    // The list keeps its entries after this call, as the next line still reads its front.
    releaseRecords(data, list, false);
    // Two equal sort orders give 1 and not 0, so a caller can't recognise a tie by a result of 0.
    EXPECT_EQ(sortBySortOrder(*list.front(), *list.front()), 1);
}

TEST(OnSiteItemTest, LargestSortOrderLeavesTheCacheAsItWas) {
    BreakdownFixture f;
    f.file().execute("UPDATE tblOnSiteItem SET DeletedFlag = 1");  // the new file's defaults
    QStringList keys;
    // The last one, 9, is marked deleted below, so the largest live order is 7. It is neither
    // first nor last among the live ones, so taking an end of the list would give a wrong answer.
    for (const qint64 sortOrder : {3, 7, 5, 9}) {
        keys.append(
            insert<OnSiteItem>(f.production(), [&](OnSiteItem& i) { i.setSortOrder(sortOrder); }));
    }
    f.file().execute("UPDATE tblOnSiteItem SET DeletedFlag = 1 WHERE OnSiteItemUUID = ?",
                     {keys.back()});
    // One item is held beforehand, so the test can see both whether its use count moves and
    // whether other items join it in the cache.
    auto held = retainRecordForUUID<OnSiteItem>(f.production(), keys[0]);
    ASSERT_TRUE(held);

    EXPECT_EQ(maxOnSiteItemSortOrder(f.production()), 7);

    EXPECT_EQ(held->userCount(), 1);
    // Finding the maximum must not leave the other live items cached: the held one is still alone
    // there.
    EXPECT_EQ(f.production().cache(OnSiteItem::tableDef()).size(), 1);
    EXPECT_EQ(sortBySortOrder(*held, *held), 1);
}

TEST(OnSiteItemTest, InUseByLiveNotesAndInUseWhenItCantBeAsked) {
    BreakdownFixture f;
    const QString item = insert<OnSiteItem>(f.production(), [](OnSiteItem&) {});
    const QString note = insert<CallSheetOnSiteNote>(
        f.production(), [&](CallSheetOnSiteNote& n) { n.setOnSiteItemUUID(item); });
    // One live note naming the item is enough to hold it.
    EXPECT_TRUE(onSiteItemsInUseForOnSiteItemUUID(f.production(), item));
    f.file().execute(
        "UPDATE tblCallSheetOnSiteNote SET DeletedFlag = 1 WHERE "
        "CallSheetOnSiteNoteUUID = ?",
        {note});
    EXPECT_FALSE(onSiteItemsInUseForOnSiteItemUUID(f.production(), item));

    // The call sheet's own on-site notes: a live one of type 8 holds the item, even left off
    // the printed sheet; another type naming the key or a deleted one does not.
    f.file().execute(
        "INSERT INTO tblCallSheetNote (CallSheetNoteUUID, CallSheetNoteType, EntityUUID, "
        "IncludeOnCallSheetFlag, DeletedFlag) VALUES ('other', 5, ?, 1, 0), ('onsite', 8, ?, 0, "
        "0)",
        {item, item});
    // The older note was deleted above, so this answer rests on the new 'onsite' row.
    EXPECT_TRUE(onSiteItemsInUseForOnSiteItemUUID(f.production(), item));
    f.file().execute(
        "UPDATE tblCallSheetNote SET DeletedFlag = 1 WHERE CallSheetNoteUUID = 'onsite'");
    // The row 'other' is still live and names the item, but its type is 5, so it does not hold it.
    EXPECT_FALSE(onSiteItemsInUseForOnSiteItemUUID(f.production(), item));

    // Just before this the item was free. With the table gone the question can't be answered, and
    // the answer turns to "in use", which keeps an item from being deleted on a failed check.
    f.file().execute("DROP TABLE tblCallSheetOnSiteNote");
    LogCapture log;
    EXPECT_TRUE(onSiteItemsInUseForOnSiteItemUUID(f.production(), item));
    EXPECT_TRUE(log.contains(QStringLiteral("Error: no such table: tblCallSheetOnSiteNote")));
}

TEST(MasterDataSharingTest, MasterSpecialEquipmentHasNoNumberSoNothingIsWritten) {
    MasterFile master;
    // A row is there to be shared, so the refusals below don't come from an empty table.
    const QString key = insert<MasterSpecialEquipment>(
        master.masterData(),
        [](MasterSpecialEquipment& e) { e.setTitle(QStringLiteral("Crane")); });
    LogCapture log;
    EXPECT_FALSE(initialMasterDataSharingRecords(
        master.masterData(), MasterSpecialEquipment::tableDef(), QStringLiteral("~!")));
    EXPECT_FALSE(dataSharingInsertForMasterRecord(
        master.masterData(), MasterSpecialEquipment::tableDef(), QStringLiteral("~!"), key));
    // Each of the two refused calls logs the reason once.
    EXPECT_EQ(log.count(QStringLiteral("tblMasterSpecialEquipment has no number")), 2);

    // The same two calls with a table that has a number, to show that the refusals above depend on
    // the table and not on the other arguments.
    const QString element = insert<MasterElement>(master.masterData(), [](MasterElement&) {});
    const auto records = initialMasterDataSharingRecords(
        master.masterData(), MasterElement::tableDef(), QStringLiteral("~!"));
    // The result can be absent, as it was for the special equipment, so it is tested before it is
    // dereferenced.
    ASSERT_TRUE(records);
    EXPECT_FALSE(records->isEmpty());
    EXPECT_TRUE(dataSharingInsertForMasterRecord(master.masterData(), MasterElement::tableDef(),
                                                 QStringLiteral("~!"), element));
}

}  // namespace
}  // namespace tarvo::test
