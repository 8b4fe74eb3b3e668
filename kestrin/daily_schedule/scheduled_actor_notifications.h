// The notifications of a shoot day's cast times, posted after the unit of work that stored them.

#pragma once

// kActorUUIDKey, the actor key of the cast notifications too.
#include "kestrin/cast/actor_notifications.h"

namespace kestrin {

// A cast actor's hair/make-up or costume time was set; userInfo kActorUUIDKey names the actor
// (crew lines whose call hangs on that actor follow it).
inline constexpr char TRScheduledActorTimeChangedNotification[] =
    "tarvoScheduledActorTimeChangedNotification";
// Scheduled actors of a day took new times; userInfo kScheduledActorDayUUIDKey names the day and
// kScheduledActorUUIDsKey lists the changed rows' keys.
inline constexpr char TRScheduledActorTimesStoredNotification[] =
    "tarvoScheduledActorTimesStoredNotification";

// Cast rows of a day were linked to another cast actor's times; userInfo kScheduledActorUUIDsKey
// lists the linked rows' keys and kScheduledActorDayUUIDKey names the day.
inline constexpr char TRScheduledActorLinkedToScheduledActorNotification[] =
    "tarvoScheduledActorLinkedToScheduledActorNotification";

inline constexpr char kScheduledActorDayUUIDKey[] = "stripBoardDayUUID";
inline constexpr char kScheduledActorUUIDsKey[] = "scheduledActorUUIDs";

}  // namespace kestrin
