/*
 * Finds, copies, deletes and orders unit calendars. Each finder pairs a fixed SQL text with its
 * values in a Query; the retain functions append the result to the caller's list, while the two
 * get functions go through lastOfQuery and hand back a single pointer. Copy and delete treat a
 * calendar and its blocked dates as one unit: copy needs a target that already has its key, and
 * delete takes the dates before the calendar. Both carry on after a failed write and report it in
 * their result. Sorting compares calendar days, not the stored text.
 */
#include "kestrin/calendar/unit_calendar_repository.h"

#include "kestrin/calendar/calendar_date_blocked_repository.h"
#include "kestrin/calendar/working_day_calendar.h"
#include "kestrin/core/finder_text.h"
#include "kestrin/core/merge_sort.h"

namespace kestrin {

namespace {

// This text and the next three do not test DeletedFlag, unlike the two Live ones further down.
// That the retain functions give live rows only therefore rests on retainRecords, not on the SQL.
const FinderText kForUnit("SELECT UnitCalendarUUID FROM tblUnitCalendar WHERE UnitUUID = ?");
const FinderText kForCalendarPhase(
    "SELECT UnitCalendarUUID FROM tblUnitCalendar WHERE CalendarPhaseUUID = ?");
const FinderText kForCalendarPhaseAndUnit(
    "SELECT UnitCalendarUUID FROM tblUnitCalendar WHERE CalendarPhaseUUID = ? AND UnitUUID = ?");
const FinderText kMainForCalendarPhaseAndUnit(
    "SELECT UnitCalendarUUID FROM tblUnitCalendar WHERE CalendarPhaseUUID = ? AND UnitUUID = ? "
    "AND MainUnitCalendarFlag = 1");
// The unit is bound first and the phase second, the reverse of the two-value texts above. Both
// keys are strings, so a swapped pair would still compile but compare each key with the wrong
// column.
const FinderText kLiveForUnitAndCalendarPhase(
    "SELECT UnitCalendarUUID FROM tblUnitCalendar WHERE UnitUUID = ? AND CalendarPhaseUUID = ? "
    "AND DeletedFlag = 0");
const FinderText kLiveMainForUnitAndCalendarPhase(
    "SELECT UnitCalendarUUID FROM tblUnitCalendar WHERE UnitUUID = ? AND CalendarPhaseUUID = ? "
    "AND MainUnitCalendarFlag = 1 AND DeletedFlag = 0");

// The last live unit calendar of the query, not held for the caller.
UnitCalendarPtr lastOfQuery(Production& production, const Query& query) {
    RetainedRecords<UnitCalendar> found(production, query);
    // The pointer is copied into the result before `found` goes out of scope and gives back its
    // uses, so the caller has none to release. Rows A, B give B; no row gives null.
    return found.empty() ? nullptr : found.list().back();
}

}  // namespace

void retainUnitCalendarsForUnitUUID(Production& production, RecordList<UnitCalendar>& list,
                                    const QString& unitUUID) {
    retainRecords(production, list, Query(kForUnit, {unitUUID}));
}

void retainUnitCalendarsForCalendarPhaseUUID(Production& production, RecordList<UnitCalendar>& list,
                                             const QString& calendarPhaseUUID) {
    retainRecords(production, list, Query(kForCalendarPhase, {calendarPhaseUUID}));
}

void retainUnitCalendarsForCalendarPhaseUUIDForUnitUUID(Production& production,
                                                        RecordList<UnitCalendar>& list,
                                                        const QString& calendarPhaseUUID,
                                                        const QString& unitUUID) {
    retainRecords(production, list, Query(kForCalendarPhaseAndUnit, {calendarPhaseUUID, unitUUID}));
}

void retainMainUnitCalendarForCalendarPhaseUUIDForUnitUUID(Production& production,
                                                           RecordList<UnitCalendar>& list,
                                                           const QString& calendarPhaseUUID,
                                                           const QString& unitUUID) {
    // Appends each calendar flagged main and does not choose between them. A caller that needs
    // exactly one uses getMainUnitCalendarForUnitUUIDForCalendarPhaseUUID, which settles on the
    // last.
    retainRecords(production, list,
                  Query(kMainForCalendarPhaseAndUnit, {calendarPhaseUUID, unitUUID}));
}

UnitCalendarPtr getUnitCalendarForUnitUUIDForCalendarPhaseUUID(Production& production,
                                                               const QString& unitUUID,
                                                               const QString& calendarPhaseUUID) {
    return lastOfQuery(production,
                       Query(kLiveForUnitAndCalendarPhase, {unitUUID, calendarPhaseUUID}));
}

UnitCalendarPtr getMainUnitCalendarForUnitUUIDForCalendarPhaseUUID(
    Production& production, const QString& unitUUID, const QString& calendarPhaseUUID) {
    return lastOfQuery(production,
                       Query(kLiveMainForUnitAndCalendarPhase, {unitUUID, calendarPhaseUUID}));
}

bool copyUnitCalendar(Production& production, UnitCalendar& target, const UnitCalendar& source) {
    // The key is left out on purpose: with the source's key in the target, the blocked dates
    // copied below would be filed under the source again.
    target.setUnitUUID(source.unitUUID());
    target.setCalendarPhaseUUID(source.calendarPhaseUUID());
    target.setFromDate(source.fromDate());
    target.setToDate(source.toDate());
    target.setSundayFlag(source.sundayFlag());
    target.setMondayFlag(source.mondayFlag());
    target.setTuesdayFlag(source.tuesdayFlag());
    target.setWednesdayFlag(source.wednesdayFlag());
    target.setThursdayFlag(source.thursdayFlag());
    target.setFridayFlag(source.fridayFlag());
    target.setSaturdayFlag(source.saturdayFlag());
    target.setHoursPerDay(source.hoursPerDay());
    target.setHoursBeforeLunchBreak(source.hoursBeforeLunchBreak());
    target.setLunchBreakDuration(source.lunchBreakDuration());
    target.setHoursBeforeDinnerBreak(source.hoursBeforeDinnerBreak());
    target.setDinnerBreakDuration(source.dinnerBreakDuration());
    target.setMainUnitCalendarFlag(source.mainUnitCalendarFlag());

    RetainedRecords<CalendarDateBlocked> blocked(production);
    retainCalendarDateBlockedsForUnitCalendarUUID(production, blocked.list(),
                                                  source.unitCalendarUUID());
    // Starts as true, so a source without blocked dates counts as fully copied.
    bool copied = true;
    for (const auto& sourceDate : blocked) {
        CalendarDateBlocked copy;
        // The new row is inserted before its fields are filled, and save() writes them afterwards.
        // When the insert fails, the date is skipped, as there is no row to fill, and the loop
        // goes on with the next one.
        if (!copy.insertIntoDatabase(production, true)) {
            copied = false;
            continue;
        }
        copyCalendarDateBlocked(copy, *sourceDate);
        // Has to follow copyCalendarDateBlocked, so that the target's key is the one that stands
        // whatever parent key that call wrote.
        copy.setUnitCalendarUUID(target.unitCalendarUUID());
        // save() stands on the left so that it runs even after an earlier failure. If the second
        // of three dates fails, the first and third are still written and the result is false;
        // nothing here takes the written ones back.
        copied = copy.save() && copied;
    }
    return copied;
}

bool deleteUnitCalendarWithUUID(Production& production, const QString& unitCalendarUUID,
                                const QString& deleteGroupUUID) {
    bool written = true;
    RetainedRecords<CalendarDateBlocked> blocked(production);
    retainCalendarDateBlockedsForUnitCalendarUUID(production, blocked.list(), unitCalendarUUID);
    for (const auto& date : blocked) {
        // The delete comes before `&& written` so that one failed date does not stop the others
        // from being deleted. Dates and calendar get the same group key, which ties them together
        // as one deletion.
        written = date->deleteFromDatabaseWithGroupUUID(deleteGroupUUID) && written;
    }
    // Gives the dates back and drops them from the cache, so later lookups do not meet the deleted
    // records.
    blocked.release(true);

    // A calendar that is not found is no failure: the result then depends on the dates alone, and
    // is true when there were none.
    if (UnitCalendarPtr unitCalendar =
            retainRecordForUUID<UnitCalendar>(production, unitCalendarUUID)) {
        // Takes over the use that retainRecordForUUID gave, so that it is returned through
        // release(true) like those of the dates.
        RetainedRecords<UnitCalendar> held(production, RecordList<UnitCalendar>{unitCalendar});
        written = unitCalendar->deleteFromDatabaseWithGroupUUID(deleteGroupUUID) && written;
        held.release(true);
    }
    return written;
}

int sortUnitCalendarsByFromDate(const UnitCalendar& receiver, const UnitCalendar& other) {
    const QDate first = calendarDayFromString(receiver.fromDate());
    const QDate second = calendarDayFromString(other.fromDate());
    // Invalid QDate values compare equal, so two calendars without a usable FromDate give 0 here
    // and keep their order in the list sort.
    if (first == second) {
        return 0;
    }
    // At most one of the two days is invalid at this point, and that one goes first: an empty
    // FromDate against 1 March gives -1, and the reverse gives 1.
    if (!first.isValid() || !second.isValid()) {
        return first.isValid() ? 1 : -1;
    }
    return first < second ? -1 : 1;
}

void sortUnitCalendarListByFromDate(RecordList<UnitCalendar>& list) {
    // True only when the later element is strictly smaller. Equal days give 0, hence false, which
    // keeps them in their present order.
    mergeSort(list, [](const UnitCalendarPtr& later, const UnitCalendarPtr& earlier) {
        return sortUnitCalendarsByFromDate(*later, *earlier) < 0;
    });
}

}  // namespace kestrin
