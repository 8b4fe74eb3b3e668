// The INT/EXT and DAY/NIGHT look-ups on a real new production: titles found in the kept caches in
// any letter case, typed titles tested against the table (deleted rows left out), and the highest
// sort order that a new entry follows.

#include "kestrin/type_lists/pick_list_repository.h"

#include "kestrin/records/day_night.h"
#include "kestrin/records/int_ext.h"
#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(PickListRepositoryTest, TitlesAreFoundInTheCachesInAnyCase) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    Production& production = file.production();
    const QString night = file.queryText(
        "SELECT DayNightUUID FROM tblDayNight WHERE Title = 'NIGHT' AND DeletedFlag = 0");
    ASSERT_FALSE(night.isEmpty());
    EXPECT_EQ(dayNightUUIDForTitle(production, QStringLiteral("night")), night);
    EXPECT_EQ(dayNightUUIDForTitle(production, QStringLiteral("NIGHTS")), QString());
    const QString interior =
        file.queryText("SELECT IntExtUUID FROM tblIntExt WHERE Title = 'INT' AND DeletedFlag = 0");
    EXPECT_EQ(intExtUUIDForTitle(production, QStringLiteral("int")), interior);
}

TEST(PickListRepositoryTest, TableTestsLeaveOutDeletedRowsAndTakeQuotes) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    Production& production = file.production();
    file.execute(
        "INSERT INTO tblDayNight (DayNightUUID, Title, SortOrder, DeletedFlag) VALUES ('gone', "
        "'DUSK', 40, 1)");
    file.execute(
        "INSERT INTO tblIntExt (IntExtUUID, Title, SortOrder) VALUES ('quote', 'INT/EXT''S', 9)");
    EXPECT_FALSE(dayNightExistsForTitle(production, QStringLiteral("dusk")));
    EXPECT_TRUE(dayNightExistsForTitle(production, QStringLiteral("night")));
    EXPECT_TRUE(intExtExistsForTitle(production, QStringLiteral("int/ext's")));
    EXPECT_FALSE(intExtExistsForTitle(production, QStringLiteral("INT/EXT'")));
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
    EXPECT_EQ(dusk->sortOrder(), stored + 1);
    EXPECT_EQ(maxDayNightSortOrder(production), stored + 1);
    EXPECT_EQ(dayNightUUIDForTitle(production, QStringLiteral("Dusk")), dusk->key());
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

}  // namespace
}  // namespace kestrin
