// Names of the notifications the breakdown data posts on the default notification centre.

#pragma once

namespace kestrin {

// A character's own breakdown elements changed; userInfo[kCharacterUUIDKey] holds the character's
// key (text).
inline constexpr char TRCharacterElementsChangedNotification[] =
    "tarvoCharacterElementsChangedNotification";
inline constexpr char kCharacterUUIDKey[] = "characterUUID";

// A character's elements were booked on a strip; userInfo[kCharacterUUIDKey] holds its key.
inline constexpr char TRStripCharacterElementsChangedNotification[] =
    "tarvoStripCharacterElementsChangedNotification";
// A location (a saved location) was changed and saved; the record is the sender, its key in
// userInfo[kLocationUUIDKey] (kMasterLocationUUIDKey).
inline constexpr char TRLocationChangedNotification[] = "tarvoLocationChangedNotification";
inline constexpr char kLocationUUIDKey[] = "locationUUID";
inline constexpr char TRMasterLocationChangedNotification[] =
    "tarvoMasterLocationChangedNotification";
inline constexpr char kMasterLocationUUIDKey[] = "masterLocationUUID";
}  // namespace kestrin
