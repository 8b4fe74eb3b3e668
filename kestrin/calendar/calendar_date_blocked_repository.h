// Blocked dates of unit calendars: the finders, the copy and order of one blocked date, the delete
// of all of a unit calendar's, and the test whether a day is blocked. A blocked date takes its
// whole day out, whatever its times say; the times only describe the span for the reader.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/calendar_date_blocked.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <optional>

namespace kestrin {

// The live blocked dates of the unit calendar, appended in row order.
void retainCalendarDateBlockedsForUnitCalendarUUID(Production& production,
                                                   RecordList<CalendarDateBlocked>& list,
                                                   const QString& unitCalendarUUID);
// Soft-deletes every live blocked date of the unit calendar with the empty delete group; gives
// whether every row was written.
[[nodiscard]] bool deleteAllCalendarDateBlockedsForUnitCalendarUUID(
    Production& production, const QString& unitCalendarUUID);
// Whether the unit calendar has a live blocked date on the day ("MM/dd/yyyy"); blocked dates of
// other unit calendars don't count. No when the day doesn't read or the count fails.
bool dateIsBlockedForUnitCalenderUUID(Production& production, const QString& date,
                                      const QString& unitCalendarUUID);
// The unit calendar's live blocked dates in their stored form, read in one query, for
// blockedDatesHold to ask day by day.
QSet<QString> blockedDatesForUnitCalendarUUID(Production& production,
                                              const QString& unitCalendarUUID);
// Whether the dates hold the day ("MM/dd/yyyy"), as dateIsBlockedForUnitCalenderUUID answers it.
bool blockedDatesHold(const QSet<QString>& blockedDates, const QString& date);

// Every column of the source but the key and DeletedFlag, in memory; the caller saves.
void copyCalendarDateBlocked(CalendarDateBlocked& target, const CalendarDateBlocked& source);

// BlockedDate at local midnight; none when empty or not a date.
std::optional<QDateTime> blockedDateDate(const CalendarDateBlocked& blocked);
// FromTime and ToTime on the fixed time-only day, so two compare by time of day.
std::optional<QDateTime> fromTimeTime(const CalendarDateBlocked& blocked);
std::optional<QDateTime> toTimeTime(const CalendarDateBlocked& blocked);
// The two times in the user's short time style; empty for an empty time.
QString localizedFromTime(const CalendarDateBlocked& blocked);
QString localizedToTime(const CalendarDateBlocked& blocked);

// -1, 0 or +1: by day, then by FromTime. A blocked date without a day, or without a FromTime on
// a day that another has one, sorts first.
int sortByBlockedDateTime(const CalendarDateBlocked& receiver, const CalendarDateBlocked& other);

}  // namespace kestrin
