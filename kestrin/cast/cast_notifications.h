// Names of the notifications the cast data posts on the default notification centre.

#pragma once

#include "kestrin/strips/strip_notifications.h"

namespace kestrin {

// The characters of a strip changed; userInfo[kStripUUIDKey] holds the strip's key (text).
inline constexpr char TRStripCharactersChangedNotification[] =
    "tarvoStripCharactersChangedNotification";

// Characters were put into a scene (by the strip editor).
inline constexpr char TRCharactersAddedToSceneNotification[] =
    "tarvoCharactersAddedToSceneNotification";
// A character's link to a scene was made or removed; userInfo[kCharacterUUIDKey]
// (breakdown_notifications.h) holds the character's key.
inline constexpr char TRCharacterInSceneChangedNotification[] =
    "tarvoCharacterInSceneChangedNotification";
// A character was added to the production; the character is the sender, its key in
// userInfo[kCharacterUUIDKey].
inline constexpr char TRCharacterAddedNotification[] = "tarvoCharacterAddedNotification";
// A character's name or number changed; userInfo[kCharacterUUIDKey] holds its key.
inline constexpr char TRCharacterChangedNotification[] = "tarvoCharacterChangedNotification";
inline constexpr char TRCharacterNumberChangedNotification[] =
    "tarvoCharacterNumberChangedNotification";
// The production's characters changed as a whole (a script import made or renumbered some); no
// userInfo.
inline constexpr char TRCharactersChangedNotification[] = "tarvoCharactersChangedNotification";
}  // namespace kestrin
