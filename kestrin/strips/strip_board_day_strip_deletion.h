// Taking placed strips off shoot days: the soft delete of one placement with the crew rows of its
// strip on that board and its event in the user's calendar, and the deletes of every placement of
// a day or of a strip that the day, board and strip deletes are made of.
//
// Every operation works only through the Production it is given, so a background job's own
// Production serves as well as the document's. Each is one transaction (a savepoint inside a
// caller's); a failed write rolls it back and the operation answers false.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/platform/event_store.h"
#include "kestrin/records/strip_board_day_strip.h"

#include <QString>

namespace kestrin {

// Soft-deletes the placement under the group and drops it from the cache. While the strip stands
// on no other live day of the same board, the crew rows of the strip's departments on that board
// go too. When the production's KQSyncToDosToCalendar is "Y" and the placement has an event, the
// event is then removed or rewritten through the store (none: the calendar is left alone), before
// this returns.
bool deleteStripBoardDayStrip(Production& production, const StripBoardDayStripPtr& placement,
                              const QString& deleteGroupUUID,
                              EventStore* eventStore = EventStore::defaultStore());
// Every live placement of the day, each as above under the one group.
bool deleteStripBoardDayStripsForStripBoardDayUUID(
    Production& production, const QString& stripBoardDayUUID, const QString& deleteGroupUUID,
    EventStore* eventStore = EventStore::defaultStore());
// Every live placement of the strip on any board (the strip delete, and the strip editor when a
// strip moves to another phase with an empty group).
bool deleteStripBoardDayStripsForStripUUID(Production& production, const QString& stripUUID,
                                           const QString& deleteGroupUUID,
                                           EventStore* eventStore = EventStore::defaultStore());

}  // namespace kestrin
