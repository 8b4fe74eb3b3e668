// Calendar phases: one production phase laid on one calendar, with its first day, its planned
// working days and its budget. The finders, the phase order, the copy and delete with the unit
// calendars below, the use test, the budget text and the span in calendar days that the planned
// working days of the main unit take.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/calendar_phase.h"

#include <QDate>
#include <QString>

namespace kestrin {

// The live calendar phases of the calendar, appended in row order.
void retainCalendarPhasesForCalendarUUID(Production& production, RecordList<CalendarPhase>& list,
                                         const QString& calendarUUID);
// The live calendar phases of the calendar and production phase.
void retainCalendarPhaseForCalendarUUIDForPhaseUUID(Production& production,
                                                    RecordList<CalendarPhase>& list,
                                                    const QString& calendarUUID,
                                                    const QString& phaseUUID);
// The first live calendar phase of the calendar and production phase; not held for the caller.
CalendarPhasePtr getCalendarPhaseForCalendarUUIDForPhaseUUID(Production& production,
                                                             const QString& calendarUUID,
                                                             const QString& phaseUUID);
// The first live calendar phase of the production phase in any calendar.
CalendarPhasePtr getCalendarPhaseForPhaseUUID(Production& production, const QString& phaseUUID);

// Fills the target (inserted already) from the source and copies the source's live unit
// calendars, with their blocked dates, under it. Does not save the target. Gives whether every
// row was copied.
bool copyCalendarPhase(Production& production, CalendarPhase& target, const CalendarPhase& source);

// Budget in the user's decimal number style.
QString budgetAmount(const CalendarPhase& calendarPhase);

// The number of calendar days from StartDate (day 1) to the day of the DurationDays-th working
// day of the main unit: the main unit's unit calendars of the phase in FromDate order decide the
// weekdays (Monday to Friday where none covers a day), the first one's blocked dates take days
// out. 0 for no planned days; DurationDays when the main unit has no unit calendar in the phase
// or StartDate doesn't read (every day counts). When no working day can follow (every weekday
// off with an open end) the span ends at the last working day found.
qint64 totalShootDays(Production& production, const CalendarPhase& calendarPhase);
// The phase's last day: day totalShootDays (at least 1) from StartDate; invalid when StartDate
// doesn't read.
QDate lastDayOfCalendarPhase(Production& production, const CalendarPhase& calendarPhase);

// Soft-deletes the calendar phase with its unit calendars and their blocked dates under the
// group. Gives whether every delete was written.
bool deleteCalendarPhaseWithCalendarPhaseUUID(Production& production,
                                              const QString& calendarPhaseUUID,
                                              const QString& deleteGroupUUID);
// Whether a live stripboard uses the calendar phase's calendar and production phase.
bool calendarPhaseInUseForCalendarPhaseUUID(Production& production,
                                            const QString& calendarPhaseUUID);

// -1 when the receiver's production phase has the smaller SortOrder, else +1 (never "same");
// a phase that isn't found counts as 0.
int sortByPhase(Production& production, const CalendarPhase& receiver, const CalendarPhase& other);
void sortCalendarPhaseListByPhase(Production& production, RecordList<CalendarPhase>& list);

}  // namespace kestrin
