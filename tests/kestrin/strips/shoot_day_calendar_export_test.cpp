// A shoot day's strips in the user's calendar, with the in-memory event store: the all-day event of
// the untimed strips at one location, the removal outside a delete (not with sync off and no
// event), the texts of one placement's event, a deleted placement's event beside another's own,
// and the test for more than one writable calendar.

#include "kestrin/strips/shoot_day_calendar_export.h"

#include "../stripboards/board_fixture.h"
#include "kestrin/platform/in_memory_event_store.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/location.h"
#include "kestrin/records/strip.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::BoardFixture;

// Board A on a calendar whose phase starts on Monday 03/04/2024; day 1 holds, in this order, s1
// and s2 at the park (s2 with crew of two), s3 at the park with a scheduled time, s4 elsewhere.
class CalendarExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto board = f.board("A");
        board->setCalendarUUID("cal");
        ASSERT_TRUE(board->save());
        f.add<CalendarPhase>("cp", [](CalendarPhase& phase) {
            phase.setCalendarUUID("cal");
            phase.setPhaseUUID("phase-1");
            phase.setStartDate("03/04/2024");
        });
        day = f.day("d1", "A", 1, 1);
        f.add<Location>("park", [](Location& location) {
            location.setLocationName("Park");
            location.setAddress1("Puistotie 1");
            location.setCity("Helsinki");
        });
        f.strip("s1", "Swings", "park");
        f.strip("s2", "Bench", "park");
        f.strip("s3", "Fountain", "park");
        f.strip("s4", "Street", "street");
        const auto s2 = loadRecord<Strip>(f.production(), "s2");
        s2->setDescription("Evening light");
        ASSERT_TRUE(s2->save());
        const auto s3 = loadRecord<Strip>(f.production(), "s3");
        s3->setScheduledTime("09:00:00");
        ASSERT_TRUE(s3->save());
        f.participant("c1", "Ilmari", "Koski");
        f.participant("c2", "Lea", "Salo");
        f.stripDepartment("sd2", "s2");
        f.crewRow("r1", "A", "sd2", "c1");
        f.crewRow("r2", "A", "sd2", "c2");
        f.placement("p1", "d1", "s1", 1);
        f.placement("p2", "d1", "s2", 2);
        f.placement("p3", "d1", "s3", 3);
        f.placement("p4", "d1", "s4", 4);
        calendar = store.defaultCalendarForNewEvents();
    }

    QString appID(const char* key) {
        return loadRecord<StripBoardDayStrip>(f.production(), key)->calendarAppID();
    }

    BoardFixture f;
    InMemoryEventStore store;
    StripBoardDayPtr day;
    std::optional<EventCalendar> calendar;
};

TEST_F(CalendarExportTest, TheUntimedStripsAtALocationShareOneAllDayEvent) {
    ASSERT_TRUE(addEKEventForStripBoardDayAtLocationUUIDToCalendar(f.production(), store, *day,
                                                                   "park", calendar));
    ASSERT_EQ(store.events().size(), 1);
    const CalendarEvent event = store.events().front();
    EXPECT_EQ(event.title, "Test Production: Park");
    EXPECT_TRUE(event.allDay);
    EXPECT_EQ(event.startDate.date(), QDate(2024, 3, 4));
    EXPECT_EQ(event.notes, "Swings\n\nBench\nEvening light\nIlmari Koski,Lea Salo");
    EXPECT_EQ(appID("p1"), event.identifier);
    EXPECT_EQ(appID("p2"), event.identifier);
    EXPECT_TRUE(appID("p3").isEmpty());  // its strip has a time of its own
    EXPECT_TRUE(appID("p4").isEmpty());

    EXPECT_FALSE(addEKEventForStripBoardDayAtLocationUUIDToCalendar(f.production(), store, *day,
                                                                    "nowhere", calendar));
    EXPECT_EQ(store.events().size(), 1);
}

TEST_F(CalendarExportTest, OneUntimedStripGetsItsOwnTextsWithCrewSeparatedByACommaAndSpace) {
    const auto p1 = loadRecord<StripBoardDayStrip>(f.production(), "p1");
    ASSERT_TRUE(p1->deleteFromDatabaseWithGroupUUID(QString()));
    ASSERT_TRUE(addEKEventForStripBoardDayAtLocationUUIDToCalendar(f.production(), store, *day,
                                                                   "park", calendar));
    const CalendarEvent event = store.events().front();
    EXPECT_EQ(event.title, "Test Production: Park");
    EXPECT_EQ(event.notes, "Bench\nEvening light\nIlmari Koski, Lea Salo");

    store.setAuthorizationStatus(EventAuthorizationStatus::Denied);
    EXPECT_FALSE(addEKEventForStripBoardDayAtLocationUUIDToCalendar(f.production(), store, *day,
                                                                    "park", calendar));
}

TEST_F(CalendarExportTest, AnEventIsRemovedOutsideADeleteUnlessSyncIsOffAndThereIsNone) {
    // Each case: sync, combining, whether p4 holds the event; whether the event stays.
    struct Case {
        const char* sync;
        const char* combine;
        bool withIdentifier;
        bool eventStays;
    };
    const Case cases[] = {
        {"N", "N", true, false},  // made while sync was on: it goes all the same
        {"N", "N", false, true}, {"Y", "N", true, false}, {"Y", "N", false, true},
        {"", "N", true, false},  {"N", "Y", false, true}, {"Y", "Y", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2 %3").arg(c.sync, c.combine).arg(c.withIdentifier).toStdString());
        for (const CalendarEvent& old : store.events()) {
            ASSERT_TRUE(store.removeEvent(old.identifier));
        }
        CalendarEvent event;
        event.calendarIdentifier = calendar->identifier;
        event.startDate = QDateTime(QDate(2024, 3, 4), QTime(8, 0));
        event.endDate = QDateTime(QDate(2024, 3, 4), QTime(9, 0));
        ASSERT_TRUE(store.saveEvent(event));
        const auto p4 = loadRecord<StripBoardDayStrip>(f.production(), "p4");
        p4->setCalendarAppID(c.withIdentifier ? event.identifier : QString());
        ASSERT_TRUE(p4->save());
        setSettingValueForKey(f.production(), c.combine, TRCombineToDoCalendarEvents);
        setSettingValueForKey(f.production(), c.sync, KQSyncToDosToCalendar);

        deleteCalendarEventForStripBoardDayStrip(f.production(), store, *p4);
        EXPECT_EQ(bool(store.eventWithIdentifier(event.identifier)), c.eventStays);
        // Without an event there is no calendar to write a combined event to.
        EXPECT_EQ(store.events().size(), c.eventStays ? 1 : 0);
        EXPECT_EQ(appID("p4"), p4->calendarAppID());  // the identifier stays
    }
}

TEST_F(CalendarExportTest, APlacementsOwnEventIsWrittenAndRewrittenFromItsStrip) {
    setSettingValueForKey(f.production(), "Y", TRCombineToDoCalendarEvents);
    const auto p2 = retainRecordForUUID<StripBoardDayStrip>(f.production(), "p2");
    addStripBoardDayStripToCalendarForStripBoardDayStripToEKCalendar(f.production(), store, p2,
                                                                     std::nullopt);
    ASSERT_EQ(store.events().size(), 1);
    EXPECT_EQ(store.events().front().title, "Test Production: Park");
    EXPECT_EQ(store.events().front().notes, "Bench\nEvening light\nIlmari Koski,Lea Salo");
    EXPECT_EQ(p2->calendarAppID(), store.events().front().identifier);

    p2->setFromTime("14:00:00");
    setSettingValueForKey(f.production(), "N", TRCombineToDoCalendarEvents);
    ASSERT_TRUE(updateStripBoardDayStripInCalendar(f.production(), store, *p2));
    const CalendarEvent rewritten = store.events().front();
    EXPECT_EQ(rewritten.title, "Test Production: Bench");
    EXPECT_FALSE(rewritten.allDay);
    EXPECT_EQ(rewritten.startDate, QDateTime(QDate(2024, 3, 4), QTime(14, 0)));

    removeStripBoardDayStripFromCalendar(store, *p2);
    EXPECT_TRUE(store.events().isEmpty());
}

// Two untimed placements at one location, each with an all-day event of its own: deleting one
// removes its event and leaves the other's alone. Rewritten for the placement left, the deleted
// one's event would become a second copy of that placement's event in the user's calendar.
TEST_F(CalendarExportTest, DeletingAPlacementLeavesAnotherPlacementsOwnAllDayEventAlone) {
    setSettingValueForKey(f.production(), "Y", TRCombineToDoCalendarEvents);
    const auto ownEvent = [&](const char* placement, const char* title) {
        CalendarEvent event;
        event.calendarIdentifier = calendar->identifier;
        event.title = QLatin1String(title);
        event.notes = QStringLiteral("notes of ") + QLatin1String(title);
        event.allDay = true;
        event.startDate = QDateTime(QDate(2024, 3, 4), QTime(0, 0));
        event.endDate = event.startDate;
        EXPECT_TRUE(store.saveEvent(event));
        const auto row = loadRecord<StripBoardDayStrip>(f.production(), placement);
        row->setCalendarAppID(event.identifier);
        EXPECT_TRUE(row->save());
        return event.identifier;
    };
    const QString swings = ownEvent("p1", "Swings day");
    const QString bench = ownEvent("p2", "Bench day");
    const auto p1 = retainRecordForUUID<StripBoardDayStrip>(f.production(), "p1");
    ASSERT_TRUE(p1->deleteFromDatabaseWithGroupUUID(QString()));

    removeCalendarEventOfDeletedStripBoardDayStrip(f.production(), store, *p1,
                                                   loadRecord<Strip>(f.production(), "s1"));
    EXPECT_FALSE(store.eventWithIdentifier(swings));
    ASSERT_EQ(store.events().size(), 1);
    const auto left = store.eventWithIdentifier(bench);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->title, "Bench day");
    EXPECT_EQ(left->notes, "notes of Bench day");
}

TEST_F(CalendarExportTest, MoreThanOneCalendarCountsOnlyWritableOnes) {
    store.addCalendar({"read-only", "Holidays", false});
    EXPECT_FALSE(moreThanOneEventCalendar(store));
    store.addCalendar({"work", "Work", true});
    EXPECT_TRUE(moreThanOneEventCalendar(store));
    store.setAuthorizationStatus(EventAuthorizationStatus::Denied);
    EXPECT_FALSE(moreThanOneEventCalendar(store));
}

}  // namespace
}  // namespace kestrin
