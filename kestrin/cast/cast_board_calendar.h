// The calendar of one stripboard as the cast Day-Out-of-Days reads it, read once per computation:
// the start date of the board's calendar phase, the unit calendars of the board's unit in that
// phase in FromDate order with the blocked dates of each, and the blocked dates of the unit
// calendar that the unit-and-phase look-up gives. A board without a calendar, or a phase without
// a start date, has no dates: no day of it is worked or blocked.

#pragma once

#include "kestrin/calendar/working_day_calendar.h"
#include "kestrin/core/production.h"
#include "kestrin/records/strip_board.h"

#include <QDate>
#include <QSet>
#include <vector>

namespace kestrin {

class CastBoardCalendar {
public:
    CastBoardCalendar() = default;
    // Reads the board's calendar; an absent board reads as one without a calendar.
    static CastBoardCalendar forStripBoard(Production& production, const StripBoard* board);

    bool hasCalendarPhase() const { return m_hasCalendarPhase; }
    // Day n of the phase falls n - 1 days after the start; invalid without a start date.
    QDate dateForPhaseDayNumber(qint64 phaseDayNumber) const;
    // Whether the first unit calendar that covers the date works its weekday; no for an invalid
    // date and for a date that none covers.
    bool isWorkingWeekday(const QDate& date) const;
    // Whether a blocked date of the covering unit calendar falls on the date.
    bool isBlockedOnCoveringCalendar(const QDate& date) const;
    // Whether a blocked date of the unit-and-phase look-up's unit calendar falls on the date.
    bool isBlockedOnUnitCalendar(const QDate& date) const;

private:
    bool m_hasCalendarPhase = false;
    QDate m_startDate;
    WorkingDayCalendar m_weekdays;
    std::vector<QSet<QDate>> m_blockedByPeriod;  // in the order of m_weekdays' periods
    QSet<QDate> m_unitCalendarBlocked;
};

}  // namespace kestrin
