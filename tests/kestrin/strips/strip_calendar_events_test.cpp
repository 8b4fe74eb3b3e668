// Placing strips with their calendar events in the in-memory event store: one event per
// placement, untimed strips at one location sharing an all-day event, and that event rewritten
// when one of them is taken off the day.

#include "kestrin/strips/strip_calendar_events.h"
#include "kestrin/platform/in_memory_event_store.h"
#include "kestrin/records/location.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/strip_board_strip_department_participant.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/strip_board_day_strip_deletion.h"
#include "support/files/strips_fixture.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

using namespace kestrin;

// Places strips on a shoot day through an in-memory event store and checks both the placements in
// the file and the events in the store. The placing call returns before the event is written: the
// store's access answer arrives through the Qt event loop, so a test has to process events before
// it looks at the store. The fixture turns on the two calendar settings, makes a location and a
// day, and takes the store's default calendar for the placements. The last two tests do without
// the fixture and the store, and check the times and texts worked out for a single placement.
class StripCalendarEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both settings are switched on before any strip is placed, so the joined event checked
        // below is what happens with the two of them set.
        setSettingValueForKey(f.production(), QStringLiteral("Y"),
                              QString::fromLatin1(KQSyncToDosToCalendar));
        setSettingValueForKey(f.production(), QStringLiteral("Y"),
                              QString::fromLatin1(TRCombineToDoCalendarEvents));
        harbour = f.addLocation(QStringLiteral("Harbour"), QStringLiteral("Laivasillankatu 1"),
                                QStringLiteral("Helsinki"));
        day = f.addDay(f.boardA, 1);  // 03/03/2025
        calendar = store.defaultCalendarForNewEvents();
    }

    StripPtr stripAt(const QString& title, const QString& location) {
        StripPtr strip = f.addStrip(title);
        // The location is set on a strip that has already been added, so it is saved again. An
        // empty key gives a strip without a location.
        strip->setLocationUUID(location);
        EXPECT_TRUE(strip->save());
        return strip;
    }

    // Places the strip and lets the access answer arrive.
    StripBoardDayStripPtr placeWithEvent(const StripPtr& strip) {
        const StripPtr held = retainRecordForUUID<Strip>(f.production(), strip->key());
        // Returns true when the strip was newly placed; placing it on the same day again returns
        // false, as a later test checks.
        EXPECT_TRUE(addStripToStripBoardDayUUIDToEKCalendar(f.production(), store, held, day,
                                                            calendar, &context));
        QCoreApplication::processEvents();
        // The call doesn't hand back the placement, so it is looked up by its strip. The query
        // names no day, which works as long as the strip has just one live placement.
        return getRecordForUUID<StripBoardDayStrip>(
            f.production(),
            f.file().queryText("SELECT StripBoardDayStripUUID FROM tblStripBoardDayStrip WHERE "
                               "StripUUID = ? AND DeletedFlag = 0",
                               {strip->key()}));
    }

    StripsFixture f;
    InMemoryEventStore store;
    // Declared after the fixture and the store and so destroyed before them. An answer still
    // waiting on it is dropped while both of them exist.
    QObject context;
    QString harbour;
    QString day;
    std::optional<EventCalendar> calendar;
};

TEST_F(StripCalendarEventsTest, ASecondUntimedStripAtTheLocationJoinsTheAllDayEvent) {
    const StripBoardDayStripPtr first = placeWithEvent(stripAt(QStringLiteral("12"), harbour));
    ASSERT_TRUE(first);
    ASSERT_FALSE(first->calendarAppID().isEmpty());
    EXPECT_EQ(store.events().size(), 1);
    EXPECT_TRUE(store.events().front().allDay);

    const StripBoardDayStripPtr second = placeWithEvent(stripAt(QStringLiteral("14"), harbour));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->sortOrder(), 2);
    // Sharing the first placement's event ID is what makes the second strip part of that event,
    // and the store still holds one event.
    EXPECT_EQ(second->calendarAppID(), first->calendarAppID());
    ASSERT_EQ(store.events().size(), 1);
    // A copy, not a reference, because the event is rewritten below and its start date is then
    // compared with this one.
    const CalendarEvent joined = store.events().front();
    EXPECT_EQ(joined.title, QStringLiteral("Test Production: Harbour"));
    EXPECT_EQ(joined.location, QStringLiteral("Laivasillankatu 1\nHelsinki"));
    EXPECT_EQ(joined.notes, QStringLiteral("12\n14\n"));

    // Taking the second strip off the day rewrites the event for the first one.
    ASSERT_TRUE(deleteStripBoardDayStrip(f.production(), second, QString(), &store));
    ASSERT_EQ(store.events().size(), 1);
    const CalendarEvent rewritten = store.events().front();
    // With one strip left, the title names the strip instead of the location, and the location's
    // name moves to the top of the address.
    EXPECT_EQ(rewritten.title, QStringLiteral("Test Production: 12"));
    EXPECT_EQ(rewritten.location, QStringLiteral("Harbour\nLaivasillankatu 1\nHelsinki"));
    EXPECT_EQ(rewritten.startDate, joined.startDate);
    EXPECT_TRUE(rewritten.allDay);
}

TEST_F(StripCalendarEventsTest, PlacingTwiceChangesNothingAndOtherLocationsGetTheirOwnEvent) {
    const StripPtr strip = stripAt(QStringLiteral("12"), harbour);
    placeWithEvent(strip);
    const StripPtr held = retainRecordForUUID<Strip>(f.production(), strip->key());
    // The refused second placement must give back any hold it took on the strip, so the count has
    // to be the same afterwards.
    const qint64 uses = held->userCount();
    EXPECT_FALSE(addStripToStripBoardDayUUIDToEKCalendar(f.production(), store, held, day, calendar,
                                                         &context));
    EXPECT_EQ(held->userCount(), uses);
    // Counts deleted rows too, so a second placement that was added and then taken back would also
    // be noticed.
    EXPECT_EQ(
        f.count("SELECT COUNT(*) FROM tblStripBoardDayStrip WHERE StripUUID = ?", {strip->key()}),
        1);

    placeWithEvent(stripAt(QStringLiteral("20"), QString()));
    EXPECT_EQ(store.events().size(), 2);
}

TEST_F(StripCalendarEventsTest, WithoutACalendarNothingIsStoredAndTheFailureIsReported) {
    // No calendar is passed below either, so there is neither a given calendar nor a default one
    // to use.
    store.setDefaultCalendarIdentifier(QString());
    const StripPtr strip = stripAt(QStringLiteral("12"), QString());
    bool reported = false;
    QString reason;
    const StripPtr held = retainRecordForUUID<Strip>(f.production(), strip->key());
    // True here means only that the strip was placed. That the event couldn't be stored is told
    // later, through the callback.
    ASSERT_TRUE(addStripToStripBoardDayUUIDToEKCalendar(f.production(), store, held, day,
                                                        std::nullopt, &context,
                                                        [&](bool saved, const QString& error) {
                                                            reported = !saved;
                                                            reason = error;
                                                        }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(reported);
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_TRUE(store.events().isEmpty());
    // The placement stays on the day without an event ID; failing to store the event doesn't undo
    // it.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDayStrip WHERE StripUUID = ? AND "
                      "CalendarAppID = ''",
                      {strip->key()}),
              1);
}

TEST_F(StripCalendarEventsTest, AnAnswerArrivingAfterItsContextIsGoneDoesNothing) {
    const StripPtr strip = stripAt(QStringLiteral("12"), QString());
    {
        // Destroyed at the end of this block, before events are processed, so the answer is still
        // waiting when its context goes.
        QObject closedDocument;
        const StripPtr held = retainRecordForUUID<Strip>(f.production(), strip->key());
        ASSERT_TRUE(addStripToStripBoardDayUUIDToEKCalendar(f.production(), store, held, day,
                                                            calendar, &closedDocument));
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(store.events().isEmpty());
}

TEST_F(StripCalendarEventsTest, UnitMembersMarkedForEveryStripJoinTheCrewOnce) {
    const StripPtr strip = stripAt(QStringLiteral("12"), QString());
    const QString grip = f.addDepartment(QStringLiteral("Grip"), 1);
    const QString section = f.addStripDepartment(strip->key(), grip);
    const QString marked = f.addParticipant(QStringLiteral("Ilmari"), QStringLiteral("Koski"));
    const QString plain = f.addParticipant(QStringLiteral("Eero"), QStringLiteral("Lahti"));
    const QString already = f.addParticipant(QStringLiteral("Anni"), QStringLiteral("Salo"));
    f.addMembership(marked, f.mainUnitUUID, grip, 0, true);
    f.addMembership(plain, f.mainUnitUUID, grip, 0, false);
    f.addMembership(already, f.mainUnitUUID, grip, 0, true);
    // This person is already in the section's crew, but for the other board. That is enough to
    // keep them from being added again for this one.
    f.addCrew(f.boardB, section, already);

    placeWithEvent(strip);
    // One row for this board: the marked member. The unmarked one would make it two, and so would
    // a second booking of the person already there.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardStripDepartmentParticipant WHERE "
                      "StripDepartmentUUID = ? AND StripBoardUUID = ?",
                      {section, f.boardA}),
              1);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardStripDepartmentParticipant WHERE "
                      "ParticipantUUID = ?",
                      {marked}),
              1);
}

TEST(StripEventTimesTest, TimesOfAPlacement) {
    StripsFixture f;
    const StripPtr strip = f.addStrip(QStringLiteral("12"));
    const QString day = f.addDay(f.boardA, 3);
    const QDate date(2025, 3, 5);
    struct Case {
        const char* from;
        const char* to;
        QDateTime start;
        QDateTime end;
        bool allDay;
    };
    // Without times the event is all-day, with start and end both at midnight. With only a start,
    // it runs to 23:59 that day. An end before the start, 20:00 to 02:00, falls on the next day.
    const std::vector<Case> cases = {
        {"", "", QDateTime(date, QTime(0, 0)), QDateTime(date, QTime(0, 0)), true},
        {"08:30:00", "", QDateTime(date, QTime(8, 30)), QDateTime(date, QTime(23, 59)), false},
        {"20:00:00", "02:00:00", QDateTime(date, QTime(20, 0)),
         QDateTime(date.addDays(1), QTime(2, 0)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        // Filled in memory and never saved; the function works from the record it is given and
        // looks up only the day.
        StripBoardDayStrip placement;
        placement.setStripBoardDayUUID(day);
        placement.setStripUUID(strip->key());
        ASSERT_TRUE(placement.setFromTime(QString::fromLatin1(c.from)));
        ASSERT_TRUE(placement.setToTime(QString::fromLatin1(c.to)));
        const auto times = eventTimesForStripBoardDayStrip(f.production(), placement);
        ASSERT_TRUE(times);
        EXPECT_EQ(times->start, c.start);
        EXPECT_EQ(times->end, c.end);
        EXPECT_EQ(times->allDay, c.allDay);
    }
    // A board without a calendar gives its days no date, and so no event.
    StripBoardDayStrip placement;
    placement.setStripBoardDayUUID(
        f.addDay(f.addBoard(QStringLiteral("C"), f.mainUnitUUID, QString()), 1));
    EXPECT_FALSE(eventTimesForStripBoardDayStrip(f.production(), placement));
}

TEST(StripEventTimesTest, NotesListEachDepartmentsCrewInCrewOrder) {
    StripsFixture f;
    const StripPtr strip = f.addStrip(QStringLiteral("12"));
    strip->setDescription(QStringLiteral("Boat arrives"));
    ASSERT_TRUE(strip->save());
    const QString grip = f.addDepartment(QStringLiteral("Grip"), 1);
    const QString section = f.addStripDepartment(strip->key(), grip);
    // A section without crew, which must not add an empty line to the notes.
    f.addStripDepartment(strip->key(), f.addDepartment(QStringLiteral("Props"), 2));
    const QString koski = f.addParticipant(QStringLiteral("Ilmari"), QStringLiteral("Koski"));
    const QString lahti = f.addParticipant(QStringLiteral("Eero"), QStringLiteral("Lahti"));
    f.addMembership(koski, f.mainUnitUUID, grip);
    f.addMembership(lahti, f.mainUnitUUID, grip);
    // Lahti is booked before Koski, yet the expected notes put Koski first, so the names follow
    // the crew order and not the booking order.
    f.addCrew(f.boardA, section, lahti);
    f.addCrew(f.boardA, section, koski);
    f.addCrew(f.boardB, section, koski);
    StripBoardDayStrip placement;
    // Only the strip is set. The title and notes come from it, and with no day to name a board,
    // the crew of both boards is listed.
    placement.setStripUUID(strip->key());

    CalendarEvent event;
    setEventTextsForStripBoardDayStrip(f.production(), event, placement);
    EXPECT_EQ(event.title, QStringLiteral("Test Production: 12"));
    // One line per department with crew; a person on two boards is listed twice.
    EXPECT_EQ(event.notes, QStringLiteral("Boat arrives\nIlmari Koski,Ilmari Koski,Eero Lahti"));
}

}  // namespace
}  // namespace tarvo::test
