/*
 * Copies unit calendars and blocked dates into plain values, then answers from those alone whether
 * a day is worked. forUnit does the record reading up front; afterwards only dates are compared,
 * so a later edit of the records is not seen by a calendar already built. A question about one day
 * goes through coveringPeriod to isOffByWeekday, with the blocked dates checked beside it.
 * spanForWorkingDays asks that question day by day and uses steadyFrom to know when a run of off
 * days proves that no worked day can follow.
 */
#include "kestrin/calendar/working_day_calendar.h"

#include "kestrin/calendar/calendar_date_blocked_repository.h"
#include "kestrin/calendar/unit_calendar_repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/platform/logging.h"

namespace kestrin {

namespace {

// Index of a weekday in Period::worked: 0 Sunday to 6 Saturday.
int weekdayIndex(const QDate& date) {
    // Qt numbers Monday 1 to Sunday 7, so the remainder turns Sunday's 7 into 0 and leaves the
    // other days as they are.
    return date.dayOfWeek() % 7;
}

bool isWeekend(const QDate& date) {
    const int index = weekdayIndex(date);
    return index == 0 || index == 6;
}

}  // namespace

WorkingDayCalendar::WorkingDayCalendar(std::vector<Period> periods, QSet<QDate> blockedDates,
                                       UncoveredDays uncovered)
    : m_periods(std::move(periods)),
      m_blockedDates(std::move(blockedDates)),
      m_uncovered(uncovered) {}

WorkingDayCalendar::Period WorkingDayCalendar::periodOf(const UnitCalendar& unitCalendar) {
    Period period;
    period.from = calendarDayFromString(unitCalendar.fromDate());
    period.to = calendarDayFromString(unitCalendar.toDate());
    // The flags must stand Sunday first, because the array is read with weekdayIndex.
    period.worked = {unitCalendar.sundayFlag() != 0,   unitCalendar.mondayFlag() != 0,
                     unitCalendar.tuesdayFlag() != 0,  unitCalendar.wednesdayFlag() != 0,
                     unitCalendar.thursdayFlag() != 0, unitCalendar.fridayFlag() != 0,
                     unitCalendar.saturdayFlag() != 0};
    return period;
}

WorkingDayCalendar WorkingDayCalendar::forUnit(Production& production,
                                               const QString& calendarPhaseUUID,
                                               const QString& unitUUID,
                                               BlockedDatesOf blockedDatesOf,
                                               UncoveredDays uncovered) {
    RetainedRecords<UnitCalendar> unitCalendars(production);
    retainUnitCalendarsForCalendarPhaseUUIDForUnitUUID(production, unitCalendars.list(),
                                                       calendarPhaseUUID, unitUUID);
    // Must come before the periods are copied: coveringPeriod lets the first match win, and
    // FirstPeriod takes the front of this list.
    sortUnitCalendarListByFromDate(unitCalendars.list());
    std::vector<Period> periods;
    periods.reserve(unitCalendars.size());
    for (const auto& unitCalendar : unitCalendars) {
        periods.push_back(periodOf(*unitCalendar));
    }

    UnitCalendarPtr blockedOwner;
    switch (blockedDatesOf) {
        case BlockedDatesOf::FirstPeriod:
            blockedOwner = unitCalendars.empty() ? nullptr : unitCalendars.front();
            break;
        case BlockedDatesOf::MainPeriod:
            blockedOwner = getMainUnitCalendarForUnitUUIDForCalendarPhaseUUID(production, unitUUID,
                                                                              calendarPhaseUUID);
            break;
        case BlockedDatesOf::LastMatchPeriod:
            blockedOwner = getUnitCalendarForUnitUUIDForCalendarPhaseUUID(production, unitUUID,
                                                                          calendarPhaseUUID);
            break;
    }
    QSet<QDate> blockedDates;
    // With no owner the set stays empty and no day is blocked.
    if (blockedOwner) {
        RetainedRecords<CalendarDateBlocked> blocked(production);
        retainCalendarDateBlockedsForUnitCalendarUUID(production, blocked.list(),
                                                      blockedOwner->unitCalendarUUID());
        for (const auto& date : blocked) {
            const QDate day = calendarDayFromString(date->blockedDate());
            if (day.isValid()) {
                blockedDates.insert(day);
            }
        }
    }
    return WorkingDayCalendar(std::move(periods), std::move(blockedDates), uncovered);
}

void WorkingDayCalendar::setPeriodEnd(size_t index, const QDate& to) {
    if (index < m_periods.size()) {
        m_periods[index].to = to;
    }
}

int WorkingDayCalendar::coveringPeriod(const QDate& date) const {
    for (size_t index = 0; index < m_periods.size(); ++index) {
        const Period& period = m_periods[index];
        // Where periods overlap the earlier one decides: with 1 to 10 June and 5 to 20 June, 7
        // June gives index 0 and 15 June index 1. A period whose end lies before its start covers
        // nothing.
        if ((!period.from.isValid() || period.from <= date) &&
            (!period.to.isValid() || date <= period.to)) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

bool WorkingDayCalendar::isOffByWeekday(const QDate& date) const {
    const int covering = coveringPeriod(date);
    if (covering < 0) {
        return m_uncovered == UncoveredDays::Off || isWeekend(date);
    }
    return !m_periods[static_cast<size_t>(covering)].worked[weekdayIndex(date)];
}

// Takes the latest valid bound or blocked date and adds a day: a period ending 10 June and a
// blocked 14 June give 15 June. Without any such date the result is invalid, which the walk reads
// as steady from its start.
QDate WorkingDayCalendar::steadyFrom() const {
    QDate last;
    const auto later = [&last](const QDate& day) {
        if (day.isValid() && (!last.isValid() || last < day)) {
            last = day;
        }
    };
    for (const Period& period : m_periods) {
        later(period.from);
        later(period.to);
    }
    for (const QDate& day : m_blockedDates) {
        later(day);
    }
    return last.isValid() ? last.addDays(1) : QDate();
}

// Three working days from a Friday, with Monday to Friday worked, count Friday as day 1, pass over
// the weekend and count Monday as day 4 and Tuesday as day 5, so days is 5 and workingDays 3.
WorkingDayCalendar::Span WorkingDayCalendar::spanForWorkingDays(const QDate& start,
                                                                qint64 workingDays) const {
    Span span;
    // Tested before the start date, so asking for no days is complete even from an invalid start.
    if (workingDays <= 0) {
        return span;
    }
    if (!start.isValid()) {
        span.complete = false;
        return span;
    }
    const QDate steady = steadyFrom();
    int offDaysInSteadyStretch = 0;
    for (qint64 dayNumber = 1; dayNumber <= kHorizonDays; ++dayNumber) {
        const QDate date = start.addDays(dayNumber - 1);
        const bool worked = isWorkingDay(date);
        if (worked) {
            ++span.workingDays;
            // Set on worked days only, so off days at the end of an unfinished walk do not
            // lengthen the span.
            span.days = dayNumber;
            if (span.workingDays == workingDays) {
                return span;
            }
        }
        // From the steady day on every week repeats, so a whole week off means for ever off.
        if (!steady.isValid() || steady <= date) {
            // Off days before the steady day are not counted, since a blocked fortnight or a gap
            // between periods may still be followed by worked days.
            offDaysInSteadyStretch = worked ? 0 : offDaysInSteadyStretch + 1;
            if (offDaysInSteadyStretch >= 7) {
                qCWarning(lcKestrin).noquote()
                    << QStringLiteral("No working day follows %1: %2 of %3 working days found")
                           .arg(stringFromCalendarDay(date))
                           .arg(span.workingDays)
                           .arg(workingDays);
                span.complete = false;
                return span;
            }
        }
    }
    // Reached when work still occurs but too rarely for the number asked: a five-day week holds
    // roughly 26,000 worked days within the horizon.
    qCWarning(lcKestrin).noquote()
        << QStringLiteral("Working days counted up to %1 days from %2: %3 of %4 found")
               .arg(kHorizonDays)
               .arg(stringFromCalendarDay(start))
               .arg(span.workingDays)
               .arg(workingDays);
    span.complete = false;
    return span;
}

}  // namespace kestrin
