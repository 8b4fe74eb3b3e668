// The compact face of a strip, as a row draws it where no strip style does: a banner's title,
// description and duration (hours and minutes, when it has one); a
// scene strip's title with its description, short heading, day or night, script day and location,
// its length and character numbers; a non-scene strip's title and description. On a board, a scene
// strip also shows whether an active board of another unit schedules it, and a board with a
// calendar checks the strip's date against the availability of its location and actors. Read only.

#pragma once

#include "app/stripboard/schedule_row_looks.h"
#include "kestrin/cast/availability_book.h"
#include "kestrin/core/production.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"

#include <QString>

namespace tarvo {

// The compact look of the strip in the given colours. Without a board the strip has no mark and
// no caution; `scheduledDate` ("MM/dd/yyyy" or "") is the date its cautions check, reading through
// `book` when given (rows of one board share one), else through a book of this call's own.
ScheduleRowLook compactStripLook(kestrin::Production& production, const kestrin::StripBoard* board,
                                 const kestrin::Strip& strip, const ColorScheme& scheme,
                                 const QString& scheduledDate,
                                 kestrin::AvailabilityBook* book = nullptr);

// The availability conflicts a strip row shows on the board, one a line; "" without a board
// with a calendar. A whole-day check takes the scene strip row's checks, otherwise the strip's
// time window is checked too.
QString stripRowCautions(kestrin::AvailabilityBook& book, const kestrin::StripBoard* board,
                         const kestrin::Strip& strip, const QString& scheduledDate,
                         bool wholeDayOnly);

}  // namespace tarvo
