/*
 * Reads a stripboard's phase, unit calendars and blocked dates into a value object, after which
 * the date questions need no further reads. Working weekdays and one kind of blocked date go by
 * the period that covers the date; the other kind goes by a single looked-up unit calendar.
 * Callers turn a phase day number into a date first, and an invalid date answers no everywhere.
 */
#include "kestrin/cast/cast_board_calendar.h"

#include "kestrin/calendar/calendar_date_blocked_repository.h"
#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/unit_calendar_repository.h"
#include "kestrin/core/repository.h"

namespace kestrin {

namespace {

// Blocked dates whose text gives no valid day are dropped, and repeated ones merge in the set.
QSet<QDate> blockedDatesOf(Production& production, const QString& unitCalendarUUID) {
    RetainedRecords<CalendarDateBlocked> blocked(production);
    retainCalendarDateBlockedsForUnitCalendarUUID(production, blocked.list(), unitCalendarUUID);
    QSet<QDate> dates;
    for (const auto& date : blocked) {
        const QDate day = calendarDayFromString(date->blockedDate());
        if (day.isValid()) {
            dates.insert(day);
        }
    }
    return dates;
}

}  // namespace

// Each early return hands back a calendar with no start date, no periods and no blocked dates, so
// every later question gets an invalid date or no.
CastBoardCalendar CastBoardCalendar::forStripBoard(Production& production,
                                                   const StripBoard* board) {
    CastBoardCalendar calendar;
    if (!board || board->calendarUUID().isEmpty()) {
        return calendar;
    }
    const auto calendarPhase = getCalendarPhaseForCalendarUUIDForPhaseUUID(
        production, board->calendarUUID(), board->phaseUUID());
    if (!calendarPhase) {
        return calendar;
    }
    calendar.m_hasCalendarPhase = true;
    calendar.m_startDate = calendarDayFromString(calendarPhase->startDate());

    RetainedRecords<UnitCalendar> unitCalendars(production);
    retainUnitCalendarsForCalendarPhaseUUIDForUnitUUID(
        production, unitCalendars.list(), calendarPhase->calendarPhaseUUID(), board->unitUUID());
    // Sorting must come before the loop: it fixes which period is found first, and the loop gives
    // each period and its blocked dates the same index.
    sortUnitCalendarListByFromDate(unitCalendars.list());
    std::vector<WorkingDayCalendar::Period> periods;
    for (const auto& unitCalendar : unitCalendars) {
        periods.push_back(WorkingDayCalendar::periodOf(*unitCalendar));
        calendar.m_blockedByPeriod.push_back(
            blockedDatesOf(production, unitCalendar->unitCalendarUUID()));
    }
    calendar.m_weekdays =
        WorkingDayCalendar(std::move(periods), {}, WorkingDayCalendar::UncoveredDays::Off);

    // This look-up makes its own choice of unit calendar, independent of any date. If that
    // calendar is among those read above, its blocked dates are copied by index instead of being
    // read again.
    const auto lookedUp = getUnitCalendarForUnitUUIDForCalendarPhaseUUID(
        production, board->unitUUID(), calendarPhase->calendarPhaseUUID());
    if (lookedUp) {
        bool found = false;
        for (size_t index = 0; index < unitCalendars.size(); ++index) {
            if (unitCalendars[index]->unitCalendarUUID() == lookedUp->unitCalendarUUID()) {
                calendar.m_unitCalendarBlocked = calendar.m_blockedByPeriod[index];
                found = true;
                break;
            }
        }
        if (!found) {
            calendar.m_unitCalendarBlocked =
                blockedDatesOf(production, lookedUp->unitCalendarUUID());
        }
    }
    return calendar;
}

// Day 1 is the start date itself: with a start on 3 June, day 5 adds 4 days and gives 7 June.
QDate CastBoardCalendar::dateForPhaseDayNumber(qint64 phaseDayNumber) const {
    return m_startDate.isValid() ? m_startDate.addDays(phaseDayNumber - 1) : QDate();
}

// A date outside every period gives a negative index and counts as not worked, before its weekday
// is asked about.
bool CastBoardCalendar::isWorkingWeekday(const QDate& date) const {
    return date.isValid() && m_weekdays.coveringPeriod(date) >= 0 &&
           !m_weekdays.isOffByWeekday(date);
}

// The period's index picks the blocked dates, so a date blocked just in another, overlapping
// period is not blocked here. The sign check must precede the cast to size_t.
bool CastBoardCalendar::isBlockedOnCoveringCalendar(const QDate& date) const {
    if (!date.isValid()) {
        return false;
    }
    const int covering = m_weekdays.coveringPeriod(date);
    return covering >= 0 && m_blockedByPeriod[static_cast<size_t>(covering)].contains(date);
}

// Does not ask which period covers the date, so it can differ from the covering calendar's answer.
bool CastBoardCalendar::isBlockedOnUnitCalendar(const QDate& date) const {
    return date.isValid() && m_unitCalendarBlocked.contains(date);
}

}  // namespace kestrin
