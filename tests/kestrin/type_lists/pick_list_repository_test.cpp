// The pick-list look-ups on a real new production: titles found in the kept caches in any letter
// case, typed titles tested against the table in any script (deleted rows left out), titles by
// key, the highest sort order that a new entry follows, and entries added in turn by an import.

#include "kestrin/type_lists/pick_list_repository.h"

#include "kestrin/records/day_night.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/records/report_pickup.h"
#include "support/files/production_file.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

namespace kestrin {
namespace {

// Asks the pick-list functions about a newly made production, which already has entries such as
// NIGHT, INT and INT/EXT. Two sources of answers are tested: functions that go by the record
// cache, where unsaved changes and new entries count, and existence tests that see rows just
// written by SQL. Keys of built-in entries are read from the file first and then compared with
// what the functions return. The adding functions are checked in both places, in the file and in
// the cache's order.
TEST(PickListRepositoryTest, TitlesAreFoundInTheCachesInAnyCase) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    Production& production = file.production();
    const QString night = file.queryText(
        "SELECT DayNightUUID FROM tblDayNight WHERE Title = 'NIGHT' AND DeletedFlag = 0");
    // Without this stop an empty key would equal the empty result of a failed look-up, and the
    // next check would pass for nothing.
    ASSERT_FALSE(night.isEmpty());
    EXPECT_EQ(dayNightUUIDForTitle(production, QStringLiteral("night")), night);
    // The whole title has to match; a stored title that is only the start of the one asked for is
    // not enough.
    EXPECT_EQ(dayNightUUIDForTitle(production, QStringLiteral("NIGHTS")), QString());
    const QString interior =
        file.queryText("SELECT IntExtUUID FROM tblIntExt WHERE Title = 'INT' AND DeletedFlag = 0");
    EXPECT_EQ(intExtUUIDForTitle(production, QStringLiteral("int")), interior);
    const QString both = file.queryText(
        "SELECT IntExtUUID FROM tblIntExt WHERE Title = 'INT/EXT' AND DeletedFlag = 0");
    ASSERT_FALSE(both.isEmpty());
    // INT is also the start of this title, so the look-up must not settle for the shorter entry.
    EXPECT_EQ(intExtUUIDForTitle(production, QStringLiteral("int/ext")), both);
}

TEST(PickListRepositoryTest, TableTestsLeaveOutDeletedRowsAndTakeQuotes) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    Production& production = file.production();
    // The deleted DUSK is the row the existence test must pass over, as it would match once case
    // is ignored.
    file.execute(
        "INSERT INTO tblDayNight (DayNightUUID, Title, SortOrder, DeletedFlag) VALUES ('gone', "
        "'DUSK', 40, 1)");
    // The doubled quote is SQL's way to write one quote in a text, so the stored title is
    // INT/EXT'S.
    file.execute(
        "INSERT INTO tblIntExt (IntExtUUID, Title, SortOrder) VALUES ('quote', 'INT/EXT''S', 9)");
    EXPECT_FALSE(dayNightExistsForTitle(production, QStringLiteral("dusk")));
    EXPECT_TRUE(dayNightExistsForTitle(production, QStringLiteral("night")));
    EXPECT_TRUE(intExtExistsForTitle(production, QStringLiteral("int/ext's")));
    // The title ends in a lone quote, which would break a statement it was pasted into. Here it is
    // merely a title that no row has.
    EXPECT_FALSE(intExtExistsForTitle(production, QStringLiteral("INT/EXT'")));
}

TEST(PickListRepositoryTest, TableTestsFoldCaseBeyondAscii) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    Production& production = file.production();
    // The title is bound as a value, which keeps the accented letter out of the SQL text.
    file.execute("INSERT INTO tblDayNight (DayNightUUID, Title, SortOrder) VALUES ('dia', ?, 50)",
                 {QStringLiteral("D\u00CDA")});
    file.execute("INSERT INTO tblIntExt (IntExtUUID, Title, SortOrder) VALUES ('inne', ?, 9)",
                 {QStringLiteral("INNEN/\u00C4USSEN")});
    EXPECT_TRUE(dayNightExistsForTitle(production, QStringLiteral("d\u00EDa")));
    EXPECT_TRUE(dayNightExistsForTitle(production, QStringLiteral("D\u00CDA")));
    // Case is folded but accents are not removed. The row's key has this very text, so the test
    // also shows that only titles are searched.
    EXPECT_FALSE(dayNightExistsForTitle(production, QStringLiteral("dia")));
    EXPECT_TRUE(intExtExistsForTitle(production, QStringLiteral("innen/\u00E4ussen")));
    // A stored title with lower-case letters beyond ASCII is found from either case.
    file.execute("INSERT INTO tblDayNight (DayNightUUID, Title, SortOrder) VALUES ('morn', ?, 51)",
                 {QStringLiteral("ma\u00F1ana")});
    // Both sides need folding: the stored title is in lower case and the typed one in capitals,
    // and ASCII folding would leave their accented n different.
    EXPECT_TRUE(dayNightExistsForTitle(production, QStringLiteral("MA\u00D1ANA")));
    EXPECT_TRUE(dayNightExistsForTitle(production, QStringLiteral("Ma\u00F1ana")));
}

TEST(PickListRepositoryTest, TitlesByKey) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    Production& production = file.production();
    const QString night = file.queryText(
        "SELECT DayNightUUID FROM tblDayNight WHERE Title = 'NIGHT' AND DeletedFlag = 0");
    const QString exterior =
        file.queryText("SELECT IntExtUUID FROM tblIntExt WHERE Title = 'EXT' AND DeletedFlag = 0");
    EXPECT_EQ(titleForDayNightUUID(production, night), QStringLiteral("NIGHT"));
    EXPECT_EQ(titleForIntExtTypeUUID(production, exterior), QStringLiteral("EXT"));
    // A key from the day/night table means nothing to the other table and gives an empty title
    // rather than an error.
    EXPECT_EQ(titleForIntExtTypeUUID(production, night), QString());
    EXPECT_EQ(titleForDayNightUUID(production, QString()), QString());

    // A deleted row that no cache holds names no title.
    file.execute(
        "INSERT INTO tblDayNight (DayNightUUID, Title, SortOrder, DeletedFlag) VALUES ('gone', "
        "'DUSK', 40, 1)");
    EXPECT_EQ(titleForDayNightUUID(production, QStringLiteral("gone")), QString());
}

TEST(PickListRepositoryTest, HighestReportPickupSortOrderLeavesNoUseCounted) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    Production& production = file.production();
    // The test starts from an empty table, whatever entries a new production has, so that the
    // orders inserted below are the only ones.
    file.execute("DELETE FROM tblReportPickup");
    EXPECT_EQ(maxReportPickupSortOrder(production), 0);
    file.execute(
        "INSERT INTO tblReportPickup (ReportPickupUUID, Title, SortOrder) VALUES ('rpt', 'RPT', "
        "-4)");
    // The only order is -4, but the result does not fall below 0, so the next entry would be
    // numbered 1.
    EXPECT_EQ(maxReportPickupSortOrder(production), 0);
    // Order 90 on a deleted row must not count, otherwise every result below would be 90.
    file.execute(
        "INSERT INTO tblReportPickup (ReportPickupUUID, Title, SortOrder, DeletedFlag) VALUES "
        "('gone', 'GONE', 90, 1)");
    file.execute(
        "INSERT INTO tblReportPickup (ReportPickupUUID, Title, SortOrder) VALUES ('pu', 'PU', 7)");

    // A place a list holds counts with its sort order in memory, and keeps its one use.
    const ReportPickupPtr held =
        retainRecordForUUID<ReportPickup>(production, QStringLiteral("pu"));
    ASSERT_TRUE(held);
    // The new order is set on the object only: the row in the file still says 7. The answer 12
    // shows that a held record is read from memory.
    held->setSortOrder(12);
    EXPECT_EQ(maxReportPickupSortOrder(production), 12);
    // Finding the maximum must give back any use it takes. A count of 2 here would keep the record
    // held after its owner lets go.
    EXPECT_EQ(held->userCount(), 1);
    // This ends the only use. The object leaves the cache and takes its unsaved 12 with it, so the
    // next call finds the 7 from the file.
    releaseRecords(production, RecordList<ReportPickup>{held}, false);
    EXPECT_TRUE(production.cache(ReportPickup::tableDef()).records().empty());
    EXPECT_EQ(maxReportPickupSortOrder(production), 7);
    EXPECT_TRUE(production.cache(ReportPickup::tableDef()).records().empty());
}

TEST(PickListRepositoryTest, HighestSortOrderFollowsTheCacheIncludingNewEntries) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    Production& production = file.production();
    const qint64 stored =
        file.queryInteger("SELECT MAX(SortOrder) FROM tblDayNight WHERE DeletedFlag = 0");
    EXPECT_EQ(maxDayNightSortOrder(production), stored);

    const DayNightPtr dusk = addDayNight(production, QStringLiteral("DUSK"));
    ASSERT_TRUE(dusk);
    // With no order given, the new entry gets the highest one plus 1, so it stands after the
    // entries already there.
    EXPECT_EQ(dusk->sortOrder(), stored + 1);
    EXPECT_EQ(maxDayNightSortOrder(production), stored + 1);
    EXPECT_EQ(dayNightUUIDForTitle(production, QStringLiteral("Dusk")), dusk->key());
    // The file already has the row with the same order, so the add writes it at once and doesn't
    // wait for a later save.
    EXPECT_EQ(file.queryInteger("SELECT SortOrder FROM tblDayNight WHERE DayNightUUID = ?",
                                {dusk->key()}),
              stored + 1);
    // The cache stays in sort order with the new entry last.
    EXPECT_EQ(production.cache(DayNight::tableDef()).records().back(), dusk);

    // An empty list gives 0, so the first entry is numbered 1.
    RecordList<IntExt> all;
    retainRecordsAll(production, all);
    releaseRecords(production, all, true);
    all.clear();
    production.cache(IntExt::tableDef()).clear();
    EXPECT_EQ(maxIntExtSortOrder(production), 0);
    EXPECT_EQ(intExtUUIDForTitle(production, QStringLiteral("INT")), QString());
    const IntExtPtr first = addIntExt(production, QStringLiteral("EXT./INT."));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->sortOrder(), 1);
}

TEST(PickListRepositoryTest, EntriesAddedInTurnKeepTheListInOrderAndAreFoundByTitle) {
    // An import's way: the titles read once, new entries given the orders after the highest.
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    Production& production = file.production();
    // The map is keyed by the title as stored, so it is asked for NIGHT in capitals, while the
    // look-up beside it takes any case.
    const QHash<QString, QString> keys = dayNightUUIDsByTitle(production);
    EXPECT_EQ(keys.value(QStringLiteral("NIGHT")),
              dayNightUUIDForTitle(production, QStringLiteral("night")));
    qint64 order = maxDayNightSortOrder(production);
    // The order is raised before it is passed, so with a highest order of N the two entries get N
    // + 1 and N + 2.
    const DayNightPtr dawn = addDayNight(production, QStringLiteral("DAWN 2"), ++order);
    const DayNightPtr later = addDayNight(production, QStringLiteral("DAWN 3"), ++order);
    ASSERT_TRUE(dawn && later);
    // The map is read anew here because the one above is a copy from before the adds and doesn't
    // know the new entries.
    EXPECT_EQ(dayNightUUIDsByTitle(production).value(QStringLiteral("DAWN 3")), later->key());
    // An order that does not follow the last sorts the list: the entry stands by its order.
    const DayNightPtr first = addDayNight(production, QStringLiteral("FIRST LIGHT"), 0);
    ASSERT_TRUE(first);
    std::vector<qint64> orders;
    for (const RecordPtr& record : production.cache(DayNight::tableDef()).records()) {
        // The cast relies on this cache belonging to the DayNight table and holding records of
        // that class only.
        orders.push_back(static_cast<const DayNight&>(*record).sortOrder());
    }
    // Equal neighbours also pass as sorted, so the two checks that follow pin the first and last
    // entries themselves.
    EXPECT_TRUE(std::is_sorted(orders.begin(), orders.end()));
    EXPECT_EQ(production.cache(DayNight::tableDef()).records().front(), first);
    EXPECT_EQ(production.cache(DayNight::tableDef()).records().back(), later);
}

}  // namespace
}  // namespace kestrin
