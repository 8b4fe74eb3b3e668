/*
 * Builds calendar test data by writing real records into the fixture's production file and counts
 * change signals. Each adding helper fills one record, inserts it and returns its key, which the
 * next helper takes: a phase's key goes into a calendar phase, that one's key into a period, and
 * the period's into a blocked date. A setter or insert that fails marks the test failed through
 * EXPECT_TRUE but does not stop it, so a key still comes back. Signal counts start at listen,
 * which has to run before the action under test.
 */
#include "calendar_views_fixture.h"

#include "kestrin/records/calendar_date_blocked.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/phase.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/unit.h"
#include "kestrin/records/unit_calendar.h"

#include <gtest/gtest.h>

namespace tarvo::test {

using namespace kestrin;

CalendarViewsFixture::CalendarViewsFixture() = default;

CalendarViewsFixture::~CalendarViewsFixture() = default;

QString CalendarViewsFixture::addUnit(const QString& title, qint64 sortOrder) {
    Unit unit;
    unit.setTitle(title);
    unit.setSortOrder(sortOrder);
    unit.setProductionUUID(production().productionUUID());
    EXPECT_TRUE(unit.insertIntoDatabase(production(), true));
    return unit.key();
}

QString CalendarViewsFixture::addPhase(const QString& title, qint64 sortOrder) {
    Phase phase;
    phase.setTitle(title);
    phase.setSortOrder(sortOrder);
    EXPECT_TRUE(phase.insertIntoDatabase(production(), true));
    return phase.key();
}

QString CalendarViewsFixture::addCalendarPhase(const QString& calendar, const QString& phaseUUID,
                                               const QString& startDate, qint64 durationDays) {
    CalendarPhase phase;
    phase.setCalendarUUID(calendar);
    phase.setPhaseUUID(phaseUUID);
    EXPECT_TRUE(phase.setStartDate(startDate));
    phase.setDurationDays(durationDays);
    EXPECT_TRUE(phase.insertIntoDatabase(production(), true));
    return phase.key();
}

// Dates are month/day/year text, though the tests read them back from the file as year-month-day.
QString CalendarViewsFixture::addPeriod(const QString& calendarPhase, const QString& unitUUID,
                                        const QString& from, const QString& to, bool main,
                                        int weekdays) {
    UnitCalendar period;
    period.setCalendarPhaseUUID(calendarPhase);
    period.setUnitUUID(unitUUID);
    EXPECT_TRUE(period.setFromDate(from));
    EXPECT_TRUE(period.setToDate(to));
    period.setMainUnitCalendarFlag(main ? 1 : 0);
    // Each flag is one bit of the mask, shifted down and cut to 0 or 1. The default 0x3E is binary
    // 0111110, so Monday to Friday get 1 and both weekend days 0; 0x08 leaves only Wednesday, and
    // 0 makes a period with no working day.
    period.setSundayFlag(weekdays & 1);
    period.setMondayFlag((weekdays >> 1) & 1);
    period.setTuesdayFlag((weekdays >> 2) & 1);
    period.setWednesdayFlag((weekdays >> 3) & 1);
    period.setThursdayFlag((weekdays >> 4) & 1);
    period.setFridayFlag((weekdays >> 5) & 1);
    period.setSaturdayFlag((weekdays >> 6) & 1);
    period.setHoursPerDay(8.0F);
    EXPECT_TRUE(period.insertIntoDatabase(production(), true));
    return period.key();
}

QString CalendarViewsFixture::block(const QString& unitCalendarUUID, const QString& date) {
    CalendarDateBlocked blocked;
    blocked.setUnitCalendarUUID(unitCalendarUUID);
    EXPECT_TRUE(blocked.setBlockedDate(date));
    // The fixed text lets a test tell this date from ones it adds through a sheet under another
    // description.
    blocked.setDescription(QStringLiteral("Blocked"));
    EXPECT_TRUE(blocked.insertIntoDatabase(production(), true));
    return blocked.key();
}

QString CalendarViewsFixture::day(const QString& board, qint64 phaseDayNumber,
                                  qint64 accountingDayNumber) {
    StripBoardDay day;
    day.setStripBoardUUID(board);
    day.setPhaseDayNumber(phaseDayNumber);
    day.setAccountingDayNumber(accountingDayNumber);
    EXPECT_TRUE(day.insertIntoDatabase(production(), true));
    return day.key();
}

QString CalendarViewsFixture::fixturePhaseUUID() {
    return text(
        "SELECT CalendarPhaseUUID FROM tblCalendarPhase WHERE CalendarUUID = ? AND "
        "DeletedFlag = 0",
        {calendarUUID});
}

void CalendarViewsFixture::listen(CalendarSignal signal) {
    for (const auto& [heard, recorder] : m_recorders) {
        // Member function pointers can be compared for equality but not ordered, hence a linear
        // search over pairs. Listening again to the same signal keeps the running count.
        if (heard == signal) {
            return;
        }
    }
    m_recorders.emplace_back(
        signal, std::make_unique<SignalRecorder<kestrin::CalendarChanges, const QString&>>(
                    production().changes<kestrin::CalendarChanges>(), signal));
}

int CalendarViewsFixture::posted(CalendarSignal signal) const {
    for (const auto& [heard, recorder] : m_recorders) {
        if (heard == signal) {
            return recorder->count();
        }
    }
    // Zero also answers for a signal that was never listened to, so a missing listen call looks
    // like silence.
    return 0;
}

}  // namespace tarvo::test
