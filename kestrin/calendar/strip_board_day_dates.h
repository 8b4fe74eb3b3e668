// Dates of shoot days. A shoot day stores no date: day n of a board falls n - 1 calendar days
// after the StartDate of the calendar phase of the board's calendar and production phase. Dates
// are calendar days (QDate), so a day whose midnight daylight saving skips keeps its date and the
// user's time zone never moves a day. Whether a day is worked comes from the unit calendars of the
// board's unit in that phase (the first covering one decides the weekday; a day none covers is
// off) and the blocked dates of the unit's main unit calendar.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/strip_board_day.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace kestrin {

// The day's date; invalid for a day that is absent or deleted, whose board can't be read, whose
// board's calendar has no phase for its production phase, or whose phase has no StartDate.
QDate dateForStripBoardDayUUID(Production& production, const QString& stripBoardDayUUID);

// Whether the day is not worked: off by its weekday in the covering unit calendar, covered by
// none, or blocked on the main unit calendar. No for a board without calendar or phase and for a
// day without a date. NonShootingDayFlag plays no part.
bool isBlockedOrNonWorkingStripBoardDayUUID(Production& production,
                                            const QString& stripBoardDayUUID);
// Whether the day's date is blocked on the unit calendar of the day (the unit's unit calendar in
// the phase that was inserted last); weekdays play no part.
bool isBlockedStripBoardDayUUID(Production& production, const QString& stripBoardDayUUID);
// Blocks the day's date on the unit calendar of the day unless it is blocked there already.
// Gives false when a needed insert failed.
bool blockDateForStripBoardDayUUID(Production& production, const QString& stripBoardDayUUID);
// Soft-deletes the first blocked date of the day's date on the unit calendar of the day (empty
// delete group). Gives false when the delete failed.
bool deleteBlockedDateForStripBoardDayUUID(Production& production,
                                           const QString& stripBoardDayUUID);
// The number of worked days of the day's board up to and including the day, in PhaseDayNumber
// order: a worked day's own number, an off day the number of the last worked day before it.
// 0 for a day that is absent or deleted.
qint64 workingDayForStripBoardDayUUID(Production& production, const QString& stripBoardDayUUID);

// The board's day that falls on the date; not held for the caller.
StripBoardDayPtr getStripBoardDayForStripBoardUUIDWithDate(Production& production,
                                                           const QString& stripBoardUUID,
                                                           const QDate& date);
// The same for a moment: only the start of a local day (midnight, or the first moment of a day
// whose midnight is skipped) names a day.
StripBoardDayPtr getStripBoardDayForStripBoardUUIDWithDate(Production& production,
                                                           const QString& stripBoardUUID,
                                                           const QDateTime& date);
// The first main-unit day, by PhaseDayNumber, that falls on the date.
StripBoardDayPtr stripBoardDayForDateForMainUnit(Production& production, const QDate& date);
StripBoardDayPtr stripBoardDayForDateForMainUnit(Production& production, const QDateTime& date);

// The calendar day that a moment names: its date when it is the start of its local day, else
// invalid.
QDate calendarDayOfDayStart(const QDateTime& moment);

// By date, earlier first; on one date by the SortOrder of the boards' units (a board or unit that
// is not found counts as 0). A day without a date comes after every dated day. Never "same".
int sortByDate(Production& production, const StripBoardDay& receiver, const StripBoardDay& other);
void sortStripBoardDaysByDate(Production& production, RecordList<StripBoardDay>& days);

}  // namespace kestrin
