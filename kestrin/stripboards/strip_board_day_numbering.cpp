#include "kestrin/stripboards/strip_board_day_numbering.h"

#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/strip_board_day_deletion.h"
#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/unit_calendar_repository.h"
#include "kestrin/calendar/working_day_calendar.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/transaction.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/stripboards/strip_board_day_strip_repository.h"

#include <vector>

namespace kestrin {

namespace {

// The board's live days with a use each, by PhaseDayNumber.
RetainedRecords<StripBoardDay> daysInOrder(Production& production, const QString& stripBoardUUID) {
    RetainedRecords<StripBoardDay> days(production);
    retainStripBoardDaysForStripBoardUUID(production, days.list(), stripBoardUUID);
    sortStripBoardDaysByPhaseDayNumber(days.list());
    return days;
}

// A new day of the board, inserted; none when the insert failed.
StripBoardDayPtr insertDay(Production& production, const QString& stripBoardUUID,
                           qint64 phaseDayNumber) {
    auto day = std::make_shared<StripBoardDay>();
    day->setStripBoardUUID(stripBoardUUID);
    day->setPhaseDayNumber(phaseDayNumber);
    return day->insertIntoDatabase(production, true) ? day : nullptr;
}

// The calendar day of day n of a phase that starts on `start`.
QDate dateOfDay(const QDate& start, qint64 phaseDayNumber) {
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
        sortUnitCalendarListByFromDate(m_unitCalendars.list());
    }

    // Whether the day is off; a date past the last period stretches it first (saved).
    bool isOff(const QDate& date, bool nonShootingDay, bool& written) {
        if (!date.isValid()) {
            return true;
        }
        if (m_walk.coveringPeriod(date) < 0 && !m_unitCalendars.empty()) {
            const size_t last = m_unitCalendars.size() - 1;
            const QDate lastEnd = m_walk.periods()[last].to;
            if (lastEnd.isValid() && lastEnd < date) {
                m_unitCalendars[last]->setToDate(stringFromCalendarDay(date));
                written = m_unitCalendars[last]->save() && written;
                m_walk.setPeriodEnd(last, date);
            }
        }
        return m_walk.isOffByWeekday(date) || m_walk.isBlocked(date) || nonShootingDay;
    }

    // The days from `start` that hold `workingDays` more working days, when every day past the
    // last period counts by its weekdays; fewer when no working day can follow.
    qint64 daysForWorkingDays(const QDate& start, qint64 workingDays) const {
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

bool numberWithoutCalendar(const RecordList<StripBoardDay>& days) {
    bool written = true;
    qint64 number = 0;
    for (const auto& day : days) {
        day->setAccountingDayNumber(++number);
        written = day->save() && written;
    }
    return written;
}

bool numberWithCalendar(Production& production, const StripBoard& board,
                        const RecordList<StripBoardDay>& days) {
    const auto calendarPhase = getCalendarPhaseForCalendarUUIDForPhaseUUID(
        production, board.calendarUUID(), board.phaseUUID());
    if (!calendarPhase) {
        // Without the phase in the calendar no day has a date, so none is worked.
        bool written = true;
        for (const auto& day : days) {
            day->setAccountingDayNumber(0);
            written = day->save() && written;
        }
        return written;
    }
    const QDate start = calendarDayFromString(calendarPhase->startDate());
    BoardCalendar calendar(production, *calendarPhase, board.unitUUID());
    bool written = true;
    qint64 count = 0;
    qint64 highest = 0;
    auto number = [&](StripBoardDay& day) {
        const QDate date = dateOfDay(start, day.phaseDayNumber());
        const bool off = calendar.isOff(date, day.nonShootingDayFlag() == 1, written);
        day.setAccountingDayNumber(off ? 0 : ++count);
        written = day.save() && written;
        highest = std::max(highest, day.phaseDayNumber());
    };
    for (const auto& day : days) {
        number(*day);
    }
    if (count >= calendarPhase->durationDays() || !start.isValid()) {
        return written;
    }
    const qint64 toAppend = calendar.daysForWorkingDays(dateOfDay(start, highest + 1),
                                                        calendarPhase->durationDays() - count);
    for (qint64 i = 0; i < toAppend && written; ++i) {
        const auto day = insertDay(production, board.stripBoardUUID(), highest + 1);
        if (!day) {
            return false;
        }
        number(*day);
    }
    return written;
}

}  // namespace

bool calculateAccountingDayNumbersForStripBoardUUID(Production& production,
                                                    const QString& stripBoardUUID) {
    const auto board = getRecordForUUID<StripBoard>(production, stripBoardUUID);
    if (!board) {
        return true;
    }
    Transaction transaction(production.database());
    const auto days = daysInOrder(production, stripBoardUUID);
    const bool written = board->calendarUUID().isEmpty()
                             ? numberWithoutCalendar(days.list())
                             : numberWithCalendar(production, *board, days.list());
    return written && transaction.commit();
}

namespace {

// The placements carried from one former working day (with those of the days off before it) to
// the new working day it is matched with.
struct CarriedList {
    RecordList<StripBoardDayStrip> placements;
    bool merged = false;  // holds placements of more than one former day
};

std::vector<CarriedList> collectCarriedLists(Production& production,
                                             const RecordList<StripBoardDay>& formerDays,
                                             RetainedRecords<StripBoardDayStrip>& held) {
    std::vector<CarriedList> lists;
    CarriedList pending;
    for (const auto& day : formerDays) {
        const size_t first = held.size();
        retainStripBoardDayStripsForStripBoardDayUUID(production, held.list(),
                                                      day->stripBoardDayUUID());
        RecordList<StripBoardDayStrip> ofDay(held.list().begin() + static_cast<long>(first),
                                             held.list().end());
        sortStripBoardDayStripListBySortOrder(ofDay);
        if (!pending.placements.empty() && !ofDay.empty()) {
            pending.merged = true;
        }
        pending.placements.insert(pending.placements.end(), ofDay.begin(), ofDay.end());
        // A day off gives its strips to the next working day rather than dropping them.
        if (day->accountingDayNumber() >= 1) {
            lists.push_back(std::move(pending));
            pending = CarriedList();
        }
    }
    if (!pending.placements.empty()) {
        lists.push_back(std::move(pending));
    }
    return lists;
}

bool moveList(const CarriedList& list, const StripBoardDay& day) {
    bool written = true;
    qint64 sortOrder = 0;
    for (const auto& placement : list.placements) {
        placement->setStripBoardDayUUID(day.stripBoardDayUUID());
        if (list.merged) {
            placement->setSortOrder(++sortOrder);
        }
        written = placement->save() && written;
    }
    return written;
}

bool relayWithoutCalendar(const RecordList<StripBoardDay>& days) {
    bool written = true;
    qint64 number = 0;
    for (const auto& day : days) {
        ++number;
        day->setPhaseDayNumber(number);
        day->setAccountingDayNumber(number);
        day->setNonShootingDayFlag(0);
        written = day->save() && written;
    }
    return written;
}

bool relayWithCalendar(Production& production, const StripBoard& board,
                       const RecordList<StripBoardDay>& formerDays) {
    RetainedRecords<StripBoardDayStrip> held(production);
    const std::vector<CarriedList> lists = collectCarriedLists(production, formerDays, held);

    const auto calendarPhase = getCalendarPhaseForCalendarUUIDForPhaseUUID(
        production, board.calendarUUID(), board.phaseUUID());
    qint64 dayCount = 0;
    WorkingDayCalendar walk;
    QDate start;
    if (calendarPhase && calendarPhase->durationDays() > 0) {
        start = calendarDayFromString(calendarPhase->startDate());
        walk = WorkingDayCalendar::forUnit(production, calendarPhase->calendarPhaseUUID(),
                                           board.unitUUID(),
                                           WorkingDayCalendar::BlockedDatesOf::LastMatchPeriod,
                                           WorkingDayCalendar::UncoveredDays::WeekdaysWorked);
        dayCount = walk.spanForWorkingDays(start, calendarPhase->durationDays()).days;
    }

    bool written = true;
    RecordList<StripBoardDay> layout;
    size_t reused = 0;
    qint64 workingDays = 0;
    for (qint64 n = 1; n <= dayCount; ++n) {
        StripBoardDayPtr day;
        if (reused < formerDays.size()) {
            day = formerDays[reused++];
            day->setPhaseDayNumber(n);
        } else if (!(day = insertDay(production, board.stripBoardUUID(), n))) {
            return false;
        }
        day->setAccountingDayNumber(walk.isWorkingDay(dateOfDay(start, n)) ? ++workingDays : 0);
        written = day->save() && written;
        layout.push_back(day);
    }

    size_t cursor = 0;
    for (const CarriedList& list : lists) {
        while (cursor < layout.size() && layout[cursor]->accountingDayNumber() < 1) {
            ++cursor;
        }
        if (cursor < layout.size()) {
            written = moveList(list, *layout[cursor]) && written;
            ++cursor;
            continue;
        }
        if (list.placements.empty()) {
            continue;
        }
        const qint64 next = layout.empty() ? 1 : layout.back()->phaseDayNumber() + 1;
        const auto day = insertDay(production, board.stripBoardUUID(), next);
        if (!day) {
            return false;
        }
        layout.push_back(day);
        cursor = layout.size();
        written = moveList(list, *day) && written;
    }

    // After the moves, so the strips of the days that go are on their new days already.
    for (size_t i = reused; i < formerDays.size(); ++i) {
        written = deleteStripBoardDayWithStripBoardDayUUID(formerDays[i]->stripBoardDayUUID(),
                                                           QString(), production) &&
                  written;
    }
    return written;
}

}  // namespace

bool resetStripBoardUUIDForNewCalendar(Production& production, const QString& stripBoardUUID,
                                       bool /*hadCalendar*/) {
    Transaction transaction(production.database());
    const auto board = getRecordForUUID<StripBoard>(production, stripBoardUUID);
    auto days = daysInOrder(production, stripBoardUUID);
    RecordList<StripBoardDay> numbered;
    for (const auto& day : days) {
        if (day->phaseDayNumber() >= 1) {
            numbered.push_back(day);
        }
    }
    const bool written = (!board || board->calendarUUID().isEmpty())
                             ? relayWithoutCalendar(numbered)
                             : relayWithCalendar(production, *board, numbered);
    return written && transaction.commit();
}

}  // namespace kestrin
