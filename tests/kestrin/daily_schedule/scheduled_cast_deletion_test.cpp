// The cascading deletes of a shoot day's cast and extras on real files, with the change log of a
// published production, and the cast counts of a scheduled extra.

#include "kestrin/daily_schedule/scheduled_cast_deletion.h"
#include "kestrin/daily_schedule/scheduled_day_finders.h"
#include "kestrin/daily_schedule/scheduled_extra_actor_repository.h"
#include "kestrin/records/scheduled_actor.h"
#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::ProductionFile;

// Deletes a scheduled actor and a scheduled extra from real production files and reads the outcome
// back with SQL, so the flags and the change log are checked and not just the returned bool. The
// tests seed their rows with plain INSERTs. The two delete tests then set a published date before
// the first delete, because their expectations are counts of the rows it leaves in
// tblDataChangeLog. The last test follows an extra's cast counts while a member and then a group
// are flagged deleted.
qint64 deletedRows(ProductionFile& file, const char* table) {
    return file.queryInteger(
        "SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D' AND "
        "TableName = ?",
        {QString::fromLatin1(table)});
}

TEST(ScheduledCastDeletion, AnActorGoesWithItsStandInAndPhotoDoubleUnderOneGroup) {
    ProductionFile file;
    Production& production = file.production();
    file.execute(
        "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, ActorUUID, "
        "ShootDayActorType) VALUES ('anna-day', 'day', 'anna', 1)");
    file.execute(
        "INSERT INTO tblScheduledExtraTime (ScheduledExtraTimeUUID, ScheduledExtraUUID, "
        "SpecialtyType) VALUES ('stand-in', 'anna-day', 1), ('double', 'anna-day', 2)");
    file.execute(
        "INSERT INTO tblScheduledTransportation (ScheduledTransportationUUID, StripBoardDayUUID, "
        "EntityUUID) VALUES ('ride', 'day', 'anna-day')");
    file.execute(
        "INSERT INTO tblEntityBump (EntityBumpUUID, EntityUUID, BumpUUID) VALUES "
        "('bump', 'anna-day', 'b')");
    // A list that still holds the stand-in group: it is dropped from the cache all the same.
    RetainedRecords<ScheduledExtraTime> shown(production);
    retainScheduledExtraTimesForScheduledExtraUUID(production, shown.list(),
                                                   QStringLiteral("anna-day"));
    ASSERT_EQ(shown.size(), 2u);
    production.setPublishedDate(QStringLiteral("01/09/2020"));

    EXPECT_TRUE(deleteScheduledActorUUID(production, QStringLiteral("anna-day")));
    // One actor row and its two groups make 3. The transport line and the bump also name
    // 'anna-day', and a cascade that reached them would make it 5.
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D'"), 3);
    // Empty group ids are filtered out first, so the 1 says that the rows which carry a group
    // share the same one.
    EXPECT_EQ(file.queryInteger("SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog "
                                "WHERE ChangeType = 'D' AND DeleteGroupUUID <> ''"),
              1);
    EXPECT_EQ(file.queryText("SELECT TableName FROM tblDataChangeLog ORDER BY DataChangeLogID "
                             "LIMIT 1"),
              QStringLiteral("tblScheduledActor"));
    // The ride still points at the deleted actor but stays live, as does the bump below.
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblScheduledTransportation WHERE "
                                "DeletedFlag = 0"),
              1);
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblEntityBump WHERE DeletedFlag = 0"), 1);
    EXPECT_FALSE(
        production.cache(ScheduledExtraTime::tableDef()).contains(QStringLiteral("stand-in")));

    // Deleting a row that is already deleted reports success and logs nothing, so the count stays
    // at 3.
    EXPECT_TRUE(deleteScheduledActorUUID(production, QStringLiteral("anna-day")));
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog"), 3);
}

TEST(ScheduledCastDeletion, AnExtraGoesWithItsGroupsLinksAndActorsLeftWithoutALink) {
    ProductionFile file;
    Production& production = file.production();
    file.execute(
        "INSERT INTO tblScheduledExtra (ScheduledExtraUUID, StripBoardDayUUID, ExtraTypeUUID) "
        "VALUES ('crowd', 'day', 'type-1'), ('police', 'day', 'type-2')");
    file.execute(
        "INSERT INTO tblScheduledExtraTime (ScheduledExtraTimeUUID, ScheduledExtraUUID, "
        "SpecialtyType) VALUES ('morning', 'crowd', 0), ('evening', 'crowd', 0), "
        "('police-group', 'police', 0), ('stand-in', 'cast-row', 1)");
    // The rows differ in what ties them to the day's extras: 'only-crowd' is linked to the deleted
    // extra alone, 'also-police' to both, 'unlinked' to none, 'cast-row' has type 1 instead of 2,
    // and 'elsewhere' is unlinked too but on another day.
    file.execute(
        "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, ActorUUID, "
        "ShootDayActorType) VALUES ('only-crowd', 'day', 'a', 2), ('also-police', 'day', 'b', 2), "
        "('unlinked', 'day', 'c', 2), ('cast-row', 'day', 'd', 1), ('elsewhere', 'day2', 'e', 2)");
    file.execute(
        "INSERT INTO tblScheduledExtraScheduledActor (ScheduledExtraScheduledActorUUID, "
        "ScheduledExtraTimeUUID, ScheduledActorUUID) VALUES ('l1', 'morning', 'only-crowd'), "
        "('l2', 'morning', 'also-police'), ('l3', 'police-group', 'also-police')");
    production.setPublishedDate(QStringLiteral("01/09/2020"));

    EXPECT_TRUE(deleteScheduledExtraUUID(production, QStringLiteral("crowd")));
    // l1 and l2 hang on the 'morning' group. l3 belongs to 'police-group' and stays.
    EXPECT_EQ(deletedRows(file, "tblScheduledExtraScheduledActor"), 2);
    // 'evening' goes with 'morning' although no actor is linked to it.
    EXPECT_EQ(deletedRows(file, "tblScheduledExtraTime"), 2);
    EXPECT_EQ(deletedRows(file, "tblScheduledExtra"), 1);
    // The inner ORDER BY gives group_concat a fixed order to join in. 'also-police' survives
    // through l3, while 'unlinked' goes although it was never linked to 'crowd': what counts is
    // having no link left, not having lost one.
    EXPECT_EQ(file.queryText("SELECT group_concat(RecordUUID) FROM (SELECT RecordUUID FROM "
                             "tblDataChangeLog WHERE TableName = 'tblScheduledActor' "
                             "ORDER BY RecordUUID)"),
              QStringLiteral("only-crowd,unlinked"));
    // Empty ids are not filtered here, so all the logged rows must carry the same value.
    EXPECT_EQ(file.queryInteger("SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog"), 1);
    // This group's owner is 'cast-row', the key of a scheduled actor, so it is no group of
    // 'crowd'.
    EXPECT_EQ(file.queryInteger("SELECT DeletedFlag FROM tblScheduledExtraTime WHERE "
                                "ScheduledExtraTimeUUID = 'stand-in'"),
              0);

    // Nothing is left to delete.
    EXPECT_TRUE(deleteScheduledExtraUUID(production, QStringLiteral("crowd")));
    // 2 links, 2 groups, 1 extra and 2 actors make the 7 rows, and the second delete adds none.
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog"), 7);
}

TEST(ScheduledCastDeletion, ACastCountCountsLinksAndItsUnionCountLiveMembers) {
    ProductionFile file;
    Production& production = file.production();
    // Only 'b' has the SAG flag, so the union count below depends on the row 'rb' alone.
    file.execute(
        "INSERT INTO tblActor (ActorUUID, LastName, SAGFlag) VALUES ('a', 'A', 0), "
        "('b', 'B', 1), ('c', 'C', 0)");
    file.execute(
        "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, ActorUUID, "
        "ShootDayActorType) VALUES ('ra', 'day', 'a', 2), ('rb', 'day', 'b', 2), "
        "('rc', 'day', 'c', 2)");
    file.execute(
        "INSERT INTO tblScheduledExtraTime (ScheduledExtraTimeUUID, ScheduledExtraUUID) "
        "VALUES ('g1', 'crowd'), ('g2', 'crowd')");
    file.execute(
        "INSERT INTO tblScheduledExtraScheduledActor (ScheduledExtraScheduledActorUUID, "
        "ScheduledExtraTimeUUID, ScheduledActorUUID) VALUES ('l1', 'g1', 'ra'), "
        "('l2', 'g2', 'rb'), ('l3', 'g2', 'rc')");
    const QString crowd = QStringLiteral("crowd");
    // One link in g1 and two in g2, added up over the extra's groups.
    EXPECT_EQ(totalActorsCastForScheduledExtraUUID(production, crowd), 3);
    EXPECT_EQ(totalSAGActorsCastForScheduledExtraUUID(production, crowd), 1);
    EXPECT_EQ(numberOfScheduledActorsForScheduledExtraTimeUUID(production, QStringLiteral("g2")),
              2);
    file.execute("UPDATE tblScheduledActor SET DeletedFlag = 1 WHERE ScheduledActorUUID = 'rb'");
    // The link l2 is still live, so the total stays at 3 although its actor row is deleted. The
    // union count looks at the actor row as well and falls from 1 to 0.
    EXPECT_EQ(totalActorsCastForScheduledExtraUUID(production, crowd), 3);
    EXPECT_EQ(totalSAGActorsCastForScheduledExtraUUID(production, crowd), 0);
    // A link in a deleted group counts for the actor's own test only.
    file.execute(
        "UPDATE tblScheduledExtraTime SET DeletedFlag = 1 WHERE ScheduledExtraTimeUUID "
        "= 'g1'");
    // Group g1 takes l1 out of the count. l2 and l3 in g2 remain, l2 still counting for the
    // deleted 'rb'.
    EXPECT_EQ(totalActorsCastForScheduledExtraUUID(production, crowd), 2);
    EXPECT_TRUE(
        anyScheduledExtraScheduledActorsForScheduledActorUUID(production, QStringLiteral("ra")));
    // Asked for one extra, the search goes through its live groups, and the only link of 'ra' sits
    // in the deleted g1.
    EXPECT_FALSE(scheduledExtraScheduledActorExistsForScheduledExtraUUIDForScheduledActorUUID(
        production, crowd, QStringLiteral("ra")));
}

}  // namespace
}  // namespace kestrin
