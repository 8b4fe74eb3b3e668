/*
 * Builds a production file with one active calendar, its production phase and one strip board of
 * the main unit, and gives tests helpers to add to it. The constructor stores the keys of these
 * rows in members, and the add methods fall back on them when a test names no unit or board of its
 * own. Records go in through insertIntoDatabase, while later changes to the phase are made in SQL
 * and followed by removeAllObjects. Failed steps are reported with EXPECT, which lets the test go
 * on.
 */
#include "calendar_fixture.h"

#include "kestrin/calendar/unit_calendar_repository.h"
#include "kestrin/calendar/unit_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/calendar.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/unit.h"

#include <gtest/gtest.h>

namespace tarvo::test {

using namespace kestrin;

// The order matters: the phase row needs the calendar's key, and addStripBoard reads
// productionPhaseUUID. EXPECT is used because a constructor cannot return early, as GoogleTest's
// ASSERT macros do.
CalendarFixture::CalendarFixture(const QString& startDate, qint64 durationDays) {
    EXPECT_TRUE(m_file.isOpen());
    // The qualified name is needed, since the member of the same name hides the function. The main
    // unit and the production phase are looked up and not inserted, so the new file must already
    // hold them.
    mainUnitUUID = kestrin::mainUnitUUID(production());
    productionPhaseUUID =
        m_file.queryText("SELECT PhaseUUID FROM tblPhase WHERE ProductionPhaseFlag = 1");

    Calendar calendar;
    calendar.setTitle(QStringLiteral("Shooting"));
    calendar.setActiveFlag(1);
    EXPECT_TRUE(calendar.insertIntoDatabase(production(), true));
    calendarUUID = calendar.key();

    CalendarPhase calendarPhase;
    calendarPhase.setCalendarUUID(calendarUUID);
    calendarPhase.setPhaseUUID(productionPhaseUUID);
    calendarPhase.setStartDate(startDate);
    calendarPhase.setDurationDays(durationDays);
    EXPECT_TRUE(calendarPhase.insertIntoDatabase(production(), true));
    calendarPhaseUUID = calendarPhase.key();

    stripBoardUUID = addStripBoard(mainUnitUUID, calendarUUID, 1);
}

UnitCalendarPtr CalendarFixture::addUnitCalendar(const QString& fromDate, const QString& toDate,
                                                 unsigned weekdays, bool main,
                                                 const QString& unitUUID) {
    UnitCalendarPtr unitCalendar = std::make_shared<UnitCalendar>();
    unitCalendar->setUnitUUID(unitUUID.isEmpty() ? mainUnitUUID : unitUUID);
    unitCalendar->setCalendarPhaseUUID(calendarPhaseUUID);
    EXPECT_TRUE(unitCalendar->setFromDate(fromDate));
    EXPECT_TRUE(unitCalendar->setToDate(toDate));
    for (int weekday = 0; weekday < 7; ++weekday) {
        // Bit 0 of `weekdays` goes to kSundayFlag and each higher bit to the next field, so the
        // seven flags must stay side by side in the record. A value of 3 sets the first two and
        // clears the other five.
        unitCalendar->setIntegerAt(UnitCalendar::kSundayFlag + weekday, (weekdays >> weekday) & 1);
    }
    unitCalendar->setMainUnitCalendarFlag(main ? 1 : 0);
    EXPECT_TRUE(unitCalendar->insertIntoDatabase(production(), true));
    return unitCalendar;
}

QString CalendarFixture::addBlockedDate(const QString& unitCalendarUUID, const QString& date,
                                        const QString& fromTime, const QString& toTime) {
    CalendarDateBlocked blocked;
    blocked.setUnitCalendarUUID(unitCalendarUUID);
    // The setters report whether they took the text, so a date or time they refuse fails the test
    // here and not in a later read.
    EXPECT_TRUE(blocked.setBlockedDate(date));
    EXPECT_TRUE(blocked.setFromTime(fromTime));
    EXPECT_TRUE(blocked.setToTime(toTime));
    EXPECT_TRUE(blocked.insertIntoDatabase(production(), true));
    return blocked.key();
}

QString CalendarFixture::addDay(qint64 phaseDayNumber, const QString& board) {
    StripBoardDay day;
    // A day belongs to a board and not to a unit: for a day of another unit, pass the key that
    // addStripBoard gave for it.
    day.setStripBoardUUID(board.isEmpty() ? stripBoardUUID : board);
    day.setPhaseDayNumber(phaseDayNumber);
    EXPECT_TRUE(day.insertIntoDatabase(production(), true));
    return day.key();
}

QString CalendarFixture::addStripBoard(const QString& unitUUID, const QString& calendar,
                                       qint64 sortOrder) {
    StripBoard board;
    // The title comes from the sort order alone, so two boards added with the same order share a
    // title and differ by key.
    board.setTitle(QStringLiteral("Board %1").arg(sortOrder));
    board.setUnitUUID(unitUUID);
    board.setPhaseUUID(productionPhaseUUID);
    board.setCalendarUUID(calendar);
    board.setActiveFlag(1);
    board.setSortOrder(sortOrder);
    EXPECT_TRUE(board.insertIntoDatabase(production(), true));
    return board.key();
}

// Adds the unit row only; it has no board until addStripBoard is called with the key returned
// here.
QString CalendarFixture::addUnit(const QString& title, qint64 sortOrder) {
    UnitPtr unit = std::make_shared<Unit>();
    unit->setTitle(title);
    unit->setSortOrder(sortOrder);
    EXPECT_TRUE(unit->insertIntoDatabase(production(), true));
    return unit->key();
}

// Takes month/day/year text and stores it as year-month-day at midnight: "03/05/2024" becomes
// "2024-03-05 00:00:00". Empty text stores the date 0001-01-01.
void CalendarFixture::setStartDate(const QString& startDate) {
    m_file.execute("UPDATE tblCalendarPhase SET StartDate = ? WHERE CalendarPhaseUUID = ?",
                   {startDate.isEmpty() ? QStringLiteral("0001-01-01 00:00:00")
                                        : QDate::fromString(startDate, QStringLiteral("MM/dd/yyyy"))
                                                  .toString(QStringLiteral("yyyy-MM-dd")) +
                                              QStringLiteral(" 00:00:00"),
                    calendarPhaseUUID});
    // The SQL above goes past the record objects the production holds, so they are dropped;
    // otherwise a later read could still find the old start date.
    production().removeAllObjects();
}

// Changes only the phase the constructor made, and drops the held records for the same reason as
// setStartDate.
void CalendarFixture::setDurationDays(qint64 durationDays) {
    m_file.execute("UPDATE tblCalendarPhase SET DurationDays = ? WHERE CalendarPhaseUUID = ?",
                   {QString::number(durationDays), calendarPhaseUUID});
    production().removeAllObjects();
}

void CalendarFixture::publish() {
    // A fixed date keeps runs alike. It is set on the production object, with no insert or SQL
    // here.
    production().setPublishedDate(QStringLiteral("01/09/2020"));
}

}  // namespace tarvo::test
