/*
 * Orders two bookings by looking up the record each one names by key, then handing both results,
 * found or not, to compareFound together with the order for two found records. Nothing is kept
 * between calls, so a sort does two lookups for every comparison it makes.
 */
#include "kestrin/cast/extra_type_actor_ordering.h"

#include "kestrin/cast/actor_record.h"
#include "kestrin/cast/extra_type_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/strips/found_order.h"

namespace kestrin {

int sortByActorName(Production& production, const StripBoardDayExtraTypeActor& receiver,
                    const StripBoardDayExtraTypeActor& other) {
    return compareFound(getRecordForUUID<Actor>(production, receiver.actorUUID()),
                        getRecordForUUID<Actor>(production, other.actorUUID()),
                        [](const Actor& first, const Actor& second) {
                            return sortByLastNameFirstName(first, second);
                        });
}

int sortByExtraTypeTitle(Production& production, const StripBoardDayExtraTypeActor& receiver,
                         const StripBoardDayExtraTypeActor& other) {
    // Only the titles decide here; a type's sortOrder plays no part, unlike in
    // sortBySortOrderTitle.
    return compareFound(
        getRecordForUUID<ExtraType>(production, receiver.extraTypeUUID()),
        getRecordForUUID<ExtraType>(production, other.extraTypeUUID()),
        [](const ExtraType& first, const ExtraType& second) { return sortByTitle(first, second); });
}

}  // namespace kestrin
