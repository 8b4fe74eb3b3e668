// The orders of the bookings of actors as extra types on shoot days
// (extra_type_actor_repository.h).

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/strip_board_day_extra_type_actor.h"

namespace kestrin {

// By the actors' last and first names without regard to case. A booking whose actor can't be
// found sorts after every booking whose actor can (two such are the same).
int sortByActorName(Production& production, const StripBoardDayExtraTypeActor& receiver,
                    const StripBoardDayExtraTypeActor& other);
// By the extra types' titles without regard to case; a missing extra type as in sortByActorName.
int sortByExtraTypeTitle(Production& production, const StripBoardDayExtraTypeActor& receiver,
                         const StripBoardDayExtraTypeActor& other);

}  // namespace kestrin
