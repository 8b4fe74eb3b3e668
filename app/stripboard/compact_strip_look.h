// The compact face of a strip, as a row draws it where no strip style does: a banner's title,
// description and duration (hours and minutes, when it has one); a scene strip's title (with the
// episode of a series), heading, description, day or night, script day, length, character numbers,
// location and address and department markers; a non-scene strip's title, description and notes,
// time range, location and markers. On a board, a scene strip also shows whether an active board
// of another unit schedules it, and a board with a calendar checks the strip's date against the
// availability of its location and actors. Read only.

#pragma once

#include "app/stripboard/schedule_row_looks.h"
#include "app/stripboard/skinny_strip_layout.h"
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

// After an announcement of the strip's new title alone, a scene strip row shows its title plain,
// without the episode of a series, until it is filled again.
void givePlainTitle(ScheduleRowLook& look, const kestrin::Strip& strip);

// The texts of a scene strip's row and of a non-scene strip's row.
SkinnyStripTexts sceneStripTexts(kestrin::Production& production, const kestrin::Strip& strip);
SkinnyStripTexts nonSceneStripTexts(kestrin::Production& production, const kestrin::Strip& strip);

// The availability conflicts a strip row shows on the board, one a line; "" without a board
// with a calendar. A whole-day check takes the scene strip row's checks, otherwise the strip's
// time window is checked too.
QString stripRowCautions(kestrin::AvailabilityBook& book, const kestrin::StripBoard* board,
                         const kestrin::Strip& strip, const QString& scheduledDate,
                         bool wholeDayOnly);

}  // namespace tarvo
