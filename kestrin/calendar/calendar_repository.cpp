/*
 * Reads, sums up, copies and deletes whole calendars by working through their calendar phases. The
 * first day, last day and day total each fetch the phases anew, and the two dates follow phase
 * order, not the dates themselves. Copy and delete each open a transaction, leave the rows below a
 * phase to the calendar phase functions and roll back when one of them reports a failure.
 * deleteCalendarWithUUID doesn't ask canDeleteCalendarWithUUID, so a caller that must keep a
 * calendar in use has to ask first.
 */
#include "kestrin/calendar/calendar_repository.h"

#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/finder_text.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/strip_board.h"

namespace kestrin {

namespace {

const FinderText kActiveCalendars("SELECT CalendarUUID FROM tblCalendar WHERE ActiveFlag = 1");
const FinderText kInactiveCalendars("SELECT CalendarUUID FROM tblCalendar WHERE ActiveFlag = 0");

// The live calendar phases of the calendar in phase order, held while the list lives.
RetainedRecords<CalendarPhase> phasesInPhaseOrder(Production& production,
                                                  const QString& calendarUUID) {
    RetainedRecords<CalendarPhase> phases(production);
    retainCalendarPhasesForCalendarUUID(production, phases.list(), calendarUUID);
    // The finder appends in row order; front() and back() mean the first and last phase only after
    // this sort.
    sortCalendarPhaseListByPhase(production, phases.list());
    return phases;
}

}  // namespace

void retainActiveCalendars(Production& production, RecordList<Calendar>& list) {
    retainRecords(production, list, Query(kActiveCalendars));
}

void retainInactiveCalendars(Production& production, RecordList<Calendar>& list) {
    const auto user = production.currentUser();
    // Without a user, or without the owner flag, the list stays as it came, which looks the same
    // to the caller as a production with no inactive calendars.
    if (!user || user->fileOwnerFlag() != 1) {
        return;
    }
    retainRecords(production, list, Query(kInactiveCalendars));
}

QString titleForCalenderUUID(Production& production, const QString& calendarUUID) {
    const CalendarPtr calendar = getRecordForUUID<Calendar>(production, calendarUUID);
    return calendar ? calendar->title() : QString();
}

QString startingDateForCalendarUUID(Production& production, const QString& calendarUUID) {
    const RetainedRecords<CalendarPhase> phases = phasesInPhaseOrder(production, calendarUUID);
    return phases.empty() ? QString()
                          : localizedShortDateStringForDays(1, phases.front()->startDate());
}

QString endingDateForCalendarUUID(Production& production, const QString& calendarUUID) {
    const RetainedRecords<CalendarPhase> phases = phasesInPhaseOrder(production, calendarUUID);
    if (phases.empty()) {
        return QString();
    }
    const CalendarPhasePtr& last = phases.list().back();
    // A last phase of 5 days from the 1st gives the 5th, days off included. lastDayOfCalendarPhase
    // steps over days off and can give a later date for the same phase.
    return localizedShortDateStringForDays(last->durationDays(), last->startDate());
}

qint64 totalDaysForCalendarUUID(Production& production, const QString& calendarUUID) {
    const RetainedRecords<CalendarPhase> phases = phasesInPhaseOrder(production, calendarUUID);
    qint64 total = 0;
    for (const auto& phase : phases) {
        // Phases of 5 and 10 planned days give 15, however many days off lie within or between
        // them.
        total += phase->durationDays();
    }
    return total;
}

bool copyCalendar(Production& production, Calendar& target, const Calendar& source) {
    target.setProductionUUID(source.productionUUID());
    target.setTitle(source.title());
    target.setDescription(source.description());
    target.setActiveFlag(source.activeFlag());

    // The fields set above live only in the target object, so a rollback doesn't take them back.
    Transaction transaction(production.database());
    RetainedRecords<CalendarPhase> phases(production);
    retainCalendarPhasesForCalendarUUID(production, phases.list(), source.calendarUUID());
    bool copied = true;
    for (const auto& sourcePhase : phases) {
        CalendarPhase copy;
        // Inserted while still blank, to give the copy the key its unit calendars are filed under.
        if (!copy.insertIntoDatabase(production, true)) {
            copied = false;
            break;
        }
        // Plain assignment is enough here, because the loop ends at the first failure and copied
        // is still true.
        copied = copyCalendarPhase(production, copy, *sourcePhase);
        // copyCalendarPhase has just written the source's calendar key; without this line the
        // copied phase would belong to the source calendar.
        copy.setCalendarUUID(target.calendarUUID());
        copied = copy.save() && copied;
        if (!copied) {
            break;
        }
    }
    if (!copied) {
        transaction.rollback();
        return false;
    }
    return transaction.commit();
}

bool canDeleteCalendarWithUUID(Production& production, const QString& calendarUUID) {
    RetainedRecords<StripBoard> boards(production);
    boards.retainAll();
    for (const auto& board : boards) {
        // A board counts whether it is active or not.
        if (board->calendarUUID() == calendarUUID) {
            return false;
        }
    }
    return true;
}

bool deleteCalendarWithUUID(Production& production, const QString& calendarUUID) {
    const QString group = stringWithUUID();
    Transaction transaction(production.database());
    bool written = true;
    {
        // The block ends the holds on the records before the transaction is rolled back or
        // committed.
        RetainedRecords<CalendarPhase> phases(production);
        retainCalendarPhasesForCalendarUUID(production, phases.list(), calendarUUID);
        for (const auto& phase : phases) {
            written = deleteCalendarPhaseWithCalendarPhaseUUID(production,
                                                               phase->calendarPhaseUUID(), group) &&
                      written;
        }
        phases.release(true);
        if (CalendarPtr calendar = retainRecordForUUID<Calendar>(production, calendarUUID)) {
            RetainedRecords<Calendar> held(production, RecordList<Calendar>{calendar});
            written = calendar->deleteFromDatabaseWithGroupUUID(group) && written;
            held.release(true);
        }
    }
    if (!written) {
        transaction.rollback();
        return false;
    }
    return transaction.commit();
}

int sortByActiveThenTitle(const Calendar& receiver, const Calendar& other) {
    if (receiver.activeFlag() != other.activeFlag()) {
        // The higher flag sorts later, so an inactive "Zeta" comes before an active "Alpha".
        return receiver.activeFlag() > other.activeFlag() ? 1 : -1;
    }
    const int byTitle = receiver.title().compare(other.title(), Qt::CaseInsensitive);
    // QString::compare promises only the sign of its result, which is brought to -1, 0 or 1 here.
    return byTitle == 0 ? 0 : (byTitle < 0 ? -1 : 1);
}

}  // namespace kestrin
