// A shoot day's placements written to the iCalendar store and read back from its files by a
// second store: titles, times and locations as the placements give them, and views of strips told
// on the main thread's next turn.

#include "app/system_calendar/ics_event_store.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/strips/strip_calendar_events.h"
#include "kestrin/strips/strip_changes.h"
#include "support/files/strips_fixture.h"
#include "support/signal_recorder.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <QCoreApplication>

namespace tarvo {
namespace {

using namespace kestrin;

// Places three strips on one day (timed, overnight and untimed), exports each placement by itself,
// then looks the events up by the identifier that the export left in the placement's database row.
// The writing and the reading store share nothing but the folder, so what the reader returns went
// through the files. The signal recorder has to be in place before the first export, and the
// reader is opened after the last.
TEST(DayExportTest, AnExportedDaysEventsReadBackWithTheirTitlesTimesAndLocations) {
    test::StripsFixture f;
    test::TempFolder temp;
    IcsEventStore store(temp.filePath(QStringLiteral("Calendars")));
    const QString harbour = f.addLocation(
        QStringLiteral("Harbour"), QStringLiteral("Laivasillankatu 1"), QStringLiteral("Helsinki"));
    const StripPtr morning = f.addStrip(QStringLiteral("12"));
    morning->setLocationUUID(harbour);
    ASSERT_TRUE(morning->save());
    const StripPtr night = f.addStrip(QStringLiteral("14"));
    const StripPtr untimed = f.addStrip(QStringLiteral("Travel"), 3);
    const QString day = f.addDay(f.boardA, 2);  // 03/04/2025
    const QStringList placements = {
        f.place(morning->key(), day, 1, QStringLiteral("08:30:00"), QStringLiteral("12:00:00")),
        f.place(night->key(), day, 2, QStringLiteral("20:00:00"), QStringLiteral("02:00:00")),
        f.place(untimed->key(), day, 3)};

    int saved = 0;
    test::SignalRecorder refreshed(f.production().changes<StripChanges>(),
                                   &StripChanges::refreshStrips);
    for (const QString& key : placements) {
        const auto placement = getRecordForUUID<StripBoardDayStrip>(f.production(), key);
        createEventOnCalendarForJustStripBoardDayStrip(f.production(), store, std::nullopt,
                                                       placement, nullptr,
                                                       [&](bool ok, const QString& error) {
                                                           EXPECT_TRUE(ok) << error.toStdString();
                                                           // Counted only on success, so the check for 3 after
                                                           // the loop also catches a callback that never ran.
                                                           // No event loop runs in between: each answer has to
                                                           // come inside its call.
                                                           saved += ok ? 1 : 0;
                                                       });
    }
    ASSERT_EQ(saved, 3);
    // Queued to the main thread, as for an answer on the store's own thread: one for each event.
    EXPECT_EQ(refreshed.count(), 0);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(refreshed.count(), 3);

    const IcsEventStore reader(temp.filePath(QStringLiteral("Calendars")));
    auto eventOf = [&](const QString& placement) {
        const QString identifier = f.file().queryText(
            "SELECT CalendarAppID FROM tblStripBoardDayStrip WHERE StripBoardDayStripUUID = ?",
            {placement});
        EXPECT_FALSE(identifier.isEmpty());
        // An event that is not found becomes an empty one, so the field checks below fail and show
        // their values instead of an empty optional being read.
        return reader.eventWithIdentifier(identifier).value_or(CalendarEvent());
    };
    const QDate date(2025, 3, 4);
    const CalendarEvent first = eventOf(placements[0]);
    EXPECT_EQ(first.title, QStringLiteral("Test Production: 12"));
    EXPECT_EQ(first.location, QStringLiteral("Harbour, Laivasillankatu 1, Helsinki"));
    EXPECT_EQ(first.startDate, QDateTime(date, QTime(8, 30)));
    EXPECT_EQ(first.endDate, QDateTime(date, QTime(12, 0)));
    EXPECT_FALSE(first.allDay);

    // Overnight: the end falls on the next day, never before the start.
    const CalendarEvent second = eventOf(placements[1]);
    EXPECT_EQ(second.title, QStringLiteral("Test Production: 14"));
    EXPECT_EQ(second.startDate, QDateTime(date, QTime(20, 0)));
    // The end time 02:00 is less than the start time 20:00, which is what moves it: 4 March 20:00
    // to 5 March 02:00, six hours.
    EXPECT_EQ(second.endDate, QDateTime(date.addDays(1), QTime(2, 0)));

    const CalendarEvent third = eventOf(placements[2]);
    EXPECT_EQ(third.title, QStringLiteral("Test Production: Travel"));
    EXPECT_TRUE(third.allDay);
    EXPECT_EQ(third.startDate, QDateTime(date, QTime(0, 0)));
    // A placement without times is one all-day event, given as the same midnight twice: the end is
    // that day itself, not the midnight after it.
    EXPECT_EQ(third.endDate, third.startDate);
    EXPECT_TRUE(third.location.isEmpty());
}

}  // namespace
}  // namespace tarvo
