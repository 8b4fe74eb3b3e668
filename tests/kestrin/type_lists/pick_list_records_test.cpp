// The ten pick-list tables on real files: their data-sharing record texts byte for byte (table
// number, owner column and all), the copies of a master entry into a production, and the orders.

#include "kestrin/core/record_text.h"
#include "kestrin/core/text_scrambler.h"
#include "kestrin/schema/catalogue.h"
#include "kestrin/type_lists/pick_list_copies.h"
#include "kestrin/type_lists/pick_list_ordering.h"
#include "support/files/master_file.h"
#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// Compares pick-list records with exact expected values. The first test puts one live and one
// deleted row into each table of a production and a master file, then reads them back through the
// catalogue's table definition as a full record text, as single insert texts and as column values.
// The other two tests need no file: they copy master entries into production records and call the
// comparison functions on records in memory.
const QString kToken = QStringLiteral("|");

// The full record text of one row: its pieces, scrambled, then the scrambled record end.
QString scrambledRecord(qint64 number, const QString& key, const QString& body) {
    // The number is filled in first, then key and body in one step, so a percent sign in the key
    // can't be taken for a place marker. For tblIntExt and key K the text before scrambling starts
    // 12<e|>K<e|>1<v|>0.
    return stringWithEncryption(QStringLiteral("%1<e|>%2<e|>%3").arg(number).arg(key, body)) +
           stringWithEncryption(QStringLiteral("<r|>"));
}

TEST(PickListRecordsTest, RecordTextsOfEveryTableByteForByte) {
    // The owner column is used as written in the insert below, so it has to match the table's real
    // column letter for letter. That includes TarvodSystemUserUUID, which differs from its
    // neighbours by one letter.
    const struct {
        DatabaseKind database;
        const char* table;
        qint64 number;
        const char* ownerColumn;
    } cases[] = {
        {DatabaseKind::Production, "tblIntExt", 12, "ProductionUUID"},
        {DatabaseKind::Production, "tblDayNight", 14, "ProductionUUID"},
        {DatabaseKind::Production, "tblCostType", 7, "ProductionUUID"},
        {DatabaseKind::Production, "tblDispositionType", 8, "ProductionUUID"},
        {DatabaseKind::Production, "tblReportPickup", 71, "ProductionUUID"},
        {DatabaseKind::Master, "tblMasterIntExt", 16, "TarvoSystemUserUUID"},
        {DatabaseKind::Master, "tblMasterDayNight", 6, "TarvoSystemUserUUID"},
        {DatabaseKind::Master, "tblMasterCostType", 5, "TarvoSystemUserUUID"},
        {DatabaseKind::Master, "tblMasterDispositionType", 13, "TarvodSystemUserUUID"},
        {DatabaseKind::Master, "tblMasterReportPickup", 22, "TarvoSystemUserUUID"},
    };
    tarvo::test::ProductionFile production;
    ASSERT_TRUE(production.isOpen());
    tarvo::test::MasterFile master;
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.table);
        const bool inProduction = entry.database == DatabaseKind::Production;
        // The two owners are of different classes, and a conditional expression needs one common
        // type. Casting one of them to the base class lets the other convert to it.
        DatabaseObject& owner = inProduction ? static_cast<DatabaseObject&>(production.production())
                                             : master.masterData();
        const TableDef* table = catalogue::tableNamed(entry.database, entry.table);
        ASSERT_TRUE(table);
        const auto execute = [&](const QString& sql, const QStringList& values = {}) {
            // The UTF-8 text is kept in a variable because execute gets a pointer into it, which
            // must stay valid for the whole call.
            const QByteArray text = sql.toUtf8();
            inProduction ? production.execute(text.constData(), values)
                         : master.execute(text.constData(), values);
        };
        const QString name = QString::fromLatin1(entry.table);
        // The key column is the table name without its first three letters, so tblIntExt gives
        // IntExtUUID.
        const QString key = name.mid(3) + QStringLiteral("UUID");
        // A new production brings entries of its own, which would otherwise appear in the full
        // record text.
        execute(QStringLiteral("DELETE FROM %1").arg(name));
        const QString insert =
            QStringLiteral(
                "INSERT INTO %1 (%2, %3, Title, SortOrder, DeletedFlag) VALUES (?, ?, ?, "
                "?, ?)")
                .arg(name, key, QString::fromLatin1(entry.ownerColumn));
        execute(insert, {QStringLiteral("K"), QStringLiteral("P"), QStringLiteral("INT"),
                         QStringLiteral("1"), QStringLiteral("0")});
        execute(insert, {QStringLiteral("K2"), QStringLiteral("P"), QStringLiteral("EXT"),
                         QStringLiteral("2"), QStringLiteral("1")});

        // Each column is a number, <v|> and the value, with <c|> between columns: 1 is the deleted
        // flag, 2 the owner, 3 the title and 4 the sort order. The key is not among them, as it
        // stands before the body in the full record.
        const QString live = QStringLiteral("1<v|>0<c|>2<v|>P<c|>3<v|>INT<c|>4<v|>1");
        const QString deleted = QStringLiteral("1<v|>1<c|>2<v|>P<c|>3<v|>EXT<c|>4<v|>2");
        // Deleted rows belong to the full text too, K before K2. Nothing but the scrambled record
        // end separates them.
        EXPECT_EQ(initialDataSharingRecords(owner, *table, kToken),
                  scrambledRecord(entry.number, QStringLiteral("K"), live) +
                      scrambledRecord(entry.number, QStringLiteral("K2"), deleted));
        // The text for one row is the bare body, neither scrambled nor preceded by table number
        // and key.
        EXPECT_EQ(dataSharingInsertFor(owner, *table, kToken, QStringLiteral("K")), live);
        EXPECT_EQ(dataSharingInsertFor(owner, *table, kToken, QStringLiteral("K2")), deleted);
        EXPECT_FALSE(dataSharingInsertFor(owner, *table, kToken, QStringLiteral("none")));
        // A column value comes back as text, and a deleted row such as K2 still answers.
        EXPECT_EQ(columnValueFor(owner, *table, QStringLiteral("SortOrder"), QStringLiteral("K2")),
                  QStringLiteral("2"));
        EXPECT_EQ(columnValueFor(owner, *table, QStringLiteral("Title"), QStringLiteral("K")),
                  QStringLiteral("INT"));
    }
}

TEST(PickListRecordsTest, ACopyFromTheMasterKeepsItsKeyAndTheProductionsOwnColumns) {
    MasterDayNight master;
    master.setMasterDayNightUUID(QStringLiteral("master-dusk"));
    master.setTarvoSystemUserUUID(QStringLiteral("user"));
    master.setTitle(QStringLiteral("DUSK"));
    master.setSortOrder(5);
    master.setDeletedFlag(1);

    DayNight entry;
    entry.setProductionUUID(QStringLiteral("production"));
    // Setting the owner may have marked the entry, so the flags are cleared to make the copy the
    // only cause of the dirty state checked below.
    entry.clearDirtyFlags();
    copyFromMasterDayNight(entry, master);
    EXPECT_EQ(entry.dayNightUUID(), QStringLiteral("master-dusk"));
    EXPECT_EQ(entry.title(), QStringLiteral("DUSK"));
    EXPECT_EQ(entry.sortOrder(), 5);
    EXPECT_EQ(entry.productionUUID(), QStringLiteral("production"));
    // The master entry is marked deleted, but the copy doesn't take that over. The production's
    // owner is left alone in the same way.
    EXPECT_EQ(entry.deletedFlag(), 0);
    EXPECT_TRUE(entry.isDirty());

    entry.clearDirtyFlags();
    // A second copy brings the same values, and the entry must stay unmarked: only a real change
    // makes it dirty.
    copyFromMasterDayNight(entry, master);
    EXPECT_FALSE(entry.isDirty());

    ReportPickup place;
    MasterReportPickup masterPlace;
    masterPlace.setMasterReportPickupUUID(QStringLiteral("master-pu"));
    masterPlace.setTitle(QStringLiteral("PU"));
    copyFromMasterReportPickup(place, masterPlace);
    EXPECT_EQ(place.reportPickupUUID(), QStringLiteral("master-pu"));
    EXPECT_EQ(place.title(), QStringLiteral("PU"));
}

TEST(PickListRecordsTest, OrdersNeverCallEqualSortOrdersTheSameAndTitlesIgnoreCaseAndForm) {
    IntExt first;
    first.setSortOrder(1);
    IntExt second;
    second.setSortOrder(2);
    IntExt third;
    third.setSortOrder(3);
    IntExt alsoThird;
    alsoThird.setSortOrder(3);
    EXPECT_EQ(sortBySortOrder(first, second), -1);
    EXPECT_EQ(sortBySortOrder(second, first), 1);
    // Equal orders give 1 whichever record comes first. A sort therefore has to test for a result
    // below zero; testing for above zero would place each of the two before the other.
    EXPECT_EQ(sortBySortOrder(third, alsoThird), 1);
    EXPECT_EQ(sortBySortOrder(alsoThird, third), 1);
    MasterReportPickup low;
    low.setSortOrder(-2);
    MasterReportPickup high;
    high.setSortOrder(0);
    EXPECT_EQ(compareSortOrderNeverSame(low, high), -1);
    // Even a record compared with itself gives 1, so the result can't be used to find out whether
    // two records are the same.
    EXPECT_EQ(compareSortOrderNeverSame(high, high), 1);

    DayNight composed;
    composed.setTitle(QStringLiteral("D\u00CDA"));
    DayNight decomposed;
    // Here the accent is a separate combining character, so this title has four characters where
    // the other has three. They must still compare as equal.
    decomposed.setTitle(QStringLiteral("di\u0301a"));
    DayNight dusk;
    dusk.setTitle(QStringLiteral("dusk"));
    EXPECT_EQ(sortByTitle(composed, decomposed), 0);
    // After folding case alone, the accented i (U+00ED) would come after u (U+0075). The result -1
    // shows that it is ordered with plain i.
    EXPECT_EQ(sortByTitle(composed, dusk), -1);
    EXPECT_EQ(sortByTitle(dusk, decomposed), 1);
}

}  // namespace
}  // namespace kestrin
