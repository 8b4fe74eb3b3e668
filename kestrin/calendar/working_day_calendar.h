// Which calendar days a unit works in one calendar phase: its working-day periods (unit calendars)
// in FromDate order, the blocked dates that take a day out, and what a day that no period covers
// counts as. The one walk over calendar days (QDate, so time zones and daylight saving never move
// a day) behind the span of a calendar phase, the dates and working days of shoot days, the
// numbering of a board's days and the day counts of the calendar views.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/records/unit_calendar.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <array>
#include <vector>

namespace kestrin {

class WorkingDayCalendar {
public:
    // What a day that no period covers is.
    enum class UncoveredDays {
        WeekdaysWorked,  // Monday to Friday are worked, Saturday and Sunday are off
        Off,             // never worked
    };
    // Whose blocked dates take days out.
    enum class BlockedDatesOf {
        FirstPeriod,     // the first period in FromDate order
        MainPeriod,      // the main unit calendar of the unit in the phase
        LastMatchPeriod  // the unit calendar that the unit-and-phase look-up gives (the last one)
    };

    // One working-day period as the walk reads it: open ends are invalid dates.
    struct Period {
        QDate from;
        QDate to;
        std::array<bool, 7> worked{};  // by weekday, 0 Sunday to 6 Saturday
    };

    // How far a walk got: the day number of the last working day it counted (day 1 is the start)
    // and how many it counted; complete when it counted all that were asked for.
    struct Span {
        qint64 days = 0;
        qint64 workingDays = 0;
        bool complete = true;
    };

    // A walk gives up this many days after its start (about a century).
    static constexpr qint64 kHorizonDays = 36525;

    WorkingDayCalendar() = default;
    WorkingDayCalendar(std::vector<Period> periods, QSet<QDate> blockedDates,
                       UncoveredDays uncovered);

    // The live unit calendars of the unit in the calendar phase, in FromDate order, with the
    // blocked dates of the chosen unit calendar.
    static WorkingDayCalendar forUnit(Production& production, const QString& calendarPhaseUUID,
                                      const QString& unitUUID, BlockedDatesOf blockedDatesOf,
                                      UncoveredDays uncovered);
    // A unit calendar's weekdays and bounds (an empty or unreadable bound is open).
    static Period periodOf(const UnitCalendar& unitCalendar);

    const std::vector<Period>& periods() const { return m_periods; }
    bool hasPeriods() const { return !m_periods.empty(); }
    // Moves a period's end (the numbering of a board extends the last one).
    void setPeriodEnd(size_t index, const QDate& to);

    // The index of the first period that covers the date (both ends included); -1 when none.
    int coveringPeriod(const QDate& date) const;
    // Off by the covering period's weekday flag, or by the uncovered rule; blocked dates aside.
    bool isOffByWeekday(const QDate& date) const;
    bool isBlocked(const QDate& date) const { return m_blockedDates.contains(date); }
    bool isWorkingDay(const QDate& date) const {
        return date.isValid() && !isOffByWeekday(date) && !isBlocked(date);
    }

    // Walks the days from the start until `workingDays` working days are counted. Stops early,
    // with a log line, when no working day can follow any more (every weekday off from some date
    // on) or at the horizon; the span then ends at the last working day found. An invalid start
    // counts nothing.
    Span spanForWorkingDays(const QDate& start, qint64 workingDays) const;

private:
    // The first day from which the answers repeat every week: after every bound and blocked date.
    QDate steadyFrom() const;

    std::vector<Period> m_periods;
    QSet<QDate> m_blockedDates;
    UncoveredDays m_uncovered = UncoveredDays::WeekdaysWorked;
};

}  // namespace kestrin
