// The notifications of a shoot day's extras, posted after the unit of work that stored them.

#pragma once

namespace kestrin {

// Extra actors changed time group; every time group recounts its actors. No sender.
inline constexpr char TRScheduledExtraActorsMovedNotification[] =
    "tarvoScheduledExtraActorsMovedNotification";
// A scheduled extra's time groups were added, removed or changed; userInfo
// kScheduledExtraUUIDKey names the scheduled extra.
inline constexpr char TRScheduledExtraTimesChangedNotification[] =
    "tarvoScheduledExtraTimesChangedNotification";

inline constexpr char kScheduledExtraUUIDKey[] = "scheduledExtraUUID";

}  // namespace kestrin
