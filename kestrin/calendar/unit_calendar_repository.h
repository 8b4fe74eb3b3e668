// Unit calendars: the working weekdays, hours and date span of one unit in one calendar phase.
// The finders by unit, by calendar phase and by both, the main unit calendar of a unit in a phase,
// the copy and delete of a unit calendar with its blocked dates, and the FromDate order.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/unit_calendar.h"

#include <QString>

namespace kestrin {

// Live unit calendars appended in row order.
void retainUnitCalendarsForUnitUUID(Production& production, RecordList<UnitCalendar>& list,
                                    const QString& unitUUID);
void retainUnitCalendarsForCalendarPhaseUUID(Production& production, RecordList<UnitCalendar>& list,
                                             const QString& calendarPhaseUUID);
void retainUnitCalendarsForCalendarPhaseUUIDForUnitUUID(Production& production,
                                                        RecordList<UnitCalendar>& list,
                                                        const QString& calendarPhaseUUID,
                                                        const QString& unitUUID);
void retainMainUnitCalendarForCalendarPhaseUUIDForUnitUUID(Production& production,
                                                           RecordList<UnitCalendar>& list,
                                                           const QString& calendarPhaseUUID,
                                                           const QString& unitUUID);
// The unit calendar (main or not) of the unit in the phase inserted last; not held for the
// caller; none when there is none.
UnitCalendarPtr getUnitCalendarForUnitUUIDForCalendarPhaseUUID(Production& production,
                                                               const QString& unitUUID,
                                                               const QString& calendarPhaseUUID);
// The same among the unit calendars flagged main.
UnitCalendarPtr getMainUnitCalendarForUnitUUIDForCalendarPhaseUUID(
    Production& production, const QString& unitUUID, const QString& calendarPhaseUUID);

// Fills the target (which has its key already) from the source, every column but the key and
// DeletedFlag, and copies the source's live blocked dates under the target. Does not save the
// target. Gives whether every blocked date was copied.
bool copyUnitCalendar(Production& production, UnitCalendar& target, const UnitCalendar& source);

// Soft-deletes the unit calendar's live blocked dates and then the unit calendar under the group;
// both leave the caches. Gives whether every delete was written.
bool deleteUnitCalendarWithUUID(Production& production, const QString& unitCalendarUUID,
                                const QString& deleteGroupUUID);

// -1, 0 or +1 by FromDate as a calendar day; an empty FromDate sorts first.
int sortUnitCalendarsByFromDate(const UnitCalendar& receiver, const UnitCalendar& other);
// Sorts a list with that order (stable).
void sortUnitCalendarListByFromDate(RecordList<UnitCalendar>& list);

}  // namespace kestrin
