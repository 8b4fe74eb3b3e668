// A run of empty shoot days made ahead of a stripboard's strips, in data terms, written through
// the caller's unit of work and announced with StripBoardChanges::stripBoardScheduleChanged once
// the unit commits; and whether a worked day can still come for the board.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"

#include <QDate>
#include <QString>

namespace kestrin {

// Days made in one run stop after this many, whatever the calendars say.
inline constexpr int kMostAppendedDays = 400;

// Whether a worked day can still come on or after the date for the board: the unit calendar of
// the board's unit in its calendar phase covering the date (or, past every one, the last, which
// the numbering stretches) works some weekday. A unit calendar that works no weekday, a date no
// calendar covers, or a board without a calendar phase: no.
bool aWorkingDayCanCome(Production& production, const QString& stripBoardUUID, const QDate& date);

// Makes days numbered 2, 3 ... after the board's first day and moves every strip of the first day
// onto the last one made, keeping its number and side. `count` 0: the days the board's numbering
// appends until the calendar phase's length in working days is reached (days past the unit's last
// period count by its weekdays; the run stops where no worked day can come), none for a length
// below 2; a count above 1: that many days, the first included, each counted as worked. Other
// counts make nothing.
bool insertDayRun(Production& production, const QString& stripBoardUUID,
                  const QString& firstDayUUID, qint64 count, UnitOfWork& unitOfWork);

}  // namespace kestrin
