// Names of the notifications the strip editor posts that no data subsystem posts itself: a
// strip's length, a character's strips and the extras' roles changed.

#pragma once

namespace kestrin {

// A strip's eighths changed; userInfo[kStripUUIDKey] (strip_notifications.h) holds its key.
inline constexpr char TRStripEighthsChangedNotification[] = "tarvoStripEighthsChangedNotification";
// A character was put on strips; userInfo[kCharacterUUIDKey] (breakdown_notifications.h) holds
// its key.
inline constexpr char TRCharacterStripsChangedNotification[] =
    "tarvoCharacterStripsChangedNotification";
// The extras of strips changed; no userInfo.
inline constexpr char TRExtrasRolesChangedNotification[] = "tarvoExtrasRolesChangedNotification";

}  // namespace kestrin
