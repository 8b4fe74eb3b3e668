// The writes of the calendars list and the calendar window in data terms: a new calendar with a
// calendar phase of one day for each production phase and a main working-days period for each
// unit in it; a copy of a calendar; a calendar's title, description and active flag; a calendar
// phase added or changed (the shown unit's periods moving with its start); a unit's working-days
// periods, weekdays and blocked dates, and the copy of another unit's settings. Each writes through
// the caller's unit of work, stops at the first write that fails, and announces itself once the
// unit commits where it announces anything. New records are inserted but join no cache: the
// caller adds them once the unit committed.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/calendar.h"
#include "kestrin/records/calendar_date_blocked.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/unit_calendar.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace kestrin {

struct CalendarValues {
    QString title;
    QString description;
    bool active = false;
};

// A calendar with a calendar phase for each production phase given, in that order, of one
// working day each from `firstDay` on, each starting the day after the one before ends (a phase
// that starts on a day off ends on the next working day); announced with
// CalendarChanges::calendarAdded. nullptr when a write failed.
CalendarPtr addCalendar(Production& production, const CalendarValues& values,
                        const QStringList& phaseUUIDs, const QDate& firstDay,
                        UnitOfWork& unitOfWork);

// A copy of the calendar with its phases and their unit settings under `title`; nullptr when the
// calendar is missing or a write failed.
CalendarPtr copyCalendarWithTitle(Production& production, const QString& sourceUUID,
                                  const QString& title, UnitOfWork& unitOfWork);

// Announced with CalendarChanges::calendarChanged (the calendar's key).
bool setCalendarTitle(Production& production, const QString& calendarUUID, const QString& title,
                      UnitOfWork& unitOfWork);
bool setCalendarDescription(Production& production, const QString& calendarUUID,
                            const QString& description, UnitOfWork& unitOfWork);
// Announced with CalendarChanges::calendarActiveChanged.
bool setCalendarActive(Production& production, const QString& calendarUUID, bool active,
                       UnitOfWork& unitOfWork);

// Inserts the phase into the calendar with a main working-days period for every unit from its
// start over `totalCalendarDays` (at least one).
bool addCalendarPhase(Production& production, const QString& calendarUUID,
                      const CalendarPhasePtr& phase, qint64 totalCalendarDays,
                      UnitOfWork& unitOfWork);
// Saves the phase; the periods of the unit (none when empty) move with its start, the last one
// ends on the phase's last day, and a period that would start after that day goes, the one before
// it taking its end; announced with CalendarChanges::calendarChanged. `deletedPeriods` gets the
// periods that went, for the caller to release after commit.
bool changeCalendarPhase(Production& production, const CalendarPhasePtr& phase,
                         qint64 totalCalendarDays, const QString& unitUUID, UnitOfWork& unitOfWork,
                         RecordList<UnitCalendar>& deletedPeriods);

// Saves the period; a new one joins the phase and unit of the main period.
bool saveWorkingDaysPeriod(Production& production, const QString& mainUnitCalendarUUID,
                           const UnitCalendarPtr& period, UnitOfWork& unitOfWork);
// Deletes a period other than the main one; the period before it (in FromDate order among the
// unit's periods of the phase) takes its end.
bool deleteWorkingDaysPeriod(Production& production, const QString& unitCalendarUUID,
                             UnitOfWork& unitOfWork);
// Turns a weekday (0 Sunday to 6 Saturday) of the period on or off; a period left without a
// worked weekday works Mondays, and `mondayTurnedOn` says so.
bool setWorkingWeekday(Production& production, const QString& unitCalendarUUID, int weekday,
                       bool on, UnitOfWork& unitOfWork, bool* mondayTurnedOn = nullptr);

// Saves the dates; new ones (without a key) join the period.
bool saveBlockedDates(Production& production, const QString& unitCalendarUUID,
                      const RecordList<CalendarDateBlocked>& dates, UnitOfWork& unitOfWork);
bool deleteBlockedDate(Production& production, const QString& calendarDateBlockedUUID,
                       UnitOfWork& unitOfWork);

// The main period of `targetUnitCalendarUUID` takes the settings of the source unit's main period
// in the same phase, its blocked dates replacing the target's, and keeps its own unit. Nothing
// changes when the source unit has no main period there. `deletedDates` gets the target's former
// blocked dates, for the caller to release after commit.
bool copyUnitSettings(Production& production, const QString& targetUnitCalendarUUID,
                      const QString& sourceUnitUUID, UnitOfWork& unitOfWork,
                      RecordList<CalendarDateBlocked>& deletedDates);

}  // namespace kestrin
