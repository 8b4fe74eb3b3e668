// A day break put into a stripboard in data terms: a new day splits the day it lands in (the
// strips below the point move to it) and every later day moves one place on. On a board with a
// calendar strips keep their dates where the shift would strand them (strips on days off, strips
// after a day's end-of-day row go back to the day before theirs), strips pushed onto a day off go
// on to the next working day (days are appended until one is worked), and the empty days that
// trail the board go. Written through the caller's unit of work and announced with
// StripBoardChanges::stripBoardScheduleChanged and StripBoardChanges::stripBoardsChanged once it
// commits.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/stripboards/strip_board_moves.h"

#include <QString>

namespace kestrin {

// Inserts a new day at the position among the listed days (all with no `listed`): the strips of
// the position's day from the index on (with end-of-day rows on, those of its side and, before
// the row, the ones after it) move to the new day, numbered 1, 2, 3 ..., and the new day takes
// the number after its day's (1 at the head or after a day numbered below 1), the later days one
// more. At the head or in a day numbered below 1 ahead of day 1, the new day goes just ahead of
// day 1 and the days above it count down by one. Answers the new day, null when a write failed.
StripBoardDayPtr insertDayBreak(Production& production, const QString& stripBoardUUID,
                                const DayPosition& at, const ListedDay& listed,
                                UnitOfWork& unitOfWork);

}  // namespace kestrin
