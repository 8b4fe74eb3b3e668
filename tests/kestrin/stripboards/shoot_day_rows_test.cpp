// The rows that hang on a shoot day, on a real file: cover-set strips (their tests, the sort order
// that never reuses a removed row's place, kept by a deleted strip, day or board) and actors
// booked as extra types (finders by actor and board, orders, copy).

#include "board_fixture.h"
#include "kestrin/calendar/cover_set_strip_repository.h"
#include "kestrin/calendar/extra_type_actor_repository.h"
#include "kestrin/calendar/strip_board_day_counts.h"
#include "kestrin/cast/extra_type_actor_ordering.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/strip.h"
#include "kestrin/stripboards/strip_recovery.h"
#include "kestrin/strips/strip_board_copy.h"
#include "kestrin/strips/strip_board_day_deletion.h"
#include "kestrin/strips/strip_deletion.h"
#include "kestrin/strips/strip_repository.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::BoardFixture;

// Checks how cover set rows and extra type bookings behave when the day, strip or board they refer
// to is deleted, recovered or copied. The two add helpers insert rows with chosen keys straight
// through the record engine, so a test can set up states without the calls it checks. Those calls
// then run on the file, and the results are read back through the finders or, where a row must be
// seen although the finders hide it, by plain SQL. Each test builds its own file or works on
// records in memory, so no state passes between them.
void addCoverSet(BoardFixture& f, const QString& key, const QString& day, const QString& strip,
                 qint64 sortOrder) {
    f.add<StripBoardDayCoverSetStrip>(key, [&](StripBoardDayCoverSetStrip& row) {
        row.setStripBoardDayUUID(day);
        row.setStripUUID(strip);
        row.setSortOrder(sortOrder);
    });
}

// The day is stored as a bare key and need not be live, which lets a test book an actor on a day
// that was deleted before.
void addBooking(BoardFixture& f, const QString& key, const QString& day, const QString& extraType,
                const QString& actor) {
    f.add<StripBoardDayExtraTypeActor>(key, [&](StripBoardDayExtraTypeActor& row) {
        row.setStripBoardDayUUID(day);
        row.setExtraTypeUUID(extraType);
        row.setActorUUID(actor);
    });
}

// The day's cover sets as "key key ...", in their order.
QString listedCoverSets(BoardFixture& f, const QString& day) {
    RetainedRecords<StripBoardDayCoverSetStrip> rows(f.production());
    retainStripBoardDayCoverSetStripsForStripBoardDayUUID(f.production(), rows.list(), day);
    // Sorted here so that the expected text rests on SortOrder and not on the order in which the
    // finder returns the rows.
    sortCoverSetListBySortOrder(rows.list());
    QStringList keys;
    for (const auto& row : rows) {
        keys << row->key();
    }
    return keys.join(u' ');
}

TEST(CoverSetStrips, ARemovedRowKeepsItsPlaceButNotItsStrip) {
    BoardFixture f;
    f.board("A");
    f.day("d1", "A", 1);
    // A day without rows gives 0, so a first row placed one after the maximum gets 1.
    EXPECT_EQ(maxCoverSetsSortOrderForStripBoardDayUUID(f.production(), "d1"), 0);
    EXPECT_FALSE(stripUUIDIsInCoverSetsForStripBoardDayUUID(f.production(), "s1", "d1"));
    addCoverSet(f, "c1", "d1", "s1", 1);
    addCoverSet(f, "c2", "d1", "s2", 2);
    addCoverSet(f, "c3", "d1", "s3", 3);
    EXPECT_TRUE(stripUUIDIsInCoverSetsForStripBoardDayUUID(f.production(), "s1", "d1"));

    {
        RetainedRecords<StripBoardDayCoverSetStrip> rows(f.production());
        retainStripBoardDayCoverSetStripsForStripBoardDayUUID(f.production(), rows.list(), "d1");
        ASSERT_TRUE(deleteRecordsWithGroupUUID(rows, "g"));
    }
    // The maximum counts deleted rows as well: the places 1, 2 and 3 stay taken and the next row
    // would go to 4. The check for the strip looks at live rows only, so s1 may be put in again.
    EXPECT_EQ(maxCoverSetsSortOrderForStripBoardDayUUID(f.production(), "d1"), 3);
    EXPECT_FALSE(stripUUIDIsInCoverSetsForStripBoardDayUUID(f.production(), "s1", "d1"));
    EXPECT_EQ(listedCoverSets(f, "d1"), "");
}

TEST(CoverSetStrips, SortByTheirSortOrder) {
    RecordList<StripBoardDayCoverSetStrip> list;
    // The orders are given unsorted, and these records are never inserted: the sort needs nothing
    // but the list.
    for (qint64 order : {3, 1, 2}) {
        auto row = std::make_shared<StripBoardDayCoverSetStrip>();
        row->setSortOrder(order);
        list.push_back(row);
    }
    sortCoverSetListBySortOrder(list);
    EXPECT_EQ(list[0]->sortOrder(), 1);
    EXPECT_EQ(list[2]->sortOrder(), 3);
}

// A deleted strip keeps its cover-set rows on every day: deleted with it, they would be lost to
// its recovery. While it is deleted the days neither list nor mark them (a blank row in the
// cover-sets sheet, a hole under "COVER SETS" on the call sheet); a stripboard copy takes them
// along; recovering the strip lists them again.
TEST(CoverSetStrips, StayWithTheirDeletedStripAndComeBackWithItsRecovery) {
    BoardFixture f;
    f.board("A");
    f.day("d1", "A", 1);
    f.day("d2", "A", 2);
    f.strip("s1", "Scene 1");
    f.strip("s2", "Scene 2");
    // s1 stands on both days and s2 only on the second, so deleting s1 empties the list of d1
    // while d2 keeps c3.
    addCoverSet(f, "c1", "d1", "s1", 1);
    addCoverSet(f, "c2", "d2", "s1", 1);
    addCoverSet(f, "c3", "d2", "s2", 2);
    {
        const auto strip = retainRecordForUUID<Strip>(f.production(), "s1");
        ASSERT_TRUE(deleteStrip(f.production(), *strip, false));
        releaseRecords(f.production(), RecordList<Strip>{strip}, true);
    }
    // Counted by SQL because the finders leave out the rows of a deleted strip: all three are
    // still live in the table, though only c3 is listed below.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDayCoverSetStrip WHERE DeletedFlag = 0"),
              3);
    EXPECT_EQ(listedCoverSets(f, "d1"), "");
    EXPECT_EQ(listedCoverSets(f, "d2"), "c3");
    // The day's mark has to follow the list: d1 has a live row, but its strip is deleted, so it
    // counts as having no cover sets.
    EXPECT_FALSE(hasCoverSetsForStripBoardDayUUID(f.production(), "d1"));
    EXPECT_TRUE(hasCoverSetsForStripBoardDayUUID(f.production(), "d2"));

    const auto copy = f.board("B");
    // The copy is made while s1 is still deleted. Going by the listed rows alone it would lose s1,
    // and a later recovery could not bring the strip back on board B.
    ASSERT_TRUE(copyStripBoard(*copy, *getRecordForUUID<StripBoard>(f.production(), "A")));
    // The two rows are the copies of c1 and c2, one on each copied day; the copy of c3 belongs to
    // s2 and is left out by the condition.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDayCoverSetStrip c JOIN tblStripBoardDay "
                      "d ON d.StripBoardDayUUID = c.StripBoardDayUUID WHERE d.StripBoardUUID = "
                      "'B' AND c.StripUUID = 's1' AND c.DeletedFlag = 0"),
              2);

    {
        RecordList<Strip> deleted;
        retainDeletedStrips(f.production(), deleted);
        ASSERT_EQ(deleted.size(), 1u);
        UnitOfWork work(f.production());
        // The recovery is given the strip alone. The cover set rows were never deleted, so they
        // are listed again as soon as the strip is live.
        ASSERT_TRUE(recoverDeletedStrips(f.production(), deleted, work));
        ASSERT_TRUE(work.commit());
        releaseRecords(f.production(), deleted, false);
    }
    EXPECT_EQ(listedCoverSets(f, "d1"), "c1");
    // c2 returns ahead of c3 because it kept its place 1 while it was hidden.
    EXPECT_EQ(listedCoverSets(f, "d2"), "c2 c3");
    EXPECT_TRUE(hasCoverSetsForStripBoardDayUUID(f.production(), "d1"));
}

TEST(CoverSetStrips, StayWithTheirDeletedDayAndWithTheirDeletedBoard) {
    BoardFixture f;
    f.board("A");
    f.day("d1", "A", 1);
    f.day("d2", "A", 2);
    addCoverSet(f, "c1", "d1", "s1", 1);
    addCoverSet(f, "c2", "d2", "s2", 1);
    // Only the day is deleted here, and the flag of c1 must stay 0 although its day is gone.
    ASSERT_TRUE(deleteStripBoardDayWithStripBoardDayUUID("d1", "group-1", f.production()));
    EXPECT_EQ(
        f.deletedFlag("tblStripBoardDayCoverSetStrip", "StripBoardDayCoverSetStripUUID", "c1"), 0);

    ASSERT_TRUE(deleteStripBoardWithStripBoardUUID(f.production(), "A", "group-2"));
    // Both rows are still live after the board's deletion: c1 on the day deleted earlier and c2 on
    // d2.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDayCoverSetStrip WHERE DeletedFlag = 0"),
              2);
}

TEST(ExtraTypeActors, AnActorsBookingsOnlyOnLiveDaysOfActiveBoards) {
    BoardFixture f;
    f.board("active");
    f.board("inactive", "unit-1", "phase-1", 0);
    f.day("d1", "active", 1);
    // The day is deleted before its booking is added, so b2 is a live row on a deleted day and
    // only the day's own state can keep it out of a result.
    EXPECT_TRUE(f.day("gone", "active", 2)->deleteFromDatabaseWithGroupUUID(QString()));
    f.day("i1", "inactive", 1);
    addBooking(f, "b1", "d1", "crowd", "actor-1");
    addBooking(f, "b2", "gone", "crowd", "actor-1");
    addBooking(f, "b3", "i1", "crowd", "actor-1");

    RetainedRecords<StripBoardDayExtraTypeActor> onActive(f.production());
    retainStripBoardDayExtraTypeActorsForActorUUID(f.production(), onActive.list(), "actor-1");
    // Of the three bookings b2 drops out for its deleted day and b3 for its inactive board.
    ASSERT_EQ(onActive.size(), 1u);
    EXPECT_EQ(onActive[0]->key(), "b1");

    RetainedRecords<StripBoardDayExtraTypeActor> anywhere(f.production());
    retainStripBoardDayExtraTypeActorsForActorUUIDForExtraTypeUUID(f.production(), anywhere.list(),
                                                                   "actor-1", "crowd");
    // The finder by actor and extra type looks at neither the day nor the board, so it returns b1,
    // b2 and b3.
    EXPECT_EQ(anywhere.size(), 3u);

    RetainedRecords<StripBoardDayExtraTypeActor> ofBoard(f.production());
    retainStripBoardDayExtraTypeActorsForStripBoardUUID(f.production(), ofBoard.list(), "active");
    EXPECT_EQ(ofBoard.size(), 2u);  // the deleted day's booking too
}

TEST(ExtraTypeActors, OrderByActorNameAndExtraTypeTitleWithoutCase) {
    BoardFixture f;
    struct Name {
        const char* key;
        const char* first;
        const char* last;
    };
    // Two last names differ only in case, so the first names must decide between them; the third
    // is in small letters and would sort after "BERG" if case counted.
    for (const Name& name :
         {Name{"a1", "Carl", "Berg"}, Name{"a2", "anna", "BERG"}, Name{"a3", "Bea", "aalto"}}) {
        f.add<Actor>(name.key, [&](Actor& actor) {
            actor.setFirstName(name.first);
            actor.setLastName(name.last);
        });
    }
    f.add<ExtraType>("crowd", [](ExtraType& type) { type.setTitle("crowd"); });
    f.add<ExtraType>("band", [](ExtraType& type) { type.setTitle("Band"); });
    // These bookings are not inserted; the comparisons take the UUIDs from them and look up the
    // names in the production.
    StripBoardDayExtraTypeActor carl, anna, aalto, missing;
    carl.setActorUUID("a1");
    carl.setExtraTypeUUID("crowd");
    anna.setActorUUID("a2");
    anna.setExtraTypeUUID("band");
    aalto.setActorUUID("a3");
    missing.setActorUUID("nobody");
    // Berg and BERG are equal without case, so Carl comes after anna and the result is 1. Next,
    // aalto goes before BERG by last name, although Bea comes after anna.
    EXPECT_EQ(sortByActorName(f.production(), carl, anna), 1);
    EXPECT_EQ(sortByActorName(f.production(), aalto, anna), -1);
    // No actor has the key "nobody"; such a booking sorts after one with a name.
    EXPECT_EQ(sortByActorName(f.production(), missing, aalto), 1);
    EXPECT_EQ(sortByExtraTypeTitle(f.production(), anna, carl), -1);

    StripBoardDayExtraTypeActor copy;
    copyStripBoardDayExtraTypeActor(copy, carl);
    // The key is not copied, so the copy does not pass for the row it came from. The actor and
    // extra type differ from the empty values of a new record and are marked as changed.
    EXPECT_TRUE(copy.key().isEmpty());
    EXPECT_TRUE(copy.actorUUIDIsDirty() && copy.extraTypeUUIDIsDirty());
    EXPECT_FALSE(copy.stripBoardDayUUIDIsDirty());  // the same empty value
}

}  // namespace
}  // namespace kestrin
