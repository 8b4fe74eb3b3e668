// Taking placed strips off shoot days on a real file: the crew rows of the strip on the board go
// with its last placement there, every soft delete carries the group into the change log, and the
// user's calendar is touched only when the production syncs to it.

#include "kestrin/strips/strip_board_day_strip_deletion.h"

#include "../stripboards/board_fixture.h"
#include "kestrin/platform/in_memory_event_store.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::BoardFixture;

// Strip s1 on days 1 and 2 of board A and on day 1 of board B, with one crew row per board.
class PlacementDeleteTest : public ::testing::Test {
protected:
    // Board A holds the strip twice and board B once, so a single delete can leave the strip on A
    // but always takes it off B. Both crew rows share the same section and person and differ only
    // in their board.
    void SetUp() override {
        f.board("A");
        f.board("B");
        f.day("a1", "A", 1);
        f.day("a2", "A", 2);
        f.day("b1", "B", 1);
        f.strip("s1", "Scene 1");
        f.stripDepartment("sd1", "s1");
        f.participant("crew-1", "Ilmari", "Koski");
        f.crewRow("crewA", "A", "sd1", "crew-1");
        f.crewRow("crewB", "B", "sd1", "crew-1");
        f.placement("pa1", "a1", "s1", 1);
        f.placement("pa2", "a2", "s1", 1);
        f.placement("pb1", "b1", "s1", 1);
    }

    qint64 crewDeleted(const char* key) {
        return f.deletedFlag("tblStripBoardStripDepartmentParticipant",
                             "StripBoardStripDepartmentParticipantUUID", key);
    }
    // Gives the live record, which a test can change and save before passing it to the delete.
    StripBoardDayStripPtr placement(const char* key) {
        return retainRecordForUUID<StripBoardDayStrip>(f.production(), key);
    }

    BoardFixture f;
};

TEST_F(PlacementDeleteTest, CrewStaysWhileTheStripStandsOnAnotherDayOfTheBoard) {
    // pa2 still holds the strip on board A, so crewA has to stay. The event store is null here, as
    // these deletes involve no calendar.
    ASSERT_TRUE(deleteStripBoardDayStrip(f.production(), placement("pa1"), "group-1", nullptr));
    EXPECT_EQ(f.deletedFlag("tblStripBoardDayStrip", "StripBoardDayStripUUID", "pa1"), 1);
    EXPECT_EQ(crewDeleted("crewA"), 0);
    // The lookup by key skips deleted rows, although the row is still in the table with its flag
    // set to 1, as read above.
    EXPECT_EQ(recordForUUID<StripBoardDayStrip>(f.production(), "pa1"), nullptr);

    // This was the last placement on board A, so crewA goes with it. The placement on board B
    // neither keeps crewA alive nor loses its own crew row.
    ASSERT_TRUE(deleteStripBoardDayStrip(f.production(), placement("pa2"), "group-2", nullptr));
    EXPECT_EQ(crewDeleted("crewA"), 1);
    EXPECT_EQ(crewDeleted("crewB"), 0);
}

TEST_F(PlacementDeleteTest, EveryPlacementOfAStripGoesUnderOneGroupInTheChangeLog) {
    // The published date is set before the delete so that the change log can be checked
    // afterwards.
    ASSERT_TRUE(f.production().setPublishedDate("03/01/2024"));
    ASSERT_TRUE(deleteStripBoardDayStripsForStripUUID(f.production(), "s1", "group-1", nullptr));
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDayStrip WHERE DeletedFlag = 0"), 0);
    EXPECT_EQ(crewDeleted("crewA"), 1);
    EXPECT_EQ(crewDeleted("crewB"), 1);
    // Five entries: the placements pa1, pa2 and pb1 and the crew rows crewA and crewB. The crew
    // rows are deleted as a consequence, yet they must carry the same group.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D' AND "
                      "DeleteGroupUUID = 'group-1'"),
              5);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D' AND "
                      "DeleteGroupUUID <> 'group-1'"),
              0);
}

TEST_F(PlacementDeleteTest, ADaysPlacementsGoAndTheOtherBoardsCrewStays) {
    // b1 is the only day of board B with the strip, so clearing that day also ends the strip's
    // crew there. Board A still has pa1 and pa2.
    ASSERT_TRUE(deleteStripBoardDayStripsForStripBoardDayUUID(f.production(), "b1", "g", nullptr));
    EXPECT_EQ(f.deletedFlag("tblStripBoardDayStrip", "StripBoardDayStripUUID", "pb1"), 1);
    EXPECT_EQ(crewDeleted("crewB"), 1);
    EXPECT_EQ(crewDeleted("crewA"), 0);
}

TEST_F(PlacementDeleteTest, TheCalendarIsLeftAloneUnlessTheProductionSyncsToIt) {
    InMemoryEventStore store;
    CalendarEvent event;
    event.calendarIdentifier = InMemoryEventStore::kDefaultCalendarIdentifier;
    event.title = "Test Production: Scene 1";
    event.startDate = QDateTime(QDate(2024, 3, 4), QTime(8, 0));
    event.endDate = QDateTime(QDate(2024, 3, 4), QTime(9, 0));
    // Saving comes first because the identifier is not set above; the placements below take it
    // from the event after the save.
    ASSERT_TRUE(store.saveEvent(event));
    const auto pa1 = placement("pa1");
    pa1->setCalendarAppID(event.identifier);
    pa1->setFromTime("08:00:00");
    ASSERT_TRUE(pa1->save());

    // The same event is used for both halves and only the setting differs: with "N" deleting pa1
    // leaves the event in place, with "Y" deleting pa2 removes it.
    setSettingValueForKey(f.production(), "N", KQSyncToDosToCalendar);
    ASSERT_TRUE(deleteStripBoardDayStrip(f.production(), pa1, "g", &store));
    EXPECT_TRUE(store.eventWithIdentifier(event.identifier));

    const auto pa2 = placement("pa2");
    pa2->setCalendarAppID(event.identifier);
    pa2->setFromTime("08:00:00");
    ASSERT_TRUE(pa2->save());
    setSettingValueForKey(f.production(), "Y", KQSyncToDosToCalendar);
    ASSERT_TRUE(deleteStripBoardDayStrip(f.production(), pa2, "g", &store));
    EXPECT_FALSE(store.eventWithIdentifier(event.identifier));
}

TEST_F(PlacementDeleteTest, ASharedAllDayEventIsRewrittenForThoseLeftAndRemovedWithTheLast) {
    InMemoryEventStore store;
    setSettingValueForKey(f.production(), "Y", KQSyncToDosToCalendar);
    setSettingValueForKey(f.production(), "", TRCombineToDoCalendarEvents);  // empty: combined
    f.strip("s2", "Scene 2");
    // A second strip on the same day, so that two placements can share one all-day event.
    f.placement("pa1-2", "a1", "s2", 2);
    CalendarEvent event;
    event.calendarIdentifier = InMemoryEventStore::kDefaultCalendarIdentifier;
    event.title = "Test Production";
    event.startDate = QDateTime(QDate(2024, 3, 4), QTime(0, 0));
    event.endDate = event.startDate;
    event.allDay = true;
    ASSERT_TRUE(store.saveEvent(event));
    // Neither placement gets a from time, which makes them all-day entries. Both are saved with
    // the same event identifier, since the delete of one has to find the other in the database.
    for (const char* key : {"pa1", "pa1-2"}) {
        const auto untimed = placement(key);
        untimed->setCalendarAppID(event.identifier);
        ASSERT_TRUE(untimed->save());
    }

    // pa1-2 still uses the event, so it is kept under the same identifier and its title is rebuilt
    // from the strip that is left. The day and the all-day flag must not change.
    ASSERT_TRUE(deleteStripBoardDayStrip(f.production(), placement("pa1"), "g", &store));
    const auto rewritten = store.eventWithIdentifier(event.identifier);
    ASSERT_TRUE(rewritten);
    EXPECT_EQ(rewritten->title, "Test Production: Scene 2");
    EXPECT_TRUE(rewritten->allDay);
    EXPECT_EQ(rewritten->startDate.date(), QDate(2024, 3, 4));

    // No placement on the day uses the event any more, so this time it is removed instead of
    // rewritten.
    ASSERT_TRUE(deleteStripBoardDayStrip(f.production(), placement("pa1-2"), "g", &store));
    EXPECT_FALSE(store.eventWithIdentifier(event.identifier));

    // An event the user removed already: nothing to remove or save.
    const auto pa2 = placement("pa2");
    pa2->setCalendarAppID(event.identifier);
    ASSERT_TRUE(pa2->save());
    // pa2 holds the identifier of an event that is already gone. The delete must still succeed,
    // and the empty store shows that no event was created in its place.
    ASSERT_TRUE(deleteStripBoardDayStrip(f.production(), pa2, "g", &store));
    EXPECT_TRUE(store.events().isEmpty());
}

}  // namespace
}  // namespace kestrin
