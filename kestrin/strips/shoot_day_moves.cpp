/*
 * Turns a date into a day number counted from the start of the board's phase and moves strips or
 * whole shoot days to the day with that number. A single strip is re-pointed to the target day,
 * which is created if it is missing. A whole day either hands its strips to the day on the target
 * date or is shifted through the board, which renumbers the days it passes. Writes go through the
 * caller's unit of work, and the steps stop once it is no longer ok. Trimmed days are collected
 * along the way and released only after the last move, when the outcome of the writes is known.
 */
#include "kestrin/strips/shoot_day_moves.h"

#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/day_call_sheets.h"
#include "kestrin/calendar/strip_board_day_counts.h"
#include "kestrin/calendar/strip_board_day_dates.h"
#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/calendar/working_day_calendar.h"
#include "kestrin/notes/production_report_day_repository.h"
#include "kestrin/records/call_sheet.h"
#include "kestrin/records/production_report_day.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/strips/strip_board_day_deletion.h"

#include <algorithm>

namespace kestrin {

namespace {

// Whether a call sheet or a production report still names the day: such a day is never trimmed.
bool hasDayPaperwork(Production& production, const QString& stripBoardDayUUID) {
    RetainedRecords<CallSheet> callSheets(production);
    retainCallSheetsForStripBoardDayUUID(production, callSheets.list(), stripBoardDayUUID);
    if (!callSheets.empty()) {
        return true;
    }
    RetainedRecords<ProductionReportDay> reportDays(production);
    retainProductionReportDaysForStripBoardDayUUID(production, reportDays.list(),
                                                   stripBoardDayUUID);
    return !reportDays.empty();
}

// Gives -1 when the key is not in the list, so a caller must test the result before casting it to
// size_t.
int indexOfKey(const RecordList<StripBoardDay>& days, const QString& key) {
    for (size_t index = 0; index < days.size(); ++index) {
        if (days[index]->stripBoardDayUUID() == key) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

// The first match wins when days share a number. A result of -1 tells moveDay that the target date
// has no day yet.
int indexOfPhaseDayNumber(const RecordList<StripBoardDay>& days, qint64 phaseDayNumber) {
    for (size_t index = 0; index < days.size(); ++index) {
        if (days[index]->phaseDayNumber() == phaseDayNumber) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

// A board's calendar phase and its first day; none / invalid when the board has none.
struct BoardPhase {
    StripBoardPtr board;
    CalendarPhasePtr calendarPhase;
    // Stays invalid when the phase is missing or its start text cannot be read as a date;
    // isValid() covers both cases.
    QDate start;
    bool isValid() const { return board && calendarPhase && start.isValid(); }
};

// A missing or deleted board, or one without a calendar, gives an empty BoardPhase. A missing
// phase leaves the board set, so callers have to ask isValid() and not just look at the board.
BoardPhase boardPhaseOf(Production& production, const QString& stripBoardUUID) {
    BoardPhase found;
    found.board = getRecordForUUID<StripBoard>(production, stripBoardUUID);
    if (!found.board || found.board->deletedFlag() != 0 || found.board->calendarUUID().isEmpty()) {
        return BoardPhase();
    }
    found.calendarPhase = getCalendarPhaseForCalendarUUIDForPhaseUUID(
        production, found.board->calendarUUID(), found.board->phaseUUID());
    if (found.calendarPhase) {
        found.start = calendarDayFromString(found.calendarPhase->startDate());
    }
    return found;
}

// Returns the existing day unchanged, or creates the target after filling the numbers above the
// board's highest one. With days 1 to 3 and target 6, it inserts 4 and 5 and then 6. If day 3 has
// accounting number 3 and the filler days have 0, day 6 gets 4. Gives null when the target's
// insert fails.
StripBoardDayPtr ensureDay(Production& production, UnitOfWork& write, const QString& stripBoardUUID,
                           qint64 phaseDayNumber) {
    if (const StripBoardDayPtr found = getStripBoardDayForStripBoardUUIDForPhaseDayNumber(
            production, stripBoardUUID, phaseDayNumber)) {
        return found;
    }
    RetainedRecords<StripBoardDay> days(production);
    retainStripBoardDaysForStripBoardUUID(production, days.list(), stripBoardUUID);
    sortStripBoardDaysByPhaseDayNumber(days.list());
    // Relies on the sort just above. An empty board gives 0, so the filling starts at day 1.
    const qint64 highest = days.empty() ? 0 : days.list().back()->phaseDayNumber();
    // The days before the target decide its accounting number; days the board has beyond it
    // (a gap in its numbers) play no part.
    RecordList<StripBoardDay> before;
    for (const auto& day : days) {
        if (day->phaseDayNumber() < phaseDayNumber) {
            before.push_back(day);
        }
    }
    for (qint64 number = highest + 1; number < phaseDayNumber && write.ok(); ++number) {
        auto missing = std::make_shared<StripBoardDay>();
        missing->setStripBoardUUID(stripBoardUUID);
        missing->setPhaseDayNumber(number);
        // The result can be dropped because the loop condition asks write.ok() before the next
        // insert.
        static_cast<void>(write.insert(missing));
        before.push_back(missing);
    }
    qint64 accounting = 1;
    // Walks back from the nearest earlier day and skips those without a positive accounting
    // number. If none has one, the target starts the count at 1.
    for (auto it = before.rbegin(); it != before.rend(); ++it) {
        if ((*it)->accountingDayNumber() > 0) {
            accounting = (*it)->accountingDayNumber() + 1;
            break;
        }
    }
    auto target = std::make_shared<StripBoardDay>();
    target->setStripBoardUUID(stripBoardUUID);
    target->setPhaseDayNumber(phaseDayNumber);
    target->setAccountingDayNumber(accounting);
    return write.insert(target) ? target : nullptr;
}

void movePlacements(UnitOfWork& write, const RecordList<StripBoardDayStrip>& placements,
                    const StripBoardDay& to) {
    for (const auto& placement : placements) {
        // touch runs while the placement still names its old day; setting the field first would
        // hand the unit of work the changed value. After a failed save the caller learns of it
        // through write.ok().
        write.touch(placement);
        placement->setStripBoardDayUUID(to.stripBoardDayUUID());
        if (!write.save(placement)) {
            return;
        }
    }
}

// Moves the day at index s to index t, then renumbers, recounts, carries strips and trims, in that
// order, because each pass reads what the one before it set. The list must be sorted by day number
// and is changed in place. With days 1 to 5, s = 1 and t = 3, the order becomes 1, 3, 4, 2, 5, and
// the three days in the stretch are numbered 2, 3 and 4.
void shiftDay(Production& production, UnitOfWork& write, RecordList<StripBoardDay>& days, size_t s,
              size_t t, const CalendarPhase& calendarPhase, RecordList<StripBoardDay>& trimmed) {
    const StripBoardDayPtr moved = days[s];
    days.erase(days.begin() + static_cast<std::ptrdiff_t>(s));
    days.insert(days.begin() + static_cast<std::ptrdiff_t>(t), moved);
    const size_t lo = std::min(s, t);
    const size_t hi = std::max(s, t);
    // All days are touched before the first change, since recounting and trimming can reach the
    // end of the board and not just the moved stretch.
    for (const auto& day : days) {
        write.touch(day);
    }

    // Day numbers of the moved stretch follow on from the day before it.
    qint64 number = lo == 0 ? 1 : days[lo - 1]->phaseDayNumber() + 1;
    for (size_t index = lo; index <= hi; ++index) {
        days[index]->setPhaseDayNumber(number++);
        if (!write.save(days[index])) {
            break;
        }
    }

    // Accounting numbers from the stretch to the end; a day off or marked non-shooting gets 0.
    qint64 count = 0;
    // The test comes before the decrement, so the unsigned index cannot wrap below 0 and lo itself
    // is left out. Accounting numbers 1, 2, 0 before the stretch give a count of 2, and the next
    // working day gets 3.
    for (size_t index = lo; index-- > 0;) {
        if (days[index]->accountingDayNumber() > 0) {
            count = days[index]->accountingDayNumber();
            break;
        }
    }
    for (size_t index = lo; index < days.size() && write.ok(); ++index) {
        const StripBoardDayPtr& day = days[index];
        // The old number is kept because the carrying pass compares it with the new one to see
        // which days turned into days off or back.
        day->setPreviousAccountingDay(day->accountingDayNumber());
        const bool off =
            day->nonShootingDayFlag() == 1 ||
            isBlockedOrNonWorkingStripBoardDayUUID(production, day->stripBoardDayUUID());
        // The count advances only for working days: starting from 2, the sequence off, working,
        // working gives 0, 3, 4.
        day->setAccountingDayNumber(off ? 0 : ++count);
        if (!write.save(day)) {
            break;
        }
    }

    // Strips are carried from what each day held before any carrying, so strips that arrive on
    // a day are never carried on by it.
    const int direction = s <= t ? 1 : -1;
    // Sized for the whole board so that its indexes match those of the days; only lo to hi are
    // filled.
    std::vector<RecordList<StripBoardDayStrip>> held(days.size());
    RetainedRecords<StripBoardDayStrip> uses(production);
    for (size_t index = lo; index <= hi; ++index) {
        RecordList<StripBoardDayStrip> placements;
        retainStripBoardDayStripsForStripBoardDayUUID(production, placements,
                                                      days[index]->stripBoardDayUUID());
        held[index] = placements;
        uses.list().insert(uses.list().end(), placements.begin(), placements.end());
    }
    // Strips stay with their day, and so change date with it, unless the day was off before the
    // shift or has become a day off through it.
    for (size_t index = lo; index <= hi && write.ok(); ++index) {
        const StripBoardDayPtr& day = days[index];
        const RecordList<StripBoardDayStrip>& own = held[index];
        // The moved day itself is not a case for this branch, because moveDay sends a day with
        // accounting number 0 down the plain path. The other days of the stretch slid one place
        // against the move, so their old date is one index further along it.
        if (day->previousAccountingDay() == 0 && !own.empty()) {
            // Strips of a day off stay on its date, which the next day in the move's direction
            // now holds.
            const auto next = static_cast<std::ptrdiff_t>(index) + direction;
            // The neighbour may lie just outside the stretch; only the ends of the board rule it
            // out, and the strips then stay where they are.
            if (next >= 0 && next < static_cast<std::ptrdiff_t>(days.size())) {
                movePlacements(write, own, *days[static_cast<size_t>(next)]);
            }
        } else if (day->previousAccountingDay() > 0 && !own.empty() &&
                   day->accountingDayNumber() == 0) {
            // A working day that became a day off gives its strips to the nearest working day of
            // the stretch, towards the source.
            StripBoardDayPtr receiver;
            // The source end of the stretch is hi when the day moved back and lo when it moved
            // forward, hence the two search directions. Without a working day on that side, the
            // strips stay.
            if (t < s) {
                for (size_t other = index + 1; other <= hi && !receiver; ++other) {
                    if (days[other]->accountingDayNumber() != 0) {
                        receiver = days[other];
                    }
                }
            } else {
                for (size_t other = index; other-- > lo && !receiver;) {
                    if (days[other]->accountingDayNumber() != 0) {
                        receiver = days[other];
                    }
                }
            }
            if (receiver) {
                movePlacements(write, own, *receiver);
                // When t < s the receiver is still to come in this loop. Giving it a non-zero
                // previous number keeps its own strips in place even if it used to be a day off.
                receiver->setPreviousAccountingDay(receiver->accountingDayNumber());
            }
        }
        day->setPreviousAccountingDay(day->accountingDayNumber());
    }
    uses.release();

    // Empty days off, or beyond the phase's length, leave the end of the board.
    while (!days.empty() && write.ok()) {
        const StripBoardDayPtr last = days.back();
        const qint64 accounting = last->accountingDayNumber();
        // The trimming stops at the first day from the end that counts within the phase. With a
        // duration of 40, an empty last day numbered 41 or 0 goes, while one numbered 40 stays.
        if (accounting >= 1 && accounting <= calendarPhase.durationDays()) {
            break;
        }
        if (anyStripsForStripBoardDayUUID(production, last->stripBoardDayUUID()) ||
            hasDayPaperwork(production, last->stripBoardDayUUID())) {
            break;
        }
        write.check(deleteStripBoardDayWithStripBoardDayUUID(last->stripBoardDayUUID(), QString(),
                                                             production),
                    {last});
        // The day is put on the trimmed list before it leaves this one, so that moveDays can still
        // release it.
        trimmed.push_back(last);
        days.pop_back();
    }
}

// A day that cannot be moved is passed over without touching the result, so the remaining keys of
// moveDays still get their turn.
void moveDay(Production& production, UnitOfWork& write, const QString& stripBoardDayUUID,
             const QDate& target, ShootDayMoveResult& result, RecordList<StripBoardDay>& trimmed) {
    const StripBoardDayPtr moved = getStripBoardDayForUUID(production, stripBoardDayUUID);
    if (!moved) {
        return;
    }
    const BoardPhase phase = boardPhaseOf(production, moved->stripBoardUUID());
    if (!phase.isValid() || phase.start.daysTo(target) < 0) {
        return;
    }
    // Day numbers start at 1: a target on the start date is day 1, and one three days later is day
    // 4.
    const qint64 targetNumber = phase.start.daysTo(target) + 1;
    RetainedRecords<StripBoardDay> days(production);
    retainStripBoardDaysForStripBoardUUID(production, days.list(), moved->stripBoardUUID());
    sortStripBoardDaysByPhaseDayNumber(days.list());
    // The day is taken by its key: two days of a board may share a number.
    const int s = indexOfKey(days.list(), stripBoardDayUUID);
    if (s < 0) {
        return;
    }
    const StripBoardDayPtr day = days[static_cast<size_t>(s)];
    const int t = indexOfPhaseDayNumber(days.list(), targetNumber);
    StripBoardDayPtr onTarget = t >= 0 ? days[static_cast<size_t>(t)] : nullptr;
    // The day already stands on the date, so neither flag is set.
    if (onTarget == day) {
        return;
    }

    // A day off, a date without a day, or a target day without strips needs no reordering: only
    // the placements change hands and both days keep their numbers. A shift is left for a counted
    // day landing on one that holds strips, and both indexes are known to be valid by then.
    if (day->accountingDayNumber() == 0 || !onTarget ||
        !anyStripsForStripBoardDayUUID(production, onTarget->stripBoardDayUUID())) {
        if (!onTarget) {
            onTarget = ensureDay(production, write, phase.board->stripBoardUUID(), targetNumber);
            if (!onTarget) {
                return;
            }
        }
        RetainedRecords<StripBoardDayStrip> placements(production);
        retainStripBoardDayStripsForStripBoardDayUUID(production, placements.list(),
                                                      day->stripBoardDayUUID());
        movePlacements(write, placements.list(), *onTarget);
        result.plainMove = true;
        return;
    }
    shiftDay(production, write, days.list(), static_cast<size_t>(s), static_cast<size_t>(t),
             *phase.calendarPhase, trimmed);
    result.shift = true;
}

}  // namespace

bool canMoveStripBoardDayStripUUID(Production& production, const QString& stripBoardDayStripUUID,
                                   const QDate& target) {
    const auto placement = getRecordForUUID<StripBoardDayStrip>(production, stripBoardDayStripUUID);
    if (!placement || placement->deletedFlag() != 0 || !target.isValid()) {
        return false;
    }
    const StripBoardDayPtr day =
        getStripBoardDayForUUID(production, placement->stripBoardDayUUID());
    if (!day) {
        return false;
    }
    const BoardPhase phase = boardPhaseOf(production, day->stripBoardUUID());
    // The start date itself is allowed, as zero days from the start is day 1.
    return phase.isValid() && phase.start.daysTo(target) >= 0;
}

ShootDayMoveResult moveStripBoardDayStripUUID(Production& production,
                                              const QString& stripBoardDayStripUUID,
                                              const QDate& target, UnitOfWork& write) {
    ShootDayMoveResult result;
    // The default result has written true and both flags false, which means that nothing was done.
    if (!canMoveStripBoardDayStripUUID(production, stripBoardDayStripUUID, target)) {
        return result;
    }
    // The placement, its day and the board's phase are used below without null checks because
    // canMoveStripBoardDayStripUUID has just established them.
    const auto placement = getRecordForUUID<StripBoardDayStrip>(production, stripBoardDayStripUUID);
    const StripBoardDayPtr source =
        getStripBoardDayForUUID(production, placement->stripBoardDayUUID());
    const BoardPhase phase = boardPhaseOf(production, source->stripBoardUUID());
    result.sourceDate = dateForStripBoardDayUUID(production, source->stripBoardDayUUID());

    // If the target is the date the strip already has, this gives the source day, and the
    // placement is still saved with sort order 1.
    const StripBoardDayPtr day =
        ensureDay(production, write, phase.board->stripBoardUUID(), phase.start.daysTo(target) + 1);
    if (day) {
        write.touch(placement);
        placement->setStripBoardDayUUID(day->stripBoardDayUUID());
        placement->setSortOrder(1);
        if (!write.save(placement)) {
            result.written = false;
            return result;
        }
    }
    result.written = write.ok();
    result.plainMove = result.written;
    return result;
}

// Unknown keys are skipped here just as moveDay skips them, and an empty list gives true.
bool canMoveDays(Production& production, const QStringList& stripBoardDayUUIDs,
                 const QDate& target) {
    if (!target.isValid()) {
        return false;
    }
    for (const QString& key : stripBoardDayUUIDs) {
        const StripBoardDayPtr day = getStripBoardDayForUUID(production, key);
        if (!day) {
            continue;
        }
        const BoardPhase phase = boardPhaseOf(production, day->stripBoardUUID());
        if (!phase.isValid() || phase.start.daysTo(target) < 0) {
            return false;
        }
    }
    return true;
}

ShootDayMoveResult moveDays(Production& production, const QStringList& stripBoardDayUUIDs,
                            const QDate& source, const QDate& target, UnitOfWork& write) {
    ShootDayMoveResult result;
    if (!source.isValid() || !target.isValid() || source == target) {
        return result;
    }
    RecordList<StripBoardDay> trimmed;
    // Each key is worked out against the board as the earlier keys left it, since moveDay reads
    // the days again.
    for (const QString& key : stripBoardDayUUIDs) {
        if (!write.ok()) {
            break;
        }
        moveDay(production, write, key, target, result, trimmed);
    }
    result.written = write.ok();
    // The trimmed days' uses go back; kept deletes also take them out of the cache.
    releaseRecords(production, trimmed, result.written);
    // The flags may have been set by moves that went through before the failure, and the caller's
    // rollback undoes those too.
    if (!result.written) {
        result.plainMove = false;
        result.shift = false;
    }
    return result;
}

}  // namespace kestrin
