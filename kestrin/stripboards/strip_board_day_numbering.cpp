/*
 * Numbers the working days of a stripboard and lays its days out afresh when its calendar changes.
 * Numbering keeps the days and their places, counts the worked ones and, with a calendar, appends
 * days until the phase has its full number of working days. The reset renumbers the days
 * themselves and carries the strips of the i-th former working day to the i-th new one, which
 * relies on the working-day numbers stored before it starts. Both come in two forms: one writes
 * through the caller's unit of work, the other opens a unit and commits it.
 */
#include "kestrin/stripboards/strip_board_day_numbering.h"

#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/calendar/unit_calendar_repository.h"
#include "kestrin/calendar/working_day_calendar.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/strips/strip_board_day_deletion.h"

#include <optional>
#include <vector>

namespace kestrin {

namespace {

// A new day of the board, inserted; none when the insert failed.
StripBoardDayPtr insertDay(UnitOfWork& work, const QString& stripBoardUUID, qint64 phaseDayNumber) {
    auto day = std::make_shared<StripBoardDay>();
    day->setStripBoardUUID(stripBoardUUID);
    day->setPhaseDayNumber(phaseDayNumber);
    return work.insert(day) ? day : nullptr;
}

// The calendar day of day n of a phase that starts on `start`.
QDate dateOfDay(const QDate& start, qint64 phaseDayNumber) {
    // Day 1 is the start date itself, hence the minus one: with a start on 4 March, day 3 is 6
    // March and day 0 is 3 March.
    return start.isValid() ? start.addDays(phaseDayNumber - 1) : QDate();
}

// The unit's working-day periods in the calendar phase, with the records behind them so that the
// last one can be stretched: days past its end count by its weekdays and move its ToDate.
class BoardCalendar {
public:
    BoardCalendar(Production& production, const CalendarPhase& calendarPhase,
                  const QString& unitUUID)
        : m_unitCalendars(production),
          m_walk(WorkingDayCalendar::forUnit(production, calendarPhase.calendarPhaseUUID(),
                                             unitUUID,
                                             WorkingDayCalendar::BlockedDatesOf::FirstPeriod,
                                             WorkingDayCalendar::UncoveredDays::Off)) {
        retainUnitCalendarsForCalendarPhaseUUIDForUnitUUID(
            production, m_unitCalendars.list(), calendarPhase.calendarPhaseUUID(), unitUUID);
        // The last index has to mean the same period in these records and in m_walk, because
        // `cover` reads the end from one and writes the new end to both.
        sortUnitCalendarListByFromDate(m_unitCalendars.list());
    }

    // Stretches the last period to a date past its end (saved); answers whether the unit is whole.
    bool cover(const QDate& date, UnitOfWork& work) {
        // A date inside a period needs no stretching, and without periods there is nothing to
        // stretch.
        if (!date.isValid() || m_walk.coveringPeriod(date) >= 0 || m_unitCalendars.empty()) {
            return work.ok();
        }
        const size_t last = m_unitCalendars.size() - 1;
        const QDate lastEnd = m_walk.periods()[last].to;
        // An invalid end means the period is open. An end on or after the date means the date lies
        // before or between the periods, and such gaps are left alone.
        if (!lastEnd.isValid() || lastEnd >= date) {
            return work.ok();
        }
        // Record and walk change together, so that `isOff` sees the new end at once: a last period
        // ending 10 May, asked for 12 May, now ends 12 May in both.
        m_unitCalendars[last]->setToDate(stringFromCalendarDay(date));
        m_walk.setPeriodEnd(last, date);
        return work.save(m_unitCalendars[last]);
    }

    // Whether the day is off (after `cover`).
    bool isOff(const QDate& date, bool nonShootingDay) const {
        // An undated day counts as off, so a phase without a valid start date gets no working days
        // at all.
        return !date.isValid() || m_walk.isOffByWeekday(date) || m_walk.isBlocked(date) ||
               nonShootingDay;
    }

    // The days from `start` that hold `workingDays` more working days, when every day past the
    // last period counts by its weekdays; fewer when no working day can follow.
    qint64 daysForWorkingDays(const QDate& start, qint64 workingDays) const {
        // Works on a copy, because the open end is for looking ahead only; the real period is
        // stretched by `cover` as days are numbered.
        WorkingDayCalendar stretched = m_walk;
        if (!m_unitCalendars.empty()) {
            stretched.setPeriodEnd(m_unitCalendars.size() - 1, QDate());
        }
        return stretched.spanForWorkingDays(start, workingDays).days;
    }

private:
    RetainedRecords<UnitCalendar> m_unitCalendars;
    WorkingDayCalendar m_walk;
};

// Without a calendar nothing is a day off: each day's working number is its place in the list,
// whatever its non-shooting flag says.
bool numberWithoutCalendar(const RecordList<StripBoardDay>& days, UnitOfWork& work) {
    qint64 number = 0;
    for (const auto& day : days) {
        day->setAccountingDayNumber(++number);
        if (!work.save(day)) {
            return false;
        }
    }
    return work.ok();
}

// Numbers the existing days in date order first, then appends the days still needed to reach the
// phase's duration. Extra days are not removed when the board has more working days than that.
bool numberWithCalendar(Production& production, const StripBoard& board,
                        const RecordList<StripBoardDay>& days, UnitOfWork& work) {
    const auto calendarPhase = getCalendarPhaseForCalendarUUIDForPhaseUUID(
        production, board.calendarUUID(), board.phaseUUID());
    if (!calendarPhase) {
        // Without the phase in the calendar no day has a date, so none is worked.
        for (const auto& day : days) {
            day->setAccountingDayNumber(0);
            if (!work.save(day)) {
                return false;
            }
        }
        return work.ok();
    }
    const QDate start = calendarDayFromString(calendarPhase->startDate());
    BoardCalendar calendar(production, *calendarPhase, board.unitUUID());
    qint64 count = 0;
    // Starting at 0 rather than at the first day's number means that a board with no days, or with
    // days numbered below 1 alone, gets day 1 as its first appended day.
    qint64 highest = 0;
    // Stretches the calendar to the day before asking whether it is off, since the answer depends
    // on the period that covers it. Days off get 0 and do not advance the count: with a Friday
    // start and weekends off, days 1 to 4 get 1, 0, 0, 2.
    auto number = [&](const StripBoardDayPtr& day) {
        const QDate date = dateOfDay(start, day->phaseDayNumber());
        if (!calendar.cover(date, work)) {
            return false;
        }
        day->setAccountingDayNumber(calendar.isOff(date, day->nonShootingDayFlag() == 1) ? 0
                                                                                         : ++count);
        highest = std::max(highest, day->phaseDayNumber());
        return work.save(day);
    };
    for (const auto& day : days) {
        if (!number(day)) {
            return false;
        }
    }
    // Without a start date appended days could not be dated, and the count would never reach the
    // duration.
    if (count >= calendarPhase->durationDays() || !start.isValid()) {
        return work.ok();
    }
    // With a duration of 10, 8 days worked and day 12 the highest, this looks for 2 working days
    // from day 13 on. If days 13 and 14 are a weekend, 4 days are appended, 13 to 16.
    const qint64 toAppend = calendar.daysForWorkingDays(dateOfDay(start, highest + 1),
                                                        calendarPhase->durationDays() - count);
    for (qint64 i = 0; i < toAppend; ++i) {
        // `number` raises `highest`, so the next pass asks for the following number; it also saves
        // the working-day number on the inserted day.
        const auto day = insertDay(work, board.stripBoardUUID(), highest + 1);
        if (!day || !number(day)) {
            return false;
        }
    }
    return work.ok();
}

}  // namespace

// The board's live days with a use each, by PhaseDayNumber.
RetainedRecords<StripBoardDay> boardDaysInOrder(Production& production,
                                                const QString& stripBoardUUID) {
    RetainedRecords<StripBoardDay> days(production);
    retainStripBoardDaysForStripBoardUUID(production, days.list(), stripBoardUUID);
    sortStripBoardDaysByPhaseDayNumber(days.list());
    return days;
}

bool calculateAccountingDayNumbersForStripBoardUUID(Production& production,
                                                    const QString& stripBoardUUID,
                                                    UnitOfWork& work) {
    const auto board = getRecordForUUID<StripBoard>(production, stripBoardUUID);
    // A board that is not found is no failure: nothing is written and the unit's own state is
    // answered.
    if (!board) {
        return work.ok();
    }
    const auto days = boardDaysInOrder(production, stripBoardUUID);
    return board->calendarUUID().isEmpty()
               ? numberWithoutCalendar(days.list(), work)
               : numberWithCalendar(production, *board, days.list(), work);
}

bool calculateAccountingDayNumbersForStripBoardUUID(Production& production,
                                                    const QString& stripBoardUUID) {
    UnitOfWork work(production);
    return calculateAccountingDayNumbersForStripBoardUUID(production, stripBoardUUID, work) &&
           work.commit();
}

namespace {

// The placements of one former working day, carried to the new working day it is matched with
// (kept when empty, so that the i-th former working day meets the i-th new one). A former day
// off gives up its placements: its strips leave the board for the unscheduled strips.
using CarriedList = RecordList<StripBoardDayStrip>;

// Must run before the days are renumbered, as it tells former working days from days off by their
// stored numbers. No value means a write failed, whereas an empty vector means that no former day
// was worked.
std::optional<std::vector<CarriedList>> collectCarriedLists(
    Production& production, const RecordList<StripBoardDay>& formerDays,
    RetainedRecords<StripBoardDayStrip>& held, UnitOfWork& work) {
    std::vector<CarriedList> lists;
    for (const auto& day : formerDays) {
        // `held` collects the placements of all the days in one list, so each day's share starts
        // where the list ended before. It has to outlive the answered lists, since it holds the
        // uses of their records.
        const size_t first = held.size();
        retainStripBoardDayStripsForStripBoardDayUUID(production, held.list(),
                                                      day->stripBoardDayUUID());
        CarriedList ofDay(held.list().begin() + static_cast<long>(first), held.list().end());
        if (day->accountingDayNumber() >= 1) {
            lists.push_back(std::move(ofDay));
            continue;
        }
        for (const auto& placement : ofDay) {
            if (!work.softDelete(placement, QString())) {
                return std::nullopt;
            }
        }
    }
    return lists;
}

// Changes just the day, so the placements keep their sort order. An empty list writes nothing.
bool moveList(const CarriedList& list, const StripBoardDay& day, UnitOfWork& work) {
    for (const auto& placement : list) {
        placement->setStripBoardDayUUID(day.stripBoardDayUUID());
        if (!work.save(placement)) {
            return false;
        }
    }
    return work.ok();
}

// Closes gaps while keeping the order, so days 1, 2 and 5 become 1, 2 and 3. The strips stay on
// their day records and need no move.
bool relayWithoutCalendar(const RecordList<StripBoardDay>& days, UnitOfWork& work) {
    qint64 number = 0;
    for (const auto& day : days) {
        ++number;
        day->setPhaseDayNumber(number);
        day->setAccountingDayNumber(number);
        day->setNonShootingDayFlag(0);
        if (!work.save(day)) {
            return false;
        }
    }
    return work.ok();
}

// Collects the strips by former working day, lays out the new days over the old records, deals the
// strips out to the new working days, and deletes the records left over. The old placements are
// gathered before any move, so strips arriving on a reused day are not mistaken for its own.
bool relayWithCalendar(Production& production, const StripBoard& board,
                       const RecordList<StripBoardDay>& formerDays, UnitOfWork& work) {
    RetainedRecords<StripBoardDayStrip> held(production);
    const std::optional<std::vector<CarriedList>> carried =
        collectCarriedLists(production, formerDays, held, work);
    if (!carried) {
        return false;
    }
    const std::vector<CarriedList>& lists = *carried;

    const auto calendarPhase = getCalendarPhaseForCalendarUUIDForPhaseUUID(
        production, board.calendarUUID(), board.phaseUUID());
    // Stays 0 when the phase is missing or has no duration. No day is laid out then, and the
    // strips go to days appended below.
    qint64 dayCount = 0;
    WorkingDayCalendar walk;
    QDate start;
    if (calendarPhase && calendarPhase->durationDays() > 0) {
        start = calendarDayFromString(calendarPhase->startDate());
        walk = WorkingDayCalendar::forUnit(production, calendarPhase->calendarPhaseUUID(),
                                           board.unitUUID(),
                                           WorkingDayCalendar::BlockedDatesOf::LastMatchPeriod,
                                           WorkingDayCalendar::UncoveredDays::WeekdaysWorked);
        // Counts days off too: 5 working days from a Friday with weekends off span 7 days, Friday
        // to Thursday.
        dayCount = walk.spanForWorkingDays(start, calendarPhase->durationDays()).days;
    }

    RecordList<StripBoardDay> layout;
    size_t reused = 0;
    qint64 workingDays = 0;
    for (qint64 n = 1; n <= dayCount; ++n) {
        StripBoardDayPtr day;
        // Former records are taken in order whatever strips they held, and new ones are inserted
        // once these run out.
        if (reused < formerDays.size()) {
            day = formerDays[reused++];
            day->setPhaseDayNumber(n);
        } else if (!(day = insertDay(work, board.stripBoardUUID(), n))) {
            return false;
        }
        day->setAccountingDayNumber(walk.isWorkingDay(dateOfDay(start, n)) ? ++workingDays : 0);
        if (!work.save(day)) {
            return false;
        }
        layout.push_back(day);
    }

    size_t cursor = 0;
    // Pairs lists and working days in step, passing over days off. With three lists and a layout
    // numbered 1, 0, 0, 2, the first goes to day 1, the second to day 4 and the third to an
    // appended day 5.
    for (const CarriedList& list : lists) {
        while (cursor < layout.size() && layout[cursor]->accountingDayNumber() < 1) {
            ++cursor;
        }
        if (cursor < layout.size()) {
            if (!moveList(list, *layout[cursor], work)) {
                return false;
            }
            ++cursor;
            continue;
        }
        // An empty list still uses up a working day above, to keep the pairing, but is not worth a
        // new day.
        if (list.empty()) {
            continue;
        }
        const qint64 next = layout.empty() ? 1 : layout.back()->phaseDayNumber() + 1;
        const auto day = insertDay(work, board.stripBoardUUID(), next);
        if (!day) {
            return false;
        }
        layout.push_back(day);
        // Moves past the appended day, so that the next list with strips gets a day of its own.
        cursor = layout.size();
        if (!moveList(list, *day, work)) {
            return false;
        }
    }

    // After the moves, so the strips of the days that go are on their new days already.
    for (size_t i = reused; i < formerDays.size(); ++i) {
        if (!work.check(deleteStripBoardDayWithStripBoardDayUUID(formerDays[i]->stripBoardDayUUID(),
                                                                 QString(), production),
                        {formerDays[i]})) {
            return false;
        }
    }
    return work.ok();
}

}  // namespace

bool resetStripBoardUUIDForNewCalendar(Production& production, const QString& stripBoardUUID,
                                       bool /*hadCalendar*/, UnitOfWork& work) {
    const auto board = getRecordForUUID<StripBoard>(production, stripBoardUUID);
    auto days = boardDaysInOrder(production, stripBoardUUID);
    RecordList<StripBoardDay> numbered;
    for (const auto& day : days) {
        // Days numbered below 1 take no part in the reset: they keep their numbers and strips, and
        // are neither reused nor deleted.
        if (day->phaseDayNumber() >= 1) {
            numbered.push_back(day);
        }
    }
    // A board that is not found is treated like one without a calendar, so its days are still
    // renumbered.
    return (!board || board->calendarUUID().isEmpty())
               ? relayWithoutCalendar(numbered, work)
               : relayWithCalendar(production, *board, numbered, work);
}

bool resetStripBoardUUIDForNewCalendar(Production& production, const QString& stripBoardUUID,
                                       bool hadCalendar) {
    UnitOfWork work(production);
    return resetStripBoardUUIDForNewCalendar(production, stripBoardUUID, hadCalendar, work) &&
           work.commit();
}

}  // namespace kestrin
