// The two numbers of a stripboard's shoot days. PhaseDayNumber is the day's place on the board and,
// on a board with a calendar, its date (day n falls n - 1 days after the start of the board's
// phase in that calendar). AccountingDayNumber counts the days really shot: 1, 2, 3 ... and 0 for
// a day off (no working-day period, a weekday off, a blocked date or a day marked non-shooting).
//
// Both operations run on the production's thread and give whether every change was written. Inside
// a caller's unit of work every day, placement and period they change or add is that unit's, so
// its rollback puts them back; without one they run as a unit of their own.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/strip_board_day.h"

#include <QString>

namespace kestrin {

// The board's live days with a use each, by PhaseDayNumber.
RetainedRecords<StripBoardDay> boardDaysInOrder(Production& production,
                                                const QString& stripBoardUUID);

// Numbers the live days of the board in PhaseDayNumber order. Without a calendar the days count
// 1, 2, 3 ... whatever they are. With one, by the working days of the unit's periods in the
// calendar phase (the blocked dates of the first); a day past the last period stretches that
// period's ToDate to it. Then days are appended until the phase's DurationDays working days
// exist, but never past the last working day that can still come (a period without a working
// weekday ends the appending). A key of no live board changes nothing.
bool calculateAccountingDayNumbersForStripBoardUUID(Production& production,
                                                    const QString& stripBoardUUID,
                                                    UnitOfWork& work);
bool calculateAccountingDayNumbersForStripBoardUUID(Production& production,
                                                    const QString& stripBoardUUID);

// Lays the board's days out again for the calendar now stored in it, or for none: without one the
// days are renumbered 1, 2, 3 ... and lose their non-shooting marks. With one, the strips of each
// former working day move, in order, onto the new working days of the phase (the placements of a
// former day off are deleted under the empty group, so its strips leave the board), lists left
// over get days appended after
// the layout, and the former days no longer needed are deleted. `hadCalendar` says whether the
// board had a calendar before; the result does not depend on it.
bool resetStripBoardUUIDForNewCalendar(Production& production, const QString& stripBoardUUID,
                                       bool hadCalendar, UnitOfWork& work);
bool resetStripBoardUUIDForNewCalendar(Production& production, const QString& stripBoardUUID,
                                       bool hadCalendar);

}  // namespace kestrin
