// Calendars: named plans of a production's working days, made of one calendar phase per
// production phase. The finders, the first day, last day and day total shown for a calendar, the
// list order, and the copy and delete of a calendar with everything under it, each all or nothing.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/calendar.h"

#include <QString>

namespace kestrin {

// Live calendars with ActiveFlag 1.
void retainActiveCalendars(Production& production, RecordList<Calendar>& list);
// Live calendars with ActiveFlag 0; only for the file owner (nothing is read for anyone else).
void retainInactiveCalendars(Production& production, RecordList<Calendar>& list);

// The calendar's Title; empty when there is no live calendar.
QString titleForCalenderUUID(Production& production, const QString& calendarUUID);
// The StartDate of the first calendar phase in phase order, as a short date; empty when none.
QString startingDateForCalendarUUID(Production& production, const QString& calendarUUID);
// Day DurationDays of the last calendar phase in phase order counted from its StartDate in plain
// calendar days, as a short date; empty when none.
QString endingDateForCalendarUUID(Production& production, const QString& calendarUUID);
// The sum of DurationDays over the live calendar phases.
qint64 totalDaysForCalendarUUID(Production& production, const QString& calendarUUID);

// Fills the target (inserted already) from the source and copies the source's live calendar
// phases with their unit calendars and blocked dates under it, in one transaction. Does not save
// the target. Gives false, with nothing of the copy left, when a write failed.
bool copyCalendar(Production& production, Calendar& target, const Calendar& source);

// Whether no live stripboard uses the calendar.
bool canDeleteCalendarWithUUID(Production& production, const QString& calendarUUID);
// Soft-deletes the calendar with its calendar phases, unit calendars and blocked dates under one
// new delete group, in one transaction. Gives false, with nothing deleted, when a write failed.
bool deleteCalendarWithUUID(Production& production, const QString& calendarUUID);

// -1, 0 or +1: inactive calendars first, then by title without case.
int sortByActiveThenTitle(const Calendar& receiver, const Calendar& other);

}  // namespace kestrin
