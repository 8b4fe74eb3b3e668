// The moves of the stripboard calendar on the file: one placed strip onto a date (making the
// board's missing shoot days up to it), and the shoot days of a date onto another date, each within
// its own board, either as a plain move of its strips onto the day already there or as a shift of
// the day through the board's sequence (day numbers and accounting numbers counted again, strips
// carried off days that became days off, empty days at the end trimmed).
//
// Dates are calendar days; a phase's start is read as "MM/dd/yyyy". A write that fails dooms the
// caller's unit of work, whose rollback leaves the file and the records as they were.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_strip.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace kestrin {

// What a move came to.
struct ShootDayMoveResult {
    // The writes were kept (also when nothing had to be written).
    bool written = true;
    // Strips moved onto a day of the target date / a day was shifted through its board.
    bool plainMove = false;
    bool shift = false;
    // The date the moved strip came from (strip moves).
    QDate sourceDate;
};

// Main thread only. Each move writes through the caller's unit of work; `written` in its answer
// says whether the unit was still whole when it returned (the caller's commit decides).

// Whether the placement may go to the date: it, its day and board exist and the date is not
// before the start of the board's calendar phase.
bool canMoveStripBoardDayStripUUID(Production& production, const QString& stripBoardDayStripUUID,
                                   const QDate& target);
// Puts the placement first on the board's shoot day of the date, making that day (and the days
// missing before it) when the board has none there.
ShootDayMoveResult moveStripBoardDayStripUUID(Production& production,
                                              const QString& stripBoardDayStripUUID,
                                              const QDate& target, UnitOfWork& unitOfWork);

// Whether the days may go to the date: no board of theirs starts its phase after it.
bool canMoveDays(Production& production, const QStringList& stripBoardDayUUIDs,
                 const QDate& target);
// Moves the days shown on `source` to `target`, in the order given.
ShootDayMoveResult moveDays(Production& production, const QStringList& stripBoardDayUUIDs,
                            const QDate& source, const QDate& target, UnitOfWork& unitOfWork);

}  // namespace kestrin
