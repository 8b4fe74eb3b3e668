// Shot looks: the copy of the master list into a production with no live look, the in-use test
// that guards a delete, the highest sort orders and the comparator.

#include "kestrin/continuity/shot_look_repository.h"

#include "support/files/master_file.h"
#include "support/files/production_file.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

namespace kestrin {
namespace {

// The tests run the shot look functions against two files at once, a production and the master
// data, writing rows with SQL and reading them back with SQL or the functions themselves. The copy
// reads looks from the master file and writes them into the production, while the sort order
// functions are asked the same question of each file. The parameterised fixture below builds on
// this one, and the comparator test needs no file.
class ShotLookRepository : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(file.isOpen());
        // Both look tables start empty, so the counts, the copy and the highest sort orders depend
        // only on rows a test inserts.
        file.execute("DELETE FROM tblShotLook");
        master.execute("DELETE FROM tblMasterShotLook");
    }

    tarvo::test::ProductionFile file;
    tarvo::test::MasterFile master;
};

TEST_F(ShotLookRepository, AProductionWithoutLiveLooksGetsTheLiveMasterLooksOnceSkippingHeldKeys) {
    master.execute(
        "INSERT INTO tblMasterShotLook (MasterShotLookUUID, Title, SortOrder, DeletedFlag) "
        "VALUES ('look-1', 'wide', 1, 0), ('look-2', 'cu', 2, 0), ('look-3', 'ecu', 3, 1)");
    // A look the production once held and deleted keeps its key in the file.
    file.execute(
        "INSERT INTO tblShotLook (ShotLookUUID, Title, SortOrder, DeletedFlag) VALUES "
        "('look-2', 'old cu', 5, 1)");
    Production& production = file.production();
    // The deleted look-2 is in the table already, yet the total is 0: only live looks count, so
    // the production still qualifies for the copy.
    ASSERT_EQ(totalShotLookRecords(production), 0);

    // The capture has to exist before the copy runs. Skipping the held key must not show up as a
    // logged error.
    tarvo::test::LogCapture log;
    EXPECT_TRUE(copyMasterShotLooksIntoEmptyProduction(production, master.masterData()));
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(QLatin1Char('\n')).toStdString();
    // Of three master looks one arrives: look-2 is held by the deleted row and look-3 is deleted
    // in the master.
    EXPECT_EQ(totalShotLookRecords(production), 1);
    // The copied row keeps the master's key, title and sort order but carries the UUID of the
    // receiving production.
    EXPECT_EQ(file.queryText("SELECT Title || ',' || SortOrder || ',' || ProductionUUID FROM "
                             "tblShotLook WHERE ShotLookUUID = 'look-1' AND DeletedFlag = 0"),
              QStringLiteral("wide,1,") + production.productionUUID());
    // The held row is neither revived nor overwritten with the master's title "cu".
    EXPECT_EQ(file.queryText("SELECT Title || ',' || DeletedFlag FROM tblShotLook WHERE "
                             "ShotLookUUID = 'look-2'"),
              QStringLiteral("old cu,1"));
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblShotLook WHERE ShotLookUUID = 'look-3'"),
              0);

    // SQLite's total counts every row inserted, updated or deleted on the connection. An equal
    // total shows that the second call wrote nothing, which a row count could not show. The call
    // still answers true, since having live looks is no failure.
    const int changesBefore = sqlite3_total_changes(file.database());
    EXPECT_TRUE(copyMasterShotLooksIntoEmptyProduction(production, master.masterData()));
    EXPECT_EQ(sqlite3_total_changes(file.database()), changesBefore);
}

// The look keys have no rows in tblShotLook, so the answer rests on the references alone. A live
// row in tblStripShot does not hold a look, and a null key is never in use.
TEST_F(ShotLookRepository, OnlyALivePlannedShotOfASceneHoldsALookInUse) {
    Production& production = file.production();
    file.execute(
        "INSERT INTO tblSceneShot (SceneShotUUID, SceneUUID, ShotLookUUID, DeletedFlag) VALUES "
        "('shot-1', 'scene-1', 'used', 0), ('shot-2', 'scene-1', 'deleted-shot', 1)");
    file.execute(
        "INSERT INTO tblStripShot (StripShotUUID, ShotLookUUID, DeletedFlag) VALUES "
        "('strip-shot-1', 'strip-only', 0)");
    EXPECT_TRUE(shotLookInUseForShotLookUUID(production, QStringLiteral("used")));
    EXPECT_FALSE(shotLookInUseForShotLookUUID(production, QStringLiteral("deleted-shot")));
    EXPECT_FALSE(shotLookInUseForShotLookUUID(production, QStringLiteral("strip-only")));
    EXPECT_FALSE(shotLookInUseForShotLookUUID(production, QString()));
}

struct SortOrderCase {
    const char* name;
    const char* rows;  // SortOrder, DeletedFlag pairs of the VALUES list, or none
    qint64 highest;
};

class ShotLookMaxSortOrder : public ShotLookRepository,
                             public testing::WithParamInterface<SortOrderCase> {};

// The same rows go into both tables because the production and master functions are expected to
// agree.
TEST_P(ShotLookMaxSortOrder, IsTheHighestLiveSortOrderAndNeverBelowZero) {
    const SortOrderCase& c = GetParam();
    if (c.rows) {
        // The rows are spliced in as SQL text, not bound, so they must be a valid VALUES list. The
        // temporary byte array lives until the end of the full expression, which keeps constData()
        // valid during the call.
        file.execute(QStringLiteral("INSERT INTO tblShotLook (ShotLookUUID, SortOrder, "
                                    "DeletedFlag) VALUES %1")
                         .arg(QString::fromLatin1(c.rows))
                         .toUtf8()
                         .constData());
        master.execute(QStringLiteral("INSERT INTO tblMasterShotLook (MasterShotLookUUID, "
                                      "SortOrder, DeletedFlag) VALUES %1")
                           .arg(QString::fromLatin1(c.rows))
                           .toUtf8()
                           .constData());
    }
    EXPECT_EQ(maxShotLookSortOrder(file.production()), c.highest);
    EXPECT_EQ(maxMasterShotLookSortOrder(master.masterData()), c.highest);
}

// The highest live value of AllNegative is -1, but the answer has a floor of 0. In
// DeletedHigherIgnored the deleted 9 gives way to 7. The case names become part of the test names,
// so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShotLookMaxSortOrder,
    testing::Values(SortOrderCase{"Empty", nullptr, 0},
                    SortOrderCase{"OnlyDeleted", "('a', 4, 1)", 0},
                    SortOrderCase{"AllNegative", "('a', -3, 0), ('b', -1, 0)", 0},
                    SortOrderCase{"DeletedHigherIgnored", "('a', 3, 0), ('b', 7, 0), ('c', 9, 1)",
                                  7}),
    [](const testing::TestParamInfo<SortOrderCase>& shown) { return shown.param.name; });

// Equal sort orders answer 1 from both sides, not 0, so a caller cannot recognise a tie by testing
// for 0.
TEST(ShotLookOrder, EqualSortOrdersSortAfterEachOtherBothWays) {
    ShotLook first;
    ShotLook second;
    first.setSortOrder(2);
    second.setSortOrder(2);
    EXPECT_EQ(sortBySortOrder(first, second), 1);
    EXPECT_EQ(sortBySortOrder(second, first), 1);
    second.setSortOrder(3);
    EXPECT_EQ(sortBySortOrder(first, second), -1);
    EXPECT_EQ(sortBySortOrder(second, first), 1);
}

}  // namespace
}  // namespace kestrin
