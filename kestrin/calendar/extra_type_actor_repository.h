// Actors booked as extra types on shoot days (tblStripBoardDayExtraTypeActor): one row casts one
// actor as one extra type on one day. The finders of the extras casting, the actor window and the
// call-sheet rows, and the copy that the stripboard copy uses (their orders:
// extra_type_actor_ordering.h).
//
// The finders' SQL tests the booking table's DeletedFlag nowhere: the retain step leaves
// soft-deleted bookings out.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board_day_extra_type_actor.h"

#include <QString>

namespace kestrin {

void retainStripBoardDayExtraTypeActorsForStripBoardDayUUIDForExtraTypeUUID(
    Production& production, RecordList<StripBoardDayExtraTypeActor>& list,
    const QString& stripBoardDayUUID, const QString& extraTypeUUID);
void retainStripBoardDayExtraTypeActorsForStripBoardDayUUID(
    Production& production, RecordList<StripBoardDayExtraTypeActor>& list,
    const QString& stripBoardDayUUID);
// The bookings on every day of the board, the days' own DeletedFlag untested.
void retainStripBoardDayExtraTypeActorsForStripBoardUUID(
    Production& production, RecordList<StripBoardDayExtraTypeActor>& list,
    const QString& stripBoardUUID);
// On any day of any board.
void retainStripBoardDayExtraTypeActorsForActorUUIDForExtraTypeUUID(
    Production& production, RecordList<StripBoardDayExtraTypeActor>& list, const QString& actorUUID,
    const QString& extraTypeUUID);
// Only on live days of live, active boards.
void retainStripBoardDayExtraTypeActorsForActorUUID(Production& production,
                                                    RecordList<StripBoardDayExtraTypeActor>& list,
                                                    const QString& actorUUID);
void retainStripBoardDayExtraTypeActorsForExtraTypeUUID(
    Production& production, RecordList<StripBoardDayExtraTypeActor>& list,
    const QString& extraTypeUUID);

// Takes the other booking's day, extra type and actor (marked dirty); key and DeletedFlag stay.
void copyStripBoardDayExtraTypeActor(StripBoardDayExtraTypeActor& target,
                                     const StripBoardDayExtraTypeActor& source);

}  // namespace kestrin
