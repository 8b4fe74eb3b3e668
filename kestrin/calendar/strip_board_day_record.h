// What a shoot day record does besides the record pattern: the copy used when a whole stripboard
// is copied, the unit of its board, and the orders of shoot days (by day number, by board title,
// by report group and unit). Every order answers -1 (receiver first) or +1, never "same", so
// lists of days are sorted with the shared merge sort only.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/unit.h"

namespace kestrin {

// Sets the receiver's board, day numbers, non-shooting mark, title and the call-sheet and
// production-report columns from the source, through the setters. The key, DeletedFlag,
// SecondTimeColumn, SecondTimeColumnTitle, ReportGroup, OvertimeToday, OvertimeWeek and
// RehearsalTime keep the receiver's values. Saves nothing.
void copyStripBoardDay(StripBoardDay& target, const StripBoardDay& source);

// The unit of the day's board; none when the board or the unit can't be found.
UnitPtr unitForStripBoardDay(Production& production, const StripBoardDay& day);

// By PhaseDayNumber: -1 when the receiver's is smaller, else +1.
int sortByPhaseDayNumber(const StripBoardDay& receiver, const StripBoardDay& other);
// By the boards' titles without case, then by PhaseDayNumber. A day whose board is not found
// counts as an empty title.
int sortByStripBoardTitlePhaseDayNumber(Production& production, const StripBoardDay& receiver,
                                        const StripBoardDay& other);
// By ReportGroup, then the SortOrder of the boards' units, then of the boards, then by
// PhaseDayNumber. A board or unit that is not found counts as SortOrder 0.
int sortByReportGroupUnitSortOrder(Production& production, const StripBoardDay& receiver,
                                   const StripBoardDay& other);

// Stable sorts of day lists by those orders.
void sortStripBoardDaysByPhaseDayNumber(RecordList<StripBoardDay>& days);
void sortStripBoardDaysByStripBoardTitlePhaseDayNumber(Production& production,
                                                       RecordList<StripBoardDay>& days);
void sortStripBoardDaysByReportGroupUnitSortOrder(Production& production,
                                                  RecordList<StripBoardDay>& days);

}  // namespace kestrin
