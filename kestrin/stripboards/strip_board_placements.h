// A strip put on a stripboard's schedule or taken off it, in data terms: one placement inserted at
// a place among a day's strips (or at the head of the board), or soft-deleted. Each writes through
// the caller's unit of work and announces itself with StripBoardChanges::stripBoardScheduleChanged
// once the unit commits.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/stripboards/strip_board_moves.h"

#include <QString>

namespace kestrin {

// Places the strip on the board at the position with a new placement, cached, and numbers the
// strips as moveStrips does. Null when a write failed.
StripBoardDayStripPtr placeStrip(Production& production, const QString& stripBoardUUID,
                                 const QString& stripUUID, const DayPosition& to,
                                 UnitOfWork& unitOfWork);

// Soft-deletes the strip's placement on the board (on a day or at the head); every day then
// numbers its strips 1, 2, 3 ... as it shows them. A strip the board does not hold changes
// nothing.
bool unplaceStrip(Production& production, const QString& stripBoardUUID, const QString& stripUUID,
                  UnitOfWork& unitOfWork);

}  // namespace kestrin
