// Names of the notifications the breakdown data posts on the default notification centre.

#pragma once

namespace kestrin {

// A character's own breakdown elements changed; userInfo[kCharacterUUIDKey] holds the character's
// key (text).
inline constexpr char TRCharacterElementsChangedNotification[] =
    "tarvoCharacterElementsChangedNotification";
inline constexpr char kCharacterUUIDKey[] = "characterUUID";

}  // namespace kestrin
