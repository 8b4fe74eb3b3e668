// A production file with a calendar laid out for the calendar and shoot-day tests: the main unit,
// the production phase, one calendar with its calendar phase, and one stripboard of the main unit
// on that calendar. Unit calendars, blocked dates and shoot days are added through the records.

#pragma once

#include "kestrin/records/calendar_date_blocked.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/unit_calendar.h"
#include "support/files/production_file.h"

#include <QString>

namespace tarvo::test {

class CalendarFixture {
public:
    // Weekday masks for unit calendars.
    static constexpr unsigned kMondayToFriday = 0b0111110;  // bit 0 Sunday ... bit 6 Saturday
    static constexpr unsigned kMondayToSaturday = 0b1111110;

    explicit CalendarFixture(const QString& startDate = QStringLiteral("03/04/2024"),
                             qint64 durationDays = 5);

    kestrin::Production& production() { return m_file.production(); }
    ProductionFile& file() { return m_file; }

    QString mainUnitUUID;
    QString productionPhaseUUID;
    QString calendarUUID;
    QString calendarPhaseUUID;
    QString stripBoardUUID;

    // A unit calendar of the unit (the main unit when empty) in the calendar phase.
    kestrin::UnitCalendarPtr addUnitCalendar(const QString& fromDate, const QString& toDate,
                                             unsigned weekdays, bool main,
                                             const QString& unitUUID = QString());
    // Gives the blocked date's key.
    QString addBlockedDate(const QString& unitCalendarUUID, const QString& date,
                           const QString& fromTime = QString(), const QString& toTime = QString());
    // A shoot day of the board (the fixture's board when empty); gives its key.
    QString addDay(qint64 phaseDayNumber, const QString& board = QString());
    // Another stripboard of the unit in the production phase on the calendar (empty: none).
    QString addStripBoard(const QString& unitUUID, const QString& calendar, qint64 sortOrder = 0);
    // A unit other than the main unit.
    QString addUnit(const QString& title, qint64 sortOrder);
    void setStartDate(const QString& startDate);
    void setDurationDays(qint64 durationDays);
    void publish();

private:
    ProductionFile m_file;
};

}  // namespace tarvo::test
