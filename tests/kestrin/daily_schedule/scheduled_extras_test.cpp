// A shoot day's scheduled extras on a real file: found by type and by a cast actor, and ordered.

#include "kestrin/daily_schedule/scheduled_extra_repository.h"
#include "support/files/production_file.h"
#include "support/files/record_keys.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::keysOf;
using tarvo::test::ProductionFile;

// Finds the scheduled extras of a day by cast actor and by type, and checks the two orders they
// are listed in: by a sort order set on the rows and then title, and by the first strip of the day
// that needs them. The rows are seeded by SQL, retained through the repository into
// RetainedRecords lists, sorted in place and compared by key. The extras here cover a title that
// ties but for its case, a type that does not exist and a group that is deleted.
TEST(ScheduledExtras, FoundByTypeAndByACastActorAndOrderedBySortOrderThenTitle) {
    ProductionFile file;
    Production& production = file.production();
    file.execute(
        "INSERT INTO tblExtraType (ExtraTypeUUID, Title) VALUES ('police', 'Police'), "
        "('crowd', 'crowd'), ('Crowd2', 'CROWD')");
    file.execute(
        "INSERT INTO tblScheduledExtra (ScheduledExtraUUID, StripBoardDayUUID, ExtraTypeUUID) "
        "VALUES ('x-police', 'day', 'police'), ('x-crowd', 'day', 'crowd'), "
        "('x-crowd2', 'day', 'Crowd2'), ('x-none', 'day', 'no-type')");
    // 'x-police' has two live groups. The one group of 'x-crowd' is deleted, so a link in it must
    // not bring that extra up.
    file.execute(
        "INSERT INTO tblScheduledExtraTime (ScheduledExtraTimeUUID, ScheduledExtraUUID, "
        "DeletedFlag) VALUES ('g1', 'x-police', 0), ('g2', 'x-police', 0), ('g3', 'x-crowd', 1)");
    // 'anna' is linked to both groups of 'x-police', which must still be listed once and not once
    // per link.
    file.execute(
        "INSERT INTO tblScheduledExtraScheduledActor (ScheduledExtraScheduledActorUUID, "
        "ScheduledExtraTimeUUID, ScheduledActorUUID) VALUES ('l1', 'g1', 'anna'), "
        "('l2', 'g2', 'anna'), ('l3', 'g3', 'anna')");

    RetainedRecords<ScheduledExtra> castInto(production);
    retainScheduledExtrasForStripBoardDayUUIDForScheduledActorUUID(
        production, castInto.list(), QStringLiteral("day"), QStringLiteral("anna"));
    EXPECT_EQ(keysOf(castInto.list()), QStringList({"x-police"}));
    RetainedRecords<ScheduledExtra> ofType(production);
    retainScheduledExtrasForStripBoardDayUUIDForExtraTypeUUID(
        production, ofType.list(), QStringLiteral("day"), QStringLiteral("crowd"));
    // The match is on the type's key. 'x-crowd2' has a type with the same title but for case and
    // stays out.
    EXPECT_EQ(keysOf(ofType.list()), QStringList({"x-crowd"}));

    RetainedRecords<ScheduledExtra> all(production);
    retainScheduledExtrasForStripBoardDayUUID(production, all.list(), QStringLiteral("day"));
    for (const auto& extra : all) {
        // 'x-police' gets the lower sort order although its title comes after \"crowd\", so the
        // result shows that the sort order is compared before the title.
        extra->setSortOrder(extra->key() == u"x-police" ? 1 : 2);
    }
    // Giving a row its sort order does not mark it as changed, so ordering a list leaves it
    // nothing to save.
    EXPECT_FALSE(all[0]->isDirty());
    sortScheduledExtrasBySortOrderTitle(production, all.list());
    // Among the three with sort order 2, 'x-none' has no type row to take a title from and comes
    // last.
    EXPECT_EQ(keysOf(all.list()), QStringList({"x-police", "x-crowd", "x-crowd2", "x-none"}));
    // Titles that differ in case alone take the same place.
    EXPECT_EQ(sortByExtraTypeTitle(production, *all[1], *all[2]), 0);
}

}  // namespace
}  // namespace kestrin

namespace kestrin {
namespace {

// Types first placed at 1 ("early") and 3 ("late"), and two on no strip of the day, whose titles
// order them without regard to case; deleted placements and strip extras, and other days' strips,
// do not count. On a day with no strips the titles alone order the extras.
TEST(ScheduledExtras, TheDaysExtrasFollowTheirEarliestStripThenTheirTitles) {
    ProductionFile file;
    Production& production = file.production();
    file.execute(
        "INSERT INTO tblExtraType (ExtraTypeUUID, Title) VALUES ('late', 'Late'), "
        "('early', 'Early'), ('b-none', 'bystanders'), ('a-none', 'Amblers'), ('zed', 'Zebras')");
    // On 'day' the strip s1 stands at 1 and s2 at 3. s4 at 2 is a deleted placement, and s3 at 0
    // is on another day.
    file.execute(
        "INSERT INTO tblStripBoardDayStrip (StripBoardDayStripUUID, StripBoardDayUUID, "
        "StripUUID, SortOrder, DeletedFlag) VALUES ('p1', 'day', 's1', 1, 0), "
        "('p2', 'day', 's2', 3, 0), ('p3', 'other-day', 's3', 0, 0), ('p4', 'day', 's4', 2, 1)");
    // 'early' is needed in s2 at 3 and in s1 at 1, and the lower place must win. 'a-none' appears
    // on another day's strip and in a deleted strip extra, 'b-none' only in s4, so both count as
    // having no place.
    file.execute(
        "INSERT INTO tblStripExtra (StripExtraUUID, StripUUID, ExtraTypeUUID, QuantityRequired, "
        "DeletedFlag) VALUES ('x1', 's2', 'late', 4, 0), ('x2', 's1', 'early', 2, 0), "
        "('x3', 's2', 'early', 1, 0), ('x4', 's3', 'a-none', 1, 0), ('x5', 's2', 'a-none', 1, 1), "
        "('x6', 's4', 'b-none', 1, 0)");
    file.execute(
        "INSERT INTO tblScheduledExtra (ScheduledExtraUUID, StripBoardDayUUID, ExtraTypeUUID) "
        "VALUES ('x-late', 'day', 'late'), ('x-b', 'day', 'b-none'), ('x-early', 'day', "
        "'early'), ('x-a', 'day', 'a-none'), ('y-zed', 'empty', 'zed'), ('y-early', 'empty', "
        "'early')");
    RetainedRecords<ScheduledExtra> extras(production);
    retainScheduledExtrasForStripBoardDayUUID(production, extras.list(), QStringLiteral("day"));
    sortScheduledExtrasByEarliestStrip(production, extras.list(), QStringLiteral("day"));
    // Extras without a place come before the placed ones: Amblers and bystanders by title, then
    // place 1, then place 3.
    EXPECT_EQ(keysOf(extras.list()), QStringList({"x-a", "x-b", "x-early", "x-late"}));

    RetainedRecords<ScheduledExtra> unplaced(production);
    retainScheduledExtrasForStripBoardDayUUID(production, unplaced.list(), QStringLiteral("empty"));
    sortScheduledExtrasByEarliestStrip(production, unplaced.list(), QStringLiteral("empty"));
    // If the strips of 'day' were read for this day too, 'early' would have a place and 'zed'
    // none, and 'y-zed' would come first.
    EXPECT_EQ(keysOf(unplaced.list()), QStringList({"y-early", "y-zed"}));
}

}  // namespace
}  // namespace kestrin
