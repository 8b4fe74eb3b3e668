// Strips placed on shoot days on a real file: the finders that join strips, characters, extras and
// bookings, the stored form of a placement without times, soft-deleted placements read past the
// cache, the copy, and the orders.

#include "kestrin/calendar/strip_board_day_strip_repository.h"

#include "../stripboards/board_fixture.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/records/character.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_day_extra_type_actor.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/records/strip_extra.h"
#include "support/files/record_keys.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::sortedKeysOf;

using tarvo::test::BoardFixture;

// A placement saved without a from time holds kNullDate in the file but reads back as an empty
// string, so the finder has to look for the stored form while callers only see empty times. Of the
// three placements, p1 alone has both no time and a strip at loc-1: p2 has a from time and the
// strip of p3 has no location.
TEST(StripBoardDayStripRepository, PlacementsWithoutTimesAreStoredAsTheNullTimeAndFoundByLocation) {
    BoardFixture f;
    f.board("A");
    f.day("d1", "A", 1);
    f.strip("s1", "Kitchen", "loc-1");
    f.strip("s2", "Hall", "loc-1");
    f.strip("s3", "Street", "");
    f.placement("p1", "d1", "s1", 1);
    const auto timed = f.placement("p2", "d1", "s2", 2);
    timed->setFromTime(QStringLiteral("08:30:00"));
    ASSERT_TRUE(timed->save());
    f.placement("p3", "d1", "s3", 3);

    // The column is queried directly because the record's getter would hide the stored value
    // behind an empty string.
    EXPECT_EQ(f.file.queryText("SELECT FromTime FROM tblStripBoardDayStrip WHERE "
                               "StripBoardDayStripUUID = 'p1'"),
              QString::fromLatin1(kNullDate));
    RetainedRecords<StripBoardDayStrip> atLocation(f.production());
    retainStripBoardDayStripsWithNoTimesSet(f.production(), atLocation.list(), "d1", "loc-1");
    EXPECT_EQ(sortedKeysOf(atLocation.list()), QStringList{"p1"});
    EXPECT_TRUE(atLocation[0]->fromTime().isEmpty());
    EXPECT_TRUE(loadRecord<StripBoardDayStrip>(f.production(), "p1")->toTime().isEmpty());

    // An empty location is compared as a value and does not mean any location; otherwise p1, which
    // also has no times, would be returned next to p3.
    RetainedRecords<StripBoardDayStrip> withoutLocation(f.production());
    retainStripBoardDayStripsWithNoTimesSet(f.production(), withoutLocation.list(), "d1", "");
    EXPECT_EQ(sortedKeysOf(withoutLocation.list()), QStringList{"p3"});
}

// Two routes lead from the actor to a placement: a character of the actor in the strip, or an
// extra type of the strip for which the actor is booked on that very day. p1 is reached by both
// routes and must still be listed once.
TEST(StripBoardDayStripRepository, AnActorsPlacementsOnABoardComeThroughCharactersAndBookingsOnce) {
    BoardFixture f;
    f.board("A");
    f.board("B");
    f.day("d1", "A", 1);
    f.day("d2", "A", 2);
    f.day("b1", "B", 1);
    f.strip("s1", "Scene 1");
    f.strip("s2", "Scene 2");
    f.strip("s3", "Scene 3");
    f.add<Character>("c1", [](Character& c) { c.setActorUUID("actor-1"); });
    f.add<StripCharacter>("sc1", [](StripCharacter& sc) {
        sc.setStripUUID("s1");
        sc.setCharacterUUID("c1");
    });
    for (const char* strip : {"s1", "s2"}) {
        f.add<StripExtra>(QStringLiteral("x-%1").arg(strip), [&](StripExtra& extra) {
            extra.setStripUUID(strip);
            extra.setExtraTypeUUID("crowd");
        });
    }
    // The bookings cover d1 and d2 of board A and leave b1 out, so the booking route depends on
    // the strip's extra type and the day's booking matching together.
    for (const char* day : {"d1", "d2"}) {
        f.add<StripBoardDayExtraTypeActor>(QStringLiteral("a-%1").arg(day),
                                           [&](StripBoardDayExtraTypeActor& booking) {
                                               booking.setStripBoardDayUUID(day);
                                               booking.setExtraTypeUUID("crowd");
                                               booking.setActorUUID("actor-1");
                                           });
    }
    // p4 holds s1, whose character belongs to the actor, so the board condition is what keeps it
    // out of the result for A.
    f.placement("p1", "d1", "s1", 1);  // a character of the actor and a booked extra
    f.placement("p2", "d2", "s2", 1);  // a booked extra
    f.placement("p3", "d2", "s3", 2);  // neither
    f.placement("p4", "b1", "s1", 1);  // another board

    RetainedRecords<StripBoardDayStrip> found(f.production());
    retainStripBoardDayStripsForActorUUIDInStripBoardUUID(f.production(), found.list(), "actor-1",
                                                          "A");
    EXPECT_EQ(sortedKeysOf(found.list()), (QStringList{"p1", "p2"}));
    EXPECT_EQ(found.size(), 2u);

    // The finder for one day uses the same two routes, so p2 would qualify by its booking and is
    // left out only because it lies on d2.
    RetainedRecords<StripBoardDayStrip> onDay(f.production());
    retainStripBoardDayStripsForStripBoardDayUUIDForActorUUID(f.production(), onDay.list(), "d1",
                                                              "actor-1");
    EXPECT_EQ(sortedKeysOf(onDay.list()), QStringList{"p1"});
}

// Deletion here marks the row and leaves it in the file. The ordinary lookups and the highest sort
// order must pass over it, while the finder for deleted placements must still be able to read it.
TEST(StripBoardDayStripRepository, SoftDeletedPlacementsOnlyComeBackAsFreshRecords) {
    BoardFixture f;
    f.board("A");
    f.day("d1", "A", 1);
    f.strip("s1", "Scene 1");
    f.placement("p1", "d1", "s1", 1);
    // The deleted placement gets the higher sort order, so the expected maximum of 1 instead of 5
    // shows that its row is not counted.
    f.placement("p2", "d1", "s1", 5);
    ASSERT_TRUE(getRecordForUUID<StripBoardDayStrip>(f.production(), "p2")
                    ->deleteFromDatabaseWithGroupUUID(QString()));

    EXPECT_EQ(maxSortOrderForStripBoardDayUUID(f.production(), "d1"), 1);
    EXPECT_EQ(getRecordForUUID<StripBoardDayStrip>(f.production(), "p2"), nullptr);
    RetainedRecords<StripBoardDayStrip> deleted(f.production());
    retainDeletedStripBoardDayStripsForStripUUID(f.production(), deleted.list(), "s1");
    ASSERT_EQ(sortedKeysOf(deleted.list()), QStringList{"p2"});
    // The list holds the one use of the record, so nothing else keeps the deleted placement alive
    // once the list is gone.
    EXPECT_EQ(deleted[0]->userCount(), 1);
    // Loading the deleted record for the list must not make it available to ordinary lookups, or
    // other code could pick up a placement that is no longer on the day.
    EXPECT_EQ(recordForUUID<StripBoardDayStrip>(f.production(), "p2"), nullptr);

    // A day without placements gives 0 as its highest sort order, the same way as a day that never
    // had any rows.
    f.day("empty", "A", 2);
    EXPECT_EQ(maxSortOrderForStripBoardDayUUID(f.production(), "empty"), 0);
    EXPECT_FALSE(anyStripBoardDayStripForStripUUID(f.production(), "empty", "s1"));
    EXPECT_TRUE(anyStripBoardDayStripForStripUUID(f.production(), "d1", "s1"));
}

// The copy takes the day, strip, sort order and banner flag but leaves the event and both times of
// the target alone. The target therefore keeps its own 09:00:00 and does not receive the source's
// 08:00:00.
TEST(StripBoardDayStripRepository, ACopyCarriesNoEventAndNoTimes) {
    StripBoardDayStrip source;
    source.setStripBoardDayUUID("d1");
    source.setStripUUID("s1");
    source.setSortOrder(4);
    source.setAfterEndOfDayBannerFlag(1);
    source.setCalendarAppID("event-1");
    source.setFromTime("08:00:00");
    StripBoardDayStrip copy;
    copy.setToTime("09:00:00");
    // The flags are cleared after the set-up so that the dirty day key checked at the end can only
    // come from the copy, which is what makes a later save write it.
    copy.clearDirtyFlags();

    copyStripBoardDayStrip(copy, source);
    EXPECT_EQ(copy.stripUUID(), "s1");
    EXPECT_EQ(copy.sortOrder(), 4);
    EXPECT_EQ(copy.afterEndOfDayBannerFlag(), 1);
    EXPECT_TRUE(copy.calendarAppID().isEmpty());
    EXPECT_TRUE(copy.fromTime().isEmpty());
    EXPECT_EQ(copy.toTime(), "09:00:00");
    EXPECT_TRUE(copy.stripBoardDayUUIDIsDirty());
}

// Scheduled time outranks sort order: the untimed strip comes first in spite of its sort order 9,
// and the one at 14:00 comes last in spite of its sort order 1. The two strips at 07:30 leave the
// sort order to decide.
TEST(StripBoardDayStripRepository, OrdersByScheduledTimeWithUntimedStripsFirst) {
    BoardFixture f;
    f.board("A");
    f.day("d1", "A", 1);
    f.day("d2", "A", 2);
    struct Row {
        const char* strip;
        const char* time;
        qint64 sortOrder;
    };
    for (const Row& row : {Row{"late", "14:00:00", 1}, Row{"none", "", 9},
                           Row{"early", "07:30:00", 2}, Row{"tie", "07:30:00", 3}}) {
        f.add<Strip>(row.strip, [&](Strip& strip) { strip.setScheduledTime(row.time); });
        f.placement(QStringLiteral("p-%1").arg(row.strip), "d1", row.strip, row.sortOrder);
    }
    RetainedRecords<StripBoardDayStrip> day(f.production());
    retainStripBoardDayStripsForStripBoardDayUUID(f.production(), day.list(), "d1");
    RecordList<StripBoardDayStrip> sorted = day.list();
    // The predicate receives the later element first and is true when that element belongs before
    // the earlier one. Only a negative result may count as true, because equal placements compare
    // as 1 and would otherwise be swapped.
    mergeSort(sorted,
              [&](const StripBoardDayStripPtr& later, const StripBoardDayStripPtr& earlier) {
                  return sortByScheduledTimeSortOrder(f.production(), *later, *earlier) < 0;
              });
    QStringList order;
    for (const auto& placement : sorted) {
        order.append(placement->stripUUID());
    }
    EXPECT_EQ(order.first(), "none");
    EXPECT_EQ(order.last(), "late");
    // The sort that reads each strip once before sorting gives the same order.
    RecordList<StripBoardDayStrip> keyed = day.list();
    sortStripBoardDayStripsByScheduledTimeSortOrder(f.production(), keyed);
    EXPECT_EQ(keyed, sorted);

    // The day decides before the placement's own sort order: the placement on d2 has sort order 1
    // and the one on d1 has 9, yet the one on d2 comes later.
    const auto first = getRecordForUUID<StripBoardDayStrip>(f.production(), "p-none");
    const auto second = f.placement("p-other-day", "d2", "late", 1);
    EXPECT_EQ(sortByStripBoardDayOrder(f.production(), *second, *first), 1);
    EXPECT_EQ(sortBySortOrder(*first, *first), 1);  // never "same"
}

}  // namespace
}  // namespace kestrin
