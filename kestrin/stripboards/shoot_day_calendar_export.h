// The strips placed on shoot days in the user's calendar (through an EventStore): one event per
// placement, one all-day event for the untimed strips of a day at one location, and the removal
// or rewrite of a placement's event when the placement is deleted. The event times and texts of a
// placement and the combined event's texts are the strips' calendar events'.
//
// Every operation runs on the thread that owns the production; none keeps work for later.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/platform/event_store.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_day_strip.h"

namespace kestrin {

// The calendar step of a placement's delete (the placement is soft-deleted and out of the cache
// already): nothing when its event is gone; a timed placement's event, or any when combining is
// "N", is removed; an untimed one's combined event is rewritten for the untimed placements of the
// day at the strip's location that still share it, or removed when none does.
void removeCalendarEventOfDeletedStripBoardDayStrip(Production& production, EventStore& eventStore,
                                                    const StripBoardDayStrip& placement,
                                                    const StripPtr& strip);

}  // namespace kestrin
