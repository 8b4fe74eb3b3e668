// A stripboard's one day cut into shoot days by the strips' durations, in data terms, written
// through the caller's unit of work and announced with StripBoardChanges::stripBoardScheduleChanged
// once the unit commits.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"

#include <QString>

namespace kestrin {

// Walks the day's strips as it shows them (before its end-of-day row, then after it) and, each
// time the next strip's duration would pass `dayMinutes`, makes a new day numbered one past the
// last made (from the day's own number) and moves that strip and every later one onto it,
// numbered 1, 2, 3 ... Only the first strip of a day counts its set-up, and it never opens a day
// itself. The strips keep their sides; the days made are not counted as working days.
bool cutDayByDuration(Production& production, const QString& stripBoardUUID, const QString& dayUUID,
                      float dayMinutes, UnitOfWork& unitOfWork);

// The length of one of the board's shooting days in minutes: the hours per day of the unit
// calendar of the board's unit in the board's calendar phase, or, for a board without a
// calendar, the production's default hours (TRDefaultStripBoardHoursPerDay). 0 when none is found.
float shootingDayMinutes(Production& production, const QString& stripBoardUUID);

}  // namespace kestrin
