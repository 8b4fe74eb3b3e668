/*
 * Writes changes to calendars, phases, unit periods and blocked dates through a unit of work that
 * the caller passes in. None of the functions commits it: after a false result the caller has to
 * roll back, since earlier rows of the same call may be written already. Announcements are queued
 * to go out after commit. A unit's periods of a phase are treated as a run in FromDate order:
 * changing the phase shifts and trims the run, and deleting a period lets the one before it take
 * over its days.
 */
#include "kestrin/calendar/calendar_writes.h"
#include "kestrin/calendar/calendar_changes.h"

#include "kestrin/calendar/calendar_date_blocked_repository.h"
#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/calendar_repository.h"
#include "kestrin/calendar/unit_calendar_repository.h"
#include "kestrin/calendar/working_day_calendar.h"
#include "kestrin/records/unit.h"

#include <algorithm>
#include <utility>

namespace kestrin {

namespace {

// A main period of the unit over the phase's days.
bool insertMainPeriod(UnitOfWork& unitOfWork, const QString& unitUUID,
                      const QString& calendarPhaseUUID, const QString& fromDate,
                      const QString& toDate) {
    auto period = std::make_shared<UnitCalendar>();
    period->setUnitUUID(unitUUID);
    period->setCalendarPhaseUUID(calendarPhaseUUID);
    // The flag marks the period as one that deleteWorkingDaysPeriod refuses to delete.
    period->setMainUnitCalendarFlag(1);
    period->setFromDate(fromDate);
    period->setToDate(toDate);
    return unitOfWork.insert(period);
}

// Writes the change to the calendar, which is put back on rollback.
template <class Change>
bool changeCalendar(Production& production, const QString& calendarUUID, UnitOfWork& unitOfWork,
                    Change change) {
    const auto calendar = getRecordForUUID<Calendar>(production, calendarUUID);
    if (!calendar) {
        return false;
    }
    // touch comes before the change, so that the values a rollback puts back are the old ones.
    unitOfWork.touch(calendar);
    change(*calendar);
    return unitOfWork.save(calendar);
}

// The phase's last day as a Date text: `totalCalendarDays` (at least one) from its start.
QString lastDayOfPhase(const CalendarPhase& phase, qint64 totalCalendarDays) {
    // The start counts as day 1: 10 days from 1 June end on 10 June, and 0 days end on 1 June
    // itself. A start that doesn't read is handed back as it stands.
    const QDate start = calendarDayFromString(phase.startDate());
    return start.isValid()
               ? stringFromCalendarDay(start.addDays(std::max<qint64>(totalCalendarDays, 1) - 1))
               : phase.startDate();
}

// The unit's periods of the phase, by FromDate.
void retainPeriods(Production& production, RecordList<UnitCalendar>& list,
                   const QString& calendarPhaseUUID, const QString& unitUUID) {
    retainUnitCalendarsForCalendarPhaseUUIDForUnitUUID(production, list, calendarPhaseUUID,
                                                       unitUUID);
    // Callers take front() and back() as the first and last period, and the entry before a period
    // as the one it follows; that holds only in this order.
    sortUnitCalendarListByFromDate(list);
}

}  // namespace

CalendarPtr addCalendar(Production& production, const CalendarValues& values,
                        const QStringList& phaseUUIDs, const QDate& firstDay,
                        UnitOfWork& unitOfWork) {
    auto calendar = std::make_shared<Calendar>();
    calendar->setProductionUUID(production.productionUUID());
    calendar->setTitle(values.title);
    calendar->setDescription(values.description);
    calendar->setActiveFlag(values.active ? 1 : 0);
    // The calendar goes in before its phases, and each phase before its periods, because the lower
    // rows carry the key of the row above.
    if (!unitOfWork.insert(calendar)) {
        return nullptr;
    }
    RetainedRecords<Unit> units(production);
    units.retainAll();
    QDate running = firstDay;
    for (const QString& phaseUUID : phaseUUIDs) {
        auto calendarPhase = std::make_shared<CalendarPhase>();
        calendarPhase->setCalendarUUID(calendar->calendarUUID());
        calendarPhase->setPhaseUUID(phaseUUID);
        // Each phase starts out as one planned day, and each unit gets a main period over just
        // that day.
        calendarPhase->setDurationDays(1);
        calendarPhase->setStartDate(stringFromCalendarDay(running));
        calendarPhase->setBudget(0);
        if (!unitOfWork.insert(calendarPhase)) {
            return nullptr;
        }
        // The periods have to be inserted before lastDayOfCalendarPhase is called below, which
        // works out the span from the main unit's periods.
        for (const auto& unit : units) {
            if (!insertMainPeriod(unitOfWork, unit->unitUUID(), calendarPhase->calendarPhaseUUID(),
                                  calendarPhase->startDate(), calendarPhase->startDate())) {
                return nullptr;
            }
        }
        // The next phase starts the day after this one's last working day, so that none runs
        // into the one before when a phase starts on a day off.
        const QDate lastDay = lastDayOfCalendarPhase(production, *calendarPhase);
        // With Monday to Friday worked, a phase starting on Saturday the 6th has its one working
        // day on Monday the 8th, so the next phase starts on Tuesday the 9th. If the last day is
        // invalid or lies before the start, the start stands in for it, so the date still moves on
        // by a day.
        running = (lastDay.isValid() && lastDay >= running ? lastDay : running).addDays(1);
    }
    // A failed insert returns before this point, so a half-built calendar is not announced.
    unitOfWork.emitAfterCommit(&CalendarChanges::calendarAdded, calendar->calendarUUID());
    return calendar;
}

CalendarPtr copyCalendarWithTitle(Production& production, const QString& sourceUUID,
                                  const QString& title, UnitOfWork& unitOfWork) {
    const auto source = getRecordForUUID<Calendar>(production, sourceUUID);
    if (!source) {
        return nullptr;
    }
    auto copy = std::make_shared<Calendar>();
    // copyCalendar writes through its own Transaction and not through the unit of work, so check
    // passes its outcome on.
    if (!unitOfWork.insert(copy) || !unitOfWork.check(copyCalendar(production, *copy, *source))) {
        return nullptr;
    }
    // copyCalendar has put the source's title on the copy, so the new title has to come after it.
    // The save also writes the other fields, which copyCalendar set only in memory.
    copy->setTitle(title);
    return unitOfWork.save(copy) ? copy : nullptr;
}

bool setCalendarTitle(Production& production, const QString& calendarUUID, const QString& title,
                      UnitOfWork& unitOfWork) {
    if (!changeCalendar(production, calendarUUID, unitOfWork,
                        [&title](Calendar& calendar) { calendar.setTitle(title); })) {
        return false;
    }
    unitOfWork.emitAfterCommit(&CalendarChanges::calendarChanged, calendarUUID);
    return true;
}

bool setCalendarDescription(Production& production, const QString& calendarUUID,
                            const QString& description, UnitOfWork& unitOfWork) {
    // Unlike a new title or active state, a new description is saved without an announcement.
    return changeCalendar(production, calendarUUID, unitOfWork, [&description](Calendar& calendar) {
        calendar.setDescription(description);
    });
}

bool setCalendarActive(Production& production, const QString& calendarUUID, bool active,
                       UnitOfWork& unitOfWork) {
    if (!changeCalendar(production, calendarUUID, unitOfWork,
                        [active](Calendar& calendar) { calendar.setActiveFlag(active ? 1 : 0); })) {
        return false;
    }
    unitOfWork.emitAfterCommit(&CalendarChanges::calendarActiveChanged, calendarUUID);
    return true;
}

bool addCalendarPhase(Production& production, const QString& calendarUUID,
                      const CalendarPhasePtr& phase, qint64 totalCalendarDays,
                      UnitOfWork& unitOfWork) {
    // The caller fills in the phase except for its calendar key. The insert has to come before the
    // periods, which carry the phase's key.
    phase->setCalendarUUID(calendarUUID);
    if (!unitOfWork.insert(phase)) {
        return false;
    }
    // The span is in calendar days, not working days: 2 working days from a Friday need a value of
    // 4 here, for periods that run from Friday to Monday.
    const QString lastDay = lastDayOfPhase(*phase, totalCalendarDays);
    RetainedRecords<Unit> units(production);
    units.retainAll();
    for (const auto& unit : units) {
        if (!insertMainPeriod(unitOfWork, unit->unitUUID(), phase->calendarPhaseUUID(),
                              phase->startDate(), lastDay)) {
            return false;
        }
    }
    return true;
}

bool changeCalendarPhase(Production& production, const CalendarPhasePtr& phase,
                         qint64 totalCalendarDays, const QString& unitUUID, UnitOfWork& unitOfWork,
                         RecordList<UnitCalendar>& deletedPeriods) {
    // The phase arrives with its new values already set, while its periods still hold the old
    // dates; the difference gives the shift below.
    if (!unitOfWork.save(phase)) {
        return false;
    }
    // Queued before the periods are looked at, so that a phase with no periods to move is
    // announced too.
    unitOfWork.emitAfterCommit(&CalendarChanges::calendarChanged, phase->calendarUUID());
    RetainedRecords<UnitCalendar> periods(production);
    // With an empty unit key the list stays empty, and only the phase is saved.
    if (!unitUUID.isEmpty()) {
        retainPeriods(production, periods.list(), phase->calendarPhaseUUID(), unitUUID);
    }
    // A second list over the same records: entries are erased from laid below, while periods goes
    // on holding each record until the function ends.
    RecordList<UnitCalendar> laid = periods.list();
    const QDate start = calendarDayFromString(phase->startDate());
    if (laid.empty() || !start.isValid()) {
        return true;
    }
    const QDate firstFrom = calendarDayFromString(laid.front()->fromDate());
    // The whole run moves by the distance from its first FromDate to the new start. Periods of 1
    // to 10 and 11 to 20 June, with the phase now starting on 5 June, shift by 4 days to 5 to 14
    // and 15 to 24 June.
    const qint64 shift = firstFrom.isValid() ? firstFrom.daysTo(start) : 0;
    for (const auto& period : laid) {
        const QDate from = calendarDayFromString(period->fromDate());
        const QDate to = calendarDayFromString(period->toDate());
        unitOfWork.touch(period);
        if (from.isValid()) {
            period->setFromDate(stringFromCalendarDay(from.addDays(shift)));
        }
        if (to.isValid()) {
            period->setToDate(stringFromCalendarDay(to.addDays(shift)));
        }
    }
    // Only the end of the last period follows the new length. If the phase in that example now
    // takes 8 calendar days, its last day is 12 June and the second period reads 15 to 12 June.
    laid.back()->setToDate(lastDayOfPhase(*phase, totalCalendarDays));
    // Periods that would start after the phase's last day go; the one before ends there.
    RecordList<UnitCalendar> merged;
    // A period that ends before it starts lies wholly past the phase's last day. In the example
    // the second period is deleted and the first becomes 5 to 12 June. Going from back to front
    // lets the end date pass down through several such periods, each judged after it has received
    // the new end. Index 0 is not visited, so the unit keeps at least one period.
    for (size_t index = laid.size() - 1; index >= 1; --index) {
        const QDate from = calendarDayFromString(laid[index]->fromDate());
        const QDate to = calendarDayFromString(laid[index]->toDate());
        if (from.isValid() && to.isValid() && to < from) {
            laid[index - 1]->setToDate(laid[index]->toDate());
            if (!unitOfWork.softDelete(laid[index])) {
                return false;
            }
            merged.push_back(laid[index]);
            laid.erase(laid.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    // Saved only now that shifting and merging have settled the dates; the deleted periods are no
    // longer in laid.
    for (const auto& period : laid) {
        if (!unitOfWork.save(period)) {
            return false;
        }
    }
    // Filled only after the last save, so a false result leaves the caller's list as it was.
    deletedPeriods.insert(deletedPeriods.end(), merged.begin(), merged.end());
    return true;
}

bool saveWorkingDaysPeriod(Production& production, const QString& mainUnitCalendarUUID,
                           const UnitCalendarPtr& period, UnitOfWork& unitOfWork) {
    // An empty key marks a period that has not been inserted yet.
    if (!period->unitCalendarUUID().isEmpty()) {
        return unitOfWork.save(period);
    }
    const auto main = getRecordForUUID<UnitCalendar>(production, mainUnitCalendarUUID);
    if (!main) {
        return false;
    }
    // A new period joins the phase and unit of the main period, so the caller need not set either
    // key.
    period->setCalendarPhaseUUID(main->calendarPhaseUUID());
    period->setUnitUUID(main->unitUUID());
    return unitOfWork.insert(period);
}

bool deleteWorkingDaysPeriod(Production& production, const QString& unitCalendarUUID,
                             UnitOfWork& unitOfWork) {
    const auto period = getRecordForUUID<UnitCalendar>(production, unitCalendarUUID);
    // Only added periods can be deleted; a main period is refused, as is an unknown key.
    if (!period || period->mainUnitCalendarFlag() != 0) {
        return false;
    }
    RetainedRecords<UnitCalendar> periods(production);
    retainPeriods(production, periods.list(), period->calendarPhaseUUID(), period->unitUUID());
    const auto at = std::find_if(periods.list().begin(), periods.list().end(),
                                 [&unitCalendarUUID](const UnitCalendarPtr& each) {
                                     return each->key() == unitCalendarUUID;
                                 });
    // The first period in order has none before it and is deleted without passing on its end.
    if (at != periods.list().end() && at != periods.list().begin()) {
        const UnitCalendarPtr before = *(at - 1);
        unitOfWork.touch(before);
        // The period before takes over the freed days, so that no gap opens: with 1 to 10 and 11
        // to 20 June, deleting the second leaves 1 to 20 June.
        before->setToDate(period->toDate());
        if (!unitOfWork.save(before)) {
            return false;
        }
    }
    return unitOfWork.softDelete(period);
}

bool setWorkingWeekday(Production& production, const QString& unitCalendarUUID, int weekday,
                       bool on, UnitOfWork& unitOfWork, bool* mondayTurnedOn) {
    const auto period = getRecordForUUID<UnitCalendar>(production, unitCalendarUUID);
    if (!period || weekday < 0 || weekday > 6) {
        return false;
    }
    // The weekday flags are the columns from SundayFlag to SaturdayFlag.
    unitOfWork.touch(period);
    // The offset works because the seven flags are consecutive columns: 0 is Sunday, 3 is
    // Wednesday and 6 is Saturday.
    period->setIntegerAt(UnitCalendar::kSundayFlag + weekday, on ? 1 : 0);
    bool anyWorked = false;
    for (int day = 0; day < 7; ++day) {
        anyWorked = anyWorked || period->integerAt(UnitCalendar::kSundayFlag + day) != 0;
    }
    // A period keeps at least one working weekday. Turning off Wednesday when it is the only one
    // switches Monday on; turning off a lone Monday puts it straight back, which is reported
    // through mondayTurnedOn as well.
    if (!anyWorked) {
        period->setMondayFlag(1);
    }
    // The pointer may be null. For an unknown period or a weekday out of range the function has
    // returned already, and the caller's value is left as it was.
    if (mondayTurnedOn) {
        *mondayTurnedOn = !anyWorked;
    }
    return unitOfWork.save(period);
}

bool saveBlockedDates(Production& /*production*/, const QString& unitCalendarUUID,
                      const RecordList<CalendarDateBlocked>& dates, UnitOfWork& unitOfWork) {
    for (const auto& date : dates) {
        // A date without a key is new and gets the unit calendar's key before its insert. A date
        // that has a key is saved as it stands, under the unit calendar it already names.
        if (date->calendarDateBlockedUUID().isEmpty()) {
            date->setUnitCalendarUUID(unitCalendarUUID);
            if (!unitOfWork.insert(date)) {
                return false;
            }
        } else if (!unitOfWork.save(date)) {
            return false;
        }
    }
    return true;
}

bool deleteBlockedDate(Production& production, const QString& calendarDateBlockedUUID,
                       UnitOfWork& unitOfWork) {
    const auto blocked = getRecordForUUID<CalendarDateBlocked>(production, calendarDateBlockedUUID);
    return blocked && unitOfWork.softDelete(blocked);
}

bool copyUnitSettings(Production& production, const QString& targetUnitCalendarUUID,
                      const QString& sourceUnitUUID, UnitOfWork& unitOfWork,
                      RecordList<CalendarDateBlocked>& deletedDates) {
    const auto target = getRecordForUUID<UnitCalendar>(production, targetUnitCalendarUUID);
    if (!target) {
        return false;
    }
    RetainedRecords<UnitCalendar> source(production);
    retainMainUnitCalendarForCalendarPhaseUUIDForUnitUUID(
        production, source.list(), target->calendarPhaseUUID(), sourceUnitUUID);
    // Checked before anything is deleted: when the source unit has no main period in this phase,
    // the target keeps its settings and blocked dates, and the call still succeeds.
    if (source.empty()) {
        return true;
    }
    RetainedRecords<CalendarDateBlocked> former(production);
    retainCalendarDateBlockedsForUnitCalendarUUID(production, former.list(),
                                                  target->unitCalendarUUID());
    // The former dates are read and deleted before the copy brings in the source's, so that only
    // the target's old ones go.
    for (const auto& blocked : former) {
        if (!unitOfWork.softDelete(blocked)) {
            return false;
        }
    }
    // The unit key is kept aside because the copy may overwrite it with the source's; without
    // putting it back, the target could change over to the other unit. The phase key needs no such
    // care, since the source was looked up in the target's own phase.
    const QString ownUnit = target->unitUUID();
    if (!unitOfWork.check(copyUnitCalendar(production, *target, *source.front()), {target})) {
        return false;
    }
    target->setUnitUUID(ownUnit);
    if (!unitOfWork.save(target)) {
        return false;
    }
    // Handed over only once the target is saved, so the caller's list gains nothing from a failed
    // call.
    deletedDates.insert(deletedDates.end(), former.list().begin(), former.list().end());
    return true;
}

}  // namespace kestrin
