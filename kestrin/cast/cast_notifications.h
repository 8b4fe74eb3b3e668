// Names of the notifications the cast data posts on the default notification centre.

#pragma once

namespace kestrin {

// The characters of a strip changed; userInfo[kStripUUIDKey] holds the strip's key (text).
inline constexpr char TRStripCharactersChangedNotification[] =
    "tarvoStripCharactersChangedNotification";
inline constexpr char kStripUUIDKey[] = "stripUUID";

}  // namespace kestrin
