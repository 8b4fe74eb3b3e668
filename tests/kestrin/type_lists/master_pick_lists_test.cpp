// The master pick lists on a real master file: the highest sort orders, the look-ups by title in
// any script that hand out live rows only (cached or not), the totals that count soft-deleted
// rows and so keep the default-record check from seeding a list the user emptied.

#include "kestrin/type_lists/master_pick_lists.h"

#include "kestrin/records/master_cost_type.h"
#include "kestrin/schema/master_schema_operations.h"
#include "kestrin/type_lists/pick_list_totals.h"
#include "support/files/master_file.h"
#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::MasterFile;

// Puts rows into a master file with plain SQL, past the record caches, and then asks the pick-list
// functions about them through that file's MasterData. Some tests also look at the cache or at a
// record's use count afterwards, since a look-up must not leave records held behind it. The last
// test sets a production file beside the master file, because the two count soft-deleted rows
// differently. Each test opens files of its own, so the short keys can be used again.
void addMasterRow(MasterFile& file, const char* table, const char* key, const QString& title,
                  qint64 sortOrder, qint64 deletedFlag = 0) {
    const QString name = QString::fromLatin1(table);
    // A table name can't be a bound value, so it goes into the text. Dropping the first three
    // letters gives the key column: tblMasterIntExt has MasterIntExtUUID.
    const QByteArray sql =
        QStringLiteral("INSERT INTO %1 (%2UUID, Title, SortOrder, DeletedFlag) VALUES (?, ?, ?, ?)")
            .arg(name, name.mid(3))
            .toUtf8();
    file.execute(sql.constData(), {QString::fromLatin1(key), title, QString::number(sortOrder),
                                   QString::number(deletedFlag)});
}

TEST(MasterPickListsTest, HighestSortOrderOfLiveRowsFromZero) {
    MasterFile file;
    MasterData& master = file.masterData();
    // An empty table gives 0, the same answer as a list whose live orders are all negative.
    EXPECT_EQ(maxMasterIntExtSortOrder(master), 0);
    addMasterRow(file, "tblMasterIntExt", "a", QStringLiteral("INT"), -3);
    addMasterRow(file, "tblMasterIntExt", "b", QStringLiteral("EXT"), -1);
    // The highest live order is -1, yet the result is 0: the search starts from zero and negative
    // orders can't pull it lower.
    EXPECT_EQ(maxMasterIntExtSortOrder(master), 0);
    // This deleted row has the highest order in the table. If it counted, the result below would
    // be 30 instead of 4.
    addMasterRow(file, "tblMasterIntExt", "gone", QStringLiteral("OLD"), 30, 1);
    addMasterRow(file, "tblMasterIntExt", "c", QStringLiteral("INT/EXT"), 4);
    EXPECT_EQ(maxMasterIntExtSortOrder(master), 4);

    addMasterRow(file, "tblMasterDayNight", "d", QStringLiteral("DAY"), 2);
    addMasterRow(file, "tblMasterDayNight", "n", QStringLiteral("NIGHT"), 9, 1);
    EXPECT_EQ(maxMasterDayNightSortOrder(master), 2);
    addMasterRow(file, "tblMasterReportPickup", "r", QStringLiteral("RPT"), 6);
    EXPECT_EQ(maxMasterReportPickupSortOrder(master), 6);
    // Nothing stays held or cached.
    EXPECT_TRUE(master.cache(MasterIntExt::tableDef()).records().empty());
    EXPECT_TRUE(master.cache(MasterReportPickup::tableDef()).records().empty());
}

TEST(MasterPickListsTest, TitleLookUpsFindLiveEntriesInAnyScript) {
    MasterFile file;
    MasterData& master = file.masterData();
    // The deleted twin comes first both in the file and by sort order, so a look-up that forgot
    // the deleted flag would return it.
    addMasterRow(file, "tblMasterDayNight", "dead", QStringLiteral("D\u00CDA"), 1, 1);
    addMasterRow(file, "tblMasterDayNight", "dia", QStringLiteral("D\u00CDA"), 2);
    addMasterRow(file, "tblMasterDayNight", "dia2", QStringLiteral("d\u00eda"), 3);
    addMasterRow(file, "tblMasterIntExt", "int", QStringLiteral("INT"), 1);

    const MasterDayNightPtr found = masterDayNightForTitle(master, QStringLiteral("d\u00EDa"));
    ASSERT_TRUE(found);
    // Two live rows match when case is ignored. The one with order 2, which was also added first,
    // wins over the one with order 3.
    EXPECT_EQ(found->key(), QStringLiteral("dia"));
    EXPECT_TRUE(master.cache(MasterDayNight::tableDef()).records().empty());
    // An accent is part of the title, so the plain spelling finds nothing. It is also the key of a
    // row, which shows that keys are not searched.
    EXPECT_FALSE(masterDayNightForTitle(master, QStringLiteral("dia")));
    const MasterIntExtPtr interior = masterIntExtForTitle(master, QStringLiteral("int"));
    ASSERT_TRUE(interior);
    EXPECT_EQ(interior->key(), QStringLiteral("int"));
    EXPECT_FALSE(masterIntExtForTitle(master, QStringLiteral("EXT")));
}

TEST(MasterPickListsTest, ReportPickupsOfATitleAreTheLiveOnesCachedOrNot) {
    MasterFile file;
    MasterData& master = file.masterData();
    addMasterRow(file, "tblMasterReportPickup", "old", QStringLiteral("PU"), 1, 1);
    addMasterRow(file, "tblMasterReportPickup", "pu", QStringLiteral("PU"), 2);
    addMasterRow(file, "tblMasterReportPickup", "rpt", QStringLiteral("RPT"), 3);

    // An editor holds the live "PU" already: the look-up hands out that object.
    RetainedRecords<MasterReportPickup> editor(master);
    editor.retainAll();
    // Three rows are stored but only two are held, because the deleted PU is left out.
    ASSERT_EQ(editor.size(), 2u);
    const MasterReportPickupPtr held =
        recordForUUID<MasterReportPickup>(master, QStringLiteral("pu"));
    ASSERT_TRUE(held);

    RecordList<MasterReportPickup> found;
    retainMasterReportPickupsForTitle(master, found, QStringLiteral("pu"));
    ASSERT_EQ(found.size(), 1u);
    // This compares pointers: the list must share the editor's object, not hold a second one for
    // the same row.
    EXPECT_EQ(found.front(), held);
    // One use is the editor's and one is the list's. Fetching the record by key above added none.
    EXPECT_EQ(held->userCount(), 2);
    // Asked again into the same list, nothing is added or counted twice.
    retainMasterReportPickupsForTitle(master, found, QStringLiteral("PU"));
    EXPECT_EQ(found.size(), 1u);
    EXPECT_EQ(held->userCount(), 2);
    // Giving back the uses and emptying the list are two steps. Without the second, the old entry
    // would still be in the list when it is checked for being empty below.
    releaseRecords(master, found, false);
    found.clear();

    // Once the live one is deleted, none is found: the dead twins never come back.
    ASSERT_TRUE(held->deleteFromDatabaseWithGroupUUID(QString()));
    editor.release(true);
    retainMasterReportPickupsForTitle(master, found, QStringLiteral("pu"));
    EXPECT_TRUE(found.empty());

    // A stored title with lower-case letters beyond ASCII is found from either case.
    addMasterRow(file, "tblMasterReportPickup", "station", QStringLiteral("Estaci\u00F3n"), 4);
    // Folding only ASCII letters would leave the accented o different in the two spellings, and
    // the row would be missed.
    retainMasterReportPickupsForTitle(master, found, QStringLiteral("ESTACI\u00D3N"));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front()->key(), QStringLiteral("station"));
    releaseRecords(master, found, false);
}

TEST(MasterPickListsTest, TotalsCountDeletedRowsOnlyInTheMasterFile) {
    tarvo::test::ProductionFile production;
    ASSERT_TRUE(production.isOpen());
    // A new production already has live entries of both types. Once all of them are marked
    // deleted, the production totals fall to 0, unlike the master totals further down.
    EXPECT_GT(totalCostTypeRecords(production.production()), 0);
    EXPECT_GT(totalDispositionTypeRecords(production.production()), 0);
    production.execute("UPDATE tblCostType SET DeletedFlag = 1");
    production.execute("UPDATE tblDispositionType SET DeletedFlag = 1");
    EXPECT_EQ(totalCostTypeRecords(production.production()), 0);
    EXPECT_EQ(totalDispositionTypeRecords(production.production()), 0);

    MasterFile file;
    MasterData& master = file.masterData();
    // The master file starts with no cost types, so the counts of 5 and 3 below come from the two
    // checks alone.
    EXPECT_EQ(totalMasterCostTypeRecords(master), 0);
    master_schema::checkDefaultRecordsInMasterCostType(master);
    master_schema::checkDefaultRecordsInMasterDispositionType(master);
    const qint64 costTypes = totalMasterCostTypeRecords(master);
    const qint64 dispositionTypes = totalMasterDispositionTypeRecords(master);
    EXPECT_EQ(costTypes, 5);
    EXPECT_EQ(dispositionTypes, 3);

    // The user deleted every entry: the rows still count, and the check seeds nothing again.
    file.execute("UPDATE tblMasterCostType SET DeletedFlag = 1");
    file.execute("UPDATE tblMasterDispositionType SET DeletedFlag = 1");
    // The total stays at 5 although no live row is left. A total of live rows only would be 0 here
    // and would look like a list that was not yet filled.
    EXPECT_EQ(totalMasterCostTypeRecords(master), costTypes);
    master_schema::checkDefaultRecordsInMasterCostType(master);
    master_schema::checkDefaultRecordsInMasterDispositionType(master);
    // The rows are counted by SQL, independently of the total functions. Still 5 rows with none
    // live means the second check neither added entries nor brought the deleted ones back.
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblMasterCostType"), costTypes);
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblMasterDispositionType"), dispositionTypes);
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblMasterCostType WHERE DeletedFlag = 0"), 0);
}

}  // namespace
}  // namespace kestrin
