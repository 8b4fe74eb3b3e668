/*
 * Finds calendar phases by key, copies and deletes them together with the unit calendars below
 * them, and turns a phase's planned working days into a last date. lastDayOfCalendarPhase builds
 * on totalShootDays, which sets up a WorkingDayCalendar from the main unit's periods on each call,
 * so those periods have to be written before the span is asked for. Copy and delete open no
 * transaction of their own: they carry on past a failed row, report it through their result and
 * leave any rollback to the caller.
 */
#include "kestrin/calendar/calendar_phase_repository.h"

#include "kestrin/calendar/phase_repository.h"
#include "kestrin/calendar/unit_calendar_repository.h"
#include "kestrin/calendar/unit_repository.h"
#include "kestrin/calendar/working_day_calendar.h"
#include "kestrin/core/finder_text.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/platform/number_formatter.h"

#include <algorithm>

namespace kestrin {

namespace {

const FinderText kForCalendar(
    "SELECT CalendarPhaseUUID FROM tblCalendarPhase WHERE CalendarUUID = ?");
const FinderText kForCalendarAndPhase(
    "SELECT CalendarPhaseUUID FROM tblCalendarPhase WHERE CalendarUUID = ? AND PhaseUUID = ?");
// There is no ORDER BY, so when several live rows match, SQL leaves open which one LIMIT 1 gives.
const FinderText kFirstLiveForCalendarAndPhase(
    "SELECT CalendarPhaseUUID FROM tblCalendarPhase WHERE CalendarUUID = ? AND PhaseUUID = ? "
    "AND DeletedFlag = 0 LIMIT 1");
const FinderText kFirstLiveForPhase(
    "SELECT CalendarPhaseUUID FROM tblCalendarPhase WHERE PhaseUUID = ? AND DeletedFlag = 0 "
    "LIMIT 1");
// Boards are matched by the pair of calendar and production phase, not by the calendar phase's own
// key.
const FinderText kCountStripBoardsOfCalendarAndPhase(
    "SELECT COUNT(*) FROM tblStripBoard WHERE CalendarUUID = ? AND PhaseUUID = ? "
    "AND DeletedFlag = 0");

CalendarPhasePtr firstOfQuery(Production& production, const Query& query) {
    // The hold on the records found ends with this function; the caller gets a pointer to the
    // record but no use to give back.
    RetainedRecords<CalendarPhase> found(production, query);
    return found.empty() ? nullptr : found.front();
}

}  // namespace

void retainCalendarPhasesForCalendarUUID(Production& production, RecordList<CalendarPhase>& list,
                                         const QString& calendarUUID) {
    retainRecords(production, list, Query(kForCalendar, {calendarUUID}));
}

void retainCalendarPhaseForCalendarUUIDForPhaseUUID(Production& production,
                                                    RecordList<CalendarPhase>& list,
                                                    const QString& calendarUUID,
                                                    const QString& phaseUUID) {
    retainRecords(production, list, Query(kForCalendarAndPhase, {calendarUUID, phaseUUID}));
}

CalendarPhasePtr getCalendarPhaseForCalendarUUIDForPhaseUUID(Production& production,
                                                             const QString& calendarUUID,
                                                             const QString& phaseUUID) {
    return firstOfQuery(production,
                        Query(kFirstLiveForCalendarAndPhase, {calendarUUID, phaseUUID}));
}

CalendarPhasePtr getCalendarPhaseForPhaseUUID(Production& production, const QString& phaseUUID) {
    return firstOfQuery(production, Query(kFirstLiveForPhase, {phaseUUID}));
}

bool copyCalendarPhase(Production& production, CalendarPhase& target, const CalendarPhase& source) {
    // The source's calendar key is taken over as well, so a copy meant for another calendar has to
    // get its own key afterwards, as copyCalendar does.
    target.setCalendarUUID(source.calendarUUID());
    target.setPhaseUUID(source.phaseUUID());
    target.setStartDate(source.startDate());
    target.setDurationDays(source.durationDays());
    target.setBudget(source.budget());

    RetainedRecords<UnitCalendar> unitCalendars(production);
    retainUnitCalendarsForCalendarPhaseUUID(production, unitCalendars.list(),
                                            source.calendarPhaseUUID());
    bool copied = true;
    for (const auto& sourceCalendar : unitCalendars) {
        UnitCalendarPtr copy = std::make_shared<UnitCalendar>();
        if (!copy->insertIntoDatabase(production, true)) {
            copied = false;
            continue;
        }
        // The call stands before && so that it still runs after an earlier row has failed.
        copied = copyUnitCalendar(production, *copy, *sourceCalendar) && copied;
        // Set after copyUnitCalendar, so that the copy ends up under the target phase whatever
        // phase key the copying left in it. The target needs its key by now, which is why it has
        // to be inserted first.
        copy->setCalendarPhaseUUID(target.calendarPhaseUUID());
        copied = copy->save() && copied;
    }
    return copied;
}

QString budgetAmount(const CalendarPhase& calendarPhase) {
    const NumberFormatter formatter(NumberFormatter::Style::Decimal);
    return formatter.format(calendarPhase.budget());
}

qint64 totalShootDays(Production& production, const CalendarPhase& calendarPhase) {
    const qint64 durationDays = calendarPhase.durationDays();
    if (durationDays <= 0) {
        return 0;
    }
    const WorkingDayCalendar calendar = WorkingDayCalendar::forUnit(
        production, calendarPhase.calendarPhaseUUID(), mainUnitUUID(production),
        WorkingDayCalendar::BlockedDatesOf::FirstPeriod,
        WorkingDayCalendar::UncoveredDays::WeekdaysWorked);
    const QDate start = calendarDayFromString(calendarPhase.startDate());
    if (!calendar.hasPeriods() || !start.isValid()) {
        return durationDays;
    }
    // With Monday to Friday worked and nothing blocked, 2 planned days from a Friday give 4:
    // Friday is day 1 and Monday, the second working day, is day 4.
    return calendar.spanForWorkingDays(start, durationDays).days;
}

QDate lastDayOfCalendarPhase(Production& production, const CalendarPhase& calendarPhase) {
    const QDate start = calendarDayFromString(calendarPhase.startDate());
    // The start is itself day 1, hence the - 1: a span of 4 from Friday the 5th ends on Monday the
    // 8th. The floor of 1 lets a phase without planned days end on its start date and not the day
    // before it.
    return start.isValid()
               ? start.addDays(std::max<qint64>(totalShootDays(production, calendarPhase), 1) - 1)
               : QDate();
}

bool deleteCalendarPhaseWithCalendarPhaseUUID(Production& production,
                                              const QString& calendarPhaseUUID,
                                              const QString& deleteGroupUUID) {
    bool written = true;
    RetainedRecords<UnitCalendar> unitCalendars(production);
    retainUnitCalendarsForCalendarPhaseUUID(production, unitCalendars.list(), calendarPhaseUUID);
    for (const auto& unitCalendar : unitCalendars) {
        // Each delete runs even when an earlier one failed, and written stays false from the first
        // failure on.
        written = deleteUnitCalendarWithUUID(production, unitCalendar->unitCalendarUUID(),
                                             deleteGroupUUID) &&
                  written;
    }
    unitCalendars.release(true);

    // A phase that isn't found counts as no failure; the result then speaks for the unit calendars
    // alone.
    if (CalendarPhasePtr calendarPhase =
            retainRecordForUUID<CalendarPhase>(production, calendarPhaseUUID)) {
        RetainedRecords<CalendarPhase> held(production, RecordList<CalendarPhase>{calendarPhase});
        written = calendarPhase->deleteFromDatabaseWithGroupUUID(deleteGroupUUID) && written;
        held.release(true);
    }
    return written;
}

bool calendarPhaseInUseForCalendarPhaseUUID(Production& production,
                                            const QString& calendarPhaseUUID) {
    const CalendarPhasePtr calendarPhase =
        getRecordForUUID<CalendarPhase>(production, calendarPhaseUUID);
    if (!calendarPhase) {
        return false;
    }
    const std::optional<qint64> count =
        integerForQuery(production, kCountStripBoardsOfCalendarAndPhase,
                        {calendarPhase->calendarUUID(), calendarPhase->phaseUUID()});
    return count.value_or(0) >= 1;
}

int sortByPhase(Production& production, const CalendarPhase& receiver, const CalendarPhase& other) {
    // Equal sort orders give 1 whichever phase is the receiver, so only a negative result says
    // anything about order.
    return sortOrderForPhaseUUID(production, receiver.phaseUUID()) <
                   sortOrderForPhaseUUID(production, other.phaseUUID())
               ? -1
               : 1;
}

void sortCalendarPhaseListByPhase(Production& production, RecordList<CalendarPhase>& list) {
    mergeSort(list, [&production](const CalendarPhasePtr& later, const CalendarPhasePtr& earlier) {
        // True only for a strictly smaller sort order, so phases of equal order are not reported
        // as out of place.
        return sortByPhase(production, *later, *earlier) < 0;
    });
}

}  // namespace kestrin
